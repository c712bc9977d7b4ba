/*
 * Turns a text of one command a line into ScriptCommands and replays them as queued input events.
 * The parser stops at the first bad line and hands back no commands, so a faulty script gives
 * nothing to play. ScriptPlayer joins the InputSystem as a source: each input frame Step calls Run
 * on the current command, and Run keeps its progress in _phase and _start. A command that returns
 * true lets the next one start in the same frame; one that returns false ends the frame's work.
 * Down, move and up also share _held and _heldFingers.
 */
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
            ++j;
        if (j > i)
            out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Accepts s only if all of it is one finite number: "12" and "1.5e2" pass, "12px" stops at the
// 'p', and "nan" parses but is not finite. from_chars ignores the locale, so the decimal sign is
// always a point.
bool Number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc{} && r.ptr == end && std::isfinite(out);
}

struct Form {
    const char* name;
    ScriptCommand::Kind kind;
    // Zero or more is the exact count of numbers. -1 means a single word kept as text. -2 and
    // below mean one or two points followed by -numbers - 2 further values, so -3 is points and
    // then the seconds.
    int numbers;
    const char* usage;
};

// A command added here also needs its case in Run and, if it takes numbers, one in the parser's
// switch, whose default case drops them.
constexpr Form Forms[] = {
    {"tap", ScriptCommand::Kind::Tap, 2, "tap X Y"},
    {"hold", ScriptCommand::Kind::Hold, 3, "hold X Y SECONDS"},
    {"drag", ScriptCommand::Kind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"pinch", ScriptCommand::Kind::Pinch, 4, "pinch X Y SCALE SECONDS"},
    {"down", ScriptCommand::Kind::Down, -2, "down X Y [X2 Y2]"},
    {"move", ScriptCommand::Kind::Move, -3, "move X Y [X2 Y2] SECONDS"},
    {"up", ScriptCommand::Kind::Up, 0, "up"},
    {"key", ScriptCommand::Kind::KeyCode, -1, "key NAME"},
    {"wait", ScriptCommand::Kind::Wait, 1, "wait SECONDS"},
    {"screenshot", ScriptCommand::Kind::Screenshot, -1, "screenshot PATH"},
    {"background", ScriptCommand::Kind::Background, 0, "background"},
    {"foreground", ScriptCommand::Kind::Foreground, 0, "foreground"},
    {"quit", ScriptCommand::Kind::Quit, 0, "quit"},
};

}  // namespace

InputScript ParseInputScript(std::string_view text, const std::string& fileName) {
    InputScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    auto fail = [&](const std::string& what) {
        script.ok = false;
        script.commands.clear();
        script.error = fmt::format("{}:{}: {}", fileName, lineNo, what);
        return script;
    };
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A pos equal to the size still stands for a line, the empty one after a final newline, so
        // the end is marked by going one past it.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        auto words = Words(line);
        // '#' counts only at the start of the first word; after a command it is one more argument
        // and fails the count check.
        if (words.empty() || words[0][0] == '#')
            continue;
        const Form* form = nullptr;
        for (const auto& f : Forms)
            if (words[0] == f.name)
                form = &f;
        if (!form) {
            return fail(fmt::format(
                "unknown command '{}' (known: tap, hold, drag, pinch, down, move, up, key, wait, screenshot, "
                "quit)",
                words[0]));
        }
        ScriptCommand c;
        c.kind = form->kind;
        c.line = lineNo;
        int args = static_cast<int>(words.size()) - 1;
        // down takes one point or two, move the same and its seconds.
        int numbers = form->numbers;
        // For move, numbers is -3 and extra is 1: five arguments mean two fingers and the seconds,
        // and anything else is held to the one-finger count of three. So 'move 10 20 0.5' moves
        // one finger, while four arguments are refused below.
        if (numbers <= -2) {
            int extra = -numbers - 2;
            numbers = args == 4 + extra ? 4 + extra : 2 + extra;
            c.fingers = args == 4 + extra ? 2 : 1;
        }
        if (numbers == -1) {
            if (args != 1)
                return fail(fmt::format("expected '{}', got {} argument(s)", form->usage, args));
            if (c.kind == ScriptCommand::Kind::KeyCode) {
                c.key = KeyFromName(words[1]);
                if (c.key == KeyCode::Unknown)
                    return fail(fmt::format("unknown key '{}'", words[1]));
            } else {
                c.path = words[1];
            }
            script.commands.push_back(std::move(c));
            continue;
        }
        if (args != numbers) {
            return fail(fmt::format("expected '{}', got {} argument(s)", form->usage, args));
        }
        // Five is the largest count a form can ask for (drag, or move with two fingers), and args
        // was checked against it above, so v cannot overflow.
        float v[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < args; ++i) {
            if (!Number(words[static_cast<std::size_t>(i) + 1], v[i])) {
                return fail(fmt::format("'{}' is not a number (expected '{}')",
                                        words[static_cast<std::size_t>(i) + 1], form->usage));
            }
        }
        switch (c.kind) {
            case ScriptCommand::Kind::Tap:
                c.a = {v[0], v[1]};
                break;
            case ScriptCommand::Kind::Hold:
                c.a = {v[0], v[1]};
                c.seconds = v[2];
                break;
            case ScriptCommand::Kind::Drag:
                c.a = {v[0], v[1]};
                c.b = {v[2], v[3]};
                c.seconds = v[4];
                break;
            case ScriptCommand::Kind::Down:
            case ScriptCommand::Kind::Move:
                c.a = {v[0], v[1]};
                if (c.fingers == 2)
                    c.b = {v[2], v[3]};
                if (c.kind == ScriptCommand::Kind::Move)
                    c.seconds = v[args - 1];
                break;
            case ScriptCommand::Kind::Pinch:
                c.a = {v[0], v[1]};
                c.scale = v[2];
                c.seconds = v[3];
                if (c.scale <= 0)
                    return fail(fmt::format("pinch scale must be above 0, got {}", c.scale));
                break;
            case ScriptCommand::Kind::Wait:
                c.seconds = v[0];
                break;
            default:
                break;
        }
        if (c.seconds < 0)
            return fail(fmt::format("seconds must not be negative, got {}", c.seconds));
        script.commands.push_back(std::move(c));
    }
    script.ok = true;
    return script;
}

InputScript LoadInputScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        InputScript s;
        s.error = fmt::format("{}: cannot open the script", file.string());
        return s;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseInputScript(ss.str(), file.string());
}

// The input system calls its sources before it empties the queue, so what Step queues is handled
// in the same frame. The lambda holds this and _input is a reference: the input system must
// outlive the player, and the destructor has to remove the source.
ScriptPlayer::ScriptPlayer(InputSystem& input, std::vector<ScriptCommand> commands, Hooks hooks)
    : _input(input), _commands(std::move(commands)), _hooks(std::move(hooks)) {
    _source = _input.AddSource([this](InputSystem&) {
        double now = World::HasCurrent() ? World::Current().GetTime().time : 0.0;
        Step(now);
    });
}

ScriptPlayer::~ScriptPlayer() {
    _input.RemoveSource(_source);
}

// Runs commands until one needs another frame. Only a command that returned true is advanced here;
// one that finishes with false has already moved _index and reset _phase itself, and doing both
// would skip a command.
void ScriptPlayer::Step(double now) {
    while (!Finished()) {
        if (!Run(_commands[_index], now)) {
            // Its waits and drags are counted in frames and the clock's time.
            RequestRedraw();
            return;
        }
        ++_index;
        _phase = 0;
    }
}

// Does one frame's share of a command. _phase is 0 on the first call, which is how a press and its
// release land in different frames. c points into _commands, which does not change during play, so
// moving _index leaves it valid.
bool ScriptPlayer::Run(const ScriptCommand& c, double now) {
    using K = ScriptCommand::Kind;
    auto touch = [&](int id, PointerPhase ph, Vec2 p) { _input.Queue(InputEvent::TouchAt(id, ph, p)); };
    auto fraction = [&] {
        if (c.seconds <= 0)
            return 1.0;
        return std::clamp((now - _start) / c.seconds, 0.0, 1.0);
    };
    // Small slack so that a 1/60 s clock reaches a whole number of seconds.
    auto elapsed = [&](double s) { return now - _start >= s - 1e-6; };
    switch (c.kind) {
        case K::Tap:
            // The press goes out in one frame and the release in the next; the following command
            // waits one more, so two taps in a row stay separate.
            if (_phase++ == 0) {
                touch(FingerId, PointerPhase::Down, c.a);
                return false;
            }
            touch(FingerId, PointerPhase::Up, c.a);
            ++_index, _phase = 0;
            return false;
        case K::Hold:
            if (_phase++ == 0) {
                _start = now;
                touch(FingerId, PointerPhase::Down, c.a);
                return false;
            }
            if (!elapsed(c.seconds))
                return false;
            touch(FingerId, PointerPhase::Up, c.a);
            ++_index, _phase = 0;
            return false;
        case K::Drag: {
            if (_phase++ == 0) {
                _start = now;
                touch(FingerId, PointerPhase::Down, c.a);
                return false;
            }
            // Within the slack of elapsed the plain fraction can still be a hair below 1, and the
            // drag would last a frame too long; here f becomes exactly 1.
            double f = elapsed(c.seconds) ? 1.0 : fraction();
            Vec2 p = c.a + (c.b - c.a) * static_cast<float>(f);
            touch(FingerId, PointerPhase::Move, p);
            if (f < 1.0)
                return false;
            touch(FingerId, PointerPhase::Up, c.b);
            ++_index, _phase = 0;
            return false;
        }
        case K::Pinch: {
            auto place = [&](PointerPhase ph, float radius) {
                touch(FingerId + 1, ph, c.a - Vec2{radius, 0});
                touch(FingerId + 2, ph, c.a + Vec2{radius, 0});
            };
            if (_phase++ == 0) {
                _start = now;
                place(PointerPhase::Down, PinchRadiusPx);
                return false;
            }
            double f = elapsed(c.seconds) ? 1.0 : fraction();
            // The radius changes evenly with time: from 80 with scale 2 it is 120 halfway and 160
            // at the end, and with scale 0.5 it ends at 40.
            float radius = PinchRadiusPx * static_cast<float>(1.0 + (c.scale - 1.0) * f);
            place(PointerPhase::Move, radius);
            if (f < 1.0)
                return false;
            place(PointerPhase::Up, radius);
            ++_index, _phase = 0;
            return false;
        }
        case K::Down:
            // A second press would overwrite _held and lose where the pressed fingers are, so the
            // command is logged and skipped, and the next one runs in the same frame.
            if (_heldFingers > 0) {
                Log::Error("Script line {}: 'down' while {} finger(s) are down; 'up' first", c.line,
                           _heldFingers);
                return true;
            }
            _heldFingers = c.fingers;
            _held[0] = c.a;
            _held[1] = c.b;
            for (int i = 0; i < _heldFingers; ++i)
                touch(HeldFingerId + i, PointerPhase::Down, _held[i]);
            ++_index, _phase = 0;
            return false;
        case K::Move: {
            if (_heldFingers != c.fingers) {
                Log::Error("Script line {}: 'move' of {} finger(s) while {} are down", c.line, c.fingers,
                           _heldFingers);
                return true;
            }
            // _held is overwritten each frame, so the start is kept apart; interpolating from
            // _held itself would spoil the even speed.
            if (_phase++ == 0) {
                _start = now;
                _moveFrom[0] = _held[0];
                _moveFrom[1] = _held[1];
            }
            double f = elapsed(c.seconds) ? 1.0 : fraction();
            const Vec2 to[2] = {c.a, c.b};
            for (int i = 0; i < _heldFingers; ++i) {
                _held[i] = _moveFrom[i] + (to[i] - _moveFrom[i]) * static_cast<float>(f);
                touch(HeldFingerId + i, PointerPhase::Move, _held[i]);
            }
            if (f < 1.0)
                return false;
            ++_index, _phase = 0;
            return false;
        }
        case K::Up:
            for (int i = 0; i < _heldFingers; ++i)
                touch(HeldFingerId + i, PointerPhase::Up, _held[i]);
            _heldFingers = 0;
            ++_index, _phase = 0;
            return false;
        case K::KeyCode:
            if (_phase++ == 0) {
                _input.Queue(InputEvent::KeyChange(c.key, true));
                return false;
            }
            _input.Queue(InputEvent::KeyChange(c.key, false));
            // The next command may begin in the frame of the release, unlike after a tap or drag.
            return true;
        case K::Wait:
            if (_phase++ == 0)
                _start = now;
            return elapsed(c.seconds);
        case K::Screenshot:
            // A missing hook counts as a failure like one that returns false; the script goes on
            // either way.
            if (!_hooks.screenshot || !_hooks.screenshot(c.path)) {
                ++_screenshotFailures;
                Log::Error("Script line {}: screenshot '{}' failed", c.line, c.path);
            }
            ++_index, _phase = 0;
            return false;  // the next command starts with the next frame
        case K::Background:
        case K::Foreground:
            // As the platform reports the app going to the background and coming back.
            if (Application::HasCurrent())
                Application::Current().SendPause(c.kind == K::Background);
            ++_index, _phase = 0;
            return false;
        case K::Quit:
            // Set before the hook runs, so the player is already Finished and no later command
            // starts if more frames follow.
            _index = _commands.size();
            if (_hooks.quit) {
                _hooks.quit();
            } else if (Application::HasCurrent()) {
                Application::Current().Quit();
            }
            return false;
    }
    return true;
}

}  // namespace Engine
