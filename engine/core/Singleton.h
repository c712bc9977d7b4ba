#pragma once
// Singleton<T>: a component of which one instance lives. The first one to wake becomes the
// instance and survives scene loads; a later one destroys its own object.

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return _instance.Get(); }

    void Awake() override {
        if (_instance && _instance.Get() != this) {
            _duplicate = true;
            GetSceneObject().GetWorld().Destroy(GetSceneObject());
            return;
        }
        _instance.Reset(static_cast<T*>(this));
        GetSceneObject().GetWorld().DontDestroyOnLoad(GetSceneObject());
        OnSingletonAwake();
    }

protected:
    // The instance's own Awake; not called on a duplicate.
    virtual void OnSingletonAwake() {}
    bool IsDuplicate() const { return _duplicate; }

private:
    static inline Ref<T> _instance;
    bool _duplicate = false;
};

}  // namespace Engine
