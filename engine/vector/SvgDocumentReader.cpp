/*
 * Reads an SVG text into a flat list of drawable items, each with its outline in picture units,
 * its resolved colours and its clips. A first pass over the XML indexes ids and gathers style
 * sheets; the canvas and the flattening tolerance follow, and only then is the tree walked. The
 * walk hands transform, style, opacity, clips and the line-art mark down as parameters, so
 * siblings do not influence each other. The element count and the error text are shared, and a set
 * error ends the whole walk, while trouble in single elements mostly ends up as a warning.
 */
#include <fmt/format.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/vector/SvgColor.h"
#include "engine/vector/SvgDocument.h"

namespace Engine::Vector {

namespace {

// Bounds the recursion of both Walk and CollectClip.
constexpr int MaxDepth = 64;
// Elements drawn, <use> expansions included: a document past this is refused rather than
// let grow without bound (a <use> of a group of <use>s of …).
constexpr int MaxElements = 200000;

// Drops a namespace prefix, so svg:path is handled as path. The view points into the parsed XML
// and is valid only as long as that is.
std::string_view LocalName(const pugi::xml_node& n) {
    std::string_view name = n.name();
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// ComputeStyle looks up just these names, so a property missing here takes effect only through a
// class or a style attribute.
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
                                              "color",
                                              "display",
                                              "visibility",
                                              "clip-path",
                                              "clip-rule"};

double NumberAttr(const pugi::xml_node& n, const char* name, double fallback = 0) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        return fallback;
    // Missing and unreadable values both give the fallback. A caller that must tell them from a
    // real number passes an impossible one, as Geometry does with -1 for the corner radii.
    auto v = ParseLength(a.value());
    return v ? *v : fallback;
}

std::string Href(const pugi::xml_node& n) {
    const char* h = n.attribute("href").value();
    if (!*h)
        h = n.attribute("xlink:href").value();
    std::string_view v = h;
    // Only references within the document count: #leaf gives leaf. Anything else gives an empty
    // name, which no lookup matches because IndexIds leaves empty ids out.
    return v.starts_with("#") ? std::string(v.substr(1)) : std::string();
}

class DocumentReader {
public:
    DocumentReader(SvgDocument& doc, std::string_view source) : _doc(doc), _source(source) {}

    void Read(std::string_view text, double toleranceFraction) {
        // load_buffer works on its own copy of the text. CDATA sections are kept in the tree
        // because style sheets are often wrapped in them.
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
        // Has to precede the walk: a class rule, gradient, clip path or use target may stand after
        // the element that refers to it.
        IndexIds(root);
        if (!ReadCanvas(root))
            return;
        // Every curve is flattened with this value, so it must be set before the walk. A canvas of
        // 800 by 600 and a fraction of 0.001 give 0.8 picture units.
        _doc.tolerance = std::max(_doc.canvas.width, _doc.canvas.height) * toleranceFraction;
        // SVG's y points down; the picture's points up: world = (x, −y).
        Affine flip{1, 0, 0, -1, 0, 0};
        SvgStyle base;
        for (pugi::xml_node child : root.children())
            Walk(child, base, flip, 1.0, false, {}, 0);
    }

private:
    void IndexIds(const pugi::xml_node& root) {
        // An explicit stack instead of recursion, because this pass has no depth limit.
        std::vector<pugi::xml_node> stack{root};
        while (!stack.empty()) {
            pugi::xml_node n = stack.back();
            stack.pop_back();
            // emplace keeps an existing entry, so when an id occurs twice the first element in
            // document order wins.
            if (const char* id = n.attribute("id").value(); *id)
                _ids.emplace(id, n);
            if (LocalName(n) == "style") {
                // The style text may be spread over several text and CDATA nodes, so it is joined
                // before parsing.
                std::string css;
                for (pugi::xml_node t : n.children())
                    css += t.value();
                _sheet.Parse(css, _doc.warnings);
            }
            // Pushed from last to first so that they are popped in document order, on which both
            // the duplicate-id rule and the order of the style sheets depend.
            for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) {
                if (c.type() == pugi::node_element)
                    stack.push_back(c);
            }
        }
    }

    bool ReadCanvas(const pugi::xml_node& root) {
        std::vector<double> vb;
        if (pugi::xml_attribute a = root.attribute("viewBox")) {
            // A bad viewBox is not fatal: clearing vb sends the code below to width and height. A
            // valid one takes precedence, and its units become the picture's units.
            if (!ParseNumberList(a.value(), vb) || vb.size() != 4 || vb[2] <= 0 || vb[3] <= 0) {
                _doc.warnings.push_back(fmt::format("viewBox '{}' is not valid; ignored", a.value()));
                vb.clear();
            }
        }
        if (vb.empty()) {
            auto w = ParseLength(root.attribute("width").value());
            auto h = ParseLength(root.attribute("height").value());
            if (!w || !h || *w <= 0 || *h <= 0) {
                _doc.error =
                    fmt::format("{}: <svg> has neither a valid viewBox nor width and height", _source);
                return false;
            }
            vb = {0, 0, *w, *h};
        }
        // The y range is negated along with the points: a viewBox of 0 10 100 50 covers y from 10
        // to 60, so the canvas starts at y = -60 with a height of 50.
        _doc.canvas = Rect{static_cast<float>(vb[0]), static_cast<float>(-(vb[1] + vb[3])),
                           static_cast<float>(vb[2]), static_cast<float>(vb[3])};
        return true;
    }

    SvgStyle ComputeStyle(const pugi::xml_node& n, const SvgStyle& parent) {
        // Sources are applied from weakest to strongest, as in CSS: attributes, class rules, then
        // the style attribute. With a red fill attribute, a blue class rule and a green style,
        // green remains.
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
            for (const auto& [k, v] : ParseDeclarations(st.value()))
                s.Apply(k, v, _doc.warnings);
        }
        return s;
    }

    // A missing transform is the identity, while an unreadable one gives nullopt; Walk and
    // CollectClip then leave out the element with everything below it.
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

    // The flat colour of a paint: gradients become the average of their stops.
    std::optional<Color32> ResolvePaint(const SvgPaint& p, const SvgStyle& s, double opacity) {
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
            case SvgPaint::Kind::Url:
                c = GradientColor(p.url);
                if (!c) {
                    _doc.warnings.push_back(
                        fmt::format("paint url(#{}) is not a gradient with stops; fill dropped", p.url));
                    return std::nullopt;
                }
                break;
        }
        // An opaque colour with a fill opacity of 0.5 in a group of 0.5 arrives with opacity 0.25
        // and gets alpha 64, rounded from 63.75. A fully transparent paint is reported as none, so
        // it creates no fill or stroke.
        double a = c->a / 255.0 * opacity;
        if (a <= 0)
            return std::nullopt;
        c->a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0));
        return c;
    }

    std::optional<Color32> GradientColor(const std::string& id) {
        std::string current = id;
        // A gradient without stops borrows them from the one its href names. The limit of eight
        // gradients also ends a chain that loops.
        for (int hop = 0; hop < 8; ++hop) {
            auto it = _ids.find(current);
            if (it == _ids.end())
                return std::nullopt;
            pugi::xml_node g = it->second;
            std::string_view tag = LocalName(g);
            if (tag != "linearGradient" && tag != "radialGradient")
                return std::nullopt;
            double sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (pugi::xml_node stop : g.children()) {
                if (LocalName(stop) != "stop")
                    continue;
                std::string color = stop.attribute("stop-color").value();
                std::string opacity = stop.attribute("stop-opacity").value();
                // Declarations in the style attribute override the plain attributes read above.
                for (const auto& [k, v] : ParseDeclarations(stop.attribute("style").value())) {
                    if (k == "stop-color")
                        color = v;
                    if (k == "stop-opacity")
                        opacity = v;
                }
                // A missing or unreadable stop colour counts as opaque black.
                Color32 c = ParseSvgColor(color.empty() ? "black" : color).value_or(Color32{0, 0, 0, 255});
                double a = c.a / 255.0;
                std::vector<double> o;
                if (!opacity.empty() && ParseNumberList(opacity, o) && o.size() == 1)
                    a *= std::clamp(o[0], 0.0, 1.0);
                // Stop offsets carry no weight: one black and one white stop average to 127.5,
                // rounded to 128, wherever they lie. Alpha is averaged apart from the colour
                // channels.
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                sum[3] += a * 255.0;
                ++count;
            }
            if (count > 0) {
                auto q = [&](double v) { return static_cast<std::uint8_t>(std::lround(v / count)); };
                return Color32{q(sum[0]), q(sum[1]), q(sum[2]), q(sum[3])};
            }
            current = Href(g);
            if (current.empty())
                return std::nullopt;
        }
        return std::nullopt;
    }

    // The element's geometry as path data in its own coordinates; nullopt when it has none.
    std::optional<PathData> Geometry(const pugi::xml_node& n, std::string_view tag, bool& open) {
        std::string err;
        PathData path;
        // Becomes true only for a line, which has no interior, so callers give it no fill and keep
        // it out of clips. A polyline stays fillable.
        open = false;
        if (tag == "path") {
            path = ParsePathData(n.attribute("d").value(), err);
        } else if (tag == "rect") {
            double w = NumberAttr(n, "width"), h = NumberAttr(n, "height");
            if (w <= 0 || h <= 0)
                return std::nullopt;
            pugi::xml_attribute rxa = n.attribute("rx"), rya = n.attribute("ry");
            double rx = NumberAttr(n, "rx", -1), ry = NumberAttr(n, "ry", -1);
            // One usable radius serves for both: rx = 5 without ry gives 5 and 5. With neither,
            // the corners are square.
            if (!rxa || rx < 0)
                rx = (rya && ry >= 0) ? ry : 0;
            if (!rya || ry < 0)
                ry = rx;
            path = RectPath(NumberAttr(n, "x"), NumberAttr(n, "y"), w, h, rx, ry);
        } else if (tag == "circle") {
            double r = NumberAttr(n, "r");
            if (r <= 0)
                return std::nullopt;
            path = EllipsePath(NumberAttr(n, "cx"), NumberAttr(n, "cy"), r, r);
        } else if (tag == "ellipse") {
            double rx = NumberAttr(n, "rx"), ry = NumberAttr(n, "ry");
            if (rx <= 0 || ry <= 0)
                return std::nullopt;
            path = EllipsePath(NumberAttr(n, "cx"), NumberAttr(n, "cy"), rx, ry);
        } else if (tag == "line") {
            Subpath s{{NumberAttr(n, "x1"), NumberAttr(n, "y1")}, {}, false};
            DVec2 to{NumberAttr(n, "x2"), NumberAttr(n, "y2")};
            s.segments.push_back({false, s.start, to, to});
            path.push_back(s);
            open = true;
        } else if (tag == "polyline" || tag == "polygon") {
            auto pts = ParsePoints(n.attribute("points").value(), err);
            if (pts.size() < 2)
                return std::nullopt;
            Subpath s{pts[0], {}, tag == "polygon"};
            for (std::size_t i = 1; i < pts.size(); ++i)
                s.segments.push_back({false, pts[i - 1], pts[i], pts[i]});
            path.push_back(s);
        } else {
            return std::nullopt;
        }
        // An error in the data is only reported; the path that was obtained is still returned.
        if (!err.empty()) {
            _doc.warnings.push_back(fmt::format("<{} id='{}'>: {}", tag, n.attribute("id").value(), err));
        }
        return path;
    }

    std::optional<SvgClip> ResolveClip(const std::string& id, const Affine& m, int depth) {
        auto it = _ids.find(id);
        if (it == _ids.end() || LocalName(it->second) != "clipPath") {
            _doc.warnings.push_back(fmt::format("clip-path url(#{}) is not a clipPath; ignored", id));
            return std::nullopt;
        }
        SvgClip clip;
        auto t = LocalTransform(it->second);
        // Clip shapes are placed in the coordinates of the element that refers to the clip, so
        // that element's full matrix comes first.
        Affine cm = m * t.value_or(Affine{});
        // The children start from a default style, not from that of the clipped element. If none
        // yields an outline, the returned clip is empty and hides the element entirely, whereas
        // nullopt means that no clip applies.
        for (pugi::xml_node child : it->second.children())
            CollectClip(child, cm, SvgStyle{}, clip, depth + 1);
        return clip;
    }

    void CollectClip(const pugi::xml_node& n, const Affine& m, const SvgStyle& parent, SvgClip& clip,
                     int depth) {
        if (n.type() != pugi::node_element || depth > MaxDepth || !_doc.error.empty())
            return;
        // Shares its counter with Walk, because a clip is expanded anew for each element that
        // refers to it.
        if (++_elements > MaxElements) {
            _doc.error =
                fmt::format("{}: the document expands to more than {} elements", _source, MaxElements);
            return;
        }
        std::string_view tag = LocalName(n);
        SvgStyle s = ComputeStyle(n, parent);
        if (s.displayNone)
            return;
        auto t = LocalTransform(n);
        if (!t)
            return;
        Affine cm = m * *t;
        if (tag == "use") {
            auto target = _ids.find(Href(n));
            if (target == _ids.end())
                return;
            // Each expansion raises depth, so a use leading back to itself ends at MaxDepth; the
            // set of active targets serves only Walk.
            CollectClip(target->second, cm * Affine::Translate(NumberAttr(n, "x"), NumberAttr(n, "y")), s,
                        clip, depth + 1);
            return;
        }
        bool open = false;
        auto path = Geometry(n, tag, open);
        if (!path || open)
            return;
        // Transformed before flattening so that the tolerance holds in picture units; the other
        // way round, a scale of 100 would magnify the flattening error a hundredfold.
        TransformPath(*path, cm);
        clip.push_back({FlattenPath(*path, _doc.tolerance), s.clipEvenOdd});
    }

    // The clips are passed by value: an element adds its own to its copy, which its children
    // inherit and its siblings never see.
    void Walk(const pugi::xml_node& n, const SvgStyle& parent, const Affine& parentM, double parentOpacity,
              bool lineArt, std::vector<SvgClip> clips, int depth) {
        if (n.type() != pugi::node_element || !_doc.error.empty())
            return;
        if (++_elements > MaxElements) {
            _doc.error =
                fmt::format("{}: the document expands to more than {} elements", _source, MaxElements);
            return;
        }
        if (depth > MaxDepth) {
            _doc.warnings.push_back("elements nested too deeply; the rest is skipped");
            return;
        }
        std::string_view tag = LocalName(n);
        // Skipped where they stand in the tree, yet still reachable by id: gradients and clip
        // paths through url references, a symbol through use.
        static const std::set<std::string_view> NotDrawn = {
            "defs",   "clipPath", "mask",  "pattern",      "linearGradient", "radialGradient",
            "symbol", "style",    "title", "desc",         "metadata",       "marker",
            "filter", "script",   "font",  "foreignObject"};
        if (NotDrawn.contains(tag))
            return;
        SvgStyle s = ComputeStyle(n, parent);
        // Ends the whole subtree. Visibility is tested only at the shape itself, further down,
        // because a child may turn it back on.
        if (s.displayNone)
            return;
        auto t = LocalTransform(n);
        if (!t)
            return;
        Affine m = parentM * *t;
        // Group opacity is multiplied into each shape instead of being applied to the group as a
        // whole: 0.5 within 0.5 gives 0.25.
        double opacity = parentOpacity * s.opacity;
        if (!s.clipPath.empty()) {
            if (auto clip = ResolveClip(s.clipPath, m, depth))
                clips.push_back(std::move(*clip));
        }
        std::string_view id = n.attribute("id").value();
        if (tag == "g" || tag == "svg" || tag == "a" || tag == "switch") {
            // Once set, the mark holds for the whole subtree, including whatever a use inside it
            // expands to.
            bool childLineArt = lineArt || id.starts_with("lines") || id.starts_with("outline");
            for (pugi::xml_node child : n.children())
                Walk(child, s, m, opacity, childLineArt, clips, depth + 1);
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
            // Holds the targets being expanded on the current path. Each is erased afterwards, so
            // one target may be used many times side by side, while a chain such as a, b, a is
            // refused.
            _activeUses.insert(href);
            // The offset lies inside the element's own transform: under a scale of 2, x = 10 moves
            // the content by 20.
            Affine um = m * Affine::Translate(NumberAttr(n, "x"), NumberAttr(n, "y"));
            pugi::xml_node target2 = target->second;
            // Walk skips the symbol tag itself, so its children are entered directly.
            if (LocalName(target2) == "symbol") {
                for (pugi::xml_node child : target2.children())
                    Walk(child, s, um, opacity, lineArt, clips, depth + 1);
            } else {
                Walk(target2, s, um, opacity, lineArt, clips, depth + 1);
            }
            _activeUses.erase(href);
            return;
        }
        if (tag == "text" || tag == "image") {
            _doc.warnings.push_back(fmt::format("<{}> is not supported; skipped", tag));
            return;
        }
        bool open = false;
        auto path = Geometry(n, tag, open);
        if (!path) {
            // A known shape without geometry, such as a rectangle of zero width, is dropped
            // silently; only unknown tags cause a warning.
            if (tag != "path" && tag != "rect" && tag != "circle" && tag != "ellipse" && tag != "polygon" &&
                tag != "polyline" && tag != "line") {
                _doc.warnings.push_back(fmt::format("<{}> is not supported; skipped", tag));
            }
            return;
        }
        if (!s.visible)
            return;
        TransformPath(*path, m);
        SvgDrawItem item;
        // Elements without an id are named by tag and a running number, such as "path 3"; all tags
        // share the one counter.
        item.name = id.empty() ? fmt::format("{} {}", tag, ++_unnamed) : std::string(id);
        item.polylines = FlattenPath(*path, _doc.tolerance);
        item.evenOdd = s.fillEvenOdd;
        item.lineArt = lineArt;
        item.clips = std::move(clips);
        if (!open)
            item.fill = ResolvePaint(s.fill, s, s.fillOpacity * opacity);
        if (s.strokeWidth > 0) {
            if (auto sc = ResolvePaint(s.stroke, s, s.strokeOpacity * opacity)) {
                // The stroke has a single width, so the matrix's mean scale is used even if the
                // axes are scaled unequally: a width of 2 at a mean scale of 3 becomes 6.
                item.stroke =
                    SvgStrokeSpec{*sc, s.strokeWidth * m.MeanScale(), s.miterLimit, s.lineJoin, s.lineCap};
            }
        }
        // Every item that reaches the list therefore has at least one paint.
        if (!item.fill && !item.stroke)
            return;
        _doc.items.push_back(std::move(item));
    }

    SvgDocument& _doc;
    std::string_view _source;
    // Owns the nodes that _ids refers to and the text behind the tag views, so it must live as
    // long as the walk.
    pugi::xml_document _xml;
    std::map<std::string, pugi::xml_node, std::less<>> _ids;
    SvgStyleSheet _sheet;
    std::set<std::string> _activeUses;
    int _unnamed = 0;
    // Never reset, so the limit covers the tree, all use expansions and all clips together.
    int _elements = 0;
};

}  // namespace

// Failure is reported through the error text. It may come with items read before the limit was
// hit, so check it before using them.
SvgDocument ReadSvgDocument(std::string_view text, std::string_view source, double toleranceFraction) {
    SvgDocument doc;
    DocumentReader reader(doc, source);
    reader.Read(text, toleranceFraction);
    return doc;
}

}  // namespace Engine::Vector
