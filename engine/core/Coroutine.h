#pragma once
// Timed sequences as C++20 coroutines. A sequence is a function returning Task<>; a
// component starts it with StartCoroutine, and it runs at once up to its first wait:
//
//   Task<> Blink() {
//       co_await WaitForSeconds{0.5};
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       int n = co_await CountSomething();   // a Task<int>
//       auto& text = co_await loadOperation; // an AsyncOperation<T>
//   }
//
// Waits are checked once per frame in the coroutine phase (EndOfFrame after rendering), and
// a wait that begins in a frame ends at the earliest in the next one (EndOfFrame: the same
// frame's end). A sequence ends silently when its component is destroyed or its object is
// deactivated. An exception that leaves a sequence is logged with the component's name.
//
// A lambda coroutine keeps its captures in the lambda object, not in the coroutine frame:
// start one through Sequence(lambda), which keeps the lambda alive, or use member functions.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Engine {

using CoroutineId = std::uint64_t;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, Until, EndOfFrame };

// State of one started sequence (the whole chain of awaited tasks).
struct CoroutineRoot {
    CoroutineId id = 0;
    std::coroutine_handle<> resume;  // the innermost suspended frame
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> until;
    bool done = false;
    bool stopRequested = false;
    std::exception_ptr error;
};

// Registers the current wait with the scheduler; defined in CoroutineRunner.cpp.
void BeginWait(CoroutineRoot* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
               std::function<bool()> until);

struct PromiseBase {
    CoroutineRoot* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& p = h.promise();
            if (p.continuation)
                return p.continuation;
            if (p.root) {
                p.root->done = true;
                p.root->error = p.exception;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct Promise;

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _h(h) {}
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (_h)
                _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Task() {
        if (_h)
            _h.destroy();
    }

    bool Valid() const { return static_cast<bool>(_h); }
    Handle Release() { return std::exchange(_h, {}); }

    // Awaiting a task runs it inside the awaiting sequence.
    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            h.promise().continuation = parent;
            h.promise().root = parent.promise().root;
            return h;
        }
        T await_resume() {
            if (h.promise().exception)
                std::rethrow_exception(h.promise().exception);
            if constexpr (!std::is_void_v<T>)
                return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{_h}; }
    Awaiter operator co_await() & noexcept { return Awaiter{_h}; }

private:
    Handle _h;
};

namespace detail {

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() { return Task<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_void() {}
};

template <class P>
CoroutineRoot* RootOf(std::coroutine_handle<P> h) {
    return h.promise().root;
}

}  // namespace detail

struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginWait(detail::RootOf(h), h, detail::WaitKind::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginWait(detail::RootOf(h), h, detail::WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginWait(detail::RootOf(h), h, detail::WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginWait(detail::RootOf(h), h, detail::WaitKind::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto pred = predicate;
        detail::BeginWait(detail::RootOf(h), h, detail::WaitKind::Until, 0, [pred] { return !pred(); });
    }
    void await_resume() const noexcept {}
};

// Runs a lambda coroutine with the lambda kept alive inside the frame.
template <class F>
Task<> Sequence(F f) {
    co_await f();
}

}  // namespace Engine
