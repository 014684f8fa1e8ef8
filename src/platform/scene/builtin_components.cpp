#include "platform/scene/builtin_components.h"

#include "platform/audio/audio.h"
#include "platform/content/field_codec.h"
#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/time/animation.h"
#include "platform/time/pulse_on_start.h"
#include "platform/ui/ui.h"

namespace pf {
namespace {

// "key": a text of the grown-ups' table, looked up when the scene loads; a key the
// table lacks is a load error, so a slip never reaches the screen.
void readTextKey(Text& label, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) return codec::expect(ctx, "a text key", j);
    const std::string key = ctx.substitute(j.get<std::string>());
    const TextTable& texts = ctx.engine().texts();
    if (!texts.has(key)) return ctx.fail("no text \"" + key + "\" in " + TextTable::kFolder + "/" + TextTable::kFallbackLanguage + ".json");
    label.key = key;
    label.text = texts.get(key);
}

}  // namespace

void registerBuiltinComponents(Registry& r) {
    r.component<Camera>("Camera").field("orthoSize", &Camera::orthoSize).field("background", &Camera::background);
    r.component<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("shine", &SpriteRenderer::shine);
    r.component<Canvas>("Canvas").field("sortingOrder", &Canvas::sortingOrder).field("screen", &Canvas::screen);
    r.component<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin)
        .field("raycastTarget", &Image::raycastTarget);
    r.component<Text>("Text")
        .field("text", &Text::text)
        .field("key", &readTextKey)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("bold", &Text::bold);
    r.component<Button>("Button").field("interactable", &Button::interactable).field("onClick", &Button::onClick);
    r.component<BoxCollider>("BoxCollider").field("size", &BoxCollider::size).field("offset", &BoxCollider::offset);
    r.component<ParticleSystem>("ParticleSystem")
        .field("sprite", &ParticleSystem::sprite)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSizeFactor", &ParticleSystem::endSizeFactor)
        .field("gravity", &ParticleSystem::gravity)
        .field("spin", &ParticleSystem::spin)
        .field("rate", &ParticleSystem::rate)
        .field("burst", &ParticleSystem::burst)
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("canvasOrder", &ParticleSystem::canvasOrder)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop);
    r.component<AnimationPlayer>("AnimationPlayer")
        .field("length", &AnimationPlayer::length)
        .field("loop", &AnimationPlayer::loop)
        .field("tracks", &AnimationPlayer::tracks);
    r.component<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop);
    r.component<PulseOnStart>("PulseOnStart").field("factor", &PulseOnStart::factor).field("legSeconds", &PulseOnStart::legSeconds);
}

}  // namespace pf
