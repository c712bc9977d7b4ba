#pragma once
// AsyncOperation<T>: the result of work that finishes later (a web request, a content load).
// The producer keeps a copy and calls Complete or Fail once; a sequence awaits it and resumes
// in the coroutine phase of a frame after it finished. Copies share one state.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"

namespace Engine {

template <class T>
class AsyncOperation {
public:
    AsyncOperation() : _s(std::make_shared<State>()) {}

    static AsyncOperation Completed(T value) {
        AsyncOperation op;
        op.Complete(std::move(value));
        return op;
    }
    static AsyncOperation Failed(std::string error) {
        AsyncOperation op;
        op.Fail(std::move(error));
        return op;
    }

    bool IsDone() const { return _s->done; }
    bool Succeeded() const { return _s->done && _s->error.empty() && _s->value.has_value(); }
    const std::string& Error() const { return _s->error; }
    float Progress() const { return _s->done ? 1.0f : _s->progress; }
    // Valid once it succeeded.
    const T& Result() const { return *_s->value; }
    T& Result() { return *_s->value; }

    void SetProgress(float p) { _s->progress = p; }
    void Complete(T value) {
        if (_s->done)
            return;
        _s->value.emplace(std::move(value));
        Finish();
    }
    void Fail(std::string error) {
        if (_s->done)
            return;
        _s->error = error.empty() ? "failed" : std::move(error);
        Finish();
    }

    // Called once, right when the operation finishes (or at once if it already has).
    void OnCompleted(std::function<void(const AsyncOperation&)> callback) const {
        if (_s->done) {
            callback(*this);
        } else {
            _s->callbacks.push_back(std::move(callback));
        }
    }

    struct Awaiter {
        AsyncOperation op;
        bool await_ready() const noexcept { return op.IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            auto state = op._s;
            detail::BeginWait(detail::RootOf(h), h, detail::WaitKind::Until, 0,
                              [state] { return state->done; });
        }
        AsyncOperation await_resume() const noexcept { return op; }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{*this}; }

private:
    struct State {
        bool done = false;
        float progress = 0;
        std::optional<T> value;
        std::string error;
        std::vector<std::function<void(const AsyncOperation&)>> callbacks;
    };

    void Finish() {
        _s->done = true;
        auto callbacks = std::move(_s->callbacks);
        for (auto& c : callbacks)
            c(*this);
    }

    std::shared_ptr<State> _s;
};

}  // namespace Engine
