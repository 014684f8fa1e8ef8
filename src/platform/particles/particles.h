// A particle effect: emits small pictures from its object's world position, moves
// them on game time and fades/scales them over their life. Show and hide are the
// object's active flag; play, stop and isPlaying are here.
#pragma once

#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pf {

class ParticleSystem : public Component {
public:
    // Emission, from content.
    const Sprite* sprite = nullptr;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    Vec2 lifetime{0.6f, 1.0f};     // seconds, min..max
    Vec2 speed{1, 2};              // world units per second, min..max
    float direction = 90;          // degrees, 0 = right, 90 = up
    float spread = 360;            // degrees around the direction
    Vec2 startSize{0.3f, 0.5f};    // world units, min..max
    float endSizeFactor = 0.5f;
    Vec2 gravity{0, -2};
    Vec2 spin{-180, 180};          // degrees per second, min..max
    float rate = 0;                // particles per second while playing
    int burst = 0;                 // particles at once when play starts
    float duration = 1;            // seconds of emission for one play
    bool looping = false;
    bool playOnAwake = false;
    int maxParticles = 200;
    int sortingOrder = 10;         // among world sprites
    int canvasOrder = -1;          // >= 0: drawn with the UI at this draw order instead

    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1;
        float size = 0.3f;
        float rotation = 0, spinSpeed = 0;
    };

    void onEnable() override;
    // Hidden (its object or itself switched off): the particles in the air are gone, so
    // an effect shown again somewhere else starts afresh instead of showing old ones.
    void onDisable() override;
    void play();
    void stop();  // stops emitting; live particles finish their life
    bool isPlaying() const { return emitting_; }
    void simulate(float dt);
    const std::vector<Particle>& particles() const { return particles_; }
    Color colorAt(const Particle& p) const;
    float sizeAt(const Particle& p) const;

private:
    void emit(int count);
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool awaitingAwakePlay_ = true;
    float elapsed_ = 0;
    float emitDebt_ = 0;
};

}  // namespace pf
