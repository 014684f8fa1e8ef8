// The five rub tools of the exterior level, each one row of the rub-tool family
// (rub_tool.h): what it does at the start of a contact, on every frame of contact,
// how a target shows its progress, when a target is finished, when its task is
// complete and when the contact is lost.
#pragma once

#include "framework/rub_tool.h"

namespace ft {

// Held still over a spot, the soap gun soaps it in 2.5 s at most (its first touch
// already counts for some of it).
inline constexpr float kSoapBuildUpPerSecond = 0.4f;

// Scrubs the three floor dirt patches away; they fade as they are scrubbed.
class FloorDirtCleaner : public RubTool {
protected:
    void contactStarted(pf::SceneObject& patch) override;
    void inContact(pf::SceneObject& patch) override;
    void showProgress(pf::SceneObject& patch, float ratio) override;
    void targetFinished(pf::SceneObject& patch) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Wipes the two puddles away.
class FloorWaterCleaner : public RubTool {
protected:
    void contactStarted(pf::SceneObject& puddle) override;
    void inContact(pf::SceneObject& puddle) override;
    void showProgress(pf::SceneObject& puddle, float ratio) override;
    void targetFinished(pf::SceneObject& puddle) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Sprays soap on the five dirty spots of the truck body: the soap fades in, and a
// soaped spot stays for the sponge. Works from its spray (child 2), not its handle.
// Soap builds up where the gun is held still, as a child expects of a spray, and
// faster where it is moved about.
class soapGunController : public RubTool {
protected:
    int workingChild() const override { return 2; }
    float buildUpPerSecond() const override { return kSoapBuildUpPerSecond; }
    void contactStarted(pf::SceneObject& spot) override;
    void showProgress(pf::SceneObject& spot, float ratio) override;
    void targetFinished(pf::SceneObject& spot) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Washes the soap off the spots: soap and dirt fade out together.
class spongeController : public RubTool {
protected:
    void contactStarted(pf::SceneObject& soap) override;
    void showProgress(pf::SceneObject& soap, float ratio) override;
    void targetFinished(pf::SceneObject& soap) override;
    Tally tally() const override;
    void taskCompleted() override;
    void contactLost() override;
};

// Dries the whole truck body; finishing it finishes the level.
class TowelController : public RubTool {
protected:
    void contactStarted(pf::SceneObject& body) override;
    void inContact(pf::SceneObject& body) override;
    void showProgress(pf::SceneObject& body, float ratio) override;
    void targetFinished(pf::SceneObject& body) override;
    void contactLost() override;
};

}  // namespace ft
