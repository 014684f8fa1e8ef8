// The cooking kit's manager: what the burger, pasta and pizza managers share besides
// the level frame. A cooking level's manager derives from CookingManager instead of
// LevelManager, passes its frame row (kBurgerFrame, kPastaFrame, kPizzaFrame) and
// registers the kitchen's fields with describeKitchen:
//
//     BurgerMakingManager::BurgerMakingManager() : CookingManager(kBurgerFrame) {}
//     auto decl = registry.component<BurgerMakingManager>("BurgerMakingManager");
//     LevelManager::describeFrame(decl);
//     CookingManager::describeKitchen(decl);   // boy, girl, fire1, fire2, box, fries, finaPs
//
// What it gives the level: the stove's flame flicker (lightStove / putOutStove), the
// kids' eye blink (startEyeBlink in the level start), the kids called to take the box
// (callOneKid) and the rows of its drag table that every cooking level has
// (cooking_drag_rows.h). The tools of the kit (stove_slot_placer.h, pouring_tool.h,
// cooking_spoon.h, ingredient_placer.h, box_packer.h, box_delivery.h) reach these
// fields through the manager they find by the tag "Manager"; a level's own placers end a
// placement with fillPlace (placement.h) as the kit's do.
#pragma once

#include "framework/level_manager.h"
#include "platform/content/assets.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

class CookingManager : public LevelManager {
public:
    // The two kids waiting for the food: rest scale 100, a UIAnimator (entry 0 comes in,
    // entry 1 leaves), child 0 the receiving collider (off until called), child 1 the
    // closed eyes (hidden).
    pf::SceneObject* boy = nullptr;
    pf::SceneObject* girl = nullptr;
    // The two flame frames, alternated while the stove burns.
    pf::SceneObject* fire1 = nullptr;
    pf::SceneObject* fire2 = nullptr;
    // The open box the food drops into (rest scale 100) and the fries that go with it.
    pf::SceneObject* box = nullptr;
    pf::SceneObject* fries = nullptr;
    pf::ParticleSystem* finaPs = nullptr;  // the celebration at delivery

    static constexpr float kKidRest = 100;
    static constexpr float kBoxRest = 100;
    // A kid or the box grows to this while something is carried to it.
    static constexpr float kReceiverPulse = 110;

    // The flame flicker as a named timed sequence: 0.2 s, then the frames alternate every
    // 0.2 s until putOutStove.
    void fireAnimaion();
    // The eye blink, for the life of the scene: 3 s open, 0.3 s closed.
    void BoyAndGirlEyesAnimations();

    // fire1 shown, the fire loop on loop channel 2, the flicker started.
    void lightStove();
    // Flicker stopped, both frames hidden, the fire loop stopped.
    void putOutStove();
    bool stoveBurning() const { return fireAnim_ != 0; }

    // One kid, drawn at random (girl for 1, boy for 0), comes in with its receiving
    // collider on. Returns the kid called, or nullptr when the scene has none.
    pf::SceneObject* callOneKid();
    // Both kids leave (entry 1), whichever was called.
    void sendKidsAway();
    void pulseKids(float factor);
    // The kid who came in to take the box (its receiving collider is on); none before.
    pf::SceneObject* waitingKid() const;
    void stopKidPulses(float rest);

    // The level's scene ends (left through the exit question, a sub-button, the back
    // key): its stove, sizzle, pouring and oven sounds end with it, whatever task was
    // running, instead of playing on in the scene that comes next.
    void onDestroy() override;

    template <class T>
    static void describeKitchen(pf::ComponentDecl<T>& decl) {
        decl.field("boy", memberOf<T>(&CookingManager::boy))
            .field("girl", memberOf<T>(&CookingManager::girl))
            .field("fire1", memberOf<T>(&CookingManager::fire1))
            .field("fire2", memberOf<T>(&CookingManager::fire2))
            .field("box", memberOf<T>(&CookingManager::box))
            .field("fries", memberOf<T>(&CookingManager::fries))
            .field("finaPs", memberOf<T>(&CookingManager::finaPs))
            .op("fireAnimaion", &T::fireAnimaion)
            .op("BoyAndGirlEyesAnimations", &T::BoyAndGirlEyesAnimations);
    }

protected:
    explicit CookingManager(LevelFrameConfig config) : LevelManager(config) {}

private:
    pf::RoutineId fireAnim_ = 0;  // the running flicker, 0 when the stove is off
};

// The stove's switch buttons, which rest at scale 0.01. offerSwitch makes one usable and
// pulsing; useUpSwitch makes it inert, shows `look` (when given) and stops its pulse.
inline constexpr float kSwitchRest = 0.01f;
inline constexpr float kSwitchPulse = 0.011f;
void offerSwitch(pf::SceneObject* button);
void useUpSwitch(pf::SceneObject* button, const pf::Sprite* look);

}  // namespace ft
