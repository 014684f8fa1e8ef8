#include "platform/parental_gate.h"

#include <algorithm>

namespace pf {
namespace {

// Both numbers are 2..9 so the sum needs real adding (up to 18).
constexpr int kSmallest = 2;
constexpr int kLargest = 9;
const char* const kNumberWords[] = {"zero", "one", "two",   "three", "four",
                                    "five", "six", "seven", "eight", "nine"};

const Color kBackdrop{0, 0, 0, 0.6f};
const Color kPanel{1, 1, 1, 1};
const Color kButton{0.85f, 0.9f, 1, 1};
const Color kClear{0, 0, 0, 0};

}  // namespace

ParentalGate::ParentalGate(std::uint32_t seed) : random_(seed) {}

// Uniform enough for a handful of choices; unlike std::uniform_int_distribution
// it gives the same questions on every standard library for a given seed.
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

void ParentalGate::makeQuestion() {
    int a = pick(kSmallest, kLargest);
    int b = pick(kSmallest, kLargest);
    answer_ = a + b;
    question_ = std::string("What is ") + kNumberWords[a] + " plus " + kNumberWords[b] + "?";

    // Wrong answers near the right one, so the size of a number gives nothing away.
    choices_[0] = answer_;
    for (int i = 1; i < kChoiceCount; ++i) {
        auto taken = [&](int value) {
            return std::find(choices_.begin(), choices_.begin() + i, value) != choices_.begin() + i;
        };
        int candidate = 0;
        while (candidate < 1 || taken(candidate)) candidate = answer_ + pick(-4, 4);
        choices_[i] = candidate;
    }
    for (int i = kChoiceCount - 1; i > 0; --i) std::swap(choices_[i], choices_[pick(0, i)]);
}

void ParentalGate::draw(std::vector<OverlayBox>& out) const {
    if (!asking_) return;
    out.push_back(overlayBox({0, 0, 1, 1}, kBackdrop));
    out.push_back(overlayBox({0.15f, 0.15f, 0.85f, 0.85f}, kPanel));
    out.push_back(overlayBox({0.2f, 0.7f, 0.8f, 0.8f}, kClear, "Ask a grown-up", 0.07f));
    out.push_back(overlayBox({0.2f, 0.55f, 0.8f, 0.65f}, kClear, question_, 0.05f));
    for (int i = 0; i < kChoiceCount; ++i) {
        float x0 = 0.2f + 0.16f * static_cast<float>(i);
        out.push_back(overlayBox({x0, 0.32f, x0 + 0.12f, 0.46f}, kButton, std::to_string(choices_[i]), 0.06f,
                          kFirstAnswerPress + i));
    }
    out.push_back(overlayBox({0.38f, 0.18f, 0.62f, 0.27f}, kButton, "Close", 0.05f, kClosePress));
    out.back().dismisses = true;
}

void ParentalGate::press(int pressId) {
    if (!asking_) return;
    int choice = pressId - kFirstAnswerPress;
    bool isAnswer = choice >= 0 && choice < kChoiceCount;
    if (!isAnswer && pressId != kClosePress) return;  // the backdrop: ignore
    asking_ = false;
    // Move it out first: passed() may well ask again (a second link).
    Passed passed = std::move(passed_);
    passed_ = nullptr;
    if (isAnswer && choices_[choice] == answer_ && passed) passed();
}

}  // namespace pf
