/*
 * Turns the document's drawable items into the layers of a picture, working in Clipper's integer
 * coordinates. Each item is clipped first; an ordinary fill then becomes a region, while strokes
 * and line art go to a separate list placed above all regions. Regions are cut by the regions over
 * them, translucent ones get the opaque colour they would show, and what remains is tessellated in
 * document order. Every fill passes through a Clipper union early on, which is why the later steps
 * can all read it with the non-zero rule. If no stroke or line art turns up, an outline is
 * generated from the visible regions.
 */
#include "engine/vector/PictureBuilder.h"

#include <fmt/format.h>
#include <clipper.hpp>

#include <algorithm>
#include <cmath>

#include "engine/vector/Tessellator.h"

namespace Engine::Vector {

namespace {

namespace CL = ClipperLib;

// Vertices closer than this (picture units) are merged before tessellation.
constexpr double MergeDistance = 2e-5;

// Clipper works in integers: picture units times Scale.
class Builder {
public:
    Builder(const SvgDocument& doc, const SvgImportOptions& options, std::vector<std::string>& warnings)
        : _doc(doc), _options(options), _warnings(warnings) {
        // The 1e-6 floor keeps the division below finite when the canvas has no size.
        double side = std::max<double>({doc.canvas.width, doc.canvas.height, 1e-6});
        // The larger canvas side always spans 2^24 integer units: a side of 1024 gives a scale of
        // 16384, so one integer step is 1/16384 of a picture unit.
        _scale = double(1 << 24) / side;
        // A millionth of the side is about 16.8 integer units, so offsets and arc tolerances built
        // from this value stay above the rounding step even if the document asks for something
        // finer.
        _tolerance = std::max(doc.tolerance, side * 1e-6);
    }

    // Order matters: all regions and their bounds must exist before the cuts, the cuts before the
    // depths, and the art list must be complete before deciding whether an outline has to be
    // generated.
    VectorPicture Build() {
        VectorPicture picture;
        picture.canvas = _doc.canvas;
        struct Region {
            // Points into _doc.items, which does not change while the picture is built.
            const SvgDrawItem* item;
            CL::Paths paths;
            CL::IntRect bounds;
        };
        std::vector<Region> regions;
        struct Art {
            std::string name;
            // Tessellated one by one into one shape; overlaps between parts are fine for opaque art.
            std::vector<CL::Paths> parts;
            Color32 color;
            bool generated = false;
        };
        std::vector<Art> art;
        for (const auto& item : _doc.items) {
            // Checked before anything is rounded to integers, since larger coordinates could
            // overflow in the conversion or in Clipper's products.
            if (!InRange(item)) {
                _warnings.push_back(fmt::format("'{}' lies too far outside the canvas; skipped", item.name));
                continue;
            }
            if (item.fill) {
                CL::Paths area = Clip(FillArea(item.polylines, item.evenOdd), item.clips);
                if (area.empty()) {
                    // Nothing to draw: an empty path, or clipped away.
                } else if (item.lineArt) {
                    // A line-art fill neither cuts the regions below it nor is cut by others; the
                    // colour regions simply continue underneath.
                    art.push_back({item.name, {std::move(area)}, *item.fill, false});
                } else {
                    regions.push_back({&item, std::move(area), {}});
                }
            }
            if (item.stroke) {
                CL::Paths outline = Clip(StrokeArea(item.polylines, *item.stroke), item.clips);
                if (!outline.empty()) {
                    // The suffix tells the stroke from the region made of the same item: the
                    // stroke of "leaf" becomes "leaf stroke".
                    art.push_back({item.fill && !item.lineArt ? item.name + " stroke" : item.name,
                                   {std::move(outline)},
                                   item.stroke->color,
                                   false});
                }
            }
        }
        for (auto& r : regions)
            r.bounds = Bounds(r.paths);

        // Each region keeps only what the filled regions above it leave visible.
        std::vector<CL::Paths> visible(regions.size());
        Grid grid(regions.size(), Bounds(regions));
        for (std::size_t i = 0; i < regions.size(); ++i)
            grid.Insert(static_cast<int>(i), regions[i].bounds);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // Translucent regions cut as well, because they too end up painted opaque. The cut
            // uses the full paths of the regions above, not their visible remainder, so the result
            // does not depend on the order of this loop.
            std::vector<int> above = grid.Query(regions[i].bounds, static_cast<int>(i));
            if (above.empty()) {
                visible[i] = regions[i].paths;
                continue;
            }
            CL::Clipper c;
            c.AddPaths(regions[i].paths, CL::ptSubject, true);
            for (int j : above)
                c.AddPaths(regions[j].paths, CL::ptClip, true);
            CL::Paths rest;
            c.Execute(CL::ctDifference, rest, CL::pftNonZero, CL::pftNonZero);
            // Only a region that really lost area is opened. One that merely had neighbours within
            // its bounds keeps its thin details; the relative margin of 1e-9 absorbs rounding in
            // the difference.
            if (std::abs(Area(rest) - Area(regions[i].paths)) > 1e-9 * Area(regions[i].paths)) {
                rest = Open(rest);
            }
            visible[i] = std::move(rest);
        }

        std::vector<Color32> colors;
        for (std::size_t i = 0; i < regions.size(); ++i)
            colors.push_back(*regions[i].item->fill);
        // Runs from the bottom up, because OpaqueColor blends with the colours of lower regions,
        // which must be opaque by then. Fully hidden regions are resolved too, as a translucent
        // region above may still show their colour.
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (colors[i].a < 255)
                colors[i] = OpaqueColor(regions, colors, i);
        }

        int colorable = 0;
        // Needed before any depth is given out. The last region has colorable at most kept - 1, so
        // with or without squeezing its depth stays below LineArtDepth.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < regions.size(); ++i)
            kept += visible[i].empty() ? 0 : 1;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (visible[i].empty()) {
                _warnings.push_back(fmt::format("layer '{}' is hidden by the shapes above it; dropped",
                                                regions[i].item->name));
                continue;
            }
            Layer layer;
            layer.name = regions[i].item->name;
            Shape shape = Tessellated(visible[i], layer.name);
            // Depth is the document order; squeezed below LineArtDepth for very large pictures.
            shape.depth = kept <= LineArtDepth ? static_cast<float>(colorable)
                                               : static_cast<float>(colorable) * (LineArtDepth - 1.0f) / kept;
            shape.fill = colors[i];
            if (shape.indices.empty()) {
                _warnings.push_back(
                    fmt::format("layer '{}' has no area left after tessellation; dropped", layer.name));
                continue;
            }
            layer.shapes.push_back(std::move(shape));
            picture.layers.push_back(std::move(layer));
            // Counts only layers really added, so one dropped by tessellation leaves no gap in the
            // depths.
            ++colorable;
        }

        // A single stroke or line-art fill is enough to suppress the generated outline. Working
        // from the visible areas gives hidden shapes no band.
        if (art.empty() && colorable > 0) {
            art.push_back({"outline (generated)", GeneratedOutline(visible), _options.outlineColor, true});
        }
        int lineArt = 0;
        for (auto& a : art) {
            Layer layer;
            layer.name = a.name;
            layer.generatedOutline = a.generated;
            Shape shape;
            for (const auto& part : a.parts)
                Append(shape, Tessellated(part, a.name));
            // Each art layer lies one step above the one before: the third gets LineArtDepth + 2.
            shape.depth = static_cast<float>(LineArtDepth + lineArt);
            shape.fill = a.color;
            if (shape.indices.empty())
                continue;
            layer.shapes.push_back(std::move(shape));
            picture.layers.push_back(std::move(layer));
            ++lineArt;
        }
        return picture;
    }

private:
    // A region is painted in opaque colours, so a translucent one takes the colour it shows over
    // what lies beneath it: its blend over each region below, weighted by the area it covers.
    template <class R>
    Color32 OpaqueColor(const std::vector<R>& regions, const std::vector<Color32>& colors,
                        std::size_t i) const {
        const CL::Paths& area = regions[i].paths;
        double total = Area(area);
        // Without net area there is nothing to weigh by, and the weights below divide by total.
        if (total <= 0)
            return colors[i];
        Color32 top = colors[i];
        double a = top.a / 255.0;
        double sum[3] = {0, 0, 0};
        double covered = 0;
        CL::Paths above;  // what the regions between i and j already cover of i
        // Red with alpha 128 over white keeps 255 in red and gets 255 * (1 - 128/255) = 127 in
        // green and blue. The weight is the share of the region's area lying over that background.
        auto add = [&](Color32 under, double weight) {
            sum[0] += (top.r * a + under.r * (1 - a)) * weight;
            sum[1] += (top.g * a + under.g * (1 - a)) * weight;
            sum[2] += (top.b * a + under.b * (1 - a)) * weight;
            covered += weight;
        };
        // Goes down from the region directly below, so each spot counts only for the topmost
        // region under it. If the first covers 60% of region i and the next covers all of it,
        // their weights are 0.6 and 0.4 and the loop stops.
        for (std::size_t j = i; j-- > 0;) {
            const auto& b = regions[j].bounds;
            const auto& r = regions[i].bounds;
            if (!(b.left < r.right && r.left < b.right && b.top < r.bottom && r.top < b.bottom))
                continue;
            CL::Clipper c;
            c.AddPaths(area, CL::ptSubject, true);
            c.AddPaths(regions[j].paths, CL::ptClip, true);
            CL::Paths part;
            c.Execute(CL::ctIntersection, part, CL::pftNonZero, CL::pftNonZero);
            if (part.empty())
                continue;
            CL::Clipper d;
            d.AddPaths(part, CL::ptSubject, true);
            d.AddPaths(above, CL::ptClip, true);
            CL::Paths shown;
            d.Execute(CL::ctDifference, shown, CL::pftNonZero, CL::pftNonZero);
            add(colors[j], Area(shown) / total);
            above.insert(above.end(), part.begin(), part.end());
            if (covered > 0.999)
                break;
        }
        // Whatever no region covers is taken to lie on white. The max guards against shares that
        // add up to slightly more than 1 through rounding; afterwards covered is about 1, so q
        // never divides by zero.
        add(Color32{255, 255, 255, 255}, std::max(0.0, 1.0 - covered));
        auto q = [&](double v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v / covered, 0.0, 255.0)));
        };
        return Color32{q(sum[0]), q(sum[1]), q(sum[2]), 255};
    }

    // Buckets of region bounds, so a region meets only the regions near it.
    class Grid {
    public:
        Grid(std::size_t count, CL::IntRect all) : _all(all) {
            // Roughly one cell per region: 400 regions give 20 by 20 cells. The clamp leaves one
            // cell when there are no regions.
            _n = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(count))), 1, 128);
            _cells.resize(static_cast<std::size_t>(_n * _n));
            _stamp.assign(count, -1);
        }
        void Insert(int id, const CL::IntRect& r) {
            ForCells(r, [&](std::vector<int>& cell) { cell.push_back(id); });
            _rects.resize(std::max<std::size_t>(_rects.size(), static_cast<std::size_t>(id) + 1));
            _rects[static_cast<std::size_t>(id)] = r;
        }
        // Ids above `self` whose bounds overlap `r`, in increasing order.
        std::vector<int> Query(const CL::IntRect& r, int self) {
            std::vector<int> out;
            ForCells(r, [&](std::vector<int>& cell) {
                for (int id : cell) {
                    // A region spanning several cells turns up in each of them; the stamp names
                    // the last query that saw it, so it is tested once. This relies on a single
                    // query per `self`, and on -1 never being one.
                    if (id <= self || _stamp[static_cast<std::size_t>(id)] == self)
                        continue;
                    _stamp[static_cast<std::size_t>(id)] = self;
                    const auto& o = _rects[static_cast<std::size_t>(id)];
                    if (o.left < r.right && r.left < o.right && o.top < r.bottom && r.top < o.bottom)
                        out.push_back(id);
                }
            });
            std::sort(out.begin(), out.end());
            return out;
        }

    private:
        template <class F>
        void ForCells(const CL::IntRect& r, F f) {
            // With _n = 4 over 0 to 100, the coordinate 50 falls in cell 2, while 100 would give 4
            // and is clamped to 3. Insert and Query share this mapping, so overlapping rectangles
            // always meet in at least one cell.
            auto cell = [&](CL::cInt v, CL::cInt lo, CL::cInt hi) {
                if (hi <= lo)
                    return 0;
                double t = static_cast<double>(v - lo) / static_cast<double>(hi - lo);
                return std::clamp(static_cast<int>(t * _n), 0, _n - 1);
            };
            int x0 = cell(r.left, _all.left, _all.right), x1 = cell(r.right, _all.left, _all.right);
            int y0 = cell(r.top, _all.top, _all.bottom), y1 = cell(r.bottom, _all.top, _all.bottom);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    f(_cells[static_cast<std::size_t>(y * _n + x)]);
        }
        CL::IntRect _all;
        int _n = 1;
        std::vector<std::vector<int>> _cells;
        std::vector<CL::IntRect> _rects;
        std::vector<int> _stamp;
    };

    // Clipper's integer range, with room for its own arithmetic.
    bool InRange(const std::vector<Polyline>& polylines) const {
        constexpr double Limit = 1e15;
        for (const auto& pl : polylines) {
            for (const auto& p : pl.points) {
                // Written as a negated less-than so that NaN, which fails the comparison, is
                // refused too. The limit lies about 60 million canvas sides from the origin.
                if (!(std::abs(p.x * _scale) < Limit && std::abs(p.y * _scale) < Limit))
                    return false;
            }
        }
        return true;
    }
    bool InRange(const SvgDrawItem& item) const {
        if (!InRange(item.polylines))
            return false;
        if (item.stroke && !(std::abs(item.stroke->width * _scale) < 1e15))
            return false;
        for (const auto& clip : item.clips) {
            for (const auto& part : clip) {
                if (!InRange(part.polylines))
                    return false;
            }
        }
        return true;
    }

    CL::IntPoint ToInt(DVec2 p) const {
        return {static_cast<CL::cInt>(std::llround(p.x * _scale)),
                static_cast<CL::cInt>(std::llround(p.y * _scale))};
    }

    CL::Path ToPath(const Polyline& pl) const {
        CL::Path path;
        path.reserve(pl.points.size());
        for (const auto& p : pl.points) {
            CL::IntPoint q = ToInt(p);
            // Points that round onto their predecessor are dropped, so a tiny path can fall below
            // the point counts that FillArea and StrokeArea require.
            if (path.empty() || !(path.back() == q))
                path.push_back(q);
        }
        return path;
    }

    CL::Paths FillArea(const std::vector<Polyline>& polylines, bool evenOdd) const {
        CL::Paths paths;
        for (const auto& pl : polylines) {
            CL::Path p = ToPath(pl);
            if (p.size() >= 3)
                paths.push_back(std::move(p));
        }
        if (paths.empty())
            return {};
        CL::Clipper c;
        c.AddPaths(paths, CL::ptSubject, true);
        CL::Paths out;
        // The union settles overlaps and self-crossings under the item's own rule and returns
        // outer contours and holes with opposite orientation. The non-zero rule then yields the
        // same area, so evenOdd need not be carried further.
        c.Execute(CL::ctUnion, out, evenOdd ? CL::pftEvenOdd : CL::pftNonZero,
                  evenOdd ? CL::pftEvenOdd : CL::pftNonZero);
        return out;
    }

    CL::Paths StrokeArea(const std::vector<Polyline>& polylines, const SvgStrokeSpec& stroke) const {
        // ClipperLib has no bevel join; jtSquare, which also cuts the corner flat, takes its
        // place.
        CL::JoinType join = stroke.join == SvgLineJoin::Round   ? CL::jtRound
                            : stroke.join == SvgLineJoin::Bevel ? CL::jtSquare
                                                                : CL::jtMiter;
        CL::EndType cap = stroke.cap == SvgLineCap::Round    ? CL::etOpenRound
                          : stroke.cap == SvgLineCap::Square ? CL::etOpenSquare
                                                             : CL::etOpenButt;
        CL::ClipperOffset off(stroke.miterLimit, _tolerance * _scale);
        bool any = false;
        for (const auto& pl : polylines) {
            CL::Path p = ToPath(pl);
            if (p.size() < 2)
                continue;
            // A closed outline becomes a ring and has no ends, so the cap matters only for open
            // ones.
            off.AddPath(p, join, pl.closed ? CL::etClosedLine : cap);
            any = true;
        }
        if (!any)
            return {};
        CL::Paths out;
        // The offset applies to both sides of the line, hence half the width: a stroke of 3 moves
        // each edge by 1.5 picture units.
        off.Execute(out, stroke.width * 0.5 * _scale);
        return out;
    }

    CL::Paths Clip(CL::Paths area, const std::vector<SvgClip>& clips) const {
        for (const auto& clip : clips) {
            if (area.empty())
                break;
            CL::Paths clipArea;
            for (const auto& part : clip) {
                CL::Paths p = FillArea(part.polylines, part.evenOdd);
                // Parts may overlap. Under the non-zero rule a spot inside at least one of them
                // counts as inside, which makes this their union.
                clipArea.insert(clipArea.end(), p.begin(), p.end());
            }
            CL::Clipper c;
            c.AddPaths(area, CL::ptSubject, true);
            c.AddPaths(clipArea, CL::ptClip, true);
            CL::Paths out;
            // A clip without any area leaves an empty intersection, so the item disappears instead
            // of being drawn unclipped.
            c.Execute(CL::ctIntersection, out, CL::pftNonZero, CL::pftNonZero);
            area = std::move(out);
        }
        return area;
    }

    // Removes the slivers a cut leaves along shared, separately flattened edges.
    CL::Paths Open(const CL::Paths& paths) const {
        // Shrinking and then growing by d removes what is narrower than 2d: at a tolerance of
        // 0.01, a strip less than 0.02 picture units wide vanishes.
        double d = _tolerance * _scale;
        // Mitred joins bring ordinary corners back sharp after growing; round joins would blunt
        // them.
        CL::ClipperOffset shrink(3.0, d * 0.25);
        shrink.AddPaths(paths, CL::jtMiter, CL::etClosedPolygon);
        CL::Paths thin;
        shrink.Execute(thin, -d);
        if (thin.empty())
            return {};
        CL::ClipperOffset grow(3.0, d * 0.25);
        grow.AddPaths(thin, CL::jtMiter, CL::etClosedPolygon);
        CL::Paths out;
        grow.Execute(out, d);
        // The opening must not reach past the cut.
        CL::Clipper c;
        c.AddPaths(out, CL::ptSubject, true);
        c.AddPaths(paths, CL::ptClip, true);
        CL::Paths inside;
        c.Execute(CL::ctIntersection, inside, CL::pftNonZero, CL::pftNonZero);
        return inside;
    }

    // A band along each region's boundary, region by region: one union of every band would cost
    // far more on pictures of thousands of regions, and the bands are opaque.
    std::vector<CL::Paths> GeneratedOutline(const std::vector<CL::Paths>& visible) const {
        double side = std::max(_doc.canvas.width, _doc.canvas.height);
        std::vector<CL::Paths> parts;
        for (const auto& v : visible) {
            if (v.empty())
                continue;
            CL::ClipperOffset off(2.0, _tolerance * _scale);
            off.AddPaths(v, CL::jtRound, CL::etClosedLine);
            CL::Paths out;
            // Half the width on each side: with a side of 1000 and a fraction of 0.004 the edge
            // moves by 2 units, giving a band 4 units wide.
            off.Execute(out, side * _options.outlineWidthFraction * 0.5 * _scale);
            parts.push_back(std::move(out));
        }
        return parts;
    }

    static void Append(Shape& to, const Shape& from) {
        if (from.indices.empty())
            return;
        // Must be taken before the vertices are added: with 10 already present, index 3 of the new
        // part becomes 13.
        auto base = static_cast<std::uint32_t>(to.vertices.size());
        to.bounds = to.vertices.empty() ? from.bounds
                                        : Rect::MinMax(glm::min(to.bounds.Min(), from.bounds.Min()),
                                                       glm::max(to.bounds.Max(), from.bounds.Max()));
        to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
        for (auto i : from.indices)
            to.indices.push_back(base + i);
    }

    Shape Tessellated(const CL::Paths& paths, const std::string& name) {
        // Clipper can leave vertices one or two units apart; their triangles are slivers whose
        // boundary edge is shorter than the number placement's same-point distance (1e-5 picture
        // units), so its contour walk cannot chain it. Merging them changes no visible pixel.
        CL::Paths cleaned;
        CL::CleanPolygons(paths, cleaned, MergeDistance * _scale);
        std::vector<std::vector<DVec2>> contours;
        contours.reserve(cleaned.size());
        for (const auto& p : cleaned) {
            std::vector<DVec2> c;
            c.reserve(p.size());
            for (const auto& q : p)
                c.push_back({q.X / _scale, q.Y / _scale});
            contours.push_back(std::move(c));
        }
        Shape shape;
        // An error only adds a warning; the shape is returned as it is, and Build decides by its
        // indices whether to keep the layer.
        if (!Tessellate(contours, shape))
            _warnings.push_back(fmt::format("layer '{}': the tessellator reported an error", name));
        return shape;
    }

    // Clipper's areas are signed, so holes subtract: an outer contour of 100 with a hole of 20
    // gives 80. The unit is squared integer steps, which cancels out because callers only compare
    // or divide areas.
    static double Area(const CL::Paths& paths) {
        double a = 0;
        for (const auto& p : paths)
            a += CL::Area(p);
        return a;
    }

    static CL::IntRect Bounds(const CL::Paths& paths) {
        // Without `first`, this zero rectangle would pull the origin into every box. Empty input
        // does return it.
        CL::IntRect r{0, 0, 0, 0};
        bool first = true;
        for (const auto& p : paths) {
            for (const auto& q : p) {
                if (first) {
                    r = {q.X, q.Y, q.X, q.Y};
                    first = false;
                }
                r.left = std::min(r.left, q.X);
                r.right = std::max(r.right, q.X);
                r.top = std::min(r.top, q.Y);
                r.bottom = std::max(r.bottom, q.Y);
            }
        }
        return r;
    }

    // A template because Region is local to Build and cannot be named here.
    template <class R>
    static CL::IntRect Bounds(const std::vector<R>& regions) {
        CL::IntRect all{0, 0, 0, 0};
        bool first = true;
        for (const auto& r : regions) {
            if (first) {
                all = r.bounds;
                first = false;
            }
            all.left = std::min(all.left, r.bounds.left);
            all.right = std::max(all.right, r.bounds.right);
            all.top = std::min(all.top, r.bounds.top);
            all.bottom = std::max(all.bottom, r.bounds.bottom);
        }
        return all;
    }

    const SvgDocument& _doc;
    const SvgImportOptions& _options;
    std::vector<std::string>& _warnings;
    double _scale = 1;
    double _tolerance = 0.01;
};

}  // namespace

// Warnings are added to the caller's list. Builder keeps references to all three arguments, which
// works because it lives only for this one call.
VectorPicture BuildPicture(const SvgDocument& doc, const SvgImportOptions& options,
                           std::vector<std::string>& warnings) {
    return Builder(doc, options, warnings).Build();
}

}  // namespace Engine::Vector
