#include "shell/sound_rule.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"

namespace ft {
namespace {

void setButtonSprite(pf::SceneObject* button, const pf::Sprite* sprite) {
    if (!button) return;
    if (auto* image = button->get<pf::Image>()) image->sprite = sprite;
}

// The rule reaches the channels only through the service's direct children.
void setChannelVolumes(bool soundOn) {
    if (!SoundManager::instance) return;
    for (const auto& child : SoundManager::instance->object().children()) {
        auto* source = child->get<pf::AudioSource>();
        if (!source) continue;
        source->setVolume(!soundOn ? 0.0f : child->name() == "loopsound" ? 0.2f : 1.0f);
    }
}

}  // namespace

void applySoundRule(pf::Engine& engine, pf::SceneObject* soundButton, const pf::Sprite* soundOnSp, const pf::Sprite* soundOffSp) {
    // A key never written reads as 0, so a first run starts with sound on.
    const bool off = engine.settings().getInt(keys::kSoundStatusIsOff) != 0;
    setButtonSprite(soundButton, off ? soundOffSp : soundOnSp);
    setChannelVolumes(!off);
}

void toggleSound(pf::Engine& engine, const pf::Sprite* soundOnSp, const pf::Sprite* soundOffSp) {
    // The button is taken from the UI's selection, not passed in; with nothing selected, setting
    // and volumes stay as they were.
    pf::SceneObject* button = engine.ui().selected();
    if (!button) return;
    const auto* image = button->get<pf::Image>();
    // A missing or different picture counts as off, so the press turns sound on.
    const bool showsOn = image && image->sprite && image->sprite->name == kSoundOnSpriteName;
    if (showsOn) {
        setButtonSprite(button, soundOffSp);
        engine.settings().setInt(keys::kSoundStatusIsOff, 1);
        setChannelVolumes(false);
    } else {
        engine.settings().setInt(keys::kSoundStatusIsOff, 0);
        setButtonSprite(button, soundOnSp);
        setChannelVolumes(true);
    }
}

}  // namespace ft
