// What every level manager does the same way: the level frame (start-up overlay and
// advertisement, back key and exit panel, settings button that freezes time, sound
// toggle, ways out) and the drag of tools and items. A level's manager derives from
// LevelManager, passes its row of the differences table (LevelFrameConfig, the six
// rows are in level_configs.h), fills its drag table and does only its own tasks.
//
// Its scene instantiates the frame's UI and wires the frame fields to it:
//     {"template": "LevelFrame", "name": "Frame", "params": {"Level": "2TruckExterior"}}
//     "exitPanel": "Frame/ExitPanel", "maskingImage": "Frame/MaskingImage",
//     "settingPanel": "Frame/SettingsButton", "soundButton": "Frame/SoundButton",
//     "LoadingAd": "Frame/LoadingAd", "crossSp": "ui/cross.svg", "settingsSp": "ui/setting.svg",
//     "soundOffSp": "ui/music off.svg", "soundOnSp": "ui/music on.svg"
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/member_of.h"
#include "platform/content/assets.h"
#include "platform/content/field_codec.h"
#include "platform/core/math.h"
#include "platform/particles/particles.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace pf {
class SceneObject;
}  // namespace pf

namespace ft {

// How the six level managers differ in their frame.
struct LevelFrameConfig {
    // Played when the level is left through the loading panel; ClickTwice clicks
    // before and after the panel comes up.
    enum class ChangeSound { Click, Congrats, ClickTwice };

    bool stopsCookingLoops = false;      // start: stop loop 1, loop 2 and both effect loops
    bool showsLoadingOverlay = true;     // start: loading-ads overlay online, plain overlay offline
    const char* loadingAdsBarCallback = "tweenOnUpdateCallBack1";  // operation that fills LoadingAd's bar
    ChangeSound sceneChangeSound = ChangeSound::Click;
    bool logsAnimationStartedOnSceneChange = false;
    bool deliveryStopsFreezing = false;  // after scaletimetoZaro the settings do not freeze time
    bool subButtonsInteractableFirst = false;
};

// One row of a level's drag table: what pressing and releasing an object of that name
// does. The press runs after the object became SelectedReference at draw order 101;
// the release before it goes back to initialPos at draw order 1. Either may be empty.
// A row that tests the first child's name (byFirstChild) matches any object whose child
// 0 has that name; the rows are tried in order and the first match wins. `leadsTo` says
// where a child carries the object now (what its press makes pulse or previews), so
// that the hint hand can show the way there; empty or none: the hand only presses it.
struct DragRow {
    std::string name;
    std::function<void(pf::SceneObject& dragged)> press;
    std::function<void(pf::SceneObject& dragged)> release;
    bool byFirstChild = false;
    std::function<pf::SceneObject*(pf::SceneObject& dragged)> leadsTo;
};

class LevelManager : public pf::Component {
public:
    // Frame fields (scene content).
    pf::SceneObject* exitPanel = nullptr;
    pf::SceneObject* maskingImage = nullptr;
    pf::SceneObject* settingPanel = nullptr;
    pf::SceneObject* soundButton = nullptr;
    pf::SceneObject* LoadingAd = nullptr;
    const pf::Sprite* crossSp = nullptr;
    const pf::Sprite* settingsSp = nullptr;
    const pf::Sprite* soundOffSp = nullptr;
    const pf::Sprite* soundOnSp = nullptr;
    bool scaletimetoZaro = false;  // cooking levels: set by the delivery
    std::vector<pf::ParticleSystem*> itemPlacingPs;

    // Drag fields.
    pf::SceneObject* SelectedReference = nullptr;
    pf::Vec3 initialPos;

    const LevelFrameConfig& frameConfig() const { return config_; }

    // First frame: the frame's start steps, then the level's own (onLevelStart).
    void start() final;
    // Every frame: the back key, then the drag (press, hold or release).
    void update() final;

    // The frame's timed sequences (also callable by name): the loading-ads overlay
    // that ends with ShowAdInt, the plain overlay on the run-long loading panel, and
    // the scene change that ends with LoadNextScene.
    void DotsAnimLoadingAds();
    void DotsAnimSimple();
    void DotsAnim();
    // The settings button routine with this level's freezing and sub-button timing.
    void PlaySettingButtonsAnim(pf::SceneObject& settingButton);

    // Frame operations, bound by name in content.
    void ShowExitPanel();
    void CloseExitPanel();
    void SoundOnOff();
    void showSettingsPanel();
    void hideMaksingPanel();
    void showSettingsPanel1();
    // After a delivery: the levels sub-button, the way on to the next dish, pulses so a
    // child who cannot read knows where to go.
    void pointAtLevelsButton();
    void LoadSelectionScene(const std::string& scene);
    void LoadSelectedScene(const std::string& scene);
    void LoadNextScene();
    void tweenOnUpdateCallBack(float newValue);   // the run-long loading panel's bar
    void tweenOnUpdateCallBack1(float newValue);  // the loading-ads panel's bar (pizza: its own progress bar)
    void tweenOnUpdateCallBack2(float newValue);  // pizza: the loading-ads panel's bar
    void LoadInt();
    void ShowAdInt();

    // A placement burst: one of itemPlacingPs, chosen at random, at `where`, played.
    void playPlacementBurst(pf::Vec3 where);
    // Where the drag row of `draggable` leads it now (DragRow::leadsTo); none when no
    // row says.
    pf::SceneObject* dragTargetOf(pf::SceneObject& draggable);
    // Ends the running drag without the release actions (a tool finished its task).
    void endDrag() { SelectedReference = nullptr; }
    // Puts the dragged object back where its drag began, on its parent as it is now.
    void putBackHome(pf::SceneObject& dragged);
    // Ends a running drag as a release away from every target: the piece goes home.
    void dropHeldPiece();

    // Registers the frame's fields and operations on a manager's registry entry.
    template <class T>
    static void describeFrame(pf::ComponentDecl<T>& decl);

protected:
    explicit LevelManager(LevelFrameConfig config) : config_(config) {}

    // The level's own start work (counters, pulses); runs after the frame's start steps.
    virtual void onLevelStart() {}
    // The level's rows; looked up by the dragged object's name.
    virtual std::vector<DragRow> dragTable() { return {}; }
    // The name a row is looked up by (the interior level uses its first child's name).
    virtual std::string dragName(pf::SceneObject& dragged) const;
    // The pizza level's own progress bar, driven through tweenOnUpdateCallBack1.
    virtual void onOwnProgress(float newValue) { (void)newValue; }

private:
    void frameStart();
    void handleBackKey();
    void handleDrag();
    void pressDrag();
    void holdDrag();
    void releaseDrag();
    // Moves the dragged object `share` of the way to the finger (1: under it).
    void followFinger(float share);
    const DragRow* rowFor(pf::SceneObject& dragged);
    void setLoadingAdsBar(float value);

    LevelFrameConfig config_;
    std::vector<DragRow> rows_;
    pf::Vec3 homeInParent_;  // the dragged object's local position when its drag began
    bool escapePressed = false;
    std::string sceneName;
};

// Stops loop channels 1 and 2 and both effect loops of the sound service, where the
// cooking levels play their stoves, sizzles, pours and the oven's timer.
void stopCookingLoops();

template <class T>
void LevelManager::describeFrame(pf::ComponentDecl<T>& decl) {
    decl.field("exitPanel", memberOf<T>(&LevelManager::exitPanel))
        .field("maskingImage", memberOf<T>(&LevelManager::maskingImage))
        .field("settingPanel", memberOf<T>(&LevelManager::settingPanel))
        .field("soundButton", memberOf<T>(&LevelManager::soundButton))
        .field("LoadingAd", memberOf<T>(&LevelManager::LoadingAd))
        .field("crossSp", memberOf<T>(&LevelManager::crossSp))
        .field("settingsSp", memberOf<T>(&LevelManager::settingsSp))
        .field("soundOffSp", memberOf<T>(&LevelManager::soundOffSp))
        .field("soundOnSp", memberOf<T>(&LevelManager::soundOnSp))
        .field("itemPlacingPs", memberOf<T>(&LevelManager::itemPlacingPs))
        .op("ShowExitPanel", &T::ShowExitPanel)
        .op("CloseExitPanel", &T::CloseExitPanel)
        .op("SoundOnOff", &T::SoundOnOff)
        .op("showSettingsPanel", &T::showSettingsPanel)
        .op("hideMaksingPanel", &T::hideMaksingPanel)
        .op("showSettingsPanel1", &T::showSettingsPanel1)
        .op("LoadSelectionScene", &T::LoadSelectionScene)
        .op("LoadSelectedScene", &T::LoadSelectedScene)
        .op("LoadNextScene", &T::LoadNextScene)
        .op("tweenOnUpdateCallBack", &T::tweenOnUpdateCallBack)
        .op("tweenOnUpdateCallBack1", &T::tweenOnUpdateCallBack1)
        .op("tweenOnUpdateCallBack2", &T::tweenOnUpdateCallBack2)
        .op("LoadInt", &T::LoadInt)
        .op("ShowAdInt", &T::ShowAdInt)
        .op("DotsAnimLoadingAds", &T::DotsAnimLoadingAds)
        .op("DotsAnimSimple", &T::DotsAnimSimple)
        .op("DotsAnim", &T::DotsAnim);
}

}  // namespace ft
