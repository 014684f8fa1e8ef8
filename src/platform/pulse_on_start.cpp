/*
 * Hands the object to pulse() when the component starts.
 */
#include "platform/pulse_on_start.h"

#include "platform/tween.h"

namespace pf {

void PulseOnStart::start() { pulse(object(), factor, legSeconds); }

}  // namespace pf
