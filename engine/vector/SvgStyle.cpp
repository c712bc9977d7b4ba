/*
 * Turns style text into typed SvgStyle fields. Text is first split into property and value pairs,
 * by ParseDeclarations directly or through the rules a SvgStyleSheet has stored, and Apply then
 * takes one pair at a time. Each accepted pair overwrites the field it names, so the order of the
 * calls decides which source wins. A child's style begins with Inherit and must have its own
 * declarations applied after that. Sheets have to be parsed before ForClasses can find their
 * rules.
 */
#include "engine/vector/SvgStyle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"
#include "engine/vector/SvgColor.h"
#include "engine/vector/SvgGeometry.h"

namespace Engine::Vector {

namespace {

using Strings::Trim;

// Reads both "0.5" and "50%" as 0.5 and clamps, so "1.5" gives 1; anything but exactly one number
// yields nullopt.
std::optional<double> ParseUnit(std::string_view v) {
    v = Trim(v);
    bool percent = !v.empty() && v.back() == '%';
    if (percent)
        v.remove_suffix(1);
    std::vector<double> n;
    if (!ParseNumberList(v, n) || n.size() != 1)
        return std::nullopt;
    return std::clamp(percent ? n[0] / 100.0 : n[0], 0.0, 1.0);
}

// url(#id) → id; an empty string when the value is not a local url.
std::string UrlId(std::string_view v) {
    v = Trim(v);
    if (!v.starts_with("url("))
        return {};
    std::size_t close = v.find(')');
    if (close == std::string_view::npos)
        return {};
    // The 4 skips "url(". A quoted reference loses its first and last characters, so url("#a") and
    // url(#a) both give "a".
    std::string_view inner = Trim(v.substr(4, close - 4));
    if (!inner.empty() && (inner.front() == '"' || inner.front() == '\''))
        inner = inner.substr(1, inner.size() - 2);
    if (!inner.starts_with("#"))
        return {};
    return std::string(inner.substr(1));
}

std::optional<SvgPaint> ParsePaint(std::string_view v) {
    v = Trim(v);
    SvgPaint p;
    if (v == "none")
        return p;
    if (v == "currentColor" || v == "currentcolor") {
        p.kind = SvgPaint::Kind::CurrentColor;
        return p;
    }
    if (v.starts_with("url(")) {
        p.kind = SvgPaint::Kind::Url;
        p.url = UrlId(v);
        // A fallback after the url is used when the reference is missing or not a paint server.
        std::size_t close = v.find(')');
        // For "url(#a) red" the kind stays Url with url "a", while fallback and color describe
        // red. A fallback that cannot be read leaves `fallback` at Url and does not reject the
        // paint.
        if (close != std::string_view::npos) {
            std::string_view rest = Trim(v.substr(close + 1));
            if (rest == "none") {
                p.fallback = SvgPaint::Kind::None;
            } else if (rest == "currentColor" || rest == "currentcolor") {
                p.fallback = SvgPaint::Kind::CurrentColor;
            } else if (auto c = ParseSvgColor(rest)) {
                p.fallback = SvgPaint::Kind::Color;
                p.color = *c;
            }
        }
        return p;
    }
    auto c = ParseSvgColor(v);
    if (!c)
        return std::nullopt;
    p.kind = SvgPaint::Kind::Color;
    p.color = *c;
    return p;
}

}  // namespace

SvgStyle SvgStyle::Inherit() const {
    // Everything is copied and the exceptions are then reset, so a new field is inherited unless
    // it is reset here too.
    SvgStyle s = *this;
    s.opacity = 1;
    s.displayNone = false;
    s.clipPath.clear();
    return s;
}

void SvgStyle::Apply(std::string_view property, std::string_view value, std::vector<std::string>& warnings) {
    value = Trim(value);
    // The mark is 10 characters long and is only stripped; it gives the declaration no priority
    // over ones applied later.
    if (value.ends_with("!important"))
        value = Trim(value.substr(0, value.size() - 10));
    if (value == "inherit")
        return;  // the inherited value is already in place
    // The branches return through this before they assign, so a refused value leaves the field as
    // it was.
    auto bad = [&] { warnings.push_back(fmt::format("bad value '{}' for {}", value, property)); };
    if (property == "fill" || property == "stroke") {
        auto p = ParsePaint(value);
        if (!p)
            return bad();
        (property == "fill" ? fill : stroke) = *p;
    } else if (property == "fill-opacity" || property == "stroke-opacity" || property == "opacity") {
        auto v = ParseUnit(value);
        if (!v)
            return bad();
        (property == "fill-opacity"     ? fillOpacity
         : property == "stroke-opacity" ? strokeOpacity
                                        : opacity) = *v;
    } else if (property == "fill-rule" || property == "clip-rule") {
        if (value != "evenodd" && value != "nonzero")
            return bad();
        (property == "fill-rule" ? fillEvenOdd : clipEvenOdd) = value == "evenodd";
    } else if (property == "stroke-width") {
        // The flag is written with every accepted width, so a later plain length clears an earlier
        // percentage. With 100 as the reference, "5%" is kept as 5.
        bool percent = value.ends_with('%');
        auto v = ParseLength(value, 100.0);
        if (!v || *v < 0)
            return bad();
        strokeWidth = *v;
        strokeWidthPercent = percent;
    } else if (property == "stroke-dasharray") {
        std::vector<double> d;
        if (value == "none") {
            dashes.clear();
            return;
        }
        // One negative length refuses the whole list; DashPolylines counts on lengths that are not
        // negative when it walks the pattern.
        if (!ParseNumberList(value, d) || std::any_of(d.begin(), d.end(), [](double x) { return x < 0; }))
            return bad();
        double sum = 0;
        for (double x : d)
            sum += x;
        // A pattern of no length draws the line solid.
        dashes = sum > 0 ? std::move(d) : std::vector<double>{};
    } else if (property == "stroke-dashoffset") {
        auto v = ParseLength(value);
        if (!v)
            return bad();
        dashOffset = *v;
    } else if (property == "stroke-miterlimit") {
        auto v = ParseLength(value);
        // The ratio that Stroker::Join compares with the limit does not go below 1, so a smaller
        // limit would turn every miter into a bevel.
        if (!v || *v < 1)
            return bad();
        miterLimit = *v;
    } else if (property == "stroke-linejoin") {
        if (value == "round") {
            lineJoin = SvgLineJoin::Round;
        } else if (value == "bevel") {
            lineJoin = SvgLineJoin::Bevel;
        } else {
            lineJoin = SvgLineJoin::Miter;
        }
    } else if (property == "stroke-linecap") {
        lineCap = value == "round"    ? SvgLineCap::Round
                  : value == "square" ? SvgLineCap::Square
                                      : SvgLineCap::Butt;
    } else if (property == "color") {
        auto c = ParseSvgColor(value);
        if (!c)
            return bad();
        color = *c;
    } else if (property == "display") {
        displayNone = value == "none";
    } else if (property == "visibility") {
        visible = value == "visible";
    } else if (property == "clip-path") {
        // "none" is not a url, so UrlId returns an empty string and an earlier clip path is
        // cleared.
        clipPath = UrlId(value);
    }
}

// Pairs keep their source order and duplicates, so applying them in turn lets the later one win. A
// part without a colon or a name is dropped: "fill: red; ; stroke" gives one pair.
std::vector<std::pair<std::string, std::string>> ParseDeclarations(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!text.empty()) {
        std::size_t semi = text.find(';');
        std::string_view decl = text.substr(0, semi);
        // Only the first colon splits, so a value may contain more of them.
        std::size_t colon = decl.find(':');
        if (colon != std::string_view::npos) {
            std::string_view name = Trim(decl.substr(0, colon));
            std::string_view value = Trim(decl.substr(colon + 1));
            if (!name.empty())
                out.emplace_back(std::string(name), std::string(value));
        }
        if (semi == std::string_view::npos)
            break;
        text.remove_prefix(semi + 1);
    }
    return out;
}

void SvgStyleSheet::Parse(std::string_view css, std::vector<std::string>& warnings) {
    // Drop comments first.
    std::string text;
    for (std::size_t i = 0; i < css.size();) {
        if (css.substr(i, 2) == "/*") {
            // A comment that is never closed swallows the rest of the sheet.
            std::size_t end = css.find("*/", i + 2);
            i = end == std::string_view::npos ? css.size() : end + 2;
        } else {
            text += css[i++];
        }
    }
    // `rest` and the selectors cut from it are views into `text`, which must stay unchanged
    // through the loop; the stored rules own their strings and outlive it.
    std::string_view rest = text;
    while (true) {
        std::size_t open = rest.find('{');
        if (open == std::string_view::npos)
            break;
        std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) {
            warnings.push_back("style sheet: a rule is not closed");
            break;
        }
        std::string_view selectors = Trim(rest.substr(0, open));
        auto decls = ParseDeclarations(rest.substr(open + 1, close - open - 1));
        // Moving on before the selectors are examined lets the `continue` below reach the next
        // rule instead of reading this one again.
        rest.remove_prefix(close + 1);
        if (selectors.starts_with("@")) {
            warnings.push_back(fmt::format("style sheet: '{}' is not supported", selectors));
            continue;
        }
        while (!selectors.empty()) {
            std::size_t comma = selectors.find(',');
            std::string_view sel = Trim(selectors.substr(0, comma));
            // Accepts ".a-b" but not ".", ".a.b" or "g .a". The cast is needed because isalnum is
            // undefined for negative char values.
            bool simple =
                sel.size() > 1 && sel.front() == '.' && std::all_of(sel.begin() + 1, sel.end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                });
            if (simple) {
                // A list such as ".a, .b" becomes two rules, each with its own copy of the
                // declarations. Rules add up over several calls, in the order the sheets are
                // parsed.
                _rules.push_back({std::string(sel.substr(1)), decls});
            } else if (!sel.empty()) {
                warnings.push_back(
                    fmt::format("style sheet: selector '{}' is not a simple class; skipped", sel));
            }
            if (comma == std::string_view::npos)
                break;
            selectors.remove_prefix(comma + 1);
        }
    }
}

std::vector<std::pair<std::string, std::string>> SvgStyleSheet::ForClasses(
    std::string_view classAttribute) const {
    std::vector<std::string_view> classes;
    std::size_t pos = 0;
    while (pos < classAttribute.size()) {
        while (pos < classAttribute.size() && std::isspace(static_cast<unsigned char>(classAttribute[pos])))
            ++pos;
        std::size_t start = pos;
        while (pos < classAttribute.size() && !std::isspace(static_cast<unsigned char>(classAttribute[pos])))
            ++pos;
        if (pos > start)
            classes.push_back(classAttribute.substr(start, pos - start));
    }
    std::vector<std::pair<std::string, std::string>> out;
    // Looping over the rules rather than the classes sets the order: class "b a" still yields .a
    // first if the sheet has it first. A class named twice in the attribute does not repeat its
    // declarations.
    for (const auto& rule : _rules) {
        if (std::find(classes.begin(), classes.end(), rule.className) != classes.end()) {
            out.insert(out.end(), rule.declarations.begin(), rule.declarations.end());
        }
    }
    return out;
}

}  // namespace Engine::Vector
