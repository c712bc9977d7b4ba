/*
 * Forwards to the display's before-present event and the screen readback; the id AddBeforePresent
 * returns is the one RemoveBeforePresent needs to detach the callback.
 */
#include "src/app/DisplayGlue.h"

#include "engine/render/Display.h"
#include "engine/render/Readback.h"

namespace Vellumink::App {

std::uint64_t AddBeforePresent(Engine::Display& display, std::function<void()> f) {
    return display.onBeforePresent.Add(std::move(f));
}

void RemoveBeforePresent(Engine::Display& display, std::uint64_t id) {
    display.onBeforePresent.Remove(id);
}

bool WriteScreenPng(const std::string& path, std::string& error) {
    return Engine::WritePng(path, Engine::ReadScreenPixels(Engine::PixelFormat::RGB), &error);
}

}  // namespace Vellumink::App
