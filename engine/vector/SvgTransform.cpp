/*
 * Does affine matrix arithmetic and parses SVG number lists, lengths and transform attributes. The
 * percentage form of ParseLength and ParseTransform cut out the part they need and hand it to
 * ParseNumberList, which reads it through NumberScanner. ParseTransform turns each function in the
 * text into a matrix and folds them together with operator*. Malformed text comes back as false or
 * an empty optional, and ParseTransform also fills in an error message.
 */
#include <fmt/format.h>

#include <numbers>

#include "engine/vector/SvgGeometry.h"
#include "engine/vector/SvgNumbers.h"

namespace Engine::Vector {

using Detail::NumberScanner;

// The product applies m first and then this matrix, so the operands cannot be swapped.
Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

double Affine::MeanScale() const {
    return std::sqrt(std::abs(a * d - b * c));
}

// The larger singular value: t is the sum of both squared, det their product up to sign. Scales 3
// and 4 give t = 25, det = 12, a root of 625 - 576 = 49, and sqrt((25 + 7) / 2) = 4. The inner max
// absorbs rounding below zero when both scales are equal.
double Affine::MaxScale() const {
    double t = a * a + b * b + c * c + d * d, det = a * d - b * c;
    return std::sqrt(std::max(0.0, (t + std::sqrt(std::max(0.0, t * t - 4 * det * det))) * 0.5));
}

std::optional<Affine> Affine::Inverse() const {
    double det = a * d - b * c;
    // Written as a negation, the test also turns away a NaN determinant.
    if (!(std::abs(det) > 1e-300) || !std::isfinite(det))
        return std::nullopt;
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

// Values are appended to out, and those read before a bad number stay there when this returns
// false.
bool ParseNumberList(std::string_view text, std::vector<double>& out) {
    NumberScanner s(text);
    while (!s.AtEnd()) {
        auto v = s.Number();
        if (!v)
            return false;
        out.push_back(*v);
        s.SkipSeparators();
    }
    return true;
}

std::optional<double> ParseLength(std::string_view text) {
    NumberScanner s(text);
    auto v = s.Number();
    if (!v)
        return std::nullopt;
    std::string_view unit = text.substr(s.Position());
    while (!unit.empty() && unit.back() == ' ')
        unit.remove_suffix(1);
    while (!unit.empty() && unit.front() == ' ')
        unit.remove_prefix(1);
    // The factors assume 96 pixels per inch, so 72pt and 2.54cm both give 96. Other units, such as
    // em, yield no value.
    if (unit.empty() || unit == "px")
        return *v;
    if (unit == "pt")
        return *v * 96.0 / 72.0;
    if (unit == "pc")
        return *v * 16.0;
    if (unit == "in")
        return *v * 96.0;
    if (unit == "cm")
        return *v * 96.0 / 2.54;
    if (unit == "mm")
        return *v * 96.0 / 25.4;
    return std::nullopt;
}

std::optional<double> ParseLength(std::string_view text, double reference) {
    std::string_view t = text;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (t.ends_with('%')) {
        std::vector<double> v;
        // 50% of a reference of 200 is 100; the count check refuses a pair such as "10 20%".
        if (!ParseNumberList(t.substr(0, t.size() - 1), v) || v.size() != 1)
            return std::nullopt;
        return v[0] / 100.0 * reference;
    }
    return ParseLength(text);
}

std::optional<Affine> ParseTransform(std::string_view text, std::string& error) {
    Affine result;
    std::size_t pos = 0;
    auto skip = [&] {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ','))
            ++pos;
    };
    skip();
    while (pos < text.size()) {
        std::size_t nameStart = pos;
        while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos])))
            ++pos;
        std::string_view name = text.substr(nameStart, pos - nameStart);
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
        std::size_t close = text.find(')', pos);
        if (name.empty() || pos >= text.size() || text[pos] != '(' || close == std::string_view::npos) {
            error = fmt::format("malformed transform at character {}", nameStart);
            return std::nullopt;
        }
        std::vector<double> v;
        if (!ParseNumberList(text.substr(pos + 1, close - pos - 1), v)) {
            error = fmt::format("malformed numbers in {}()", name);
            return std::nullopt;
        }
        pos = close + 1;
        auto arity = [&](std::size_t lo, std::size_t hi) { return v.size() >= lo && v.size() <= hi; };
        Affine m;
        constexpr double Deg = std::numbers::pi / 180.0;
        if (name == "matrix" && arity(6, 6)) {
            m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && arity(1, 2)) {
            m = Affine::Translate(v[0], v.size() > 1 ? v[1] : 0);
        } else if (name == "scale" && arity(1, 2)) {
            m = {v[0], 0, 0, v.size() > 1 ? v[1] : v[0], 0, 0};
        } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
            double cs = std::cos(v[0] * Deg), sn = std::sin(v[0] * Deg);
            m = {cs, sn, -sn, cs, 0, 0};
            // The centre moves to the origin, the turn happens there, and the centre moves back:
            // rotate(90 50 50) takes (0, 0) to (100, 0).
            if (v.size() == 3)
                m = Affine::Translate(v[1], v[2]) * m * Affine::Translate(-v[1], -v[2]);
        } else if (name == "skewX" && arity(1, 1)) {
            m = {1, 0, std::tan(v[0] * Deg), 1, 0, 0};
        } else if (name == "skewY" && arity(1, 1)) {
            m = {1, std::tan(v[0] * Deg), 0, 1, 0, 0};
        } else {
            // A known name with the wrong count of numbers also ends here, so the message gives
            // the count.
            error = fmt::format("unknown transform {}() with {} numbers", name, v.size());
            return std::nullopt;
        }
        // Multiplying on the right makes the last function in the text act first: "translate(10)
        // scale(2)" takes x = 1 to 12.
        result = result * m;
        skip();
    }
    return result;
}

}  // namespace Engine::Vector
