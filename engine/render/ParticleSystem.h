#pragma once
// ParticleSystem: a burst of square particles from the object's position. Play emits
// `burstCount` particles in random directions at `startSpeed` (local units per second),
// each living `startLifetime` seconds and, with fadeOut, fading to transparent over its
// life; Stop removes them. Particles move in the object's local space, so the object's
// scale scales the whole splash. Consecutive particle systems share one draw call.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Texture2D;

class ParticleSystem : public Renderer {
public:
    Color startColor = Color::White();
    float startSpeed = 2;
    float startLifetime = 0.5f;
    float startSize = 0.2f;
    int burstCount = 12;
    bool fadeOut = true;
    bool playOnEnable = false;
    std::uint32_t seed = 0;  // 0: a new random sequence per play

    void Play();
    void Stop();
    bool IsPlaying() const { return !_particles.empty(); }
    int AliveCount() const { return static_cast<int>(_particles.size()); }

    void OnEnable() override;
    void Update() override;
    void Render(RenderContext& context) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
    };
    std::vector<Particle> _particles;
    std::uint32_t _state = 0x9E3779B9u;
};

}  // namespace Engine
