/*
 * Turns the raw events queued since the last frame into pointers, keys and text that the rest of
 * the frame can ask for. ProcessFrame clears the last results, lets the sources queue more, then
 * empties the queue through Take. Touches, the left mouse button and the two made-up fingers of a
 * desktop pinch all pass through Pointer, which keeps the list of fingers, and then Route, which
 * hands each step to the router that claimed the finger or else to the world's events. The current
 * instance is a global, and the one before it returns on destruction.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {
InputSystem* g_current = nullptr;
}

// Remembers the instance that was current, so instances nest and should be destroyed in reverse
// order. The system callback holds this, which is why the destructor removes it first.
InputSystem::InputSystem(Application& app, Vec2 screenSize) : _app(app), _screenSize(screenSize) {
    _previous = g_current;
    g_current = this;
    _system = app.AddSystem(FramePhase::Input, [this] { ProcessFrame(); });
}

InputSystem::~InputSystem() {
    _app.RemoveSystem(_system);
    if (g_current == this)
        g_current = _previous;
}

InputSystem& InputSystem::Current() {
    assert(g_current && "No InputSystem: create one beside the Application");
    return *g_current;
}

bool InputSystem::HasCurrent() {
    return g_current != nullptr;
}

std::uint64_t InputSystem::AddSource(Source source) {
    _sources.emplace_back(++_nextId, std::move(source));
    return _nextId;
}

void InputSystem::RemoveSource(std::uint64_t id) {
    std::erase_if(_sources, [&](const auto& s) { return s.first == id; });
}

std::uint64_t InputSystem::AddRouter(Router router) {
    _routers.emplace_back(++_nextId, std::move(router));
    return _nextId;
}

void InputSystem::RemoveRouter(std::uint64_t id) {
    std::erase_if(_routers, [&](const auto& r) { return r.first == id; });
    std::erase_if(_claims, [&](const auto& c) { return c.second == id; });
}

std::uint64_t InputSystem::AddWheelRouter(WheelRouter router) {
    _wheelRouters.emplace_back(++_nextId, std::move(router));
    return _nextId;
}

void InputSystem::RemoveWheelRouter(std::uint64_t id) {
    std::erase_if(_wheelRouters, [&](const auto& r) { return r.first == id; });
}

bool InputSystem::IsPointerOverUi(int id) const {
    return _claims.count(id) != 0;
}

// The top inset wins when both do not fit: on a screen 1000 high, 700 at the top and 500 at the
// bottom cut the bottom to 300 and leave a height of 0.
Rect InputSystem::SafeArea() const {
    float top = std::clamp(_safeTop, 0.0f, _screenSize.y);
    float bottom = std::clamp(_safeBottom, 0.0f, _screenSize.y - top);
    return {0, bottom, _screenSize.x, _screenSize.y - top - bottom};
}

void InputSystem::SetSimulatedSafeArea(float top, float bottom) {
    _safeTop = std::max(0.0f, top);
    _safeBottom = std::max(0.0f, bottom);
}

// Results are cleared before the sources run, so what sources and queue add belongs to this frame
// alone. A finger that ended stays in _pointers until the next call, so its last frame can still
// see it. _held is kept, as it spans frames.
void InputSystem::ProcessFrame() {
    // Fingers that went up last frame leave the pointer list now.
    std::erase_if(_pointers, [&](const ActivePointer& p) {
        return std::find(_endedThisFrame.begin(), _endedThisFrame.end(), p.id) != _endedThisFrame.end();
    });
    _endedThisFrame.clear();
    _frameEvents.clear();
    _worldEvents.clear();
    _pressed.reset();
    _released.reset();
    _text.clear();

    // Sources may add sources or queue events; walk a copy.
    auto sources = _sources;
    for (auto& s : sources)
        s.second(*this);

    while (!_queue.empty()) {
        InputEvent e = std::move(_queue.front());
        _queue.pop_front();
        Take(e);
    }

    // The wheel has no release, so a pause ends its pinch. The check follows the queue because a
    // wheel step of this frame renews _lastWheelTime.
    if (_pinchMode == DesktopPinch::Wheel &&
        _app.GetWorld().GetTime().time - _lastWheelTime >= settings.wheelPinchEndSeconds) {
        EndDesktopPinch();
    }
    // Held pointers and keys and a wheel pinch go on in frames without events (holds, long
    // presses, the pinch's end); what an event started shows in the next frame.
    if (!_frameEvents.empty() || !_pointers.empty() || _held.any() || _pinchMode != DesktopPinch::None ||
        !_text.empty())
        _app.RequestRedraw();
}

void InputSystem::Take(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::Touch:
            Pointer(e.id, e.phase, WindowToScreen(e.position));
            break;
        case T::MouseButton:
            TakeMouseButton(e.button, e.down, WindowToScreen(e.position));
            break;
        case T::MouseMove:
            TakeMouseMove(WindowToScreen(e.position));
            break;
        case T::MouseWheel:
            TakeMouseWheel(e.wheel, WindowToScreen(e.position));
            break;
        case T::Key:
            TakeKey(e.key, e.down);
            break;
        case T::Text:
            _text += e.text;
            break;
        case T::Resize:
            // Listeners hear only of a real change to a usable size, and _screenSize is already
            // new when they run.
            if (e.size.x > 0 && e.size.y > 0 && e.size != _screenSize) {
                _screenSize = e.size;
                onResize.Invoke(static_cast<int>(e.size.x), static_cast<int>(e.size.y));
            }
            break;
        case T::Focus:
            _focused = e.down;
            if (!_focused)
                LetEverythingGo();
            break;
    }
}

void InputSystem::TakeMouseButton(MouseButton button, bool down, Vec2 p) {
    _mousePosition = p;
    if (button == MouseButton::Left) {
        if (down && !_leftDown) {
            _leftDown = true;
            Pointer(PointerIds::Mouse, PointerPhase::Down, p);
        } else if (!down && _leftDown) {
            _leftDown = false;
            Pointer(PointerIds::Mouse, PointerPhase::Up, p);
        }
    } else if (button == MouseButton::Right) {
        if (down && _pinchMode == DesktopPinch::None) {
            _pinchMode = DesktopPinch::RightDrag;
            _rightDragStartY = p.y;
            StartDesktopPinch(p);
        } else if (!down && _pinchMode == DesktopPinch::RightDrag) {
            EndDesktopPinch();
        }
    }
}

void InputSystem::TakeMouseMove(Vec2 p) {
    _mousePosition = p;
    if (_leftDown)
        Pointer(PointerIds::Mouse, PointerPhase::Move, p);
    if (_pinchMode == DesktopPinch::RightDrag) {
        // Dragging up spreads the fingers (zoom in), down brings them together.
        float doublings = (p.y - _rightDragStartY) / settings.rightDragPixelsPerDoubling;
        // One rightDragPixelsPerDoubling upwards doubles the starting radius, the same downwards
        // halves it. It is worked out from the drag's start each time, so rounding does not pile
        // up.
        UpdateDesktopPinch(_pinchCenter, settings.desktopPinchRadiusPx * std::exp2(doublings));
    }
}

void InputSystem::TakeMouseWheel(float wheel, Vec2 p) {
    _mousePosition = p;
    if (wheel == 0 || _pinchMode == DesktopPinch::RightDrag)
        return;
    if (_pinchMode == DesktopPinch::None) {
        // A router (a scroll view under the pointer) may take the wheel before it becomes a pinch.
        auto wheelRouters = _wheelRouters;
        // The first router to return true uses up the step. They are asked only while no pinch
        // runs, so a pinch once begun keeps the wheel.
        for (auto& r : wheelRouters) {
            if (r.second(p, wheel))
                return;
        }
        _pinchMode = DesktopPinch::Wheel;
        StartDesktopPinch(p);
    }
    // Each step multiplies the radius: were wheelStepScale 1.5, two steps would give 2.25 times.
    // The clamp keeps the two fingers from meeting, and the centre stays where the pinch began
    // even if the mouse has moved.
    float radius = _pinchRadius * std::pow(settings.wheelStepScale, wheel);
    UpdateDesktopPinch(_pinchCenter, std::clamp(radius, 4.0f, 100000.0f));
    _lastWheelTime = _app.GetWorld().GetTime().time;
}

void InputSystem::TakeKey(KeyCode key, bool down) {
    if (key == KeyCode::Unknown || key >= KeyCode::Count)
        return;
    std::size_t i = Index(key);
    if (down) {
        // A repeat for a held key is no new press. A key pressed and released within one frame
        // sets both _pressed and _released, so a quick stroke is not lost.
        if (!_held.test(i))
            _pressed.set(i);
        _held.set(i);
    } else {
        if (_held.test(i))
            _released.set(i);
        _held.reset(i);
    }
}

void InputSystem::LetEverythingGo() {
    // Lost focus: every finger and key is let go, so no gesture stays pressed.
    std::vector<int> ids;
    // The fingers of a desktop pinch are in this list too and are cancelled with the rest, so
    // _pinchMode can simply be reset below.
    for (auto& p : _pointers) {
        if (std::find(_endedThisFrame.begin(), _endedThisFrame.end(), p.id) == _endedThisFrame.end())
            ids.push_back(p.id);
    }
    for (int id : ids)
        Pointer(id, PointerPhase::Cancel, {});
    _leftDown = false;
    _pinchMode = DesktopPinch::None;
    _released |= _held;
    _held.reset();
}

void InputSystem::StartDesktopPinch(Vec2 center) {
    _pinchCenter = center;
    _pinchRadius = settings.desktopPinchRadiusPx;
    Pointer(PointerIds::PinchA, PointerPhase::Down, center - Vec2{_pinchRadius, 0});
    Pointer(PointerIds::PinchB, PointerPhase::Down, center + Vec2{_pinchRadius, 0});
}

void InputSystem::UpdateDesktopPinch(Vec2 center, float radius) {
    _pinchRadius = radius;
    Pointer(PointerIds::PinchA, PointerPhase::Move, center - Vec2{radius, 0});
    Pointer(PointerIds::PinchB, PointerPhase::Move, center + Vec2{radius, 0});
}

void InputSystem::EndDesktopPinch() {
    Pointer(PointerIds::PinchA, PointerPhase::Up, _pinchCenter - Vec2{_pinchRadius, 0});
    Pointer(PointerIds::PinchB, PointerPhase::Up, _pinchCenter + Vec2{_pinchRadius, 0});
    _pinchMode = DesktopPinch::None;
}

// Keeps each id at most once in _pointers and drops moves and releases of a finger that is not
// down. A cancel uses the last known position, so the one passed in does not matter.
void InputSystem::Pointer(int id, PointerPhase phase, Vec2 screenPos) {
    auto it =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const ActivePointer& p) { return p.id == id; });
    bool ended = std::find(_endedThisFrame.begin(), _endedThisFrame.end(), id) != _endedThisFrame.end();
    if (phase == PointerPhase::Down) {
        if (it != _pointers.end() && !ended) {
            // A press for a finger we think is down: the platform lost its release. End it first.
            Pointer(id, PointerPhase::Cancel, it->position);
        }
        if (it != _pointers.end()) {
            // Same id pressed again within the frame: a fresh finger replaces the ended one.
            _pointers.erase(std::find_if(_pointers.begin(), _pointers.end(),
                                         [&](const ActivePointer& p) { return p.id == id; }));
            // Left in the ended list, the id would have its moves ignored and the fresh finger
            // removed at the next frame.
            std::erase(_endedThisFrame, id);
        }
        _pointers.push_back({id, screenPos, screenPos, false});
        Route({id, phase, screenPos});
        return;
    }
    if (it == _pointers.end() || ended)
        return;  // steps of a finger we never saw go down
    if (phase == PointerPhase::Cancel)
        screenPos = it->position;
    it->position = screenPos;
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel)
        _endedThisFrame.push_back(id);
    Route({id, phase, screenPos});
}

// On a press the routers are asked in the order they were added, and the first to return true owns
// the finger until it ends. Its later steps go to that router alone, whatever it returns, and stay
// out of _worldEvents; _frameEvents records them either way.
void InputSystem::Route(const PointerInput& pe) {
    _frameEvents.push_back(pe);
    bool ends = pe.phase == PointerPhase::Up || pe.phase == PointerPhase::Cancel;
    auto claim = _claims.find(pe.id);
    if (pe.phase == PointerPhase::Down) {
        if (claim != _claims.end())
            _claims.erase(claim);
        auto routers = _routers;
        for (auto& r : routers) {
            if (r.second(pe)) {
                _claims[pe.id] = r.first;
                for (auto& p : _pointers)
                    if (p.id == pe.id)
                        p.claimedByUi = true;
                return;
            }
        }
        _worldEvents.push_back(pe);
        return;
    }
    if (claim != _claims.end()) {
        std::uint64_t routerId = claim->second;
        // Erased before the router is called, since the callback may change _claims and make the
        // iterator stale.
        if (ends)
            _claims.erase(claim);
        for (auto& r : _routers) {
            if (r.first == routerId) {
                // A router may remove itself while it runs; the copy keeps the function alive
                // until it returns.
                Router copy = r.second;
                copy(pe);
                break;
            }
        }
        return;
    }
    _worldEvents.push_back(pe);
}

// Ignores case and gives Unknown for a name it cannot match, which the script parser reports as an
// error. Letters and digits are computed as offsets, "f" being A + 5, so A to Z and Num0 to Num9
// must stay in order without gaps in KeyCode.
KeyCode KeyFromName(const std::string& raw) {
    std::string name;
    for (char c : raw)
        name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const std::pair<const char*, KeyCode> named[] = {
        {"escape", KeyCode::Escape},       {"esc", KeyCode::Escape},       {"back", KeyCode::Escape},
        {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},    {"return", KeyCode::Return},
        {"enter", KeyCode::Return},        {"tab", KeyCode::Tab},          {"space", KeyCode::Space},
        {"left", KeyCode::Left},           {"right", KeyCode::Right},      {"up", KeyCode::Up},
        {"down", KeyCode::Down},           {"home", KeyCode::Home},        {"end", KeyCode::End},
        {"shift", KeyCode::LeftShift},     {"ctrl", KeyCode::LeftControl},
    };
    for (auto& [n, k] : named)
        if (name == n)
            return k;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (name[0] - '0'));
    return KeyCode::Unknown;
}

}  // namespace Engine
