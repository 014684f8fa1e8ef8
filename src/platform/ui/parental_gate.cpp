#include "platform/ui/parental_gate.h"

#include <algorithm>

namespace pf {
namespace {

const Color kBackdrop{0, 0, 0, 0.6f};
const Color kPanel{1, 1, 1, 1};
const Color kKey{0.85f, 0.9f, 1, 1};
const Color kClear{0, 0, 0, 0};
const Color kTyped{0.2f, 0.45f, 0.25f, 1};

// Frame times add up with rounding errors; a wait of 10 s ends on the frame that reaches it.
constexpr double kTimeTolerance = 1e-9;

// The keypad: 1 to 5 above, 6 to 9 and 0 below, as on a phone's number pad.
constexpr int kKeysPerRow = 5;
constexpr float kKeyWidth = 0.12f, kKeyHeight = 0.12f, kKeyGap = 0.035f;
constexpr float kKeysLeft = 0.5f - (kKeysPerRow * kKeyWidth + (kKeysPerRow - 1) * kKeyGap) / 2;
constexpr float kRowBottoms[] = {0.41f, 0.26f};

int digitOnKey(int key) { return (key + 1) % 10; }

}  // namespace

ParentalGate::ParentalGate(std::uint32_t seed, TextTable texts) : random_(seed), texts_(std::move(texts)) {}

// Uniform enough for ten digits; unlike std::uniform_int_distribution it gives the same
// questions on every standard library for a given seed.
int ParentalGate::pick(int lowest, int highest) {
    return lowest + static_cast<int>(random_() % static_cast<unsigned>(highest - lowest + 1));
}

void ParentalGate::ask(Passed passed) {
    passed_ = std::move(passed);
    makeQuestion();
    asking_ = true;
}

void ParentalGate::ask(std::string url, OpenLink open) {
    ask([url = std::move(url), open = std::move(open)] {
        if (open) open(url);
    });
}

// Four digits, never one digit twice in a row, so that no key can be hammered through.
void ParentalGate::makeQuestion() {
    for (int i = 0; i < kDigitCount; ++i) {
        int digit = pick(0, 9);
        while (i > 0 && digit == digits_[i - 1]) digit = pick(0, 9);
        digits_[i] = digit;
    }
    typed_ = 0;
}

std::string ParentalGate::question() const {
    std::string numbers;
    for (int i = 0; i < kDigitCount; ++i) {
        if (i > 0) numbers += texts_.get("GateNumberSeparator");
        numbers += texts_.get("GateNumber" + std::to_string(digits_[i]));
    }
    std::string text = texts_.get("GateQuestion");
    const std::string slot = "{numbers}";
    if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), numbers);
    else text += " " + numbers;
    return text;
}

void ParentalGate::draw(std::vector<OverlayBox>& out) const {
    if (!asking_) return;
    out.push_back(overlayBox({0, 0, 1, 1}, kBackdrop));
    out.push_back(overlayBox({0.08f, 0.08f, 0.92f, 0.9f}, kPanel));
    out.push_back(overlayBox({0.12f, 0.77f, 0.88f, 0.87f}, kClear, texts_.get("GateHeading"), 0.065f));
    if (waiting()) {
        out.push_back(overlayBox({0.12f, 0.4f, 0.88f, 0.7f}, kClear, texts_.get("GateWait"), 0.05f));
    } else {
        out.push_back(overlayBox({0.12f, 0.62f, 0.88f, 0.76f}, kClear, question(), 0.045f));
        // What is typed so far, so that a grown-up sees each tap land.
        std::string typed;
        for (int i = 0; i < kDigitCount; ++i) typed += (i ? " " : "") + (i < typed_ ? std::to_string(digits_[i]) : std::string("–"));
        out.push_back(overlayBox({0.3f, 0.54f, 0.7f, 0.61f}, kClear, typed, 0.05f));
        out.back().textColor = kTyped;
        for (int key = 0; key < 10; ++key) {
            const float y0 = kRowBottoms[key / kKeysPerRow];
            const float x0 = kKeysLeft + static_cast<float>(key % kKeysPerRow) * (kKeyWidth + kKeyGap);
            const int digit = digitOnKey(key);
            out.push_back(overlayBox({x0, y0, x0 + kKeyWidth, y0 + kKeyHeight}, kKey, std::to_string(digit), 0.06f, kFirstKeyPress + digit));
        }
    }
    out.push_back(overlayBox({0.36f, 0.11f, 0.64f, 0.21f}, kKey, texts_.get("GateClose"), 0.045f, kClosePress));
    out.back().dismisses = true;
}

void ParentalGate::press(int pressId) {
    if (!asking_) return;
    if (pressId == kClosePress) return endTry(false);
    const int digit = pressId - kFirstKeyPress;
    if (digit < 0 || digit > 9 || waiting()) return;  // the backdrop, or keys not shown
    if (digit != digits_[typed_]) {
        if (++wrongTries_ >= kWrongTriesBeforeWait) {
            wrongTries_ = 0;
            waitLeft_ = kWaitSeconds;
        }
        return endTry(false);
    }
    if (++typed_ == kDigitCount) {
        wrongTries_ = 0;
        endTry(true);
    }
}

void ParentalGate::endTry(bool passedNow) {
    asking_ = false;
    // Moved out first: passed() may well ask again (a second link).
    Passed passed = std::move(passed_);
    passed_ = nullptr;
    if (passedNow && passed) passed();
}

void ParentalGate::update(double realSeconds) {
    if (waitLeft_ <= 0 || realSeconds <= 0) return;
    waitLeft_ -= realSeconds;
    if (waitLeft_ <= kTimeTolerance) waitLeft_ = 0;
}

}  // namespace pf
