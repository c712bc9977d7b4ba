#pragma once
// Easing curves: map a linear 0..1 progress to an eased one.

#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve a tween gets when none is set.
constexpr Ease DefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);
// "Linear", "OutQuad", … ("Default" too); empty when the name is unknown.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Engine
