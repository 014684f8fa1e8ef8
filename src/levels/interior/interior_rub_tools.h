// The five rub tools of the interior level, each one row of the rub-tool family
// (framework/rub_tool.h): what it does at the start of a contact, on every frame of
// contact, how a target shows its progress, when a target is finished, when its task
// is complete and when the contact is lost.
#pragma once

#include "framework/rub_tool.h"

namespace ft {

// Like the exterior's soap gun, the spray wets a spot where it is pointed: this share of
// the spot's travel per second, on top of the finger's rubbing.
inline constexpr float kWaterBuildUpPerSecond = 0.4f;

// The spray gun at work or not: its body (child 0) shakes and its spray (child 1) shows.
void spraying(pf::SceneObject* gun, bool on);

// Sprays water on the four dirty spots of the walls: the wet layer fades in, and a wet
// spot stays in place for the sponge. Works from its nozzle (child 2).
class WaterSprayController : public RubTool {
protected:
    int workingChild() const override { return 2; }
    float buildUpPerSecond() const override { return kWaterBuildUpPerSecond; }
    void contactStarted(pf::SceneObject& spot) override;
    void showProgress(pf::SceneObject& spot, float ratio) override;
    void targetFinished(pf::SceneObject& spot) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Washes the wet spots off the walls: water and dirt fade out together. Unlike the
// exterior sponge it falls silent after every spot.
class SpongeControllerInterior : public RubTool {
protected:
    void contactStarted(pf::SceneObject& wet) override;
    void showProgress(pf::SceneObject& wet, float ratio) override;
    void targetFinished(pf::SceneObject& wet) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Brushes the three cobwebs out of the corners.
class webCleaner : public RubTool {
protected:
    void contactStarted(pf::SceneObject& web) override;
    void showProgress(pf::SceneObject& web, float ratio) override;
    void targetFinished(pf::SceneObject& web) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Wipes the two puddles off the floor.
class FloorWaterCleanerInterior : public RubTool {
protected:
    void contactStarted(pf::SceneObject& puddle) override;
    void showProgress(pf::SceneObject& puddle, float ratio) override;
    void targetFinished(pf::SceneObject& puddle) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Dries the wet floor; finishing it finishes the level.
class TowelControllerInterior : public RubTool {
protected:
    void contactStarted(pf::SceneObject& wet) override;
    void inContact(pf::SceneObject& wet) override;
    void showProgress(pf::SceneObject& wet, float ratio) override;
    void targetFinished(pf::SceneObject& wet) override;
    void contactLost() override;
};

}  // namespace ft
