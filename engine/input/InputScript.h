#pragma once
// Recorded input for end-to-end runs. A script is a text file of one command a line:
//   tap X Y                      press and release (next frame)
//   hold X Y SECONDS             press, keep still, release
//   drag X1 Y1 X2 Y2 SECONDS     press, move in a straight line, release
//   pinch X Y SCALE SECONDS      two fingers about (X, Y) spread to SCALE × their distance
//   down X Y [X2 Y2]             press one finger (or two) and keep it down
//   move X Y [X2 Y2] SECONDS     move the pressed finger(s) in a straight line
//   up                           release every pressed finger where it is
//   key NAME                     press and release a key (escape, return, s, …)
//   wait SECONDS
//   screenshot PATH
//   quit
// Coordinates are window pixels from the top-left, as in a screenshot. Blank lines and
// lines starting with '#' are skipped. A script is read whole before it runs; an unknown or
// malformed line stops it with the file, the line number and what was expected.
// The player queues ordinary input events, so scripted input takes the same path as real.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class InputSystem;

struct ScriptCommand {
    enum class Kind {
        Tap,
        Hold,
        Drag,
        Pinch,
        Down,
        Move,
        Up,
        KeyCode,
        Wait,
        Screenshot,
        Background,
        Foreground,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    Vec2 a{0, 0}, b{0, 0};
    int fingers = 1;  // down and move: one finger at a, or two at a and b
    float scale = 1;
    float seconds = 0;
    Engine::KeyCode key = Engine::KeyCode::Unknown;
    std::string path;
};

struct InputScript {
    bool ok = false;
    std::string error;  // "<file>:<line>: <what is wrong>" when not ok
    std::vector<ScriptCommand> commands;
};

InputScript ParseInputScript(std::string_view text, const std::string& fileName);
InputScript LoadInputScript(const std::filesystem::path& file);

// Plays a script through an input system, one step per frame at the frame's start.
class ScriptPlayer {
public:
    struct Hooks {
        // Writes the current picture to a PNG; returns false (and logs) when it cannot.
        std::function<bool(const std::string& path)> screenshot;
        std::function<void()> quit;
    };
    ScriptPlayer(InputSystem& input, std::vector<ScriptCommand> commands, Hooks hooks);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    bool Finished() const { return _index >= _commands.size(); }
    int ScreenshotFailures() const { return _screenshotFailures; }

    static constexpr int FingerId = 2000;
    static constexpr float PinchRadiusPx = 80;
    // The fingers of down / move / up.
    static constexpr int HeldFingerId = FingerId + 10;

private:
    void Step(double now);
    bool Run(const ScriptCommand& c, double now);  // true: done, go on with the next command

    InputSystem& _input;
    std::vector<ScriptCommand> _commands;
    Hooks _hooks;
    std::uint64_t _source = 0;
    std::size_t _index = 0;
    int _phase = 0;
    double _start = 0;
    int _screenshotFailures = 0;
    int _heldFingers = 0;
    Vec2 _held[2]{{0, 0}, {0, 0}};
    Vec2 _moveFrom[2]{{0, 0}, {0, 0}};
};

}  // namespace Engine
