/*
 * Simulates and draws bursts of particles. Play replaces the particle list, Update ages, moves and
 * drops its entries, and Render turns each one left into a quad for a batcher. When the list is
 * empty, Update asks for no redraw and Render returns before it touches the batcher.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

// Built on the first call, then shared by every particle system.
QuadBatcher& ParticleBatcher() {
    static std::unique_ptr<QuadBatcher> batcher;
    if (!batcher)
        batcher = std::make_unique<QuadBatcher>(std::make_shared<Material>(Shader::Find("unlit")));
    return *batcher;
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Play();
}

void ParticleSystem::Play() {
    // With a seed, each Play restarts the same sequence; with 0 it runs on from the last state.
    if (seed != 0)
        _state = seed;
    auto next = [this] {
        // xorshift: cheap, and reproducible when a seed is set.
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The low 24 bits divided by 2^24 give a float from 0 up to, but not including, 1.
        return static_cast<float>(_state & 0xFFFFFF) / static_cast<float>(0x1000000);
    };
    _particles.clear();
    for (int i = 0; i < burstCount; ++i) {
        float angle = next() * 2.0f * std::numbers::pi_v<float>;
        float speed = startSpeed * (0.5f + 0.5f * next());
        _particles.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
    }
}

void ParticleSystem::Stop() {
    _particles.clear();
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    for (auto& p : _particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [&](const Particle& p) { return p.age >= startLifetime; });
    if (!_particles.empty())
        RequestRedraw();
}

void ParticleSystem::Render(RenderContext& context) {
    if (_particles.empty())
        return;
    QuadBatcher& batcher = ParticleBatcher();
    const Mat4& m = GetTransform().LocalToWorld();
    float h = startSize * 0.5f;
    for (const auto& p : _particles) {
        Color c = startColor;
        // At age 0.125 of a 0.5 lifetime, alpha keeps 75% of its value. The lifetime test avoids a
        // division by zero.
        if (fadeOut && startLifetime > 0)
            c.a *= 1.0f - p.age / startLifetime;
        Vec3 corners[4] = {Vec3(m * Vec4(p.position.x - h, p.position.y - h, 0, 1)),
                           Vec3(m * Vec4(p.position.x + h, p.position.y - h, 0, 1)),
                           Vec3(m * Vec4(p.position.x + h, p.position.y + h, 0, 1)),
                           Vec3(m * Vec4(p.position.x - h, p.position.y + h, 0, 1))};
        batcher.Add(context, corners, Rect{0, 0, 1, 1}, Color32::FromColor(c));
    }
}

}  // namespace Engine
