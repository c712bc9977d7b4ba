#pragma once
// ContentHandle<T>: one load of an asset from the ContentStore. Copies share the load.
// While any handle of a key is held (not released), the store keeps the asset and hands the
// same object to the next load of that key; Release gives this handle's hold back.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace Engine {

template <class T>
class ContentHandle {
public:
    using Operation = AsyncOperation<std::shared_ptr<const T>>;

    ContentHandle() = default;

    bool Valid() const { return static_cast<bool>(_s); }
    const std::string& Key() const { return _s->key; }
    bool IsDone() const { return _s && _s->operation.IsDone(); }
    bool Succeeded() const { return _s && _s->operation.Succeeded(); }
    const std::string& Error() const { return _s->operation.Error(); }
    const Operation& GetOperation() const { return _s->operation; }

    // The asset once loaded; null before, after a failure and after Release.
    const T* Get() const { return Succeeded() && !_s->released ? _s->operation.Result().get() : nullptr; }
    std::shared_ptr<const T> Shared() const {
        return Succeeded() && !_s->released ? _s->operation.Result() : nullptr;
    }

    // Gives the hold back to the store; later releases of this handle (or its copies) do nothing.
    void Release() {
        if (!_s || _s->released)
            return;
        _s->released = true;
        if (_s->operation.IsDone()) {
            if (_s->release)
                _s->release();
        }
        // A load still under way lets go of its asset as soon as it arrives.
    }

    typename Operation::Awaiter operator co_await() const noexcept {
        return _s->operation.operator co_await();
    }

    // For the store.
    struct State {
        std::string key;
        Operation operation;
        std::function<void()> release;
        bool released = false;
    };
    explicit ContentHandle(std::shared_ptr<State> s) : _s(std::move(s)) {}
    const std::shared_ptr<State>& GetState() const { return _s; }

private:
    std::shared_ptr<State> _s;
};

}  // namespace Engine
