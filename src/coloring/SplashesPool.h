#pragma once
// SplashesPool: the small burst of particles in the fill colour shown at every fill, from a
// pool so that rapid taps and long-tap painting create no objects after the first ones.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {
class ParticleSystem;
}

namespace Vellumink::Coloring {

class SplashesPool : public Engine::Component {
public:
    static constexpr float SplashLifetime = 2.0f;

    int initPoolCapacity = 12;
    // Fills a splash object; it must add a ParticleSystem. Empty: a default burst.
    Engine::Prefab splashTemplate;
    std::string splashTemplateName = "Splash";

    void Start() override;
    Engine::ParticleSystem* Spawn(Engine::Vec3 pos, float scaleFactor, Engine::Color32 color);
    void Despawn(Engine::ParticleSystem& splash);

    int IdleCount() const { return static_cast<int>(_inactive.size()); }
    int CreatedCount() const { return _nextId - 1; }

private:
    Engine::ParticleSystem& Create();

    int _nextId = 1;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _inactive;
    float _initScale = 0.2f;
};

}  // namespace Vellumink::Coloring
