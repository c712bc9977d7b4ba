/*
 * Reduces path text, rectangles and ellipses to one form, subpaths of lines and cubic curves, then
 * moves them by a transform and flattens them to polylines. Since arcs and quadratic curves become
 * cubics as they are parsed, the later steps handle just two kinds of segment. Each segment stores
 * no start of its own: it begins where the one before it ended, or at the subpath's start, so
 * segment order matters. Flattening belongs after the transform if the tolerance is meant in final
 * coordinates.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/vector/SvgGeometry.h"
#include "engine/vector/SvgNumbers.h"

namespace Engine::Vector {

using Detail::NumberScanner;

namespace {

constexpr double Kappa = 0.5522847498307936;  // cubic control distance for a quarter circle

// The control points sit at one and two thirds of the way, which makes the segment valid as a
// cubic too. The false flag lets FlattenPath emit just the end point.
PathSegment Line(DVec2 from, DVec2 to) {
    return {false, from + (to - from) / 3.0, from + (to - from) * (2.0 / 3.0), to};
}
PathSegment Cubic(DVec2 c1, DVec2 c2, DVec2 to) {
    return {true, c1, c2, to};
}

// Endpoint arc to cubic curves (the SVG implementation notes' conversion), at most 90° each.
void AppendArc(Subpath& sub, DVec2 p0, double rx, double ry, double angleDeg, bool large, bool sweep,
               DVec2 p1) {
    // Equal ends draw nothing, and a radius near zero gives a straight line, which also keeps the
    // divisions by rx and ry below from blowing up.
    if (p0 == p1)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx < 1e-12 || ry < 1e-12) {
        sub.segments.push_back(Line(p0, p1));
        return;
    }
    double phi = angleDeg * std::numbers::pi / 180.0;
    double cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes. In that frame, centred on the chord's
    // midpoint, the two ends are q and −q.
    DVec2 h = (p0 - p1) * 0.5;
    DVec2 q{cs * h.x + sn * h.y, -sn * h.x + cs * h.y};
    // Above 1, the radii are too small to span the ends, so both grow by the same factor until
    // they just do. From (0,0) to (4,0) with radii 1, q is (−2,0), lambda is 4 and both radii
    // become 2.
    double lambda = (q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * q.y * q.y - ry * ry * q.x * q.x;
    double den = rx * rx * q.y * q.y + ry * ry * q.x * q.x;
    // Rounding can leave num slightly below zero after the radii were enlarged, hence the clamp
    // before the root.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
    // Two ellipses of this size pass through both ends, with centres on opposite sides of the
    // chord; the sign picks the one that fits the two flags.
    if (large == sweep)
        coef = -coef;
    DVec2 cq{coef * rx * q.y / ry, -coef * ry * q.x / rx};
    DVec2 center{cs * cq.x - sn * cq.y + (p0.x + p1.x) * 0.5, sn * cq.x + cs * cq.y + (p0.y + p1.y) * 0.5};
    auto angle = [](DVec2 u, DVec2 v) {
        double a = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
        return a;
    };
    DVec2 u{(q.x - cq.x) / rx, (q.y - cq.y) / ry};
    DVec2 v{(-q.x - cq.x) / rx, (-q.y - cq.y) / ry};
    double theta = angle({1, 0}, u);
    double delta = angle(u, v);
    // atan2 gives a turn between −180° and 180°, so a turn against the sweep flag is replaced by
    // the other way round: +90° without sweep becomes −270°.
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    // The small subtraction stops rounding from adding a piece when the turn is a whole number of
    // quarters: a half turn gives 2 pieces, not 3.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    double step = delta / pieces;
    // Control distance as a multiple of the derivative. For a 90° step it is 4/3 · tan(22.5°) ≈
    // 0.5523, the same as Kappa. A negative step makes k negative, which points the controls along
    // the reversed direction.
    double k = 4.0 / 3.0 * std::tan(step / 4);
    auto point = [&](double t) {
        DVec2 e{rx * std::cos(t), ry * std::sin(t)};
        return DVec2{cs * e.x - sn * e.y + center.x, sn * e.x + cs * e.y + center.y};
    };
    auto deriv = [&](double t) {
        DVec2 e{-rx * std::sin(t), ry * std::cos(t)};
        return DVec2{cs * e.x - sn * e.y, sn * e.x + cs * e.y};
    };
    double t = theta;
    DVec2 from = p0;
    for (int i = 0; i < pieces; ++i) {
        double t2 = t + step;
        // The last piece ends on p1 itself rather than a computed point, so rounding leaves no gap
        // before the next segment.
        DVec2 to = i == pieces - 1 ? p1 : point(t2);
        sub.segments.push_back(Cubic(from + deriv(t) * k, to - deriv(t2) * k, to));
        from = to;
        t = t2;
    }
}

// Numbers taken by one run of the command. ParsePathData deals with Z before asking, so 0 there
// means an unknown letter.
int ArgCount(char cmd) {
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
        case 'M':
        case 'L':
        case 'T':
            return 2;
        case 'H':
        case 'V':
            return 1;
        case 'C':
            return 6;
        case 'S':
        case 'Q':
            return 4;
        case 'A':
            return 7;
        default:
            return 0;
    }
}

}  // namespace

// Each pass of the loop runs one command with one set of arguments. A segment is appended only
// after its whole set has been read, so an error midway through a set adds no partial segment.
PathData ParsePathData(std::string_view d, std::string& error) {
    PathData path;
    NumberScanner s(d);
    DVec2 current{0, 0}, subStart{0, 0};
    DVec2 lastCubicCtrl{0, 0}, lastQuadCtrl{0, 0};
    char prev = 0;
    // Stays set between passes, so a set of numbers without a letter repeats the last command: "L
    // 1 1 2 2" draws two lines.
    char cmd = 0;
    auto sub = [&]() -> Subpath& {
        if (path.empty() || path.back().closed) {
            // Drawing after Z starts a new subpath at the closing point.
            path.push_back({current, {}, false});
        }
        return path.back();
    };
    while (!s.AtEnd()) {
        char c = s.Peek();
        if (std::isalpha(static_cast<unsigned char>(c))) {
            cmd = c;
            s.Advance();
            if (!path.empty() && (cmd != 'M' && cmd != 'm') && path.back().closed && cmd != 'Z' &&
                cmd != 'z') {
                path.push_back({current, {}, false});
            }
        } else if (cmd == 0) {
            error = fmt::format("path data must start with a command (character {})", s.Position());
            return path;
        } else if (cmd == 'Z' || cmd == 'z') {
            error = fmt::format("numbers after Z at character {}", s.Position());
            return path;
        }
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // A lower-case letter makes the coordinates relative to the current point.
        bool rel = cmd != upper;
        if (prev == 0 && upper != 'M') {
            error = fmt::format("path data must start with M (character {})", s.Position());
            return path;
        }
        if (upper == 'Z') {
            // Closing moves the current point back to the subpath's start, so in "M 1 1 L 5 1 Z L
            // 5 5" the second line begins at (1,1). A repeated Z changes nothing.
            if (!path.empty() && !path.back().closed) {
                path.back().closed = true;
                current = subStart;
            }
            prev = 'Z';
            continue;
        }
        double a[7];
        int n = ArgCount(cmd);
        if (n == 0) {
            error = fmt::format("unknown path command '{}' at character {}", cmd, s.Position() - 1);
            return path;
        }
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                s.SkipSeparators();
            // Arc flags need their own reader because SVG lets them run into what follows: in "a1
            // 1 0 0110 10" the flags are 0 and 1 and the end point is 10 10.
            if (upper == 'A' && (i == 3 || i == 4)) {
                auto f = s.Flag();
                if (!f) {
                    error = fmt::format("bad arc flag at character {}", s.Position());
                    return path;
                }
                a[i] = *f ? 1 : 0;
                continue;
            }
            auto v = s.Number();
            if (!v) {
                error = fmt::format("expected a number for '{}' at character {}", cmd, s.Position());
                return path;
            }
            a[i] = *v;
        }
        s.SkipSeparators();
        // Every point of a relative curve is measured from where the command began, not from the
        // control point before it.
        DVec2 base = rel ? current : DVec2{0, 0};
        char prevUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
        switch (upper) {
            case 'M':
                current = base + DVec2{a[0], a[1]};
                subStart = current;
                path.push_back({current, {}, false});
                // Further pairs after a moveto are implicit linetos.
                cmd = rel ? 'l' : 'L';
                break;
            case 'L': {
                DVec2 to = base + DVec2{a[0], a[1]};
                sub().segments.push_back(Line(current, to));
                current = to;
                break;
            }
            case 'H': {
                DVec2 to{rel ? current.x + a[0] : a[0], current.y};
                sub().segments.push_back(Line(current, to));
                current = to;
                break;
            }
            case 'V': {
                DVec2 to{current.x, rel ? current.y + a[0] : a[0]};
                sub().segments.push_back(Line(current, to));
                current = to;
                break;
            }
            case 'C': {
                DVec2 c1 = base + DVec2{a[0], a[1]}, c2 = base + DVec2{a[2], a[3]},
                      to = base + DVec2{a[4], a[5]};
                sub().segments.push_back(Cubic(c1, c2, to));
                lastCubicCtrl = c2;
                current = to;
                break;
            }
            case 'S': {
                // Mirrors the previous cubic's second control point through the current point to
                // keep the join smooth: at (10,0) after a control point at (8,3), c1 is (12,−3).
                // After any other command there is nothing to mirror, so c1 is the current point.
                DVec2 c1 = (prevUpper == 'C' || prevUpper == 'S') ? current * 2.0 - lastCubicCtrl : current;
                DVec2 c2 = base + DVec2{a[0], a[1]}, to = base + DVec2{a[2], a[3]};
                sub().segments.push_back(Cubic(c1, c2, to));
                lastCubicCtrl = c2;
                current = to;
                break;
            }
            case 'Q':
            case 'T': {
                DVec2 q = upper == 'Q'                             ? base + DVec2{a[0], a[1]}
                          : (prevUpper == 'Q' || prevUpper == 'T') ? current * 2.0 - lastQuadCtrl
                                                                   : current;
                DVec2 to = upper == 'Q' ? base + DVec2{a[2], a[3]} : base + DVec2{a[0], a[1]};
                // Raises the quadratic to an exact cubic by putting each control point two thirds
                // of the way from an end to q. From (0,0) through q (3,3) to (6,0), they are (2,2)
                // and (4,2).
                sub().segments.push_back(
                    Cubic(current + (q - current) * (2.0 / 3.0), to + (q - to) * (2.0 / 3.0), to));
                // Kept for T as well, so a chain of T commands mirrors each implied control point
                // in turn.
                lastQuadCtrl = q;
                current = to;
                break;
            }
            case 'A': {
                DVec2 to = base + DVec2{a[5], a[6]};
                AppendArc(sub(), current, a[0], a[1], a[2], a[3] != 0, a[4] != 0, to);
                current = to;
                break;
            }
        }
        // S and T look at this to decide whether to mirror. After a moveto, cmd already holds the
        // lineto for further pairs, so M is stored explicitly.
        prev = upper == 'M' ? 'M' : cmd;
    }
    return path;
}

// An unpaired last coordinate is dropped and reported: "1 2 3" gives the single point (1,2). The
// odd-count message never replaces an error that is already set, and error is not cleared on
// entry.
std::vector<DVec2> ParsePoints(std::string_view text, std::string& error) {
    std::vector<double> v;
    if (!ParseNumberList(text, v))
        error = "malformed points list";
    if (v.size() % 2 != 0) {
        if (error.empty())
            error = "odd number of coordinates in points";
        v.pop_back();
    }
    std::vector<DVec2> pts;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        pts.push_back({v[i], v[i + 1]});
    return pts;
}

PathData RectPath(double x, double y, double w, double h, double rx, double ry) {
    Subpath s;
    s.closed = true;
    // Radii stop at half a side so that opposite corners cannot overlap: a width of 10 with rx 8
    // uses 5. If either radius is then zero or less, the corners are square.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0) {
        s.start = {x, y};
        // The last edge returns to the start explicitly although the subpath is closed;
        // FlattenPath removes the repeated point. The rounded outline below ends on its start in
        // the same way.
        DVec2 p[] = {{x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
        DVec2 from = s.start;
        for (DVec2 to : p) {
            s.segments.push_back(Line(from, to));
            from = to;
        }
        return {s};
    }
    double kx = rx * Kappa, ky = ry * Kappa;
    s.start = {x + rx, y};
    auto line = [&](DVec2 to) {
        DVec2 from = s.segments.empty() ? s.start : s.segments.back().to;
        s.segments.push_back(Line(from, to));
    };
    line({x + w - rx, y});
    s.segments.push_back(Cubic({x + w - rx + kx, y}, {x + w, y + ry - ky}, {x + w, y + ry}));
    line({x + w, y + h - ry});
    s.segments.push_back(Cubic({x + w, y + h - ry + ky}, {x + w - rx + kx, y + h}, {x + w - rx, y + h}));
    line({x + rx, y + h});
    s.segments.push_back(Cubic({x + rx - kx, y + h}, {x, y + h - ry + ky}, {x, y + h - ry}));
    line({x, y + ry});
    s.segments.push_back(Cubic({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y}));
    return {s};
}

// Four quarter curves, starting at the right-hand end and going towards larger y first. The radii
// are used as given, so any check on them is up to the caller.
PathData EllipsePath(double cx, double cy, double rx, double ry) {
    Subpath s;
    s.closed = true;
    double kx = rx * Kappa, ky = ry * Kappa;
    s.start = {cx + rx, cy};
    s.segments.push_back(Cubic({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}));
    s.segments.push_back(Cubic({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}));
    s.segments.push_back(Cubic({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}));
    s.segments.push_back(Cubic({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}));
    return {s};
}

// Works in place. Moving the control points moves the curve exactly, because an affine map of a
// Bézier curve is the Bézier curve of the mapped points.
void TransformPath(PathData& path, const Affine& m) {
    for (auto& sub : path) {
        sub.start = m.Apply(sub.start);
        for (auto& seg : sub.segments) {
            seg.c1 = m.Apply(seg.c1);
            seg.c2 = m.Apply(seg.c2);
            seg.to = m.Apply(seg.to);
        }
    }
}

std::vector<Polyline> FlattenPath(const PathData& path, double tolerance) {
    std::vector<Polyline> out;
    FlattenPath(path, tolerance, std::numeric_limits<std::size_t>::max(), out);
    return out;
}

bool FlattenPath(const PathData& path, double tolerance, std::size_t maxPoints, std::vector<Polyline>& out) {
    out.clear();
    // Keeps the division below defined for a zero or negative tolerance.
    tolerance = std::max(tolerance, 1e-9);
    std::size_t points = 0;
    for (const auto& sub : path) {
        Polyline pl;
        pl.closed = sub.closed;
        pl.points.push_back(sub.start);
        DVec2 from = sub.start;
        for (const auto& seg : sub.segments) {
            int n = 1;
            if (seg.cubic) {
                // Wang's formula: segments needed for the flattening error to stay under the tolerance.
                DVec2 d1 = from - seg.c1 * 2.0 + seg.c2, d2 = seg.c1 - seg.c2 * 2.0 + seg.to;
                double m = std::max(glm::length(d1), glm::length(d2));
                // With m = 1 and a tolerance of 0.01, the root of 75 is about 8.7, so 9 pieces.
                // The count is held to 1 to 512, and a non-finite need takes 512 because it could
                // not be converted to an int.
                double need = std::ceil(std::sqrt(0.75 * m / tolerance));
                n = std::isfinite(need) ? static_cast<int>(std::clamp(need, 1.0, 512.0)) : 512;
            }
            // Counted before the points are made, so a curve that would pass the limit costs no
            // memory. Failure empties out, leaving no partial result to use by mistake.
            points += static_cast<std::size_t>(n);
            if (points > maxPoints) {
                out.clear();
                return false;
            }
            for (int i = 1; i < n; ++i) {
                double t = static_cast<double>(i) / n, u = 1 - t;
                pl.points.push_back(from * (u * u * u) + seg.c1 * (3 * u * u * t) + seg.c2 * (3 * u * t * t) +
                                    seg.to * (t * t * t));
            }
            pl.points.push_back(seg.to);
            from = seg.to;
        }
        // A closed polyline must not repeat its first point, but shapes such as RectPath's end
        // exactly there. The size check keeps a subpath without segments at its single point.
        if (pl.closed && pl.points.size() > 1 && glm::length(pl.points.back() - pl.points.front()) < 1e-12) {
            pl.points.pop_back();
        }
        ++points;
        out.push_back(std::move(pl));
    }
    return true;
}

}  // namespace Engine::Vector
