/*
 * Runs single tweens and sequences on one clock function, GoTo, which takes an absolute time,
 * works out loop and progress from it and hands the eased value to Apply. A sequence is itself a
 * tween: its Apply turns that value back into a time on its timeline and calls GoTo on its steps.
 * Callbacks may kill the tween that is running, so the code tests for that after calling out.
 * Tweens must be owned by a shared_ptr, because GoTo calls shared_from_this.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Frame times accumulate in double and durations often come as floats (0.18f): an end
// due "now" must not slip a frame on rounding.
constexpr double TimeEpsilon = 1e-6;
}  // namespace

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one, so a finite tween has at least one loop and _loops - 1 is a valid index.
    // Negative means endless.
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const EngineObject& target) {
    // The key is only an address to search by; the token tells whether the object still lives.
    _key = &target;
    _target = target.Token();
    _hasTarget = true;
    return *this;
}

Tween& Tween::SetId(const void* id) {
    // Replaces the key set by SetTarget, but the tween still dies with that target.
    _key = id;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    _onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    _onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    _onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    _onKill = std::move(f);
    return *this;
}

// Takes in the delay once: a delay of 0.5 and three loops of 2 seconds give 6.5.
double Tween::TotalDuration() const {
    int loops = _loops < 0 ? 1 : _loops;
    return _delay + static_cast<double>(_duration) * loops;
}

void Tween::Rewind() {
    // Start values were read once; a replay goes from the same ones.
    _elapsed = 0;
    // Lets _onComplete run again on a replay. _started stays set, so Begin and _onStart do not.
    _complete = false;
}

// Also returns true when the tween was already killed or its target is gone, so true means there
// is nothing left to play.
bool Tween::GoTo(double elapsed) {
    if (_killed)
        return true;
    // Comes before Begin and Apply, whose getter and setter may use the destroyed target.
    if (TargetGone()) {
        FinishKill(true);
        return true;
    }
    auto keepAlive = shared_from_this();  // callbacks may drop the last outside reference
    _elapsed = elapsed;
    if (_elapsed < _delay - TimeEpsilon)
        return false;
    if (!_started) {
        // Set before the callback: if _onStart calls Kill(true), the nested GoTo does not start
        // the tween a second time.
        _started = true;
        Begin();
        if (_onStart)
            _onStart();
        if (_killed)
            return true;
    }
    double played = _elapsed - _delay;
    if (played < 0)
        played = 0;
    const bool infinite = _loops < 0;
    int loop = 0;
    double local = 0;
    bool done = false;
    // Without a duration there is nothing to divide by, so the tween goes straight to the end of
    // its last loop. An endless one stays in loop 0 and is never done.
    if (_duration <= 0) {
        done = !infinite;
        loop = infinite ? 0 : _loops - 1;
        local = 0;
    } else {
        double loopsPlayed = played / _duration;
        // The epsilon is in seconds and is divided into loops here. Overshoot is cut off: two
        // loops of 0.5 at 1.3 seconds give 2.6 loops played, so loop 1 at its full 0.5.
        if (!infinite && loopsPlayed >= _loops - TimeEpsilon / _duration) {
            done = true;
            loop = _loops - 1;
            local = _duration;
        } else {
            // A time just short of a boundary counts as the next loop. With a duration of 0.5,
            // 0.9999999 seconds gives loop 2 and a local time slightly below 0, which is then
            // raised to 0.
            loop = static_cast<int>(std::floor(loopsPlayed + TimeEpsilon / _duration));
            local = played - static_cast<double>(loop) * _duration;
            if (local < 0)
                local = 0;
        }
    }
    float t = _duration <= 0 ? 1.0f : static_cast<float>(local / _duration);
    // Odd loops run backwards, so a yoyo with an even number of loops ends on its start value.
    if (_loopType == LoopType::Yoyo && (loop % 2) == 1)
        t = 1.0f - t;
    // Stored before Apply, because code called from there may use Kill(true), which reads it.
    _lastLoop = loop;
    Apply(Evaluate(_ease, t), loop);
    if (_killed)
        return true;
    if (_onUpdate)
        _onUpdate();
    if (done && !_complete) {
        // Set before the callback, so a Kill(true) inside _onComplete goes straight to FinishKill.
        _complete = true;
        if (_onComplete)
            _onComplete();
    }
    return done;
}

// Completing goes through GoTo, so a tween still in its delay first runs Begin and _onStart and
// then jumps to its end.
void Tween::Kill(bool complete) {
    if (_killed)
        return;
    if (complete && !_complete) {
        if (TargetGone()) {
            FinishKill(true);
            return;
        }
        int loops = _loops < 0 ? 1 : _loops;
        double end = _delay + static_cast<double>(_duration) * loops;
        // Example: stopped in loop 2 of one-second loops, _loops becomes 3 and end 3 seconds. GoTo
        // needs the finite count to see the tween as done.
        if (_loops < 0) {
            // An endless tween ends where its current loop ends.
            _loops = _lastLoop + 1;
            end = _delay + static_cast<double>(_duration) * _loops;
        }
        GoTo(end);
        if (_killed)
            return;
    }
    FinishKill(false);
}

void Tween::FinishKill(bool quiet) {
    if (_killed)
        return;
    // Set first, so a Kill from inside _onKill returns at once.
    _killed = true;
    if (!quiet && _onKill) {
        auto keepAlive = shared_from_this();
        _onKill();
    }
}

// Sequences

void TweenSequence::Add(double at, const TweenPtr& tween) {
    tween->_inSequence = true;
    _items.push_back({at, tween, nullptr});
    // The length is read here once. Delay, duration and loops should be set before the tween is
    // added, as later changes do not move _end. An endless step counts one loop.
    _end = std::max(_end, at + tween->TotalDuration());
    // GoTo divides by _duration, so it has to follow _end at each change.
    _duration = static_cast<float>(_end);
}

TweenSequence& TweenSequence::Append(const TweenPtr& tween) {
    // Remembered before Add moves _end, so Join can start beside this tween. After appending 1
    // second and joining 2, both start at 0 and the next Append starts at 2.
    _lastStart = _end;
    Add(_end, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenPtr& tween) {
    Add(_lastStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(double at, const TweenPtr& tween) {
    // A Join after this starts together with the inserted tween.
    _lastStart = at;
    Add(at, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    _end += seconds;
    _duration = static_cast<float>(_end);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> f) {
    return InsertCallback(_end, std::move(f));
}

TweenSequence& TweenSequence::InsertCallback(double at, std::function<void()> f) {
    // _lastStart is left alone, so a Join after a callback still lines up with the last tween.
    _items.push_back({at, nullptr, std::move(f)});
    _end = std::max(_end, at);
    _duration = static_cast<float>(_end);
    return *this;
}

void TweenSequence::Rewind() {
    Tween::Rewind();
    // -1 means no loop has been entered, so the next Apply has no previous loop to finish.
    _loop = -1;
    for (auto& item : _items) {
        item.fired = false;
        if (item.tween)
            item.tween->Rewind();
    }
}

void TweenSequence::Apply(float eased, int loop) {
    // With a one-second timeline, a step from 0.9 to 1.1 plays the old loop up to 1, rewinds the
    // steps and then plays the new loop up to 0.1.
    if (loop != _loop) {
        if (_loop >= 0) {
            // Finish what the step skipped of the previous loop.
            ApplyAt(_end);
            if (!IsActive())
                return;
            // A new loop restarts every step from its start values, latest first so the
            // earliest step's start value is the one left standing.
            for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
                it->fired = false;
                if (!it->tween)
                    continue;
                it->tween->Rewind();
                // A step that never started has read no start value yet, and GoTo(0) could make it
                // read one too early.
                if (it->tween->_started)
                    it->tween->GoTo(0);
            }
        }
        _loop = loop;
    }
    ApplyAt(static_cast<double>(eased) * _end);
}

void TweenSequence::ApplyAt(double now) {
    // Items run in the order of their start, so one long step fires them in order.
    std::vector<Item*> order;
    order.reserve(_items.size());
    for (auto& item : _items)
        order.push_back(&item);
    // The sort is stable, so steps with the same start run in the order they were added. Sorting
    // pointers leaves _items as it is.
    std::stable_sort(order.begin(), order.end(),
                     [](const Item* a, const Item* b) { return a->start < b->start; });
    auto keepAlive = shared_from_this();
    for (Item* item : order) {
        if (now < item->start - TimeEpsilon)
            continue;
        if (item->callback) {
            if (!item->fired) {
                // Marked before the call, so the callback runs once per loop.
                item->fired = true;
                item->callback();
                if (!IsActive())
                    return;
            }
        } else if (item->tween->IsActive()) {
            // Steps already past their end are sent there again, which makes them hold their end
            // value; _complete keeps their _onComplete from repeating.
            double local = std::min(now - item->start, item->tween->TotalDuration());
            item->tween->GoTo(local < 0 ? 0 : local);
            if (!IsActive())
                return;
        }
    }
}

}  // namespace Engine
