// The grown-up check in front of every link out of the game (store page,
// privacy policy, ...). It asks a sum written in words, "What is seven plus
// five?", which a young child can neither read nor solve by matching digits,
// and offers four answers in digits plus a Close button.
//
// One wrong answer closes the gate without opening the link. A fresh question
// instead would let a child simply tap on until something works; a grown-up
// who slipped just taps the link again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/overlay.h"

namespace pf {

class ParentalGate : public Overlay {
public:
    using OpenLink = std::function<void(const std::string& url)>;

    explicit ParentalGate(std::uint32_t seed);

    // Shows the gate; the right answer hides it and calls open(url) once.
    // Asking again while it is up replaces the link and the question.
    void ask(std::string url, OpenLink open);

    bool visible() const override { return asking_; }
    bool modal() const override { return asking_; }
    void draw(std::vector<OverlayBox>& out) const override;
    void press(int pressId) override;

private:
    static constexpr int kClosePress = 0;
    static constexpr int kFirstAnswerPress = 1;  // + index into choices_
    static constexpr int kChoiceCount = 4;

    void makeQuestion();
    int pick(int lowest, int highest);

    std::mt19937 random_;
    bool asking_ = false;
    std::string url_;
    OpenLink open_;
    std::string question_;
    int answer_ = 0;
    std::array<int, kChoiceCount> choices_{};
};

}  // namespace pf
