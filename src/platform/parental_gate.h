// The grown-up check in front of every link out of the game (store page,
// privacy policy, ...) and of every answer only a grown-up may give (the ads
// consent). The platform provides it as a service: engine.service<ParentalGate>(). It asks a sum written in words, "What is seven plus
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
    using Passed = std::function<void()>;
    using OpenLink = std::function<void(const std::string& url)>;

    explicit ParentalGate(std::uint32_t seed);

    // Shows the gate; the right answer hides it and calls passed() once.
    // Asking again while it is up replaces what waits and the question.
    void ask(Passed passed);
    // The same for a link: the right answer calls open(url) once.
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
    Passed passed_;
    std::string question_;
    int answer_ = 0;
    std::array<int, kChoiceCount> choices_{};
};

}  // namespace pf
