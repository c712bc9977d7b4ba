#pragma once
// DeviceUtils: the device's form from the screen's aspect ratio; AndroidUtils: the platform
// API level (0 on a desktop, which has no Android API).

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace Vellumink::Utils {

class DeviceUtils {
public:
    enum class PhoneType : std::int32_t { Phone = 0, TabletWide = 1, TabletSLim = 2 };

    // r = width / height: TabletSLim when 0.58 < r < 0.65, TabletWide when r >= 0.65, else Phone.
    static PhoneType GetPhoneType();
    static PhoneType GetPhoneType(float width, float height);
    static bool IsTablet() { return GetPhoneType() == PhoneType::TabletWide; }
    static bool IsIpad() { return false; }
    static int GetIosVersion() { return 0; }
    static bool IsVibroDevice() { return true; }

    // Where the screen size comes from (the input module's screen; a phone-sized default).
    static void SetScreenSizeSource(std::function<Engine::Vec2()> source);
};

class AndroidUtils {
public:
    static int GetSdkLevel() { return 0; }
};

}  // namespace Vellumink::Utils
