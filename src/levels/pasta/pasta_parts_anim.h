// The bobbing of one piece in the pot (a pasta piece or a piece of an ingredient): up
// 0.2 units, then down again, each way at a random pace from 0.1 to 2 s, for ever. The
// piece is still until a spoon first touches the pot (the component starts disabled);
// a spoon let go pauses the piece where it is, and touching the pot again resumes it.
#pragma once

#include "platform/scene/component.h"

namespace pf {
class SceneObject;
}

namespace ft {

class PastaPartsAnim : public pf::Component {
public:
    // First frame: the first move up.
    void start() override;
    // The move up, then (on its completion) the move down, and so on.
    void PastaAnimation();
    void PastaAnimation1();

private:
    void bob(float rise, const char* next);
};

// Every child of `pieces` moves again / stands still where it is.
void resumePieces(pf::SceneObject* pieces);
void pausePieces(pf::SceneObject* pieces);

}  // namespace ft
