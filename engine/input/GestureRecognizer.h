#pragma once
// GestureRecognizer: turns pointer steps (screen pixels) into taps, long presses, drags and
// pinches. It is fed in order with Feed and ticked once per frame with Tick; the clock is
// whatever time the caller passes (the virtual clock under tests).
//
// One finger: a press that lifts within the tap slop is a tap (double-tap and long-tap
// flags); held still, after longTapStartDelay a long press starts, its progress runs from
// exactly 0 to exactly 1 over longTapDuration; moving past the slop starts a drag (a
// long-tap drag when the long press had completed). Two fingers: a pinch; it ends any drag
// or long press, and until every finger is up nothing else starts, so a pinch never
// becomes a tap or a stroke. Further fingers are ignored.

#include <deque>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace Engine {

struct GestureSettings {
    float tapSlopPx = 16;                // movement that still counts as a tap; beyond it a drag starts
    float doubleTapSeconds = 0.3f;       // second tap within this time ...
    float doubleTapSlopPx = 48;          // ... and this distance is a double tap
    float longTapStartDelay = 0.3f;      // a still finger starts a long press after this
    float longTapDuration = 0.6f;        // the long press's progress runs 0 → 1 over this
    float momentumWindowSeconds = 0.1f;  // drag speed at release is measured over this window
};

class GestureRecognizer {
public:
    GestureSettings settings;

    void Feed(const PointerInput& e, double now);
    void Tick(double now);
    // Forgets the gesture in progress without raising anything; fingers still down are
    // ignored until they lift.
    void Reset();

    bool IsDragging() const { return _state == State::Dragging; }
    bool IsPinching() const { return _state == State::Pinching; }
    bool IsLongPressing() const { return _state == State::LongPressing; }
    int FingerCount() const { return static_cast<int>(_fingers.size()); }

    Event<Vec2, bool, bool> onInputClick;     // position, isDoubleClick, isLongTap
    Event<Vec2, bool> onDragStart;            // press position, isLongTap
    Event<Vec2, Vec2, Vec2> onDragUpdate;     // drag start, current position, correction offset
    Event<Vec2, Vec2> onDragStop;             // stop position, final momentum (pixels per second)
    Event<Vec2, float> onPinchStart;          // centre, distance
    Event<Vec2, float, float> onPinchUpdate;  // centre, distance, distance at start
    Event<> onPinchStop;
    Event<float, Vec2> onLongTapProgress;  // progress (0 … 1), press position
    Event<> onLongTapStop;                 // a long press ended without becoming a long-tap drag
    Event<Vec2> onFingerDown;

private:
    enum class State { Idle, Pressed, LongPressing, LongPressDone, Dragging, Pinching, Spoiled };
    struct Finger {
        int id;
        Vec2 position;
    };
    Finger* Find(int id);
    void StartPinch();
    Vec2 PinchCenter() const;
    float PinchDistance() const;
    Vec2 Momentum(double now) const;

    State _state = State::Idle;
    std::deque<Finger> _fingers;
    int _primary = -1;
    int _second = -1;
    Vec2 _downPos{0, 0};
    double _downTime = 0;
    double _longStart = 0;
    Vec2 _correction{0, 0};
    float _pinchStartDistance = 0;
    struct Sample {
        double time;
        Vec2 position;
    };
    std::deque<Sample> _moves;
    double _lastTapTime = -1e9;
    Vec2 _lastTapPos{0, 0};
};

}  // namespace Engine
