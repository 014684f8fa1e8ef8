// Makes its object pulse from its first frame on: an endless linear ping-pong of
// the scale to `factor` x unit scale, `legSeconds` each way (see pf::pulse). For
// content that should draw the eye without a controller of its own.
#pragma once

#include "platform/scene/component.h"

namespace pf {

class PulseOnStart : public Component {
public:
    float factor = 1.1f;
    float legSeconds = 0.4f;

    void start() override;
};

}  // namespace pf
