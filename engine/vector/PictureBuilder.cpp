/*
 * Turns the draw items of an SVG document into layers of coloured triangles. Build converts
 * outlines to Clipper's integers, clips them, cuts from every filled region what the regions above
 * it hide, makes translucent fills opaque, and tessellates the rest back in picture units. Line
 * art skips the cutting and is placed at depths above the regions; where a picture has only line
 * art, the areas it encloses become the regions, and where it has none, an outline is generated.
 * The steps share one ImportBudget, asked before the costly polygon operations; helpers return
 * empty or unchanged results once it is exceeded, so Build has to test it between stages.
 */
#include "engine/vector/PictureBuilder.h"

#include <fmt/format.h>
#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "engine/vector/SvgStroke.h"
#include "engine/vector/Tessellator.h"

namespace Engine::Vector {

namespace {

namespace CL = ClipperLib;

// Vertices closer than this (picture units) are merged before tessellation.
constexpr double MergeDistance = 2e-5;
// Faces of line-art-only pictures smaller than this share of the canvas (a square of a
// hundredth of its side) join a neighbour.
constexpr double SliverShare = 1e-4;
// Edges a sweep holds at a time, on average, past which a simple outline skips the union.
constexpr double LongSweep = 200;

// Triangle edges under a gradient are at most this share of the length over which its colour
// changes, so that per-vertex colours draw it smoothly; a shape stops refining at MaxGradientTriangles.
constexpr double GradientEdgeShare = 1.0 / 16;
constexpr std::size_t MaxGradientTriangles = 1 << 15;

// Longest-edge bisection until no edge is longer than `maxEdge`: every split edge is split in
// both of its triangles, so the mesh stays without T-junctions (no cracks between triangles).
void Refine(Shape& shape, double maxEdge, std::size_t maxTriangles) {
    using Edge = std::pair<std::uint32_t, std::uint32_t>;
    // The two triangles beside an edge name its ends in opposite order. Sorting them gives both
    // the same key, and so the same midpoint vertex.
    auto key = [](std::uint32_t a, std::uint32_t b) { return a < b ? Edge{a, b} : Edge{b, a}; };
    auto len2 = [&](std::uint32_t a, std::uint32_t b) {
        Vec2 d = shape.vertices[a] - shape.vertices[b];
        return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y;
    };
    const double limit = maxEdge * maxEdge;
    // The loop normally leaves through the return below, when no edge is too long or the next pass
    // would cost too many triangles. 32 passes are the upper bound.
    for (int pass = 0; pass < 32; ++pass) {
        std::size_t triangles = shape.indices.size() / 3;
        // Each triangle rotated so that its longest edge comes first.
        for (std::size_t t = 0; t < triangles; ++t) {
            std::uint32_t* v = &shape.indices[t * 3];
            double l0 = len2(v[0], v[1]), l1 = len2(v[1], v[2]), l2 = len2(v[2], v[0]);
            // Rotating keeps the winding. On a tie the earlier edge wins: squared lengths 4, 9, 9
            // rotate by one, so the second edge comes first.
            if (l1 > l0 && l1 >= l2)
                std::rotate(v, v + 1, v + 3);
            else if (l2 > l0 && l2 > l1)
                std::rotate(v, v + 2, v + 3);
        }
        std::map<Edge, std::uint32_t> split;
        for (std::size_t t = 0; t < triangles; ++t) {
            const std::uint32_t* v = &shape.indices[t * 3];
            if (len2(v[0], v[1]) > limit)
                split.emplace(key(v[0], v[1]), 0);
        }
        // A split edge adds one triangle on each side, hence the factor 2: 1000 triangles with 300
        // long edges count as 1600. A pass is made whole or not at all, so stopping here leaves a
        // coarser mesh but never a cracked one.
        if (split.empty() || triangles + split.size() * 2 > maxTriangles)
            return;
        // A triangle with any split edge splits its longest one too.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t t = 0; t < triangles; ++t) {
                const std::uint32_t* v = &shape.indices[t * 3];
                if (split.contains(key(v[0], v[1])))
                    continue;
                // Marking a longest edge can affect a neighbour already visited in this round, so
                // rounds repeat until nothing is added. Each round that continues adds at least
                // one edge of a finite mesh, so the loop ends.
                if (split.contains(key(v[1], v[2])) || split.contains(key(v[2], v[0]))) {
                    split.emplace(key(v[0], v[1]), 0);
                    grew = true;
                }
            }
        }
        // Midpoints are made only once the set is complete; until then the mapped value is a
        // placeholder 0. One vertex per edge serves both of its triangles.
        for (auto& [e, mid] : split) {
            mid = static_cast<std::uint32_t>(shape.vertices.size());
            shape.vertices.push_back((shape.vertices[e.first] + shape.vertices[e.second]) * 0.5f);
        }
        std::vector<std::uint32_t> out;
        out.reserve(shape.indices.size() * 2);
        auto emit = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            out.insert(out.end(), {a, b, c});
        };
        for (std::size_t t = 0; t < triangles; ++t) {
            std::uint32_t a = shape.indices[t * 3], b = shape.indices[t * 3 + 1],
                          c = shape.indices[t * 3 + 2];
            // After the loop above, an unsplit longest edge means the other two are unsplit as
            // well, so this one lookup decides whether the triangle stays whole. Otherwise it is
            // cut from the midpoint to c, and each half is cut again if its own outer edge is
            // split: two, three or four triangles, all with the original winding.
            auto m = split.find(key(a, b));
            if (m == split.end()) {
                emit(a, b, c);
                continue;
            }
            auto n = split.find(key(b, c)), k = split.find(key(c, a));
            if (n == split.end()) {
                emit(m->second, b, c);
            } else {
                emit(m->second, b, n->second);
                emit(m->second, n->second, c);
            }
            if (k == split.end()) {
                emit(a, m->second, c);
            } else {
                emit(a, m->second, k->second);
                emit(k->second, m->second, c);
            }
        }
        shape.indices = std::move(out);
    }
}

// Clipper works in integers: picture units times Scale.
class Builder {
public:
    Builder(const SvgDocument& doc, const SvgImportOptions& options, ImportBudget& budget,
            std::vector<std::string>& warnings)
        : _doc(doc), _options(options), _budget(budget), _warnings(warnings) {
        // The longer canvas side spans 2^24 integer units: a side of 1024 gives 16384 units per
        // picture unit. The floor of 1e-6 keeps the division defined for an empty canvas, and the
        // tolerance never drops below a millionth of the side.
        double side = std::max<double>({doc.canvas.width, doc.canvas.height, 1e-6});
        _scale = double(1 << 24) / side;
        _tolerance = std::max(doc.tolerance, side * 1e-6);
    }

    // Runs the stages in a fixed order, since each uses the results of the one before. When the
    // budget runs out it returns what is finished so far, which before the layer loops is just the
    // canvas; the caller has to look at the budget to tell a partial picture from a whole one.
    VectorPicture Build() {
        VectorPicture picture;
        picture.canvas = _doc.canvas;
        // A filled area that takes part in the visibility cut. Its index is its stacking order,
        // higher ones lying on top. The item pointer supplies name, fill and gradient and must
        // stay valid until the layers are built; the bounds are filled in later, once all regions
        // are known.
        struct Region {
            const SvgDrawItem* item;
            CL::Paths paths;
            CL::IntRect bounds;
        };
        std::vector<Region> regions;
        // Something drawn over the regions. It is neither cut by them nor made opaque, so its
        // colour keeps its alpha.
        struct Art {
            std::string name;
            // Tessellated one by one into one shape; overlaps between parts are fine for opaque art.
            std::vector<CL::Paths> parts;
            Color32 color;
            bool generated = false;
            // Convex pieces drawn as they are (opaque, unclipped strokes and generated outlines).
            std::vector<ConvexPiece> pieces;
        };
        std::vector<Art> art;
        for (const auto& item : _doc.items) {
            if (_budget.Exceeded())
                return picture;
            // Has to come before any conversion to integers, because ToInt does not check its
            // range.
            if (!InRange(item)) {
                _warnings.push_back(fmt::format("'{}' lies too far outside the canvas; skipped", item.name));
                continue;
            }
            if (item.fill) {
                CL::Paths area =
                    Clip(FillArea(item.polylines, item.evenOdd, item.name), item.clips, item.name);
                if (area.empty()) {
                    // Nothing to draw: an empty path, or clipped away.
                } else if (item.lineArt) {
                    art.push_back({item.name, {std::move(area)}, *item.fill, false, {}});
                } else {
                    regions.push_back({&item, std::move(area), {}});
                }
            }
            if (item.stroke) {
                // An item with both a fill region and a stroke ends up as two layers, so "leaf"
                // gives "leaf" and "leaf stroke".
                std::string name = item.fill && !item.lineArt ? item.name + " stroke" : item.name;
                if (item.stroke->color.a == 255 && item.clips.empty()) {
                    art.push_back({name, {}, item.stroke->color, false, item.stroke->pieces});
                } else {
                    // Translucent strokes must not darken where their pieces overlap.
                    CL::Paths outline = Clip(Union(item.stroke->pieces, name), item.clips, name);
                    if (!outline.empty())
                        art.push_back({name, {std::move(outline)}, item.stroke->color, false, {}});
                }
            }
        }
        if (_budget.Exceeded())
            return picture;
        // A deque, because the regions keep pointers to its elements: push_back leaves those in
        // place, where a vector could move them.
        std::deque<SvgDrawItem> faces;
        if (regions.empty() && !art.empty()) {
            // Line art only, as colouring pages are: the regions are the areas it encloses.
            std::vector<const CL::Paths*> parts;
            // Filled completely before pointers into it are taken below, as a growing vector would
            // move its elements and leave those pointers dangling.
            std::vector<CL::Paths> pieces;
            for (const auto& a : art) {
                for (const auto& p : a.parts)
                    parts.push_back(&p);
                if (!a.pieces.empty())
                    pieces.push_back(ToPaths(a.pieces));
            }
            for (const auto& p : pieces)
                parts.push_back(&p);
            for (auto& face : EnclosedFaces(parts)) {
                // Added before the name is made, so the numbering starts at 1. The opaque white
                // fill also means that faces pass the colour blending untouched.
                faces.push_back({});
                SvgDrawItem& item = faces.back();
                item.name = fmt::format("face {}", faces.size());
                item.fill = Color32{255, 255, 255, 255};
                regions.push_back({&item, std::move(face), {}});
            }
            if (_budget.Exceeded())
                return picture;
        }
        // Must precede the grid, which reads these bounds both for its extent and for placing the
        // regions.
        for (auto& r : regions)
            r.bounds = Bounds(r.paths);

        // Each region keeps only what the filled regions above it leave visible.
        std::vector<CL::Paths> visible(regions.size());
        Grid grid(regions.size(), Bounds(regions));
        for (std::size_t i = 0; i < regions.size(); ++i)
            grid.Insert(static_cast<int>(i), regions[i].bounds);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // Only regions with a higher index can hide this one, and only if their bounding boxes
            // overlap. The cut uses their full paths, not their visible parts, so the order in
            // which regions are handled does not affect the shapes.
            std::vector<int> above = grid.Query(regions[i].bounds, static_cast<int>(i));
            if (above.empty()) {
                visible[i] = regions[i].paths;
                continue;
            }
            {
                // The sweep runs over the subject and all cutters together, so the budget has to
                // see the edges of both.
                std::vector<SweepEdge> edges;
                AddEdges(regions[i].paths, edges);
                for (int j : above)
                    AddEdges(regions[j].paths, edges);
                if (!_budget.Operation(edges, regions[i].item->name))
                    return picture;
            }
            CL::Clipper c;
            c.AddPaths(regions[i].paths, CL::ptSubject, true);
            for (int j : above)
                c.AddPaths(regions[j].paths, CL::ptClip, true);
            CL::Paths rest;
            c.Execute(CL::ctDifference, rest, CL::pftNonZero, CL::pftNonZero);
            // Overlapping boxes do not mean overlapping shapes. If the area changed by no more
            // than a billionth, nothing was cut and the slower sliver removal, which can also
            // alter fine detail, is left out. A region covered entirely becomes empty here and is
            // reported further down.
            if (std::abs(Area(rest) - Area(regions[i].paths)) > 1e-9 * Area(regions[i].paths)) {
                rest = Open(rest, regions[i].item->name);
            }
            visible[i] = std::move(rest);
        }

        std::vector<Color32> colors;
        for (std::size_t i = 0; i < regions.size(); ++i)
            colors.push_back(*regions[i].item->fill);
        // Runs from the bottom up, so every colour below i is already opaque when OpaqueColor(i)
        // blends over it. In the reverse order stacked translucent fills would mix with unresolved
        // colours.
        for (std::size_t i = 0; i < regions.size() && !_budget.Exceeded(); ++i) {
            if (colors[i].a < 255)
                colors[i] = OpaqueColor(regions, colors, i);
        }

        // colorable counts the layers really added, kept those that still have a visible area. A
        // layer's number is therefore at most kept - 1, and the squeezed depth below stays under
        // LineArtDepth - 1, beneath all line art.
        int colorable = 0;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < regions.size(); ++i)
            kept += visible[i].empty() ? 0 : 1;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (_budget.Exceeded())
                return picture;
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
            // The flat fill set above stays in the shape beside the gradient.
            if (const auto& g = regions[i].item->gradient; g && Opaque(*g) && !shape.indices.empty()) {
                shape.gradient = g;
                // Tessellated has already charged the budget for these counts, so only what Refine
                // adds is charged afterwards.
                std::size_t triangles = shape.indices.size() / 3, vertices = shape.vertices.size();
                double side = std::max(_doc.canvas.width, _doc.canvas.height);
                // The floor of a thousandth of the canvas side keeps a tiny gradient from asking
                // for endless splitting. With a side of 1000, a Scale() of 160 allows edges of 10,
                // while one of 8 would ask for 0.5 and gets 1.
                Refine(shape, std::max<double>(g->Scale() * GradientEdgeShare, side / 1000),
                       MaxGradientTriangles);
                if (!_budget.AddTriangles(shape.indices.size() / 3 - triangles,
                                          shape.vertices.size() - vertices))
                    return picture;
            }
            if (shape.indices.empty()) {
                _warnings.push_back(
                    fmt::format("layer '{}' has no area left after tessellation; dropped", layer.name));
                continue;
            }
            layer.shapes.push_back(std::move(shape));
            picture.layers.push_back(std::move(layer));
            ++colorable;
        }

        // Needs the visible areas rather than the original paths, so that no outline is drawn for
        // edges hidden under other regions.
        if (art.empty() && colorable > 0) {
            art.push_back(
                {"outline (generated)", {}, _options.outlineColor, true, GeneratedOutline(visible)});
        }
        int lineArt = 0;
        for (auto& a : art) {
            if (_budget.Exceeded())
                return picture;
            Layer layer;
            layer.name = a.name;
            layer.generatedOutline = a.generated;
            Shape shape;
            for (const auto& part : a.parts)
                Append(shape, Tessellated(part, a.name));
            // Counted after the parts, which Tessellated charged itself; the difference below
            // covers just the pieces.
            std::size_t vertices = shape.vertices.size(), triangles = shape.indices.size() / 3;
            AppendPieces(shape, a.pieces);
            if (!_budget.AddTriangles(shape.indices.size() / 3 - triangles, shape.vertices.size() - vertices))
                return picture;
            // Each line art layer gets its own whole step of depth in document order. Those
            // without triangles are skipped before the counter moves, so they leave no gap.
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
    // Regions are painted opaque; a translucent gradient keeps the flat colour it shows.
    static bool Opaque(const Gradient& g) {
        // Also true for a gradient without stops.
        return std::all_of(g.stops.begin(), g.stops.end(),
                           [](const GradientStop& s) { return s.color.a == 255; });
    }

    // A region is painted in opaque colours, so a translucent one takes the colour it shows over
    // what lies beneath it: its blend over each region below, weighted by the area it covers.
    template <class R>
    Color32 OpaqueColor(const std::vector<R>& regions, const std::vector<Color32>& colors, std::size_t i) {
        const CL::Paths& area = regions[i].paths;
        double total = Area(area);
        // The shares below are divided by this area, so a region without any keeps its colour as
        // it is.
        if (total <= 0)
            return colors[i];
        Color32 top = colors[i];
        double a = top.a / 255.0;
        double sum[3] = {0, 0, 0};
        double covered = 0;
        CL::Paths above;  // what the regions between i and j already cover of i
        // Adds the ordinary alpha blend of top over under, scaled by its share of the area. Black
        // with alpha 128 over white gives 255 * (1 - 128/255) = 127 per channel.
        auto add = [&](Color32 under, double weight) {
            sum[0] += (top.r * a + under.r * (1 - a)) * weight;
            sum[1] += (top.g * a + under.g * (1 - a)) * weight;
            sum[2] += (top.b * a + under.b * (1 - a)) * weight;
            covered += weight;
        };
        // The decrement inside the condition makes j run from i - 1 down to 0, and not at all for
        // i = 0, without the unsigned index wrapping. Nearest regions come first because they hide
        // the ones further down.
        for (std::size_t j = i; j-- > 0;) {
            const auto& b = regions[j].bounds;
            const auto& r = regions[i].bounds;
            if (!(b.left < r.right && r.left < b.right && b.top < r.bottom && r.top < b.bottom))
                continue;
            // One charge stands for both cuts of this round. If it fails, the colour goes back
            // still translucent, and Build stops at its next budget test.
            if (!Charge({&area, &regions[j].paths, &above}, regions[i].item->name))
                return colors[i];
            CL::Clipper c;
            c.AddPaths(area, CL::ptSubject, true);
            c.AddPaths(regions[j].paths, CL::ptClip, true);
            CL::Paths part;
            c.Execute(CL::ctIntersection, part, CL::pftNonZero, CL::pftNonZero);
            if (part.empty())
                continue;
            // Takes away what nearer regions already cover, so no part of i is counted twice. The
            // paths in above may overlap one another; under the non-zero rule they act as their
            // union.
            CL::Clipper d;
            d.AddPaths(part, CL::ptSubject, true);
            d.AddPaths(above, CL::ptClip, true);
            CL::Paths shown;
            d.Execute(CL::ctDifference, shown, CL::pftNonZero, CL::pftNonZero);
            add(colors[j], Area(shown) / total);
            above.insert(above.end(), part.begin(), part.end());
            // Less than a thousandth of the area is left, too little to be worth more cuts.
            if (covered > 0.999)
                break;
        }
        // Whatever no region lies beneath is taken to show a white ground. Black at alpha 128 with
        // half its area over black and half over nothing thus gets 0.5 * 0 + 0.5 * 127 = 63.5,
        // rounded to 64.
        add(Color32{255, 255, 255, 255}, std::max(0.0, 1.0 - covered));
        auto q = [&](double v) {
            // Dividing by covered evens out shares that add up to slightly more than 1 through
            // rounding.
            return static_cast<std::uint8_t>(std::lround(std::clamp(v / covered, 0.0, 255.0)));
        };
        return Color32{q(sum[0]), q(sum[1]), q(sum[2]), 255};
    }

    // Buckets of region bounds, so a region meets only the regions near it.
    class Grid {
    public:
        Grid(std::size_t count, CL::IntRect all) : _all(all) {
            // About one cell per region: 400 regions give 20 by 20. The clamp keeps at least one
            // cell when there are no regions and at most 128 * 128.
            _n = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(count))), 1, 128);
            _cells.resize(static_cast<std::size_t>(_n * _n));
            // -1 is no region's id, so nothing counts as seen before the first query.
            _stamp.assign(count, -1);
        }
        // The id goes into every cell its rectangle touches, so a query over several cells can
        // meet it more than once.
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
                    // The stamp holds the last self that looked at this id, which drops repeats
                    // from other cells without clearing anything between queries. It also means
                    // that each self can be queried only once: a second call would find all its
                    // candidates stamped.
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
            // Maps a coordinate to a cell and clamps it, since the far edge would land one past
            // the end: with 4 cells over 0 to 100, 50 gives 2 and 100 gives 4, cut to 3. Insert
            // and Query share this mapping, which never decreases, so overlapping rectangles
            // always share a cell. An axis without extent uses cell 0.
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
                // Written as a negated "less than" so that NaN, which fails every comparison, is
                // rejected too.
                if (!(std::abs(p.x * _scale) < Limit && std::abs(p.y * _scale) < Limit))
                    return false;
            }
        }
        return true;
    }
    // Looks at everything that is later converted for this item: fill, stroke pieces and clips.
    // One bad point in a clip rejects the item as a whole.
    bool InRange(const SvgDrawItem& item) const {
        if (!InRange(item.polylines))
            return false;
        if (item.stroke) {
            constexpr double Limit = 1e15;
            for (const auto& piece : item.stroke->pieces) {
                for (const auto& p : piece) {
                    if (!(std::abs(p.x * _scale) < Limit && std::abs(p.y * _scale) < Limit))
                        return false;
                }
            }
        }
        for (const auto& clip : item.clips) {
            for (const auto& part : *clip) {
                if (!InRange(part.polylines))
                    return false;
            }
        }
        return true;
    }

    // Rounds to the nearest unit, so equal points in different shapes stay equal. At 16384 units
    // per picture unit, 0.0001 becomes 1.6384 and then 2.
    CL::IntPoint ToInt(DVec2 p) const {
        return {static_cast<CL::cInt>(std::llround(p.x * _scale)),
                static_cast<CL::cInt>(std::llround(p.y * _scale))};
    }

    CL::Path ToPath(const Polyline& pl) const {
        CL::Path path;
        path.reserve(pl.points.size());
        for (const auto& p : pl.points) {
            CL::IntPoint q = ToInt(p);
            // Points that round to the same unit as their predecessor are dropped. The last point
            // may still equal the first.
            if (path.empty() || !(path.back() == q))
                path.push_back(q);
        }
        return path;
    }

    // Gives the area enclosed by the polylines, with open ones closed implicitly. An empty result
    // means either that nothing has three distinct points in a row or that the budget refused the
    // operation, so callers have to ask the budget which it was.
    CL::Paths FillArea(const std::vector<Polyline>& polylines, bool evenOdd, const std::string& name) {
        CL::Paths paths;
        for (const auto& pl : polylines) {
            CL::Path p = ToPath(pl);
            if (p.size() >= 3)
                paths.push_back(std::move(p));
        }
        if (paths.empty())
            return {};
        std::vector<SweepEdge> edges;
        AddEdges(paths, edges);
        // Operation fills this in while checking the budget, and the shortcut below relies on its
        // crossing count.
        SweepEstimate est;
        if (!_budget.Operation(edges, name, false, &est))
            return {};
        // One outline that never crosses itself is its own area. Taken as it is only when the
        // union's sweep would be long, so ordinary pictures keep the clipper's form.
        if (paths.size() == 1 && est.crossings == 0 &&
            est.work > LongSweep * static_cast<double>(edges.size())) {
            // Later steps add up signed areas, so the outline must run in the positive direction,
            // as the outer contours of a union do. The fill rule does not matter here: even-odd
            // and non-zero agree on a single outline without crossings. With 1000 edges the
            // shortcut needs an estimated work above 200000.
            if (CL::Area(paths[0]) < 0)
                std::reverse(paths[0].begin(), paths[0].end());
            return paths;
        }
        // The union resolves the item's own fill rule. Its result has outer contours and holes in
        // opposite directions, which is why every later operation can use the non-zero rule,
        // whatever the item asked for.
        CL::Clipper c;
        c.AddPaths(paths, CL::ptSubject, true);
        CL::Paths out;
        c.Execute(CL::ctUnion, out, evenOdd ? CL::pftEvenOdd : CL::pftNonZero,
                  evenOdd ? CL::pftEvenOdd : CL::pftNonZero);
        return out;
    }

    // Pieces are converted one to one, overlaps included, so the result has to be filled with the
    // non-zero rule; even-odd would punch holes where two pieces overlap.
    CL::Paths ToPaths(const std::vector<ConvexPiece>& pieces) const {
        CL::Paths paths;
        paths.reserve(pieces.size());
        for (const auto& piece : pieces) {
            CL::Path p;
            p.reserve(piece.size());
            for (const auto& q : piece)
                p.push_back(ToInt(q));
            paths.push_back(std::move(p));
        }
        return paths;
    }

    // The canvas less the union of the line art, one entry per face (an outline and its holes),
    // top to bottom, left to right. Faces too small to colour join the nearest larger one.
    std::vector<CL::Paths> EnclosedFaces(const std::vector<const CL::Paths*>& art) {
        const Rect& cv = _doc.canvas;
        CL::Path canvas{ToInt({cv.x, cv.y}), ToInt({cv.x + cv.width, cv.y}),
                        ToInt({cv.x + cv.width, cv.y + cv.height}), ToInt({cv.x, cv.y + cv.height})};
        CL::Paths subject{canvas};
        std::vector<SweepEdge> edges;
        AddEdges(subject, edges);
        for (const auto* a : art)
            AddEdges(*a, edges);
        if (!_budget.Operation(edges, "the line art"))
            return {};
        CL::Clipper c;
        c.AddPaths(subject, CL::ptSubject, true);
        for (const auto* a : art)
            c.AddPaths(*a, CL::ptClip, true);
        // A tree, not a flat list, because each face has to know which holes are its own.
        CL::PolyTree tree;
        c.Execute(CL::ctDifference, tree, CL::pftNonZero, CL::pftNonZero);
        std::vector<CL::Paths> faces;
        // Every node on the stack is an outer contour, its children are holes, and the children of
        // those are islands that become faces themselves. A ring drawn on the canvas gives two
        // faces: the outside with one hole, and the disc within that hole. The explicit stack also
        // keeps deep nesting off the call stack.
        std::vector<const CL::PolyNode*> stack;
        for (const CL::PolyNode* n : tree.Childs)
            stack.push_back(n);
        while (!stack.empty()) {
            const CL::PolyNode* n = stack.back();
            stack.pop_back();
            CL::Paths face{n->Contour};
            for (const CL::PolyNode* hole : n->Childs) {
                face.push_back(hole->Contour);
                for (const CL::PolyNode* inner : hole->Childs)
                    stack.push_back(inner);
            }
            faces.push_back(std::move(face));
        }
        // Slivers between strokes and specks inside them are not regions a finger can colour.
        double side = std::max(cv.width, cv.height) * _scale;
        // In square integer units. For a canvas side of 1000 picture units it equals an area of
        // 100, a square of 10 by 10.
        double minArea = side * side * SliverShare;
        std::vector<CL::Paths> big, small;
        for (auto& f : faces)
            (Area(f) >= minArea ? big : small).push_back(std::move(f));
        auto centre = [](const CL::IntRect& r) {
            return DVec2{(static_cast<double>(r.left) + static_cast<double>(r.right)) * 0.5,
                         (static_cast<double>(r.top) + static_cast<double>(r.bottom)) * 0.5};
        };
        // The larger y comes first because it is the upper one here. This order decides the face
        // numbers and depths. The y values are compared exactly, as a tolerance would break the
        // strict ordering std::sort needs.
        std::sort(big.begin(), big.end(), [&](const CL::Paths& a, const CL::Paths& b) {
            DVec2 ca = centre(Bounds(a)), cb = centre(Bounds(b));
            return ca.y != cb.y ? ca.y > cb.y : ca.x < cb.x;
        });
        // With no face large enough there is nothing for the small ones to join, and the picture
        // is left with its line art alone.
        if (big.empty())
            return {};
        std::vector<CL::IntRect> bounds;
        for (const auto& f : big)
            bounds.push_back(Bounds(f));
        for (auto& f : small) {
            DVec2 p = centre(Bounds(f));
            std::size_t best = 0;
            double bestGap = std::numeric_limits<double>::max();
            for (std::size_t k = 0; k < big.size(); ++k) {
                const auto& r = bounds[k];
                // The distance from the small face's centre to the other's bounding box along one
                // axis, 0 when inside its range: for a box from 0 to 100, a centre at 130 gives
                // max(-130, 0, 30) = 30. On equal gaps the first face in sorted order wins.
                double dx =
                    std::max({static_cast<double>(r.left) - p.x, 0.0, p.x - static_cast<double>(r.right)});
                double dy =
                    std::max({static_cast<double>(r.top) - p.y, 0.0, p.y - static_cast<double>(r.bottom)});
                if (dx * dx + dy * dy < bestGap) {
                    bestGap = dx * dx + dy * dy;
                    best = k;
                }
            }
            // The contours are just added, so a face may consist of separate parts. The stored
            // bounds stay those of the original face, so a face does not attract more specks by
            // having taken some in.
            big[best].insert(big[best].end(), f.begin(), f.end());
        }
        return big;
    }

    // The union of convex pieces (a stroke's area).
    CL::Paths Union(const std::vector<ConvexPiece>& pieces, const std::string& name) {
        CL::Paths paths = ToPaths(pieces);
        if (paths.empty() || !Charge({&paths}, name))
            return {};
        CL::Clipper c;
        c.AddPaths(paths, CL::ptSubject, true);
        CL::Paths out;
        c.Execute(CL::ctUnion, out, CL::pftNonZero, CL::pftNonZero);
        return out;
    }

    // Applies the clips one after another, leaving only what lies inside all of them. A clip that
    // encloses nothing removes the area completely. As in FillArea, an empty result can also come
    // from the budget.
    CL::Paths Clip(CL::Paths area, const std::vector<std::shared_ptr<const SvgClip>>& clips,
                   const std::string& name) {
        for (const auto& clip : clips) {
            if (area.empty())
                break;
            // The parts of one clip add to each other: each is resolved with its own fill rule,
            // then they are collected and filled as non-zero, which unites them.
            CL::Paths clipArea;
            for (const auto& part : *clip) {
                CL::Paths p = FillArea(part.polylines, part.evenOdd, name);
                clipArea.insert(clipArea.end(), p.begin(), p.end());
            }
            if (!Charge({&area, &clipArea}, name))
                return {};
            CL::Clipper c;
            c.AddPaths(area, CL::ptSubject, true);
            c.AddPaths(clipArea, CL::ptClip, true);
            CL::Paths out;
            c.Execute(CL::ctIntersection, out, CL::pftNonZero, CL::pftNonZero);
            area = std::move(out);
        }
        return area;
    }

    // Removes the slivers a cut leaves along shared, separately flattened edges.
    CL::Paths Open(const CL::Paths& paths, const std::string& name) {
        // Two offsets and a cut, each about as costly as a sweep over the outline.
        for (int k = 0; k < 3; ++k) {
            if (!Charge({&paths}, name, true))
                return {};
        }
        // Shrinking by d and growing back removes whatever is narrower than about 2d. A tolerance
        // of 0.01 at 16384 units per picture unit makes d about 164, so strips under roughly 328
        // units vanish.
        double d = _tolerance * _scale;
        // Miter joins let the later growth restore ordinary corners to their place; round ones
        // would wear them down. Corners too sharp for the limit of 3 are cut off, in both offsets
        // alike.
        CL::ClipperOffset shrink(3.0, d * 0.25);
        shrink.AddPaths(paths, CL::jtMiter, CL::etClosedPolygon);
        CL::Paths thin;
        shrink.Execute(thin, -d);
        // The whole remainder was slivers. Build then treats the region as hidden.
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

    // A band along each region's boundary, stroked piece by piece: no union, so its cost
    // follows the number of points whatever the regions' shapes, and the bands are opaque.
    std::vector<ConvexPiece> GeneratedOutline(const std::vector<CL::Paths>& visible) {
        // The band's width is a share of the longer canvas side, so it looks equally heavy at any
        // picture size.
        double side = std::max(_doc.canvas.width, _doc.canvas.height);
        StrokeGeometry g{
            side * _options.outlineWidthFraction, SvgLineJoin::Round, SvgLineCap::Butt, 4, {}, 0};
        std::vector<ConvexPiece> pieces;
        std::vector<Polyline> lines;
        for (const auto& v : visible) {
            lines.clear();
            for (const auto& path : v) {
                Polyline pl;
                // Clipper paths do not repeat their first point, so without this flag the band
                // would have a gap at the last edge.
                pl.closed = true;
                pl.points.reserve(path.size());
                for (const auto& q : path)
                    pl.points.push_back({q.X / _scale, q.Y / _scale});
                lines.push_back(std::move(pl));
            }
            // StrokePolylines appends to the pieces of earlier regions, so only those from here on
            // are charged to the budget.
            std::size_t before = pieces.size();
            StrokePolylines(lines, g, _tolerance, pieces);
            std::size_t points = 0;
            for (std::size_t k = before; k < pieces.size(); ++k)
                points += pieces[k].size();
            if (!_budget.AddPoints(points))
                return {};
        }
        return pieces;
    }

    // Convex pieces as fans of clockwise triangles.
    static void AppendPieces(Shape& to, const std::vector<ConvexPiece>& pieces) {
        Vec2 mn{std::numeric_limits<float>::max()}, mx{std::numeric_limits<float>::lowest()};
        // A shape that already holds tessellated parts starts from their bounds. For an empty one
        // the reversed extremes stay, so that the first point sets both corners.
        if (!to.vertices.empty()) {
            mn = to.bounds.Min();
            mx = to.bounds.Max();
        }
        for (const auto& piece : pieces) {
            if (piece.size() < 3)
                continue;
            // A fan from the first point covers a piece exactly because it is convex. A piece of
            // four points gives the triangles 0, 2, 1 and 0, 3, 2, counted from base.
            auto base = static_cast<std::uint32_t>(to.vertices.size());
            for (const auto& p : piece) {
                Vec2 v{static_cast<float>(p.x), static_cast<float>(p.y)};
                to.vertices.push_back(v);
                mn = glm::min(mn, v);
                mx = glm::max(mx, v);
            }
            // The pieces are counter-clockwise: reversed fans are clockwise.
            for (std::uint32_t k = 1; k + 1 < piece.size(); ++k)
                to.indices.insert(to.indices.end(), {base, base + k + 1, base + k});
        }
        if (!to.vertices.empty())
            to.bounds = Rect::MinMax(mn, mx);
    }

    static void Append(Shape& to, const Shape& from) {
        if (from.indices.empty())
            return;
        auto base = static_cast<std::uint32_t>(to.vertices.size());
        // Has to run before the vertices are inserted, since it tells by their absence that the
        // target has no bounds yet. Merging with unset bounds could stretch the result.
        to.bounds = to.vertices.empty() ? from.bounds
                                        : Rect::MinMax(glm::min(to.bounds.Min(), from.bounds.Min()),
                                                       glm::max(to.bounds.Max(), from.bounds.Max()));
        // The copied indices count from the start of their own shape, so base shifts them behind
        // the vertices already present.
        to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
        for (auto i : from.indices)
            to.indices.push_back(base + i);
    }

    // Converts paths to a triangle mesh in picture units and charges the budget for it. The shape
    // comes back without triangles if cleaning leaves nothing or the budget refuses, so callers
    // test the indices.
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
        // Built from the cleaned contours, not from the paths passed in, so the estimate matches
        // what is tessellated. The modulo adds the closing edge.
        std::vector<SweepEdge> edges;
        for (const auto& c : contours) {
            for (std::size_t k = 0; k < c.size(); ++k) {
                const DVec2 &a = c[k], &b = c[(k + 1) % c.size()];
                edges.push_back({a.x, a.y, b.x, b.y});
            }
        }
        if (!_budget.Operation(edges, name, true))
            return shape;
        // An error is only reported: the triangles that were produced are still charged and
        // returned.
        if (!Tessellate(contours, shape))
            _warnings.push_back(fmt::format("layer '{}': the tessellator reported an error", name));
        // The result is not looked at here; Build asks Exceeded() before it starts the next layer.
        _budget.AddTriangles(shape.indices.size() / 3, shape.vertices.size());
        return shape;
    }

    // Appends, so that the edges of several inputs can be gathered for one estimate. The modulo
    // joins the last point to the first.
    static void AddEdges(const CL::Paths& paths, std::vector<SweepEdge>& edges) {
        for (const auto& p : paths) {
            for (std::size_t k = 0; k < p.size(); ++k) {
                const auto &a = p[k], &b = p[(k + 1) % p.size()];
                edges.push_back({static_cast<double>(a.X), static_cast<double>(a.Y), static_cast<double>(b.X),
                                 static_cast<double>(b.Y)});
            }
        }
    }

    // Checks a polygon operation over these inputs against the budget before it runs.
    bool Charge(std::initializer_list<const CL::Paths*> inputs, const std::string& name,
                bool simple = false) {
        std::vector<SweepEdge> edges;
        for (const auto* in : inputs)
            AddEdges(*in, edges);
        return _budget.Operation(edges, name, simple);
    }

    // Signed sum in square integer units: holes run the other way and count as negative, so an
    // outline of 100 with a hole of 30 gives 70. This holds only while contours keep the
    // directions Clipper gives them.
    static double Area(const CL::Paths& paths) {
        double a = 0;
        for (const auto& p : paths)
            a += CL::Area(p);
        return a;
    }

    // The top is the smallest y and the bottom the largest, as the overlap tests expect. Paths
    // without points give a rectangle of zeros.
    static CL::IntRect Bounds(const CL::Paths& paths) {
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

    template <class R>
    static CL::IntRect Bounds(const std::vector<R>& regions) {
        // Reads the stored bounds without computing them, so they must have been set beforehand.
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

    // The four references belong to the caller and have to outlive the builder; budget and
    // warnings are changed through them.
    const SvgDocument& _doc;
    const SvgImportOptions& _options;
    ImportBudget& _budget;
    std::vector<std::string>& _warnings;
    // Integer units per picture unit; results are divided by it on the way back.
    double _scale = 1;
    // In picture units, so it has to be multiplied by _scale before use on Clipper paths.
    double _tolerance = 0.01;
};

}  // namespace

// Uses a fresh Builder for each call, so nothing carries over between pictures except what the
// caller keeps in the budget and warnings. New warnings are added after those already in the list.
VectorPicture BuildPicture(const SvgDocument& doc, const SvgImportOptions& options, ImportBudget& budget,
                           std::vector<std::string>& warnings) {
    return Builder(doc, options, budget, warnings).Build();
}

}  // namespace Engine::Vector
