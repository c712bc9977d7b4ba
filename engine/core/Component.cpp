/*
 * Forwards a component's calls to its owner and, through it, to the world and its coroutine
 * scheduler; _owner starts null, so a derived constructor can't use these forwarding methods.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace Engine {

Component::~Component() {
    ClearToken();
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    // Stored before the refresh, so the world sees the new value.
    _enabled = enabled;
    _owner->GetWorld().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    // Reads the lifecycle flag, not _enabled, which can be true while the object is inactive.
    return _onEnableCalled;
}

CoroutineId Component::StartCoroutine(Task<> sequence) {
    return _owner->GetWorld().Coroutines().Start(*this, std::move(sequence));
}

void Component::StopCoroutine(CoroutineId id) {
    _owner->GetWorld().Coroutines().Stop(id);
}

void Component::StopAllCoroutines() {
    _owner->GetWorld().Coroutines().StopAll(*this);
}

bool Component::IsCoroutineRunning(CoroutineId id) const {
    return _owner->GetWorld().Coroutines().IsRunning(id);
}

}  // namespace Engine
