/*
 * Reuses particle bursts so that a splash seldom needs a new object. Start fills a list with
 * inactive instances; Spawn takes one from its back, or creates one when none is usable, then
 * places, colours and plays it. A delayed coroutine returns it through Despawn, so the pool grows
 * to meet demand beyond its initial capacity.
 */
#include "src/coloring/SplashesPool.h"

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "src/coloring/FrontMeshMath.h"

namespace Vellumink::Coloring {

Engine::ParticleSystem& SplashesPool::Create() {
    std::string name = splashTemplateName + " (" + std::to_string(_nextId) + ")";
    ++_nextId;
    auto& object = splashTemplate
                       ? GetSceneObject().GetWorld().Instantiate(splashTemplate, &GetSceneObject(), name)
                       : GetSceneObject().CreateChild(name);
    auto* splash = object.GetComponent<Engine::ParticleSystem>();
    // A template that brings its own ParticleSystem keeps its settings; the values below apply
    // only to one added here.
    if (!splash) {
        splash = &object.AddComponent<Engine::ParticleSystem>();
        // About 90 pixels across at the widest zoom of a phone (where the pool scales it by
        // 0.2), and still a burst around the finger at the deepest.
        splash->burstCount = 18;
        splash->startSpeed = 12;
        splash->startLifetime = 0.5f;
        splash->startSize = 1.4f;
    }
    return *splash;
}

void SplashesPool::Start() {
    for (int i = 0; i < initPoolCapacity; ++i) {
        auto& splash = Create();
        splash.GetSceneObject().SetActive(false);
        _inactive.push_back(&splash);
    }
}

Engine::ParticleSystem* SplashesPool::Spawn(Engine::Vec3 pos, float scaleFactor, Engine::Color32 color) {
    Engine::ParticleSystem* splash = nullptr;
    // Each candidate leaves the list as it is examined, so destroyed or still playing entries are
    // passed over.
    while (!_inactive.empty() && !splash) {
        auto candidate = _inactive.back();
        _inactive.pop_back();
        if (candidate && !candidate->IsPlaying())
            splash = candidate.Get();
    }
    if (!splash)
        splash = &Create();
    splash->startColor = color.ToColor();
    auto& t = splash->GetTransform();
    // The position is local to the splash's parent, and the incoming depth is replaced by 0.
    t.SetLocalPosition({pos.x, pos.y, 0});
    float s = FrontMeshMath::SplashScale(scaleFactor, _initScale);
    t.SetLocalScale({s, s, s});
    // Pooled splashes are inactive, so the object is switched on before it plays.
    splash->GetSceneObject().SetActive(true);
    splash->Play();
    // The coroutine holds a Ref because the splash may be destroyed during the wait, in which case
    // nothing is returned.
    Engine::Ref<Engine::ParticleSystem> ref = splash;
    StartCoroutine(Engine::Sequence([this, ref]() -> Engine::Task<> {
        co_await Engine::WaitForSeconds{SplashLifetime};
        if (auto* s = ref.Get())
            Despawn(*s);
    }));
    return splash;
}

void SplashesPool::Despawn(Engine::ParticleSystem& splash) {
    splash.GetSceneObject().SetActive(false);
    // No check for duplicates is made, so a splash should come back once per Spawn, which already
    // schedules this call.
    _inactive.push_back(&splash);
}

}  // namespace Vellumink::Coloring
