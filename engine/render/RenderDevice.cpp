/*
 * Keeps the current device as a chain: a new device remembers the one before it and hands the role
 * back when destroyed.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/Screen.h"

namespace Engine {

namespace {
RenderDevice* gCurrent = nullptr;
// Incremented before use, so the first device gets 1 and 0 stays free to mean no device.
std::uint64_t gNextGeneration = 0;
}  // namespace

RenderDevice::RenderDevice(int width, int height, SurfaceKind surface)
    : _width(width), _height(height), _surface(surface), _generation(++gNextGeneration), _previous(gCurrent) {
    gCurrent = this;
    Screen::SetSize(width, height);
}

RenderDevice::~RenderDevice() {
    gCurrent = _previous;
}

RenderDevice* RenderDevice::Current() {
    return gCurrent;
}

std::uint64_t RenderDevice::CurrentGeneration() {
    return gCurrent ? gCurrent->_generation : 0;
}

void RenderDevice::OnResized(int width, int height) {
    _width = width;
    _height = height;
    Screen::SetSize(width, height);
}

}  // namespace Engine
