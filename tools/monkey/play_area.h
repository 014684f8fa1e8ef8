// What must hold after every frame of a recovery run, besides the monkey's invariants:
// every object a waiting task needs (what pulses to call the child and can be seen, the
// dragged object aside: it follows the finger) lies on the screen, or is on its way back
// there: away from it, it comes closer every moment until it is back. What has been
// neither on the screen nor touched yet waits for its turn (the next button) and is not
// counted; a tool pressed while it slid in and let go beside the screen is. And nothing
// is held while the exit question is up. A tool put back
// beside the screen or a plate that slid away under a piece is a child's dead end.
#pragma once

#include <map>
#include <set>
#include <string>

namespace pf {
class Engine;
class SceneObject;
}  // namespace pf

namespace monkey {

class PlayAreaWatch {
public:
    // "" while it holds, else what is stranded.
    std::string afterFrame(pf::Engine& engine);

private:
    struct Away {
        float distance = 0;      // pixels from the screen at the frame before
        double notCloser = 0;    // seconds it has come no closer
        double seconds = 0;      // seconds away
    };
    std::map<const pf::SceneObject*, Away> away_;
    std::set<const pf::SceneObject*> seenOnScreen_, touched_;
};

}  // namespace monkey
