/*
 * Steps the running tweens of an Application once per frame and supplies the ready-made ones:
 * punches, jumps, paths, delayed calls and transform moves. A factory creates the tween and adds
 * it to the current manager; from then on Step() moves its clock and finishes it at its end. All
 * of this works on one list that callbacks may change in the middle of a pass, so loops copy what
 * they hold and removal waits until a pass is over. Tweens taken into a sequence are skipped here
 * and dropped from the list, as the sequence drives them.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

// The registered callback holds this manager's address, so the manager must stay where it is and
// be destroyed while the Application still exists; the destructor takes the callback out again.
TweenManager::TweenManager(Application& app) : _app(app) {
    _system = _app.AddSystem(FramePhase::Tweens, [this] { Step(_app.GetWorld().GetTime().deltaTime); });
}

TweenManager::~TweenManager() {
    _app.RemoveSystem(_system);
}

TweenManager& TweenManager::Current() {
    return Application::Current().Use<TweenManager>();
}

void TweenManager::Add(const TweenPtr& tween) {
    _tweens.push_back(tween);
}

void TweenManager::Step(double dt) {
    // Tweens added while stepping (from callbacks) are stepped from index i on, fresh.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // A copy, not a reference: a callback may add a tween and make the vector reallocate, and
        // the tween must stay alive until its own step is done.
        TweenPtr t = _tweens[i];
        // A paused tween is passed over before its fresh mark is cleared, so one paused from the
        // start still begins at zero when played.
        if (!t->IsActive() || t->_inSequence || t->_paused)
            continue;
        // The first step adds no time, so the start value is shown. With frames of 0.02 s the
        // clock reads 0, then 0.02, then 0.04.
        double step = t->_fresh ? 0.0 : dt;
        t->_fresh = false;
        if (t->GoTo(t->_elapsed + step))
            t->FinishKill(false);
    }
    // Erasing inside the loop would shift the indices. Killed tweens therefore stay in the list
    // until this point, which is why the other methods test IsActive().
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->_inSequence; });
    // Asks for another frame only while something can still move; paused tweens alone do not keep
    // the application drawing.
    if (std::any_of(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->_paused; }))
        _app.RequestRedraw();
}

// Works on a copy because callbacks may add or kill tweens. Activity is tested at each turn, so a
// tween killed by an earlier callback is not counted, and those added meanwhile are left running.
// Keys are compared as addresses, and since a key starts out null, a null argument matches tweens
// that were never given one.
int TweenManager::Kill(const void* key, bool complete) {
    int n = 0;
    auto snapshot = _tweens;
    for (auto& t : snapshot) {
        if (t->IsActive() && !t->_inSequence && t->Key() == key) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

// Members of a sequence are not counted on their own; the sequence counts as one.
int TweenManager::KillAll(bool complete) {
    int n = 0;
    auto snapshot = _tweens;
    for (auto& t : snapshot) {
        if (t->IsActive() && !t->_inSequence) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::IsTweening(const void* key) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenPtr& t) {
        return t->IsActive() && !t->_inSequence && t->Key() == key;
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->_inSequence; }));
}

namespace {

// Has no duration, only a delay, so it completes as soon as the delay is over and completion calls
// f. Killing it earlier without completing means f does not run.
class CallTween : public Tween {
public:
    CallTween(float seconds, std::function<void()> f) : Tween(0) {
        SetDelay(seconds);
        OnComplete(std::move(f));
    }

protected:
    void Apply(float, int) override {}
};

class PunchTween : public Tween {
public:
    PunchTween(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 punch, float duration, int vibrato,
               float elasticity)
        : Tween(duration),
          _getter(std::move(g)),
          _setter(std::move(s)),
          _punch(punch),
          _vibrato(std::max(1, vibrato)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
        // The wave is computed from plain progress; the default curve would squeeze the swings
        // unevenly.
        SetEase(Ease::Linear);
    }

protected:
    // Read when the delay is over, so changes made to the value while waiting are respected.
    void Begin() override { _start = _getter(); }
    // A sine of vibrato half-waves, shrunk by the time left. With vibrato 10, t = 0.05 gives 0.95
    // of the punch and t = 0.15 gives -0.85 times the elasticity. At t = 1 the factor is zero,
    // which brings the value back to its start.
    void Apply(float t, int) override {
        constexpr float Pi = 3.14159265358979f;
        float wave = std::sin(t * Pi * static_cast<float>(_vibrato));
        if (wave < 0)
            wave *= _elasticity;
        _setter(_start + _punch * (wave * (1.0f - t)));
    }

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _punch;
    Vec3 _start{};
    int _vibrato;
    float _elasticity;
};

class JumpTween : public Tween {
public:
    JumpTween(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float power, int jumps,
              float duration)
        : Tween(duration),
          _getter(std::move(g)),
          _setter(std::move(s)),
          _end(end),
          _power(power),
          _jumps(std::max(1, jumps)) {
        SetEase(Ease::Linear);
    }

protected:
    void Begin() override { _start = _getter(); }
    void Apply(float t, int) override {
        constexpr float Pi = 3.14159265358979f;
        Vec3 p = _start + (_end - _start) * t;
        // The absolute value turns each half-wave into an arc above the straight line from start
        // to end. With two jumps the peaks are at t = 0.25 and 0.75, and the line is touched at
        // 0.5.
        p.y += _power * std::abs(std::sin(t * Pi * static_cast<float>(_jumps)));
        _setter(p);
    }

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _end, _start{};
    float _power;
    int _jumps;
};

class PathTween : public Tween {
public:
    PathTween(std::function<Vec3()> g, std::function<void(Vec3)> s, std::vector<Vec3> points, float duration)
        : Tween(duration), _getter(std::move(g)), _setter(std::move(s)), _points(std::move(points)) {
        SetEase(Ease::Linear);
    }

protected:
    // Puts the start value in front of the given points, so it must run just once; a second call
    // would add another point and another segment.
    void Begin() override { _points.insert(_points.begin(), _getter()); }
    void Apply(float t, int) override {
        // Without given points the list holds just the start value, and there is no segment to
        // follow.
        if (_points.size() < 2) {
            if (!_points.empty())
                _setter(_points.front());
            return;
        }
        const int segments = static_cast<int>(_points.size()) - 1;
        // Each segment gets the same share of time whatever its length. Four points make three
        // segments, so t = 0.5 gives f = 1.5: segment 1, halfway through.
        float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
        // At t = 1, f equals the number of segments; the limit keeps the last one with u = 1,
        // which lands on the final point.
        int i = std::min(static_cast<int>(f), segments - 1);
        float u = f - static_cast<float>(i);
        // The curve needs a neighbour on both sides of a segment; at the ends of the path the end
        // point is used twice.
        auto at = [&](int k) { return _points[static_cast<std::size_t>(std::clamp(k, 0, segments))]; };
        Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom: passes through every point.
        Vec3 p = 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                         (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u * u * u);
        _setter(p);
    }

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    std::vector<Vec3> _points;
};

// Creates and registers in one go, so the caller can still set delay, curve or callbacks on the
// result before the next step reaches it.
template <class T, class... A>
std::shared_ptr<T> Make(A&&... args) {
    auto t = std::make_shared<T>(std::forward<A>(args)...);
    TweenManager::Current().Add(t);
    return t;
}

}  // namespace

namespace Tweens {

TweenPtr Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration,
               int vibrato, float elasticity) {
    return Make<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
}

TweenPtr Jump(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float power,
              int jumps, float duration) {
    return Make<JumpTween>(std::move(getter), std::move(setter), end, power, jumps, duration);
}

TweenPtr Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points,
              float duration) {
    return Make<PathTween>(std::move(getter), std::move(setter), std::move(points), duration);
}

TweenPtr DelayedCall(float seconds, std::function<void()> f) {
    return Make<CallTween>(seconds, std::move(f));
}

SequencePtr NewSequence() {
    return Make<TweenSequence>();
}

namespace {
// The getters and setters hold the transform by reference. Binding to its scene object ends the
// tween when that object is destroyed, before the reference could be used again.
TweenPtr Bind(TweenPtr t, Transform& tr) {
    t->SetTarget(tr.GetSceneObject());
    return t;
}
}  // namespace

// The value type is spelled out because it cannot be deduced from lambdas.
TweenPtr MoveTo(Transform& t, Vec3 position, float duration) {
    return Bind(
        To<Vec3>([&t] { return t.Position(); }, [&t](Vec3 v) { t.SetPosition(v); }, position, duration), t);
}

TweenPtr MoveLocalTo(Transform& t, Vec3 position, float duration) {
    return Bind(To<Vec3>([&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); },
                         position, duration),
                t);
}

TweenPtr ScaleTo(Transform& t, Vec3 scale, float duration) {
    return Bind(
        To<Vec3>([&t] { return t.LocalScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, scale, duration), t);
}

// Interpolates the plain number and does not look for the shorter way round: from 350 to 10
// degrees it turns back through 180.
TweenPtr RotateTo(Transform& t, float degrees, float duration) {
    return Bind(To<float>([&t] { return t.LocalRotation(); }, [&t](float v) { t.SetLocalRotation(v); },
                          degrees, duration),
                t);
}

}  // namespace Tweens

}  // namespace Engine
