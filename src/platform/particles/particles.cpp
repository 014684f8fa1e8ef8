#include "platform/particles/particles.h"

#include <cmath>
#include <numbers>

#include "platform/core/engine.h"

namespace pf {

void ParticleSystem::onEnable() {
    if (awaitingAwakePlay_ && playOnAwake) play();
    awaitingAwakePlay_ = false;
}

void ParticleSystem::onDisable() {
    particles_.clear();
    emitDebt_ = 0;
}

void ParticleSystem::play() {
    emitting_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    emit(burst);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::emit(int count) {
    Device& random = engine().device();
    const Vec3 origin = object().worldPosition();
    const float deg = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        const float angle = (direction + random.randomFloat(-spread / 2, spread / 2)) * deg;
        const float v = random.randomFloat(speed.x, speed.y);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.life = random.randomFloat(lifetime.x, lifetime.y);
        p.size = random.randomFloat(startSize.x, startSize.y);
        p.rotation = random.randomFloat(0, 360);
        p.spinSpeed = random.randomFloat(spin.x, spin.y);
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
        p.rotation += p.spinSpeed * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    elapsed_ += dt;
    emitDebt_ += rate * dt;
    const int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    emit(whole);
    if (elapsed_ >= duration) {
        if (looping) {
            elapsed_ = 0;
            emit(burst);
        } else {
            emitting_ = false;
        }
    }
}

Color ParticleSystem::colorAt(const Particle& p) const {
    const float t = p.life > 0 ? clamp01(p.age / p.life) : 1;
    return {lerp(startColor.r, endColor.r, t), lerp(startColor.g, endColor.g, t), lerp(startColor.b, endColor.b, t),
            lerp(startColor.a, endColor.a, t)};
}

float ParticleSystem::sizeAt(const Particle& p) const {
    const float t = p.life > 0 ? clamp01(p.age / p.life) : 1;
    return p.size * lerp(1, endSizeFactor, t);
}

}  // namespace pf
