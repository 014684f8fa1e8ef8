#include "ads/rate_prompt_calls.h"

#include "platform/rate/rate_prompt.h"

namespace ft {

// The prompt is the platform's single instance, installed at start-up; the engine
// is not needed to reach it today.
void askForRating(pf::Engine&) {
    pf::RatePrompt& prompt = pf::RatePrompt::instance();
    prompt.incrementCustomEvent();
    prompt.show();
}

}  // namespace ft
