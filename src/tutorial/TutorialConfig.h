#pragma once
// TutorialConfig: the palette colour ids at which the pinch and the long-tap steps start
// (the buttons numbered 8 and 12 of the tutorial picture's palette).

namespace Vellumink::Tutorial {

struct TutorialConfig {
    static constexpr const char* StepKey = "TutorialStepKey";
    int colorIdForPinch = 7;
    int colorIdForLongTap = 11;
};

}  // namespace Vellumink::Tutorial
