// The grown-up check in front of every link out of the game (store page, privacy
// policy, an ad's page, ...) and of every answer only a grown-up may give (the ads
// consent). The platform provides it as a service: engine.service<ParentalGate>().
//
// It asks, in the parent's language, for four digits written as words ("Tap these
// numbers in order: seven, two, nine, four") on a keypad of the ten digits. A child who
// cannot read the words can only guess: one try in ten thousand passes by chance. Every
// wrong key ends the try at once without opening anything, and the next try asks new
// digits; after three wrong tries in a row the gate makes the next one wait a little, so
// that tapping on and on does not add up to a pass. A grown-up who slipped just taps
// the link again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/content/text_table.h"
#include "platform/ui/overlay.h"

namespace pf {

class ParentalGate : public Overlay {
public:
    using Passed = std::function<void()>;
    using OpenLink = std::function<void(const std::string& url)>;

    static constexpr int kDigitCount = 4;      // asked per try
    static constexpr int kWrongTriesBeforeWait = 3;
    static constexpr double kWaitSeconds = 10;  // of real time

    explicit ParentalGate(std::uint32_t seed, TextTable texts = {});
    // The language of the gate's texts and of its number words.
    void useTexts(const TextTable& texts) { texts_ = texts; }

    // Shows the gate; the right digits hide it and call passed() once. Asking again
    // while it is up replaces what waits and the question.
    void ask(Passed passed);
    // The same for a link: the right digits call open(url) once.
    void ask(std::string url, OpenLink open);

    // The digits asked now (for tests that play the grown-up), and how many are typed.
    const std::array<int, kDigitCount>& askedDigits() const { return digits_; }
    int typedCount() const { return typed_; }
    // Whether the gate makes the parent wait before the next try.
    bool waiting() const { return waitLeft_ > 0; }

    bool visible() const override { return asking_; }
    bool modal() const override { return asking_; }
    void draw(std::vector<OverlayBox>& out) const override;
    void press(int pressId) override;
    void update(double realSeconds) override;

    static constexpr int kClosePress = 0;
    static constexpr int kFirstKeyPress = 1;  // + the key's digit

private:
    void makeQuestion();
    std::string question() const;
    void endTry(bool passed);
    int pick(int lowest, int highest);

    std::mt19937 random_;
    TextTable texts_;
    bool asking_ = false;
    Passed passed_;
    std::array<int, kDigitCount> digits_{};
    int typed_ = 0;
    int wrongTries_ = 0;  // in a row
    double waitLeft_ = 0;
};

}  // namespace pf
