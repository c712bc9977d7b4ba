/*
 * Watches the screen size by comparing it each frame with the last recorded one. Start launches a
 * coroutine that takes the first record without raising the event; from then on Update reports
 * changes.
 */
#include "src/common/ResolutionDetection.h"

#include "engine/render/Screen.h"
#include "src/configs/GameConfig.h"
#include "src/base/DeviceUtils.h"

namespace Vellumink::Common {

int ResolutionDetection::ScreenWidth() {
    return Engine::Screen::Width();
}

int ResolutionDetection::ScreenHeight() {
    return Engine::Screen::Height();
}

void ResolutionDetection::Start() {
    StartCoroutine(Initialize());
}

Engine::Task<> ResolutionDetection::Initialize() {
    co_await Engine::EndOfFrame{};
    co_await Engine::NextFrame{};
    co_await Engine::EndOfFrame{};
    Record();
    isInitialized = true;
}

void ResolutionDetection::Record() {
    width = ScreenWidth();
    height = ScreenHeight();
    isTablet = Utils::DeviceUtils::GetPhoneType(static_cast<float>(width), static_cast<float>(height)) ==
               Utils::DeviceUtils::PhoneType::TabletWide;
}

void ResolutionDetection::Update() {
    // Before the first record width and height are 0, so any real screen would look like a change.
    if (!isInitialized)
        return;
    if (ScreenWidth() == width && ScreenHeight() == height)
        return;
    // Record and configuration are updated before the event, so listeners that read either see the
    // new form. The event comes with every size change, even if the form stays the same.
    Record();
    if (auto* config = Configs::GameConfig::Active())
        config->isTablet = isTablet;
    OnResolutionScreenChanged.Invoke(isTablet);
}

}  // namespace Vellumink::Common
