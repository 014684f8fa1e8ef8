#include "platform/time/pulse_on_start.h"

#include "platform/time/tween.h"

namespace pf {

void PulseOnStart::start() { pulse(object(), factor, legSeconds); }

}  // namespace pf
