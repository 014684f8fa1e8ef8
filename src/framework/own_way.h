// A tool moved by its own collider instead of the level's drag (the pizza's rolling pin
// and cheese) tells the hint hand the way it goes: the two ends of its track. The hand
// rolls it from where it is to the far end and back, as the child should.
#pragma once

namespace pf {
class SceneObject;
}  // namespace pf

namespace ft {

class ShowsItsWay {
public:
    struct Way {
        pf::SceneObject* lower = nullptr;
        pf::SceneObject* upper = nullptr;
    };
    virtual Way way() const = 0;

protected:
    ~ShowsItsWay() = default;
};

}  // namespace ft
