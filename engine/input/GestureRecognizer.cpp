/*
 * Runs a state machine over pointer steps and raises gesture events. Feed handles downs, moves and
 * lifts, while Tick advances the long press, which must progress even when no input arrives. The
 * first finger down is the primary and a second one turns the gesture into a pinch. A finished
 * gesture parks in Spoiled, and Idle returns only when the last finger has lifted. Feed and Tick
 * must share one clock, since their times are subtracted from each other.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>

namespace Engine {

// The pointer refers into _fingers, so it must not be used after the erase at the end of Feed.
GestureRecognizer::Finger* GestureRecognizer::Find(int id) {
    for (auto& f : _fingers)
        if (f.id == id)
            return &f;
    return nullptr;
}

Vec2 GestureRecognizer::PinchCenter() const {
    Vec2 a{0, 0}, b{0, 0};
    for (auto& f : _fingers) {
        if (f.id == _primary)
            a = f.position;
        if (f.id == _second)
            b = f.position;
    }
    return (a + b) * 0.5f;
}

float GestureRecognizer::PinchDistance() const {
    Vec2 a{0, 0}, b{0, 0};
    for (auto& f : _fingers) {
        if (f.id == _primary)
            a = f.position;
        if (f.id == _second)
            b = f.position;
    }
    // A zero distance would make the zoom ratio infinite.
    return std::max(glm::length(a - b), 1.0f);
}

// Average speed from the oldest sample within the window to the newest. With a 0.1 s window and x
// = 0, 10, 24 at 0.00, 0.05 and 0.12 s, the first sample is too old, so the result is 14 / 0.07 =
// 200 pixels per second.
Vec2 GestureRecognizer::Momentum(double now) const {
    if (_moves.size() < 2)
        return {0, 0};
    const Sample& last = _moves.back();
    if (now - last.time > settings.momentumWindowSeconds)
        return {0, 0};  // the finger rested
    const Sample* first = &_moves.front();
    for (auto& s : _moves) {
        if (last.time - s.time <= settings.momentumWindowSeconds) {
            first = &s;
            break;
        }
    }
    double span = last.time - first->time;
    // Samples sharing one timestamp, or a lone sample in the window, would otherwise divide by
    // zero.
    if (span <= 1e-6)
        return {0, 0};
    return (last.position - first->position) / static_cast<float>(span);
}

// Both _primary and _second must already be in _fingers; a missing one would count as sitting at
// (0, 0).
void GestureRecognizer::StartPinch() {
    _state = State::Pinching;
    _pinchStartDistance = PinchDistance();
    onPinchStart.Invoke(PinchCenter(), _pinchStartDistance);
}

void GestureRecognizer::Feed(const PointerInput& e, double now) {
    if (e.phase == PointerPhase::Down) {
        // A repeated Down for a finger already held is dropped, so ids in _fingers stay unique.
        if (Find(e.id))
            return;
        // Stored before the switch because StartPinch reads both fingers' positions from the list.
        _fingers.push_back({e.id, e.position});
        onFingerDown.Invoke(e.position);
        switch (_state) {
            case State::Idle:
                _state = State::Pressed;
                _primary = e.id;
                _downPos = e.position;
                _downTime = now;
                _moves.clear();
                break;
            case State::Pressed:
            case State::LongPressing:
            case State::LongPressDone:
            case State::Dragging: {
                State was = _state;
                // Left before the stop events are raised, so their handlers no longer see a drag
                // or long press. The old gesture is closed before onPinchStart opens the new one.
                _state = State::Spoiled;
                if (was == State::Dragging)
                    onDragStop.Invoke(Find(_primary)->position, Vec2{0, 0});
                if (was == State::LongPressing || was == State::LongPressDone)
                    onLongTapStop.Invoke();
                _second = e.id;
                StartPinch();
                break;
            }
            case State::Pinching:
            case State::Spoiled:
                break;  // third and later fingers take no part
        }
        return;
    }

    Finger* f = Find(e.id);
    if (!f)
        return;
    bool ends = e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel;
    // A cancel keeps the last known position and ignores the one in the event.
    if (!ends || e.phase == PointerPhase::Up)
        f->position = e.position;
    Vec2 pos = f->position;

    if (e.phase == PointerPhase::Move) {
        if (e.id == _primary &&
            (_state == State::Pressed || _state == State::LongPressing || _state == State::LongPressDone)) {
            // Strictly greater, so a movement of exactly tapSlopPx still counts as a tap.
            if (glm::length(pos - _downPos) > settings.tapSlopPx) {
                bool longTapDrag = _state == State::LongPressDone;
                // Only an unfinished long press is stopped here; a completed one carries on as a
                // long-tap drag.
                if (_state == State::LongPressing)
                    onLongTapStop.Invoke();
                _state = State::Dragging;
                // The jump made while crossing the slop, fixed for the whole drag. A press at
                // (100, 100) first seen past the slop at (120, 100) gives (20, 0), which a handler
                // can subtract to start smoothly.
                _correction = pos - _downPos;
                _moves.clear();
                _moves.push_back({now, pos});
                onDragStart.Invoke(_downPos, longTapDrag);
                onDragUpdate.Invoke(_downPos, pos, _correction);
            }
        } else if (e.id == _primary && _state == State::Dragging) {
            _moves.push_back({now, pos});
            // Bounds the history during long drags, yet keeps two samples, the least Momentum can
            // work with.
            while (_moves.size() > 2 && now - _moves.front().time > settings.momentumWindowSeconds * 2)
                _moves.pop_front();
            onDragUpdate.Invoke(_downPos, pos, _correction);
        } else if (_state == State::Pinching && (e.id == _primary || e.id == _second)) {
            onPinchUpdate.Invoke(PinchCenter(), PinchDistance(), _pinchStartDistance);
        }
        return;
    }

    // Up or cancel.
    bool cancelled = e.phase == PointerPhase::Cancel;
    if (_state == State::Pinching && (e.id == _primary || e.id == _second)) {
        // The finger that stays down cannot go on as a drag, because Spoiled ignores its moves.
        _state = State::Spoiled;
        onPinchStop.Invoke();
    } else if (e.id == _primary) {
        switch (_state) {
            case State::Pressed:
            case State::LongPressing:
            case State::LongPressDone: {
                // Lifting before the progress reaches 1 already counts as a long tap.
                bool longTap = _state != State::Pressed;
                if (longTap)
                    onLongTapStop.Invoke();
                if (!cancelled) {
                    // With taps in one place at 1.00, 1.25 and 1.45 s, the second is a double; it
                    // sets _lastTapTime far into the past, so the third is single again.
                    bool isDouble = !longTap && now - _lastTapTime <= settings.doubleTapSeconds &&
                                    glm::length(pos - _lastTapPos) <= settings.doubleTapSlopPx;
                    onInputClick.Invoke(pos, isDouble, longTap);
                    if (!longTap) {
                        // A double tap does not start another one.
                        _lastTapTime = isDouble ? -1e9 : now;
                        _lastTapPos = pos;
                    }
                }
                _state = State::Spoiled;
                break;
            }
            case State::Dragging:
                _state = State::Spoiled;
                onDragStop.Invoke(pos, cancelled ? Vec2{0, 0} : Momentum(now));
                break;
            default:
                break;
        }
    }
    // Removed after the events, so FingerCount() still includes the lifting finger inside their
    // handlers.
    std::erase_if(_fingers, [&](const Finger& x) { return x.id == e.id; });
    if (_fingers.empty()) {
        _state = State::Idle;
        _primary = _second = -1;
    }
}

void GestureRecognizer::Tick(double now) {
    if (_state == State::Pressed && now - _downTime >= settings.longTapStartDelay) {
        _state = State::LongPressing;
        // Progress is timed from this tick rather than from the press, and the return keeps 0 as
        // the first report even if the tick came late.
        _longStart = now;
        onLongTapProgress.Invoke(0.0f, _downPos);
        return;
    }
    if (_state == State::LongPressing) {
        double t = settings.longTapDuration > 0 ? (now - _longStart) / settings.longTapDuration : 1.0;
        if (t >= 1.0) {
            // Leaving LongPressing here means that the final 1 is reported once.
            _state = State::LongPressDone;
            onLongTapProgress.Invoke(1.0f, _downPos);
        } else if (t > 0) {
            onLongTapProgress.Invoke(static_cast<float>(t), _downPos);
        }
    }
}

void GestureRecognizer::Reset() {
    _moves.clear();
    // Idle with a finger still down would let the next Down begin a new press beside it.
    _state = _fingers.empty() ? State::Idle : State::Spoiled;
}

}  // namespace Engine
