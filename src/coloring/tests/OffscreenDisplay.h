#pragma once
// An offscreen display for rendering tests, kept in its own file: the display's platform
// event header and the input module's event header cannot be included together.

#include <memory>
#include <string>

#include "engine/core/Application.h"

namespace Vellumink::Coloring::Test {

// The display, drawing the UI canvases as the app does (closed when the holder goes); null
// with the error on failure.
std::shared_ptr<void> OpenOffscreenDisplay(Engine::Application& app, int width, int height,
                                           std::string* error);

}  // namespace Vellumink::Coloring::Test
