#pragma once
// engine/tween — timed interpolations of any value through a setter, and sequences of them.
// Needs engine/core. Tweens step once per frame on the main thread, after the sequences
// (FramePhase::Tweens), on the World's clock, so tests time them exactly.
//
//   auto t = Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.3f);
//   t->SetDelay(0.1f).SetEase(Ease::OutBack).SetTarget(owner).OnComplete([] { … });
//   auto s = Tweens::NewSequence();
//   s->Append(a).Join(b).AppendInterval(0.5).AppendCallback([] { … }).SetLoops(-1);
//   Tweens::Kill(owner);            // every tween bound to owner, without completing
//
// Rules: a tween created during a frame applies its start value in that frame's tween phase
// and advances from the next frame; OnStart runs when its delay is over, OnComplete when it
// reaches its end, OnKill when it is removed (after OnComplete, or alone when killed before
// completion). A tween whose target was destroyed dies quietly: no callbacks at all.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Application;
class Transform;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops: how many times it plays; −1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    // The tween dies quietly with its target, and Tweens::Kill(target) reaches it.
    Tween& SetTarget(const EngineObject& target);
    Tween& SetId(const void* id);

    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // With complete, jumps to the end first (OnComplete, then OnKill).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool IsComplete() const { return _complete; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    double Elapsed() const { return _elapsed; }
    // Delay plus every loop; infinite loops count once.
    double TotalDuration() const;
    const void* Key() const { return _key; }

protected:
    explicit Tween(float duration) : _duration(duration) {}
    // Reads start values; called once, when the delay is over.
    virtual void Begin() {}
    // Applies the eased progress of the current loop.
    virtual void Apply(float eased, int loop) = 0;
    virtual void Rewind();
    bool Relative() const { return _relative; }

private:
    friend class TweenManager;
    friend class TweenSequence;

    // Moves the clock to `elapsed` seconds since the tween began; true when complete.
    bool GoTo(double elapsed);
    void FinishKill(bool quiet);
    bool TargetGone() const { return _hasTarget && !_target.lock(); }

    float _duration;
    float _delay = 0;
    Ease _ease = DefaultEase;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _relative = false;
    const void* _key = nullptr;
    std::weak_ptr<LifeToken> _target;
    bool _hasTarget = false;
    std::function<void()> _onStart, _onUpdate, _onComplete, _onKill;

    double _elapsed = 0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _paused = false;
    bool _fresh = true;
    bool _inSequence = false;
    int _lastLoop = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

// A timeline of tweens and callbacks; plays as one tween (linear by default).
class TweenSequence : public Tween {
public:
    TweenSequence() : Tween(0) { SetEase(Ease::Linear); }

    TweenSequence& Append(const TweenPtr& tween);
    // Starts with the last appended or joined tween.
    TweenSequence& Join(const TweenPtr& tween);
    TweenSequence& Insert(double at, const TweenPtr& tween);
    TweenSequence& AppendInterval(double seconds);
    TweenSequence& AppendCallback(std::function<void()> f);
    TweenSequence& InsertCallback(double at, std::function<void()> f);

protected:
    void Apply(float eased, int loop) override;
    void Rewind() override;

private:
    struct Item {
        double start;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(double at, const TweenPtr& tween);
    void ApplyAt(double now);
    std::vector<Item> _items;
    double _end = 0;
    double _lastStart = 0;
    int _loop = -1;
};

using SequencePtr = std::shared_ptr<TweenSequence>;

// Owns the running tweens of one Application and steps them each frame.
class TweenManager {
public:
    explicit TweenManager(Application& app);
    ~TweenManager();
    static TweenManager& Current();

    void Add(const TweenPtr& tween);
    void Step(double dt);
    // Kills every tween bound to the key (a target or an id); returns how many.
    int Kill(const void* key, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* key) const;
    int ActiveCount() const;

private:
    Application& _app;
    std::vector<TweenPtr> _tweens;
    std::uint64_t _system = 0;
};

// Interpolation of one value type.
template <class T>
T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Color LerpValue<Color>(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}
template <class T>
T AddValue(const T& a, const T& b) {
    return a + b;
}
template <>
inline Color AddValue<Color>(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}
    ValueTween(std::function<void(T)> setter, T from, T to, float duration)
        : Tween(duration), _setter(std::move(setter)), _from(from), _end(to), _fixedFrom(true) {}

protected:
    void Begin() override {
        if (!_fixedFrom && _getter)
            _from = _getter();
        _to = Relative() ? AddValue(_from, _end) : _end;
    }
    void Apply(float eased, int) override { _setter(LerpValue(_from, _to, eased)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _from{};
    T _end{};
    T _to{};
    bool _fixedFrom = false;
};

namespace Tweens {

template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                  float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Current().Add(t);
    return t;
}

template <class T>
std::shared_ptr<ValueTween<T>> FromTo(std::function<void(T)> setter, T from, T to, float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(setter), from, to, duration);
    TweenManager::Current().Add(t);
    return t;
}

inline std::shared_ptr<ValueTween<float>> To(std::function<float()> g, std::function<void(float)> s,
                                             float end, float duration) {
    return To<float>(std::move(g), std::move(s), end, duration);
}

// Oscillates about the start value and comes back to it: vibrato swings, each weaker;
// elasticity (0..1) scales the swings back past the start.
TweenPtr Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration,
               int vibrato = 10, float elasticity = 1.0f);
// Moves to `end` in `jumps` arcs of height `power` (along y).
TweenPtr Jump(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float power,
              int jumps, float duration);
// A smooth (Catmull-Rom) path from the start value through the points.
TweenPtr Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points,
              float duration);
// Calls f after `seconds` (a tween with nothing to animate).
TweenPtr DelayedCall(float seconds, std::function<void()> f);
SequencePtr NewSequence();

// Transform shortcuts, bound to the transform's object.
TweenPtr MoveTo(Transform& t, Vec3 position, float duration);
TweenPtr MoveLocalTo(Transform& t, Vec3 position, float duration);
TweenPtr ScaleTo(Transform& t, Vec3 scale, float duration);
TweenPtr RotateTo(Transform& t, float degrees, float duration);

inline int Kill(const void* key, bool complete = false) {
    return TweenManager::Current().Kill(key, complete);
}
inline int Kill(const EngineObject& target, bool complete = false) {
    return TweenManager::Current().Kill(&target, complete);
}
inline bool IsTweening(const void* key) {
    return TweenManager::Current().IsTweening(key);
}

}  // namespace Tweens

// co_await WaitForCompletion(tween) in a sequence: resumes once it completed or was killed.
inline WaitUntil WaitForCompletion(TweenPtr tween) {
    return WaitUntil{[tween] { return !tween->IsActive(); }};
}

}  // namespace Engine
