// A cooking spoon of the kit: a member of the rub-tool family (rub_tool.h) that cooks
// what it is rubbed over in the pan or the pot. It has three looks: plain before it
// touched the food, working while it stirs, oily once it has been in the pan. While it
// stirs the spoon's frame animation runs and the pan marker stops pulsing; when it
// leaves the food the marker pulses again to call it back. The food keeps its progress
// in its WebDistance, so a spoon let go and picked up again goes on where it stopped.
// When the food is cooked the spoon leaves (entry 1) and the drag ends.
//
//     class SpoonController : public CookingSpoon {
//         Looks looks() const override;              // the manager's three spoon sprites
//         pf::SceneObject* marker() const override;  // the pan marker
//         void stirStarted(pf::SceneObject& patty) override;
//         void stirring(pf::SceneObject& patty, float ratio) override;
//         void stirStopped() override;
//         void cooked(pf::SceneObject& patty) override;
//     };
// The drag row of a spoon releases it with putDown(), which keeps its oily look.
#pragma once

#include "framework/rub_tool.h"
#include "platform/content/assets.h"

namespace ft {

class CookingSpoon : public RubTool {
public:
    struct Looks {
        const pf::Sprite* plain = nullptr;
        const pf::Sprite* working = nullptr;
        const pf::Sprite* oily = nullptr;
    };

    // The release of the spoon: oily if it has touched the food, else plain; still.
    void putDown(pf::SceneObject& spoon, bool touchedFood);

protected:
    virtual Looks looks() const = 0;
    virtual pf::SceneObject* marker() const = 0;
    // The marker's pulse while the spoon is away from the food.
    virtual float markerPulse() const { return 0.9f; }

    // The member's own effects, called from the family's hooks below.
    virtual void stirStarted(pf::SceneObject& food) = 0;
    virtual void stirring(pf::SceneObject& food, float ratio) = 0;
    virtual void stirStopped() = 0;
    virtual void cooked(pf::SceneObject& food) = 0;

private:
    void contactStarted(pf::SceneObject& food) final;
    void showProgress(pf::SceneObject& food, float ratio) final;
    void targetFinished(pf::SceneObject& food) final;
    void contactLost() final;
};

// Sets the UI image picture of an object, when it has one and a picture is given.
void setPicture(pf::SceneObject* object, const pf::Sprite* sprite);

}  // namespace ft
