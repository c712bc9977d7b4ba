/*
 * Sorts the screen into phone or tablet forms by width over height, taking the size from a
 * replaceable source.
 */
#include "src/base/DeviceUtils.h"

namespace Vellumink::Utils {

namespace {
std::function<Engine::Vec2()>& Source() {
    static std::function<Engine::Vec2()> source;
    return source;
}
}  // namespace

void DeviceUtils::SetScreenSizeSource(std::function<Engine::Vec2()> source) {
    Source() = std::move(source);
}

DeviceUtils::PhoneType DeviceUtils::GetPhoneType() {
    // Without a source the ratio is 0.5625, a Phone.
    Engine::Vec2 size = Source() ? Source()() : Engine::Vec2{1080.0f, 1920.0f};
    return GetPhoneType(size.x, size.y);
}

DeviceUtils::PhoneType DeviceUtils::GetPhoneType(float width, float height) {
    if (height <= 0)
        return PhoneType::Phone;
    float r = width / height;
    // Both limits are exclusive: 1200 by 1920 gives 0.625 and lands here, while exactly 0.65 is
    // TabletWide.
    if (r > 0.58f && r < 0.65f)
        return PhoneType::TabletSLim;
    if (r >= 0.65f)
        return PhoneType::TabletWide;
    return PhoneType::Phone;
}

}  // namespace Vellumink::Utils
