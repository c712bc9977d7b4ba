/*
 * Reads hexadecimal colour texts into float channels and rounds those to bytes; a text with a
 * wrong length, prefix or digit gives nullopt, or the caller's fallback.
 */
#include "src/base/HtmlColor.h"

#include <cmath>

#include "engine/core/Strings.h"

namespace Vellumink::Utils {

std::optional<Engine::Color> TryParseHtmlColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    // Alpha starts at 1, so a six-digit colour is opaque.
    float ch[4] = {0, 0, 0, 1};
    // Seven characters give three channels and nine give four, so ch is never overrun.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = Engine::Strings::HexDigit(text[1 + i * 2]), lo = Engine::Strings::HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Engine::Color{ch[0], ch[1], ch[2], ch[3]};
}

Engine::Color32 ToColor32(const Engine::Color& c) {
    auto q = [](float v) {
        // Clamping comes first, so the rounded value fits in a byte: 1.2 gives 255.
        float x = std::isnan(v) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, v));
        // Scaled in float, as the channel is a float; the default mode rounds halves to even.
        return static_cast<std::uint8_t>(std::nearbyint(x * 255.0f));
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Engine::Color32 ParseHtmlColor32(std::string_view text, Engine::Color32 fallback) {
    auto c = TryParseHtmlColor(text);
    return c ? ToColor32(*c) : fallback;
}

}  // namespace Vellumink::Utils
