/*
 * Reads SVG text into a flat list of draw items by walking the XML tree recursively. Ids and style
 * sheets are indexed first, then the canvas fixes the picture transform and the tolerance, and
 * only then does the walk start, handing style, transform, opacity and clips down to children.
 * Shapes, paints and clips share the id index, the stack of viewports that percentages refer to,
 * and the set of ids being expanded by <use>, which stops reference loops. Elements and points are
 * charged to the budget, and passing a limit turns the read into an error. A document without a
 * size is read twice: once in its own units to measure it, then again with the measured box as
 * canvas.
 */
#include <fmt/format.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>

#include "engine/vector/SvgColor.h"
#include "engine/vector/SvgDocument.h"

namespace Engine::Vector {

namespace {

// Bounds the recursion of Walk and CollectClip, including levels added by following <use>. The
// warning in Walk spells the number out, so the two change together.
constexpr int MaxDepth = 64;

// Drops a namespace prefix, so "svg:rect" and "rect" are treated alike. The result points into the
// node's own name and lives no longer than the XML document.
std::string_view LocalName(const pugi::xml_node& n) {
    std::string_view name = n.name();
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// ComputeStyle applies these first, so class rules and the style attribute override them. A
// property missing from this list has no effect on the style when written as a plain attribute.
const char* const PresentationAttributes[] = {"fill",
                                              "fill-opacity",
                                              "fill-rule",
                                              "stroke",
                                              "stroke-opacity",
                                              "stroke-width",
                                              "stroke-linejoin",
                                              "stroke-linecap",
                                              "stroke-miterlimit",
                                              "opacity",
                                              "stroke-dasharray",
                                              "stroke-dashoffset",
                                              "color",
                                              "display",
                                              "visibility",
                                              "clip-path",
                                              "clip-rule"};

Vec2 Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Gives the id a reference points at, with plain href winning over xlink:href. Anything that is
// not a "#id" reference gives an empty string, which matches no element because IndexIds does not
// store empty ids.
std::string Href(const pugi::xml_node& n) {
    const char* h = n.attribute("href").value();
    if (!*h)
        h = n.attribute("xlink:href").value();
    std::string_view v = h;
    return v.starts_with("#") ? std::string(v.substr(1)) : std::string();
}

// The user-space size that percentages refer to.
struct Viewport {
    double width = 100, height = 100;
    // The reference for percentages of lengths that are neither horizontal nor vertical, such as a
    // circle's radius or a stroke width. A 100 × 100 viewport gives 100, and a 30 × 40 one gives
    // about 35.36.
    double Diagonal() const { return std::sqrt((width * width + height * height) * 0.5); }
};

// A viewBox mapped into a viewport as preserveAspectRatio says.
Affine ViewBoxTransform(const std::vector<double>& vb, double x, double y, double w, double h,
                        std::string_view par) {
    // The box's width and height must be above zero, which ParseViewBox ensures. A box 100 wide
    // and 50 high shown in 200 × 200 gives sx = 2 and sy = 4.
    double sx = w / vb[2], sy = h / vb[3];
    std::string_view align = par;
    while (!align.empty() && align.front() == ' ')
        align.remove_prefix(1);
    if (align.starts_with("defer"))
        align.remove_prefix(5);
    while (!align.empty() && align.front() == ' ')
        align.remove_prefix(1);
    bool none = align.starts_with("none");
    bool slice = align.find("slice") != std::string_view::npos;
    // Without "none" both axes share one scale. With factors 2 and 4, the default takes 2 so the
    // whole box fits, while "slice" takes 4 so the viewport is covered and the box overhangs.
    if (!none) {
        double s = slice ? std::max(sx, sy) : std::min(sx, sy);
        sx = sy = s;
    }
    // Puts the box's own corner on the viewport's corner; alignment is added afterwards.
    double tx = x - vb[0] * sx, ty = y - vb[1] * sy;
    if (!none) {
        double fx = 0.5, fy = 0.5;
        // An alignment is eight characters, such as "xMinYMax", split into two halves of four. An
        // empty or shorter value keeps the factors at 0.5, which centres the box.
        if (align.size() >= 8) {
            std::string_view ax = align.substr(0, 4), ay = align.substr(4, 4);
            fx = ax == "xMin" ? 0 : ax == "xMax" ? 1 : 0.5;
            fy = ay == "YMin" ? 0 : ay == "YMax" ? 1 : 0.5;
        }
        // Shares out the room left over. The 100 × 50 box at scale 2 in a 200 × 200 viewport
        // leaves 100 units of height, so it moves down by 50 when centred. With "slice" the
        // leftover is negative, and the overhang is split the same way.
        tx += (w - vb[2] * sx) * fx;
        ty += (h - vb[3] * sy) * fy;
    }
    return Affine{sx, 0, 0, sy, tx, ty};
}

// Leaves `vb` empty whenever it returns false, whether the attribute is missing or malformed;
// callers rely on that and test vb.empty(). On success it holds x, y, width and height, both sizes
// above zero.
bool ParseViewBox(const pugi::xml_node& n, std::vector<double>& vb) {
    vb.clear();
    pugi::xml_attribute a = n.attribute("viewBox");
    if (!a)
        return false;
    // Written as !(x > 0) so that a NaN size is rejected along with zero and negative ones.
    if (!ParseNumberList(a.value(), vb) || vb.size() != 4 || !(vb[2] > 0) || !(vb[3] > 0)) {
        vb.clear();
        return false;
    }
    return true;
}

// Holds the state of a single Read. Ids, style rules, counters and viewports pile up and are not
// reset, so a second pass needs a new reader. The document, options and budget are held by
// reference and must outlive it.
class DocumentReader {
public:
    // `canvas`: the viewBox to use when the document has no size of its own.
    DocumentReader(SvgDocument& doc, std::string_view source, const SvgReadOptions& options,
                   ImportBudget& budget, std::vector<double> canvas = {})
        : _doc(doc), _source(source), _options(options), _budget(budget), _givenCanvas(std::move(canvas)) {}

    void Read(std::string_view text) {
        // load_buffer parses a copy of the text, so the nodes do not depend on the caller's
        // buffer. CDATA is kept because style sheets are often wrapped in it.
        pugi::xml_parse_result parsed =
            _xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_cdata);
        if (!parsed) {
            _doc.error =
                fmt::format("{}: XML error at byte {}: {}", _source, parsed.offset, parsed.description());
            return;
        }
        pugi::xml_node root = _xml.document_element();
        if (LocalName(root) != "svg") {
            _doc.error = fmt::format("{}: the root element is <{}>, not <svg>", _source, root.name());
            return;
        }
        // Must come before any style is computed or reference followed: a reference may point
        // further down the document, and a <style> element may stand after the elements it applies
        // to.
        IndexIds(root);
        std::vector<double> vb;
        if (!ReadCanvas(root, vb))
            return;
        Normalise(vb);
        // The viewBox size, not the frame size, is what the top-level percentages refer to,
        // because lengths are read in user units. CurrentViewport needs this entry to exist before
        // the walk begins.
        _viewports.push_back({vb[2], vb[3]});
        SvgStyle base;
        SvgStyle rootStyle = ComputeStyle(root, base);
        if (!rootStyle.displayNone) {
            // The root's opacity enters as the starting product. The root itself does not pass
            // through Walk, so its style is computed here.
            for (pugi::xml_node child : root.children())
                Walk(child, rootStyle, _toPicture, rootStyle.opacity, false, {}, 0);
        }
        // Checked after the walk, because Walk returns quietly once a limit is passed. The items
        // gathered so far stay in the document, but the error marks it as unread.
        if (_budget.Exceeded()) {
            _doc.error = fmt::format("{}: {}", _source, _budget.Message());
            return;
        }
        // Repeated causes are merged into one warning with a count, so fifty <text> elements give
        // one line rather than fifty.
        for (const auto& [what, count] : _unsupported) {
            _doc.warnings.push_back(count == 1
                                        ? fmt::format("{} is not supported; left out", what)
                                        : fmt::format("{} is not supported; left out {} times", what, count));
        }
    }

    // The extent of what the document draws, in its own user units (for documents without a
    // size of their own).
    bool DrawnBounds(std::vector<double>& vb) {
        // Starts as an inside-out box, so a document that draws nothing still has its maximum
        // below its minimum and fails the size test. Stroke pieces are measured too, since an item
        // with only a stroke has no polylines. Clips are not considered.
        DVec2 mn{std::numeric_limits<double>::max()}, mx{std::numeric_limits<double>::lowest()};
        for (const auto& item : _doc.items) {
            for (const auto& pl : item.polylines) {
                for (const auto& p : pl.points) {
                    mn = glm::min(mn, p);
                    mx = glm::max(mx, p);
                }
            }
            if (item.stroke) {
                for (const auto& piece : item.stroke->pieces) {
                    for (const auto& p : piece) {
                        mn = glm::min(mn, p);
                        mx = glm::max(mx, p);
                    }
                }
            }
        }
        // Both sides must have an extent. Items reaching from y = -30 to y = -10 in flipped units
        // become a box that starts at y = 10 and is 20 high in the document's own y-down units.
        if (!(mx.x > mn.x) || !(mx.y > mn.y))
            return false;
        // Items are in flipped units (y up) here, scale 1.
        vb = {mn.x, -mx.y, mx.x - mn.x, mx.y - mn.y};
        return true;
    }

    // Set by ReadCanvas when it finds no size. Normalise then keeps user units, and
    // ReadSvgDocument knows that a measuring pass has been made and a second one is due.
    bool needsDrawnBounds = false;

private:
    // Visits elements with an explicit stack, so deep nesting does not use up the call stack here.
    // Children are pushed last to first and so come off in document order.
    void IndexIds(const pugi::xml_node& root) {
        std::vector<pugi::xml_node> stack{root};
        while (!stack.empty()) {
            pugi::xml_node n = stack.back();
            stack.pop_back();
            // emplace keeps the entry already there, so of several elements with the same id the
            // first in the document is the one references reach.
            if (const char* id = n.attribute("id").value(); *id)
                _ids.emplace(id, n);
            // The sheet's text may be spread over several text and CDATA nodes, so it is joined
            // before parsing. Sheets are parsed in document order.
            if (LocalName(n) == "style") {
                std::string css;
                for (pugi::xml_node t : n.children())
                    css += t.value();
                _sheet.Parse(css, _doc.warnings);
            }
            for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) {
                if (c.type() == pugi::node_element)
                    stack.push_back(c);
            }
        }
    }

    // Tries the sources of a size in order: the viewBox, then width and height together, then the
    // canvas given to the constructor. Failing those, it asks for a measuring pass.
    bool ReadCanvas(const pugi::xml_node& root, std::vector<double>& vb) {
        if (root.attribute("viewBox") && !ParseViewBox(root, vb))
            _doc.warnings.push_back(
                fmt::format("viewBox '{}' is not valid; ignored", root.attribute("viewBox").value()));
        if (!vb.empty())
            return true;
        // Both sizes must be present, finite and above zero; with only one of them usable, the
        // search goes on.
        auto w = ParseLength(root.attribute("width").value());
        auto h = ParseLength(root.attribute("height").value());
        if (w && h && *w > 0 && *h > 0 && std::isfinite(*w) && std::isfinite(*h)) {
            vb = {0, 0, *w, *h};
            return true;
        }
        // Taken on the second pass, when the box measured by the first one is passed in.
        if (!_givenCanvas.empty()) {
            vb = _givenCanvas;
            return true;
        }
        // No size of its own: the caller reads it once to measure what it draws.
        needsDrawnBounds = true;
        vb = {0, 0, 100, 100};
        return true;
    }

    // Every picture comes out at the frame's size whatever its units: scaled to fit the frame
    // (either way round) and centred on the origin, y up.
    void Normalise(const std::vector<double>& vb) {
        // The smaller of the two ratios makes both sides fit. With the default frame, a 200 × 100
        // box has ratios 0.1024 and 0.0724, so s = 0.0724 and the canvas is 14.48 × 7.24. A 100 ×
        // 100 box takes 0.1024 and becomes 10.24 × 10.24.
        double shortSide = std::min(vb[2], vb[3]), longSide = std::max(vb[2], vb[3]);
        double s = std::min(_options.frameShortSide / shortSide, _options.frameLongSide / longSide);
        _doc.scale = s;
        _doc.centre = {vb[0] + vb[2] * 0.5, vb[1] + vb[3] * 0.5};
        if (needsDrawnBounds) {
            // Measuring only: user units, y flipped.
            _doc.scale = s = 1;
            _doc.centre = {0, 0};
        }
        // Maps x to s · (x − centre.x) and y to −s · (y − centre.y), so the box's centre lands on
        // the origin and y points up. Its determinant is negative, which matters for the winding
        // of stroke pieces.
        _toPicture = Affine{s, 0, 0, -s, -s * _doc.centre.x, s * _doc.centre.y};
        double w = vb[2] * s, h = vb[3] * s;
        _doc.canvas = Rect{static_cast<float>(-w * 0.5), static_cast<float>(-h * 0.5), static_cast<float>(w),
                           static_cast<float>(h)};
        // The largest distance a flattened curve may stray, in picture units: a side of 14.48 with
        // the default fraction of 1/4000 gives 0.00362.
        _doc.tolerance = std::max(_doc.canvas.width, _doc.canvas.height) * _options.toleranceFraction;
    }

    void Unsupported(const std::string& what) { ++_unsupported[what]; }

    const Viewport& CurrentViewport() const { return _viewports.back(); }

    // A missing, unreadable or non-finite value becomes `fallback`. Zero and negative values pass
    // through, so callers check the range themselves. `reference` is the length that 100% stands
    // for.
    double Length(const pugi::xml_node& n, const char* name, double reference, double fallback = 0) {
        pugi::xml_attribute a = n.attribute(name);
        if (!a)
            return fallback;
        auto v = ParseLength(a.value(), reference);
        return v && std::isfinite(*v) ? *v : fallback;
    }
    double X(const pugi::xml_node& n, const char* name, double fallback = 0) {
        return Length(n, name, CurrentViewport().width, fallback);
    }
    double Y(const pugi::xml_node& n, const char* name, double fallback = 0) {
        return Length(n, name, CurrentViewport().height, fallback);
    }
    double Diagonal(const pugi::xml_node& n, const char* name, double fallback = 0) {
        return Length(n, name, CurrentViewport().Diagonal(), fallback);
    }

    // Later sources overwrite earlier ones: inherited values, then presentation attributes, then
    // class rules, then the style attribute. With fill="red", a class rule of blue and
    // style="fill:green", the fill is green.
    SvgStyle ComputeStyle(const pugi::xml_node& n, const SvgStyle& parent) {
        SvgStyle s = parent.Inherit();
        for (const char* name : PresentationAttributes) {
            if (pugi::xml_attribute a = n.attribute(name))
                s.Apply(name, a.value(), _doc.warnings);
        }
        if (pugi::xml_attribute cls = n.attribute("class"); cls && !_sheet.Empty()) {
            for (const auto& [k, v] : _sheet.ForClasses(cls.value()))
                s.Apply(k, v, _doc.warnings);
        }
        if (pugi::xml_attribute st = n.attribute("style")) {
            // Filters and masks are picked out here and only counted for the warnings; the element
            // is still drawn, without the effect.
            for (const auto& [k, v] : ParseDeclarations(st.value())) {
                if (k == "filter" && v != "none")
                    Unsupported("the filter effect");
                else if (k == "mask" && v != "none")
                    Unsupported("the mask");
                else
                    s.Apply(k, v, _doc.warnings);
            }
        }
        if (n.attribute("filter") && std::string_view(n.attribute("filter").value()) != "none")
            Unsupported("the filter effect");
        if (n.attribute("mask") && std::string_view(n.attribute("mask").value()) != "none")
            Unsupported("the mask");
        return s;
    }

    // No attribute means the identity, while a malformed one gives nullopt and a warning. The two
    // must stay apart: Walk and CollectClip skip the element on nullopt. `attr` lets gradients
    // read their gradientTransform the same way.
    std::optional<Affine> LocalTransform(const pugi::xml_node& n, const char* attr = "transform") {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a)
            return Affine{};
        std::string err;
        auto t = ParseTransform(a.value(), err);
        if (!t)
            _doc.warnings.push_back(
                fmt::format("<{} id='{}'>: {}; element skipped", n.name(), n.attribute("id").value(), err));
        return t;
    }

    // The flat colour of a paint: gradients become the average of their stops, patterns the
    // average of what they draw.
    std::optional<Color32> ResolvePaint(const SvgPaint& p, const SvgStyle& s, double opacity) {
        // Each case below either sets this or returns, so it holds a value by the time the alpha
        // is worked out.
        std::optional<Color32> c;
        switch (p.kind) {
            case SvgPaint::Kind::None:
                return std::nullopt;
            case SvgPaint::Kind::Color:
                c = p.color;
                break;
            case SvgPaint::Kind::CurrentColor:
                c = s.color;
                break;
            // The referenced gradient or pattern is tried first. Only when it gives no colour does
            // the paint's own fallback count, and for a Color fallback that is held in p.color.
            case SvgPaint::Kind::Url: {
                auto server = ServerColor(p.url);
                if (server) {
                    c = *server;
                    break;
                }
                switch (p.fallback) {
                    case SvgPaint::Kind::Color:
                        c = p.color;
                        break;
                    case SvgPaint::Kind::CurrentColor:
                        c = s.color;
                        break;
                    case SvgPaint::Kind::None:
                        return std::nullopt;
                    // This kind offers no colour to use instead, so the paint is dropped with a
                    // warning.
                    case SvgPaint::Kind::Url:
                        _doc.warnings.push_back(fmt::format(
                            "paint url(#{}) is not a gradient or a pattern; fill dropped", p.url));
                        return std::nullopt;
                }
                break;
            }
        }
        // The colour's own alpha and the accumulated opacity multiply: alpha 128 at opacity 0.5
        // gives about 0.251, stored as 64. An alpha of zero, or NaN, counts as no paint, which
        // spares the caller from building an invisible area.
        double a = c->a / 255.0 * opacity;
        if (!(a > 0))
            return std::nullopt;
        c->a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0));
        return c;
    }

    // Whatever is not a pattern goes on to the gradient path, where GradientStops checks the tag
    // and returns nothing for other elements.
    std::optional<Color32> ServerColor(const std::string& id) {
        auto it = _ids.find(id);
        if (it == _ids.end())
            return std::nullopt;
        std::string_view tag = LocalName(it->second);
        if (tag == "pattern")
            return PatternColor(it->second);
        return GradientColor(id);
    }

    // The gradient element named `id`, or the first of its href chain, that holds stops.
    std::vector<GradientStop> GradientStops(const std::string& id) {
        std::string current = id;
        // The hop limit ends a chain of hrefs that loops back on itself. Stops are not merged
        // along the chain; the first gradient that has some supplies them all.
        for (int hop = 0; hop < 8; ++hop) {
            auto it = _ids.find(current);
            if (it == _ids.end())
                return {};
            pugi::xml_node g = it->second;
            std::string_view tag = LocalName(g);
            if (tag != "linearGradient" && tag != "radialGradient")
                return {};
            std::vector<GradientStop> stops;
            for (pugi::xml_node stop : g.children()) {
                if (LocalName(stop) != "stop")
                    continue;
                std::string color = stop.attribute("stop-color").value();
                std::string opacity = stop.attribute("stop-opacity").value();
                // Declarations in the style attribute override the plain attributes read just
                // before.
                for (const auto& [k, v] : ParseDeclarations(stop.attribute("style").value())) {
                    if (k == "stop-color")
                        color = v;
                    if (k == "stop-opacity")
                        opacity = v;
                }
                // A stop without a colour is black, and one whose colour cannot be parsed is
                // opaque black, so a bad stop still keeps its place in the gradient.
                Color32 c = ParseSvgColor(color.empty() ? "black" : color).value_or(Color32{0, 0, 0, 255});
                double a = c.a / 255.0;
                std::vector<double> o;
                // stop-opacity multiplies the alpha already in the colour. A value that is not a
                // single number is ignored, leaving the colour's alpha alone.
                if (!opacity.empty() && ParseNumberList(opacity, o) && o.size() == 1)
                    a *= std::clamp(o[0], 0.0, 1.0);
                c.a = static_cast<std::uint8_t>(std::lround(a * 255.0));
                // Offsets are clamped to 0 … 1 and never go back, as SVG asks.
                double offset = std::clamp(Length(stop, "offset", 1, 0), 0.0, 1.0);
                // Offsets 0.6 and then 0.4 become 0.6 and 0.6, which gives a hard edge there.
                if (!stops.empty())
                    offset = std::max<double>(offset, stops.back().offset);
                stops.push_back({static_cast<float>(offset), c});
            }
            if (!stops.empty())
                return stops;
            current = Href(g);
            if (current.empty())
                return {};
        }
        return {};
    }

    std::optional<Color32> GradientColor(const std::string& id) {
        auto stops = GradientStops(id);
        if (stops.empty())
            return std::nullopt;
        return AverageColor(stops);
    }

    // The first element of a gradient's href chain that sets `name` (or `g` when none does).
    pugi::xml_node GradientNodeWith(pugi::xml_node g, const char* name) {
        // Follows hrefs through gradients only, for at most eight steps, so loops end. Attributes
        // are inherited one by one: x1 may come from this element and spreadMethod from the one it
        // refers to.
        pugi::xml_node n = g;
        for (int hop = 0; hop < 8; ++hop) {
            if (n.attribute(name))
                return n;
            auto it = _ids.find(Href(n));
            if (it == _ids.end())
                break;
            std::string_view tag = LocalName(it->second);
            if (tag != "linearGradient" && tag != "radialGradient")
                break;
            n = it->second;
        }
        return g;
    }
    // When no gradient in the chain sets the attribute, the result is a null attribute. It tests
    // false and its value reads as an empty string, which the callers below use to fall to the
    // defaults.
    pugi::xml_attribute GradientAttribute(pugi::xml_node g, const char* name) {
        return GradientNodeWith(g, name).attribute(name);
    }

    // A fill's gradient in picture units, for an element drawn through `m` whose outline is
    // `path`; nullopt for flat paints, for a gradient of one colour, and where the gradient
    // cannot be drawn (the flat average stands in).
    std::optional<Gradient> ResolveGradient(const SvgPaint& p, const Affine& m, const PathData& path,
                                            double opacity) {
        // Called once the flat colour is known. Each nullopt below therefore leaves the item
        // painted in that average rather than unpainted.
        if (p.kind != SvgPaint::Kind::Url)
            return std::nullopt;
        auto it = _ids.find(p.url);
        if (it == _ids.end())
            return std::nullopt;
        pugi::xml_node g = it->second;
        std::string_view tag = LocalName(g);
        if (tag != "linearGradient" && tag != "radialGradient")
            return std::nullopt;
        Gradient out;
        out.stops = GradientStops(p.url);
        if (out.stops.size() < 2)
            return std::nullopt;
        // The opacity goes into the stops as well as into the flat colour, because either of the
        // two may end up painting the shape.
        for (auto& stop : out.stops)
            stop.color.a =
                static_cast<std::uint8_t>(std::lround(stop.color.a * std::clamp(opacity, 0.0, 1.0)));
        // Units relative to the bounding box are the default, so a missing or unknown value counts
        // as that.
        bool bbox = std::string_view(GradientAttribute(g, "gradientUnits").value()) != "userSpaceOnUse";
        // Lengths in the gradient's units: fractions of the box, or user units of the viewport.
        auto length = [&](const char* name, double reference, double fallback) {
            pugi::xml_attribute a = GradientAttribute(g, name);
            if (!a)
                return fallback;
            auto v = ParseLength(a.value(), bbox ? 1.0 : reference);
            return v && std::isfinite(*v) ? *v : fallback;
        };
        const Viewport& vp = CurrentViewport();
        Affine units;
        if (bbox) {
            // Starts inside out, so a path without points fails the extent test below. A cubic
            // lies within the hull of its endpoints and control points, so adding those encloses
            // it without solving for its extremes.
            double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
            for (const auto& sub : path) {
                auto add = [&](DVec2 q) {
                    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x),
                    y1 = std::max(y1, q.y);
                };
                add(sub.start);
                for (const auto& seg : sub.segments) {
                    add(seg.to);
                    if (seg.cubic) {
                        add(seg.c1);
                        add(seg.c2);
                    }
                }
            }
            // A box with no width or height, as for a straight horizontal path, would make the
            // unit transform impossible to invert.
            if (!(x1 > x0) || !(y1 > y0))
                return std::nullopt;
            // Stretches the unit square over the box: for a box from x = 10 to x = 30, the
            // gradient position 0.5 falls on 10 + 0.5 · 20 = 20.
            units = Affine{x1 - x0, 0, 0, y1 - y0, x0, y0};
        }
        Affine own;
        // Read from whichever gradient in the href chain sets it first; without one, `own` stays
        // the identity.
        if (GradientAttribute(g, "gradientTransform")) {
            auto t = LocalTransform(GradientNodeWith(g, "gradientTransform"), "gradientTransform");
            if (!t)
                return std::nullopt;
            own = *t;
        }
        // The product takes gradient coordinates to picture units, the rightmost factor acting
        // first: gradientTransform, then box units, then the element's transform. The inverse lets
        // a picture point be looked up in the gradient, so a transform that collapses the plane
        // ends in the flat colour.
        auto toGradient = (m * units * own).Inverse();
        if (!toGradient)
            return std::nullopt;
        const Affine& t = *toGradient;
        out.toGradient[0] = static_cast<float>(t.a);
        out.toGradient[1] = static_cast<float>(t.b);
        out.toGradient[2] = static_cast<float>(t.c);
        out.toGradient[3] = static_cast<float>(t.d);
        out.toGradient[4] = static_cast<float>(t.e);
        out.toGradient[5] = static_cast<float>(t.f);
        std::string_view spread = GradientAttribute(g, "spreadMethod").value();
        out.spread = spread == "reflect"  ? Gradient::Spread::Reflect
                     : spread == "repeat" ? Gradient::Spread::Repeat
                                          : Gradient::Spread::Pad;
        if (tag == "linearGradient") {
            out.kind = Gradient::Kind::Linear;
            // With no attributes set, the gradient runs from left to right, across the box or
            // across the viewport.
            out.start = Point(length("x1", vp.width, 0), length("y1", vp.height, 0));
            out.end = Point(length("x2", vp.width, bbox ? 1 : vp.width), length("y2", vp.height, 0));
        } else {
            out.kind = Gradient::Kind::Radial;
            // The centre and radius default to 50% of their reference lengths.
            double cx = length("cx", vp.width, bbox ? 0.5 : vp.width * 0.5);
            double cy = length("cy", vp.height, bbox ? 0.5 : vp.height * 0.5);
            double r = length("r", vp.Diagonal(), bbox ? 0.5 : vp.Diagonal() * 0.5);
            if (!(r > 0))
                return std::nullopt;  // SVG paints the last stop's colour: the average is close
            out.end = Point(cx, cy);
            out.radius = static_cast<float>(r);
            // The focal point defaults to the centre already worked out, so an unset fx follows cx
            // wherever that came from. Here `start` is the focal point and `end` the centre of the
            // outer circle.
            out.start = Point(length("fx", vp.width, cx), length("fy", vp.height, cy));
            // Keeps the focal circle no larger than the outer one. The range is valid because r
            // was found to be above zero.
            out.focalRadius = static_cast<float>(std::clamp(length("fr", vp.Diagonal(), 0), 0.0, r));
        }
        // Checked after narrowing, since a finite double may not fit a float. The focal radius
        // needs no test of its own, being held between 0 and r.
        bool finite = std::isfinite(out.start.x) && std::isfinite(out.start.y) && std::isfinite(out.end.x) &&
                      std::isfinite(out.end.y) && std::isfinite(out.radius);
        for (float v : out.toGradient)
            finite = finite && std::isfinite(v);
        if (!finite)
            return std::nullopt;
        return out;
    }

    // A pattern's tile, averaged: the colours of its filled children weighted by their area,
    // over the tile's area (what they leave uncovered is transparent).
    std::optional<Color32> PatternColor(pugi::xml_node pattern) {
        // Follows hrefs only while the pattern has no content. The loop leaves `pattern` at the
        // element whose children are averaged, and the tile size is read from that one too.
        for (int hop = 0; hop < 8 && !pattern.first_child(); ++hop) {
            auto it = _ids.find(Href(pattern));
            if (it == _ids.end() || LocalName(it->second) != "pattern")
                break;
            pattern = it->second;
        }
        double w = Length(pattern, "width", 1), h = Length(pattern, "height", 1);
        std::vector<double> vb;
        // With a viewBox the children are drawn in its units, so the tile has to be measured in
        // them as well for the two areas to compare.
        if (ParseViewBox(pattern, vb)) {
            w = vb[2];
            h = vb[3];
        }
        double tile = w * h;
        double sum[3] = {0, 0, 0}, covered = 0;
        SvgStyle base;
        std::vector<pugi::xml_node> stack;
        for (pugi::xml_node c = pattern.last_child(); c; c = c.previous_sibling())
            stack.push_back(c);
        int visited = 0;
        // Caps the nodes looked at, so an enormous pattern costs a bounded amount of work. These
        // nodes are not charged to the budget.
        while (!stack.empty() && ++visited < 4096) {
            pugi::xml_node n = stack.back();
            stack.pop_back();
            if (n.type() != pugi::node_element)
                continue;
            std::string_view tag = LocalName(n);
            if (tag == "g") {
                for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling())
                    stack.push_back(c);
                continue;
            }
            bool open = false;
            auto path = Geometry(n, tag, open);
            if (!path || open)
                continue;
            SvgStyle s = ComputeStyle(n, base);
            // Only plain colours count. Paints that refer to other elements are left out, which
            // also keeps a pattern filled with itself from recursing.
            auto color =
                s.fill.kind == SvgPaint::Kind::Color ? std::optional<Color32>(s.fill.color) : std::nullopt;
            if (!color)
                continue;
            std::vector<Polyline> lines;
            // A coarse tolerance, 1/64 of the larger side, because only the area is needed. The
            // points go to a limit of their own instead of the import budget.
            if (!FlattenPath(*path, std::max(w, h) / 64, 100000, lines))
                continue;
            double area = 0;
            for (const auto& pl : lines) {
                for (std::size_t i = 0; i < pl.points.size(); ++i) {
                    const DVec2& a = pl.points[i];
                    const DVec2& b = pl.points[(i + 1) % pl.points.size()];
                    // The shoelace sum, twice the signed area, with the modulo joining the last
                    // point to the first. A 10 × 10 square gives 200. A 4 × 4 hole wound the other
                    // way brings it to 168, or 84 once halved.
                    area += a.x * b.y - a.y * b.x;
                }
            }
            // The weight of a colour is its area times its alpha, so a half-transparent shape
            // counts half as much.
            area = std::abs(area) * 0.5 * (color->a / 255.0) * std::clamp(s.fillOpacity, 0.0, 1.0);
            sum[0] += color->r * area;
            sum[1] += color->g * area;
            sum[2] += color->b * area;
            covered += area;
        }
        // An opaque red 5 × 5 square in a 10 × 10 tile has covered = 25 and tile = 100: the colour
        // stays full red and the alpha becomes 0.25 · 255, stored as 64. Overlapping shapes are
        // counted twice, hence the cap at 1.
        if (!(covered > 0) || !(tile > 0))
            return std::nullopt;
        auto q = [&](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
        return Color32{q(sum[0] / covered), q(sum[1] / covered), q(sum[2] / covered),
                       q(std::min(1.0, covered / tile) * 255.0)};
    }

    // The element's geometry as path data in its own coordinates; nullopt when it has none.
    std::optional<PathData> Geometry(const pugi::xml_node& n, std::string_view tag, bool& open) {
        // `open` is set only for <line>, which encloses nothing and is neither filled nor used as
        // a clip. A <polyline> leaves it false, since SVG fills it as though it were closed.
        std::string err;
        PathData path;
        open = false;
        auto autoRadius = [](const pugi::xml_node& e, const char* name) {
            pugi::xml_attribute a = e.attribute(name);
            return !a || std::string_view(a.value()) == "auto";
        };
        if (tag == "path") {
            path = ParsePathData(n.attribute("d").value(), err);
        } else if (tag == "rect") {
            double w = X(n, "width"), h = Y(n, "height");
            if (!(w > 0) || !(h > 0))
                return std::nullopt;
            double rx = X(n, "rx", -1), ry = Y(n, "ry", -1);
            // −1 stands for a radius that is missing or unreadable, and negative values are
            // treated like "auto". With only rx = 5 both radii are 5; with neither given both are
            // 0 and the corners are square.
            bool rxAuto = autoRadius(n, "rx") || rx < 0, ryAuto = autoRadius(n, "ry") || ry < 0;
            if (rxAuto)
                rx = ryAuto ? 0 : ry;
            if (ryAuto)
                ry = rx;
            path = RectPath(X(n, "x"), Y(n, "y"), w, h, rx, ry);
        } else if (tag == "circle") {
            double r = Diagonal(n, "r");
            if (!(r > 0))
                return std::nullopt;
            path = EllipsePath(X(n, "cx"), Y(n, "cy"), r, r);
        } else if (tag == "ellipse") {
            // SVG 2: a radius left out, or "auto", takes the other one.
            double rx = X(n, "rx", -1), ry = Y(n, "ry", -1);
            // When both radii are missing each stays at −1, so the test that follows rejects the
            // ellipse.
            if (autoRadius(n, "rx"))
                rx = ry;
            if (autoRadius(n, "ry"))
                ry = rx;
            if (!(rx > 0) || !(ry > 0))
                return std::nullopt;
            path = EllipsePath(X(n, "cx"), Y(n, "cy"), rx, ry);
        } else if (tag == "line") {
            Subpath s{{X(n, "x1"), Y(n, "y1")}, {}, false};
            DVec2 to{X(n, "x2"), Y(n, "y2")};
            // Straight segments still fill in their control points, here with the segment's own
            // ends; the flag in front says they are not a curve.
            s.segments.push_back({false, s.start, to, to});
            path.push_back(s);
            open = true;
        } else if (tag == "polyline" || tag == "polygon") {
            auto pts = ParsePoints(n.attribute("points").value(), err);
            if (pts.size() < 2)
                return std::nullopt;
            // The flag is the only difference between the two elements: a polygon's outline is
            // closed for stroking, a polyline's is not.
            Subpath s{pts[0], {}, tag == "polygon"};
            for (std::size_t i = 1; i < pts.size(); ++i)
                s.segments.push_back({false, pts[i - 1], pts[i], pts[i]});
            path.push_back(s);
        } else {
            return std::nullopt;
        }
        // An error brings a warning but does not drop the element; whatever the parser returned is
        // still drawn.
        if (!err.empty()) {
            _doc.warnings.push_back(fmt::format("<{} id='{}'>: {}", tag, n.attribute("id").value(), err));
        }
        return path;
    }

    // The points may already be over the limit, and an unsigned subtraction would then wrap round
    // to a huge allowance.
    std::size_t PointsLeft() const {
        const auto& limits = _budget.Limits();
        return limits.maxPoints > _budget.Points() ? limits.maxPoints - _budget.Points() : 0;
    }

    // Flattens in final units, charged to the budget.
    bool Flatten(const PathData& path, double tolerance, std::vector<Polyline>& out) {
        // Flattening gave up at the allowance, so the true count is unknown. Adding one more than
        // is left takes the total past the limit, which stops the callers that test Exceeded().
        if (!FlattenPath(path, tolerance, PointsLeft(), out)) {
            _budget.AddPoints(PointsLeft() + 1);
            return false;
        }
        // Counts everything in `out`, so it must arrive empty or earlier points would be charged
        // twice.
        std::size_t count = 0;
        for (const auto& pl : out)
            count += pl.points.size();
        return _budget.AddPoints(count);
    }

    // A null result means the reference was no clipPath, and the element is drawn unclipped. A
    // clipPath that yields no areas gives an empty clip instead, whose union holds nothing, so the
    // element is hidden.
    std::shared_ptr<const SvgClip> ResolveClip(const std::string& id, const Affine& m, int depth) {
        auto it = _ids.find(id);
        if (it == _ids.end() || LocalName(it->second) != "clipPath") {
            _doc.warnings.push_back(fmt::format("clip-path url(#{}) is not a clipPath; ignored", id));
            return nullptr;
        }
        auto clip = std::make_shared<SvgClip>();
        auto t = LocalTransform(it->second);
        // The clip's shapes are placed in the coordinates of the element that refers to it, and
        // then by the clipPath's own transform. If that transform is malformed, the identity is
        // used and the clip still applies.
        Affine cm = m * t.value_or(Affine{});
        for (pugi::xml_node child : it->second.children())
            CollectClip(child, cm, SvgStyle{}, *clip, depth + 1);
        return clip;
    }

    void CollectClip(const pugi::xml_node& n, const Affine& m, const SvgStyle& parent, SvgClip& clip,
                     int depth) {
        // Repeats Walk's limits, because a clip can reach deep into the document through <use>
        // without passing through Walk.
        if (n.type() != pugi::node_element || depth > MaxDepth || _budget.Exceeded())
            return;
        if (!_budget.AddElement())
            return;
        std::string_view tag = LocalName(n);
        SvgStyle s = ComputeStyle(n, parent);
        if (s.displayNone)
            return;
        auto t = LocalTransform(n);
        if (!t)
            return;
        Affine cm = m * *t;
        if (tag == "use") {
            std::string href = Href(n);
            auto target = _ids.find(href);
            // The set is shared with Walk, so a loop is caught even when it runs partly through
            // drawn elements and partly through clips.
            if (target == _ids.end() || _activeUses.contains(href))
                return;
            _activeUses.insert(href);
            CollectClip(target->second, cm * Affine::Translate(X(n, "x"), Y(n, "y")), s, clip, depth + 1);
            _activeUses.erase(href);
            return;
        }
        bool open = false;
        // Elements without geometry, such as a <g>, add nothing to the clip, and neither does a
        // <line>.
        auto path = Geometry(n, tag, open);
        if (!path || open)
            return;
        // Transformed before flattening, so the tolerance is applied in picture units.
        TransformPath(*path, cm);
        SvgFillArea area{{}, s.clipEvenOdd};
        // An area that ran out of budget is not added; the exceeded budget then fails the whole
        // read.
        if (Flatten(*path, _doc.tolerance, area.polylines))
            clip.push_back(std::move(area));
    }

    // A rectangle in user units as a clip, for the viewport of a nested <svg> or a <symbol>.
    std::shared_ptr<const SvgClip> RectClip(double x, double y, double w, double h, const Affine& m) {
        // Transformed as a path, so under a rotation or skew the clip is a slanted quadrilateral
        // rather than an upright box.
        PathData path = RectPath(x, y, w, h, 0, 0);
        TransformPath(path, m);
        auto clip = std::make_shared<SvgClip>();
        clip->push_back({FlattenPath(path, _doc.tolerance), false});
        return clip;
    }

    // A nested <svg>, or a <symbol> drawn by a <use>: a new viewport with its own viewBox.
    void WalkViewport(const pugi::xml_node& n, const pugi::xml_node& sizeFrom, const SvgStyle& s,
                      const Affine& m, double opacity, bool lineArt,
                      std::vector<std::shared_ptr<const SvgClip>> clips, int depth, DVec2 at) {
        // `sizeFrom` is the element whose width and height apply, which may be the <use> rather
        // than `n`. Missing sizes take the enclosing viewport's, so this must run before the new
        // viewport is pushed.
        double w = X(sizeFrom, "width", CurrentViewport().width);
        double h = Y(sizeFrom, "height", CurrentViewport().height);
        if (!(w > 0) || !(h > 0))
            return;
        std::vector<double> vb;
        // Without a usable viewBox the content is only moved to `at`, with no scaling.
        Affine inner = Affine::Translate(at.x, at.y);
        if (ParseViewBox(n, vb))
            inner = ViewBoxTransform(vb, at.x, at.y, w, h, n.attribute("preserveAspectRatio").value());
        std::string_view overflow = n.attribute("overflow").value();
        // Clipping is the default; only "visible" and "auto" turn it off. The rectangle goes
        // through `m` and not the inner transform, because its position and size are in the outer
        // units.
        if (overflow != "visible" && overflow != "auto")
            clips.push_back(RectClip(at.x, at.y, w, h, m));
        // Percentages inside refer to the viewBox when there is one. The entry must be popped
        // again on the way out, so no return may be added between here and the pop.
        _viewports.push_back(vb.empty() ? Viewport{w, h} : Viewport{vb[2], vb[3]});
        Affine cm = m * inner;
        for (pugi::xml_node child : n.children())
            Walk(child, s, cm, opacity, lineArt, clips, depth + 1);
        _viewports.pop_back();
    }

    // `clips` is taken by value: an element adds its own clip to its copy, which reaches its
    // children but not its siblings.
    void Walk(const pugi::xml_node& n, const SvgStyle& parent, const Affine& parentM, double parentOpacity,
              bool lineArt, std::vector<std::shared_ptr<const SvgClip>> clips, int depth) {
        if (n.type() != pugi::node_element || _budget.Exceeded())
            return;
        // Charged before the element's kind is known, so elements that are then skipped count
        // towards the limit too, and so does each repeat visit through <use>.
        if (!_budget.AddElement())
            return;
        if (depth > MaxDepth) {
            Unsupported("nesting deeper than 64 levels");
            return;
        }
        std::string_view tag = LocalName(n);
        // These are skipped without a warning. Some still take effect when referred to, such as
        // gradients, clip paths and symbols; a <symbol> reached by a <use> is handled there and
        // does not come through here.
        static const std::set<std::string_view> NotDrawn = {
            "defs",   "clipPath",      "mask",   "pattern",   "linearGradient", "radialGradient",
            "symbol", "style",         "title",  "desc",      "metadata",       "marker",
            "filter", "script",        "font",   "font-face", "animate",        "animateTransform",
            "set",    "animateMotion", "cursor", "view"};
        if (NotDrawn.contains(tag))
            return;
        if (tag == "text" || tag == "image" || tag == "foreignObject" || tag == "video" || tag == "audio" ||
            tag == "iframe" || tag == "canvas") {
            Unsupported(fmt::format("<{}>", tag));
            return;
        }
        SvgStyle s = ComputeStyle(n, parent);
        // Ends the whole subtree, unlike visibility, which is tested further down for single
        // shapes because a child may turn it back on.
        if (s.displayNone)
            return;
        auto t = LocalTransform(n);
        if (!t)
            return;
        Affine m = parentM * *t;
        // Opacity is multiplied into each shape instead of being applied to a finished group: a
        // shape in a 0.5 group inside another 0.5 group is painted at 0.25.
        double opacity = parentOpacity * s.opacity;
        // Resolved with the element's own transform included, and before the containers below, so
        // that their children inherit the clip.
        if (!s.clipPath.empty()) {
            if (auto clip = ResolveClip(s.clipPath, m, depth))
                clips.push_back(std::move(clip));
        }
        std::string_view id = n.attribute("id").value();
        if (tag == "g" || tag == "a") {
            // Once set, the mark holds for everything inside, whatever the ids further down say.
            bool childLineArt = lineArt || id.starts_with("lines") || id.starts_with("outline");
            for (pugi::xml_node child : n.children())
                Walk(child, s, m, opacity, childLineArt, clips, depth + 1);
            return;
        }
        if (tag == "switch") {
            // The first child that applies; conditions are not tested, so the first element.
            for (pugi::xml_node child : n.children()) {
                if (child.type() == pugi::node_element) {
                    Walk(child, s, m, opacity, lineArt, clips, depth + 1);
                    break;
                }
            }
            return;
        }
        if (tag == "svg") {
            bool childLineArt = lineArt || id.starts_with("lines") || id.starts_with("outline");
            WalkViewport(n, n, s, m, opacity, childLineArt, clips, depth, {X(n, "x"), Y(n, "y")});
            return;
        }
        if (tag == "use") {
            std::string href = Href(n);
            auto target = _ids.find(href);
            if (target == _ids.end()) {
                _doc.warnings.push_back(fmt::format("<use> refers to #{}, which does not exist", href));
                return;
            }
            if (_activeUses.contains(href)) {
                _doc.warnings.push_back(fmt::format("<use> of #{} refers to itself; skipped", href));
                return;
            }
            // Marks the target as being expanded, so a <use> inside it that names it again is
            // refused. The erase after the branches must run whichever one is taken; otherwise
            // later uses of the same target would be refused too.
            _activeUses.insert(href);
            DVec2 at{X(n, "x"), Y(n, "y")};
            pugi::xml_node target2 = target->second;
            std::string_view targetTag = LocalName(target2);
            if (targetTag == "symbol") {
                // WalkViewport does not compute styles, so the target's own style and opacity are
                // worked in here. The plain branch leaves both to Walk.
                SvgStyle ss = ComputeStyle(target2, s);
                if (!ss.displayNone)
                    WalkViewport(target2, n, ss, m, opacity * ss.opacity, lineArt, clips, depth + 1, at);
            } else if (targetTag == "svg") {
                SvgStyle ss = ComputeStyle(target2, s);
                if (!ss.displayNone) {
                    // A width on the <use> makes it supply both sizes; otherwise the target's own
                    // are used. The offset of the <use> goes into the transform, because the
                    // viewport's position is the target's own x and y.
                    WalkViewport(target2, n.attribute("width") ? n : target2, ss,
                                 m * Affine::Translate(at.x, at.y), opacity * ss.opacity, lineArt, clips,
                                 depth + 1, {X(target2, "x"), Y(target2, "y")});
                }
            } else {
                Walk(target2, s, m * Affine::Translate(at.x, at.y), opacity, lineArt, clips, depth + 1);
            }
            _activeUses.erase(href);
            return;
        }
        bool open = false;
        auto path = Geometry(n, tag, open);
        if (!path) {
            // A known shape without geometry, such as a rect of zero width, is dropped quietly.
            // Any other tag is an element that cannot be drawn, and it is reported.
            if (tag != "path" && tag != "rect" && tag != "circle" && tag != "ellipse" && tag != "polygon" &&
                tag != "polyline" && tag != "line") {
                Unsupported(fmt::format("<{}>", tag));
            }
            return;
        }
        if (!s.visible)
            return;
        SvgDrawItem item;
        // One counter serves all tags, so unnamed shapes are called "rect 1", "circle 2" and so on
        // in drawing order.
        item.name = id.empty() ? fmt::format("{} {}", tag, ++_unnamed) : std::string(id);
        item.evenOdd = s.fillEvenOdd;
        item.lineArt = lineArt;
        if (!open) {
            // The flat colour comes first and decides whether there is a fill at all; the gradient
            // is added to it when it can be drawn.
            item.fill = ResolvePaint(s.fill, s, s.fillOpacity * opacity);
            if (item.fill)
                item.gradient = ResolveGradient(s.fill, m, *path, s.fillOpacity * opacity);
        }
        // A percentage is taken of the viewport's diagonal measure: 1% in a 100 × 100 viewport is
        // a width of 1.
        double width =
            s.strokeWidthPercent ? s.strokeWidth / 100.0 * CurrentViewport().Diagonal() : s.strokeWidth;
        std::optional<Color32> strokeColor;
        if (width > 0)
            strokeColor = ResolvePaint(s.stroke, s, s.strokeOpacity * opacity);
        if (!item.fill && !strokeColor)
            return;
        if (strokeColor) {
            // Uses the path in the element's own units. That is why the fill below transforms a
            // copy instead of the path itself.
            if (auto art = StrokeArt(*path, m, s, width, *strokeColor, item.name))
                item.stroke = std::move(*art);
            if (_budget.Exceeded())
                return;
        }
        if (item.fill) {
            PathData fillPath = *path;
            TransformPath(fillPath, m);
            if (!Flatten(fillPath, _doc.tolerance, item.polylines))
                return;
        }
        // `clips` is not used again on this way out, so it can be moved. The test after it catches
        // a shape whose only paint was a stroke that came out empty.
        item.clips = std::move(clips);
        if (!item.fill && !item.stroke)
            return;
        _doc.items.push_back(std::move(item));
    }

    // The stroke as area, made in the element's own units and then transformed, so that a
    // non-uniform scale or a skew shapes its width as it does in SVG viewers.
    std::optional<SvgStrokeArt> StrokeArt(const PathData& path, const Affine& m, const SvgStyle& s,
                                          double width, Color32 color, const std::string& name) {
        // The tolerance is in picture units but the stroke is built in the element's, so it is
        // divided by the largest scale: 0.00362 at a scale of 0.1 becomes 0.0362. A transform that
        // cannot be inverted flattens the plane and leaves no area to draw.
        double stretch = m.MaxScale();
        if (!(stretch > 0) || !std::isfinite(stretch) || !m.Inverse())
            return std::nullopt;
        double tolerance = _doc.tolerance / stretch;
        std::vector<Polyline> lines;
        if (!Flatten(path, tolerance, lines))
            return std::nullopt;
        if (!s.dashes.empty()) {
            std::vector<Polyline> dashed;
            // Passes on a quarter of the points still left as the limit, which keeps the rest for
            // the outline pieces. If it is not enough, `lines` is untouched and the stroke is
            // solid.
            std::size_t left = PointsLeft() / 4;
            if (!DashPolylines(lines, s.dashes, s.dashOffset, left, dashed)) {
                _doc.warnings.push_back(
                    fmt::format("'{}': its dashes are too many to draw; drawn as a solid line", name));
            } else {
                lines = std::move(dashed);
            }
        }
        StrokeGeometry g{width, s.lineJoin, s.lineCap, s.miterLimit, {}, 0};
        SvgStrokeArt art{color, {}};
        StrokePolylines(lines, g, tolerance, art.pieces);
        std::size_t count = 0;
        // The picture transform flips y, so an element with no mirroring of its own has a negative
        // determinant and takes the reversal. One that is mirrored in the document keeps its
        // order.
        for (auto& piece : art.pieces) {
            count += piece.size();
            for (auto& p : piece)
                p = m.Apply(p);
            // A mirroring transform turns the pieces clockwise.
            if (m.a * m.d - m.b * m.c < 0)
                std::reverse(piece.begin(), piece.end());
        }
        if (!_budget.AddPoints(count))
            return std::nullopt;
        // Reported as no stroke, so that a shape without a fill is dropped rather than stored
        // empty.
        if (art.pieces.empty())
            return std::nullopt;
        return art;
    }

    SvgDocument& _doc;
    std::string_view _source;
    const SvgReadOptions& _options;
    ImportBudget& _budget;
    // Owns the nodes that the id index refers to, so it must live as long as the index is used.
    pugi::xml_document _xml;
    // The first element with each id. The transparent comparator allows lookups by string view.
    std::map<std::string, pugi::xml_node, std::less<>> _ids;
    SvgStyleSheet _sheet;
    // Ids whose <use> is being expanded right now, not those used before: drawing a symbol twice
    // side by side is allowed.
    std::set<std::string> _activeUses;
    // The innermost viewport is last. Read adds the root's and WalkViewport pushes and pops the
    // nested ones, so it is not empty during the walk.
    std::vector<Viewport> _viewports;
    std::map<std::string, int> _unsupported;
    std::vector<double> _givenCanvas;
    Affine _toPicture;
    int _unnamed = 0;
};

}  // namespace

// The result is usable only when `error` is empty. The budget is left with the cost of the last
// pass made, for the caller to go on charging.
SvgDocument ReadSvgDocument(std::string_view text, std::string_view source, const SvgReadOptions& options,
                            ImportBudget& budget) {
    SvgDocument doc;
    {
        DocumentReader reader(doc, source, options, budget);
        reader.Read(text);
        if (!reader.needsDrawnBounds || !doc.error.empty())
            return doc;
        // Without a viewBox or a size, the canvas is what the document draws.
        std::vector<double> vb;
        // Nothing with an extent was drawn, so there is no box to scale. A fresh document is
        // returned, without the measuring pass's items and warnings.
        if (!reader.DrawnBounds(vb)) {
            SvgDocument failed;
            failed.error = fmt::format("{}: <svg> has no size and draws nothing", source);
            return failed;
        }
        // The measuring pass filled the document in unscaled user units and gathered the same
        // warnings the second pass will. Both the document and the budget start again, so nothing
        // is listed or charged twice.
        doc = SvgDocument{};
        budget = ImportBudget(budget.Limits());
        // The box is handed in as the canvas, so this reader scales to the frame as for a document
        // that states its size.
        DocumentReader second(doc, source, options, budget, vb);
        second.Read(text);
        doc.warnings.insert(doc.warnings.begin(),
                            "<svg> has neither a viewBox nor a size; the canvas is what it draws");
    }
    return doc;
}

}  // namespace Engine::Vector
