/*
 * Turns linear progress into eased progress. Each family is defined once, mostly by its "in"
 * curve, and Out and InOut derive the other two shapes by mirroring it. Evaluate settles the ends
 * first, so the curves see only progress strictly between 0 and 1 and a tween lands exactly on its
 * start and end values. The functions keep no state and may be called in any order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
constexpr float Pi = 3.14159265358979f;
// Sets how far the Back curves overshoot.
constexpr float BackS = 1.70158f;

// Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t =
// 1/2.75, about 0.364. The others are centred on their stretch and raised so that they meet at 1:
// the second bottoms out at 0.75 and gains (0.5/2.75)² * 7.5625 = 0.25 at its edges. Changing one
// constant alone would make the curve jump.
float OutBounce(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
// The power alone would give 2^-10, about 0.001, at t = 0, hence the special case.
float InExpo(float t) {
    return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
// Goes below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. At t = 1
// the bracket is exactly 1.
float InBack(float t) {
    return t * t * ((BackS + 1) * t - BackS);
}
// A sine with a period of 0.3 under a growing power of two. The shift of 1.075 is 1 plus a quarter
// period, which puts a peak of height 1 at t = 1.
float InElastic(float t) {
    if (t == 0 || t == 1)
        return t;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * Pi) / 0.3f);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Turns an "in" curve by half a turn, so it starts fast and ends slowly: InQuad at t = 0.5 gives 1
// - 0.25 = 0.75.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
}  // namespace

// The result is exactly 0 or 1 outside the open range, but between the ends the Back and Elastic
// curves leave 0..1, so callers must cope with values beyond both ends.
float Evaluate(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            // The same curve as Out(InSine, t), written directly.
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            // For bounces the "out" curve is the basic one and InBounce is its mirror.
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // Reached only by a value that is no enumerator, which is then treated as linear.
    return t;
}

// Exact, case-sensitive search through the table. "Default" gives DefaultEase, so it follows that
// constant.
std::optional<Ease> EaseFromName(std::string_view name) {
    // The size must match the entries: 31 curves plus "Default". A larger size would compile and
    // leave pairs with an empty name that map to Linear.
    static const std::array<std::pair<std::string_view, Ease>, 32> Names{{
        {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"Default", DefaultEase},
    }};
    for (const auto& [n, e] : Names) {
        if (n == name)
            return e;
    }
    return std::nullopt;
}

}  // namespace Engine
