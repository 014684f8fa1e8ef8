/*
 * Keeps the one process-wide factory, created empty on the first call.
 */
#include "platform/desktop/autoplay.h"

namespace pf {

AutoplayFactory& autoplayFactory() {
    static AutoplayFactory factory;
    return factory;
}

}  // namespace pf
