/*
 * Checks the form chosen for sizes on both sides of the limits, once with the size passed in and
 * once through the screen size source.
 */
#include <gtest/gtest.h>

#include "src/base/DeviceUtils.h"

using Vellumink::Utils::DeviceUtils;
using PhoneType = DeviceUtils::PhoneType;

TEST(DeviceUtilsTest, FormFollowsTheAspectRatio) {
    struct Case {
        float w, h;
        PhoneType type;
        bool tablet;
    };
    // 58 by 100 and 65 by 100 sit exactly on the limits, and neither counts as TabletSLim.
    const Case cases[] = {
        {1080, 1920, PhoneType::Phone, false},     {1200, 1920, PhoneType::TabletSLim, false},
        {1536, 2048, PhoneType::TabletWide, true}, {58, 100, PhoneType::Phone, false},
        {65, 100, PhoneType::TabletWide, true},    {1920, 1080, PhoneType::TabletWide, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceUtils::GetPhoneType(c.w, c.h), c.type) << c.w << "x" << c.h;
        DeviceUtils::SetScreenSizeSource([&] { return Engine::Vec2{c.w, c.h}; });
        EXPECT_EQ(DeviceUtils::IsTablet(), c.tablet) << c.w << "x" << c.h;
    }
    // The last source refers to a loop variable that is gone by now, so it must be cleared before
    // the next call.
    DeviceUtils::SetScreenSizeSource({});
    EXPECT_FALSE(DeviceUtils::IsTablet());
    EXPECT_FALSE(DeviceUtils::IsIpad());
    EXPECT_TRUE(DeviceUtils::IsVibroDevice());
}
