#pragma once
// Runs the app from parsed flags: opens the display (window, or offscreen with --headless),
// registers the scenes, loads the first one and runs the frame loop. Returns the exit code.

#include "src/app/AppOptions.h"

namespace Vellumink::App {

// Frames drawn before --screenshot reads the screen (content settles in the first frames).
constexpr int ScreenshotFrame = 3;

int RunApp(const AppOptions& options);

}  // namespace Vellumink::App
