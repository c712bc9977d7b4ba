/*
 * Turns the safe area into the two static offsets and tells listeners. Start waits in a coroutine
 * for a first valid rectangle, then Update compares each frame's rectangle with the last one
 * applied. Both go through ApplySafeArea.
 */
#include "src/common/SafeAreaDetection.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace Vellumink::Common {

// Without an input system the whole screen counts as safe, which makes both offsets 0.
Engine::Rect SafeAreaDetection::ScreenSafeArea() {
    if (Engine::InputSystem::HasCurrent())
        return Engine::InputSystem::Current().SafeArea();
    return {0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

// Uses the same source as ScreenSafeArea, so that the subtraction in ApplySafeArea combines
// matching sizes.
float SafeAreaDetection::ScreenHeight() {
    if (Engine::InputSystem::HasCurrent())
        return Engine::InputSystem::Current().ScreenSize().y;
    return static_cast<float>(Engine::Screen::Height());
}

void SafeAreaDetection::ResetForTesting() {
    topOffsetPx = 0.0f;
    bottomOffsetPx = 0.0f;
    OnSafeAreaChanged.Clear();
}

void SafeAreaDetection::Start() {
    StartCoroutine(WaitForSafeArea());
}

Engine::Task<> SafeAreaDetection::WaitForSafeArea() {
    Engine::Rect area = ScreenSafeArea();
    while (std::isnan(area.x)) {
        co_await Engine::EndOfFrame{};
        area = ScreenSafeArea();
    }
    ApplySafeArea(area);
}

void SafeAreaDetection::Update() {
    // The first value belongs to the coroutine; comparing starts after it.
    if (!_applied)
        return;
    Engine::Rect area = ScreenSafeArea();
    if (!std::isnan(area.x) && !(area == _lastSafeArea))
        ApplySafeArea(area);
}

void SafeAreaDetection::ApplySafeArea(const Engine::Rect& area) {
    _lastSafeArea = area;
    _applied = true;
    // The origin is at the bottom: with a screen height of 2400 and an area at y 60 with height
    // 2220, the top offset is 120 and the bottom offset 60. Both are set before listeners run.
    topOffsetPx = ScreenHeight() - area.height - area.y;
    bottomOffsetPx = area.y;
    OnSafeAreaChanged.Invoke();
}

}  // namespace Vellumink::Common
