#pragma once
// Presentation properties of SVG elements: parsing declarations from attributes, `style` and a
// `<style>` sheet of simple class selectors, and inheritance from parent to child.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Vector {

struct SvgPaint {
    enum class Kind { None, Color, Url, CurrentColor };
    Kind kind = Kind::None;
    Color32 color;
    std::string url;  // the id a url(#id) points at
    // What a url paint falls back to when its reference cannot be used ("url(#a) red"):
    // Color (in `color`), CurrentColor or None; Url when no fallback was given.
    Kind fallback = Kind::Url;
};

enum class SvgLineJoin { Miter, Round, Bevel };
enum class SvgLineCap { Butt, Round, Square };

// The computed style of one element.
struct SvgStyle {
    // Inherited properties.
    SvgPaint fill{SvgPaint::Kind::Color, Color32{0, 0, 0, 255}, {}};
    double fillOpacity = 1;
    bool fillEvenOdd = false;
    bool clipEvenOdd = false;
    SvgPaint stroke;
    double strokeOpacity = 1;
    double strokeWidth = 1;
    bool strokeWidthPercent = false;  // strokeWidth is then a percentage of the viewport
    std::vector<double> dashes;       // stroke-dasharray; empty for solid
    double dashOffset = 0;
    double miterLimit = 4;
    SvgLineJoin lineJoin = SvgLineJoin::Miter;
    SvgLineCap lineCap = SvgLineCap::Butt;
    Color32 color{0, 0, 0, 255};
    bool visible = true;
    // Not inherited: reset for every child.
    double opacity = 1;
    bool displayNone = false;
    std::string clipPath;

    // The style a child starts from before its own declarations.
    SvgStyle Inherit() const;
    // Applies one declaration; unknown properties are ignored, a bad value gives a message.
    void Apply(std::string_view property, std::string_view value, std::vector<std::string>& warnings);
};

// "a: b; c: d" into (property, value) pairs.
std::vector<std::pair<std::string, std::string>> ParseDeclarations(std::string_view text);

// Rules of `<style>` elements whose selectors are simple classes (".a", ".a, .b"); other rules
// are skipped with a warning.
class SvgStyleSheet {
public:
    void Parse(std::string_view css, std::vector<std::string>& warnings);
    // Declarations for an element's class attribute, in sheet order.
    std::vector<std::pair<std::string, std::string>> ForClasses(std::string_view classAttribute) const;
    bool Empty() const { return _rules.empty(); }

private:
    struct Rule {
        std::string className;
        std::vector<std::pair<std::string, std::string>> declarations;
    };
    std::vector<Rule> _rules;
};

}  // namespace Engine::Vector
