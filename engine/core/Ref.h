#pragma once
// Ref<T>: a reference to a scene object or component that reads empty once its target is
// destroyed, so "skip the call when the collaborator is missing" is one `if`.

#include <memory>
#include <type_traits>

namespace Engine {

class EngineObject;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    EngineObject* target = nullptr;
};

// Base of SceneObject and Component: owns the life token.
class EngineObject {
public:
    EngineObject() : _token(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~EngineObject() { _token->target = nullptr; }
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    const std::shared_ptr<LifeToken>& Token() const { return _token; }
    bool IsAlive() const { return _token->target != nullptr; }

protected:
    // Called when destruction is carried out, before the destructor runs.
    void ClearToken() { _token->target = nullptr; }

private:
    std::shared_ptr<LifeToken> _token;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        _ptr = target;
        _token = target ? static_cast<const EngineObject*>(target)->Token() : nullptr;
    }

    T* Get() const { return (_token && _token->target) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _token;
};

}  // namespace Engine
