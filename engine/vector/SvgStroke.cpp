/*
 * Covers the stroke of each polyline with convex polygons: a quad per segment, a wedge on the
 * outer side of each turn, and the caps of an open line. Dashing is a separate step that comes
 * first: DashPolylines cuts lines into open polylines, which can then be given to StrokePolylines.
 * One Stroker serves the whole call and sends its pieces through Emit, which settles their
 * winding, so the code building a shape may list its corners in either direction.
 */
#include "engine/vector/SvgStroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Vector {

namespace {

constexpr double Pi = std::numbers::pi;

DVec2 LeftNormal(DVec2 d) {
    return {-d.y, d.x};
}

double Cross(DVec2 a, DVec2 b) {
    return a.x * b.y - a.y * b.x;
}

class Stroker {
public:
    Stroker(const StrokeGeometry& s, double tolerance, std::vector<ConvexPiece>& out)
        : _s(s), _h(s.width * 0.5), _out(out) {
        // The angle step of round parts whose chords stay within the tolerance of the arc.
        double t = std::clamp(tolerance / std::max(_h, 1e-12), 1e-6, 1.0);
        // A chord spanning angle s strays _h * (1 - cos(s / 2)) from its arc; solving for s gives
        // this step. With width 10 and tolerance 0.1, t is 0.02 and the step about 0.4, so a half
        // circle takes 8 chords. The lower bound keeps a half circle to at most 64.
        _step = std::max(2 * std::acos(1 - t), Pi / 64);
    }

    void Stroke(const Polyline& line) {
        std::vector<DVec2> p;
        p.reserve(line.points.size() + 1);
        for (const auto& q : line.points) {
            // Near-equal neighbours are dropped because normalizing their difference would divide
            // by zero; the threshold grows with the coordinates.
            if (p.empty() || glm::length(q - p.back()) > 1e-12 * (1 + glm::length(q)))
                p.push_back(q);
        }
        bool closed = line.closed;
        if (closed && p.size() > 1 &&
            glm::length(p.back() - p.front()) <= 1e-12 * (1 + glm::length(p.front())))
            p.pop_back();
        if (p.size() == 1) {
            Dot(p[0]);
            return;
        }
        if (p.empty())
            return;
        std::size_t n = p.size();
        std::size_t segments = closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i)
            Segment(p[i], p[(i + 1) % n]);
        if (closed) {
            for (std::size_t i = 0; i < n; ++i)
                Join(p[(i + n - 1) % n], p[i], p[(i + 1) % n]);
        } else {
            for (std::size_t i = 1; i + 1 < n; ++i)
                Join(p[i - 1], p[i], p[i + 1]);
            Cap(p[0], glm::normalize(p[0] - p[1]));
            Cap(p[n - 1], glm::normalize(p[n - 1] - p[n - 2]));
        }
    }

private:
    void Emit(ConvexPiece piece) {
        // The shoelace sum is twice the signed area: negative means clockwise. Zero means a flat
        // piece, such as the bevel of a line that turns straight back.
        double area = 0;
        for (std::size_t i = 0; i < piece.size(); ++i)
            area += Cross(piece[i], piece[(i + 1) % piece.size()]);
        if (area == 0)
            return;
        if (area < 0)
            std::reverse(piece.begin(), piece.end());
        _out.push_back(std::move(piece));
    }

    void Segment(DVec2 a, DVec2 b) {
        DVec2 n = LeftNormal(glm::normalize(b - a)) * _h;
        Emit({a + n, b + n, b - n, a - n});
    }

    // The points of an arc around `c` from direction `from`, turning by `sweep` radians.
    void Arc(DVec2 c, DVec2 from, double sweep, ConvexPiece& piece) const {
        int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / _step)));
        double a0 = std::atan2(from.y, from.x);
        for (int i = 0; i <= steps; ++i) {
            double a = a0 + sweep * i / steps;
            piece.push_back(c + DVec2{std::cos(a), std::sin(a)} * _h);
        }
    }

    void Join(DVec2 prev, DVec2 p, DVec2 next) {
        DVec2 din = glm::normalize(p - prev), dout = glm::normalize(next - p);
        double cross = Cross(din, dout), dot = glm::dot(din, dout);
        // A line that doubles back also has a cross near zero; the sign of dot tells it apart, so
        // it still gets a join.
        if (std::abs(cross) < 1e-9 && dot > 0)
            return;                        // straight on: the segments meet edge to edge
        double side = cross > 0 ? -1 : 1;  // the outer side of the turn
        DVec2 nin = LeftNormal(din) * side, nout = LeftNormal(dout) * side;
        DVec2 a = p + nin * _h, b = p + nout * _h;
        switch (_s.join) {
            case SvgLineJoin::Round: {
                ConvexPiece piece{p};
                // The wedge turns the same way as the line, by at most Pi, so it stays convex. The
                // clamp guards acos against a dot rounded just past 1.
                Arc(p, nin, (cross > 0 ? 1 : -1) * std::acos(std::clamp(dot, -1.0, 1.0)), piece);
                Emit(std::move(piece));
                return;
            }
            case SvgLineJoin::Miter: {
                // 1 / cosHalf is the miter length over the stroke width. A right-angle turn has
                // dot 0 and ratio 1.41, within a limit of 4; a full reversal has cosHalf 0 and
                // falls through to the bevel.
                double cosHalf = std::sqrt(std::max(0.0, (1 + dot) * 0.5));
                if (cosHalf > 1e-12 && 1 / cosHalf <= _s.miterLimit) {
                    // nin + nout has length 2 * cosHalf and 1 + dot is 2 * cosHalf squared, so m
                    // lies _h / cosHalf from p, where the outer edges meet.
                    DVec2 m = p + (nin + nout) * (_h / (1 + dot));
                    Emit({p, a, m, b});
                    return;
                }
                break;
            }
            case SvgLineJoin::Bevel:
                break;
        }
        Emit({p, a, b});
    }

    // The cap at an end `p` of an open line; `out` points away from the line.
    void Cap(DVec2 p, DVec2 out) {
        DVec2 n = LeftNormal(out) * _h;
        switch (_s.cap) {
            case SvgLineCap::Butt:
                return;
            case SvgLineCap::Square:
                Emit({p + n, p + n + out * _h, p - n + out * _h, p - n});
                return;
            case SvgLineCap::Round: {
                ConvexPiece piece;
                // Starting to the right of `out` and turning by +Pi passes through `out` itself,
                // so the half disc bulges away from the line.
                Arc(p, -LeftNormal(out), Pi, piece);
                Emit(std::move(piece));
                return;
            }
        }
    }

    // A subpath of no length: round and square caps draw it as a dot.
    void Dot(DVec2 p) {
        if (_s.cap == SvgLineCap::Square) {
            Emit({p + DVec2{-_h, -_h}, p + DVec2{_h, -_h}, p + DVec2{_h, _h}, p + DVec2{-_h, _h}});
        } else if (_s.cap == SvgLineCap::Round) {
            ConvexPiece piece;
            // Stopping one step short of a full turn keeps the last point off the first; the
            // polygon's closing edge spans the gap.
            Arc(p, {1, 0}, 2 * Pi - _step, piece);
            Emit(std::move(piece));
        }
    }

    const StrokeGeometry& _s;
    double _h;
    double _step = Pi / 8;
    std::vector<ConvexPiece>& _out;
};

double Length(const Polyline& pl) {
    double l = 0;
    for (std::size_t i = 1; i < pl.points.size(); ++i)
        l += glm::length(pl.points[i] - pl.points[i - 1]);
    if (pl.closed && pl.points.size() > 1)
        l += glm::length(pl.points.front() - pl.points.back());
    return l;
}

}  // namespace

bool DashPolylines(const std::vector<Polyline>& lines, const std::vector<double>& dashesIn, double offset,
                   std::size_t maxPieces, std::vector<Polyline>& out) {
    out.clear();
    std::vector<double> dashes = dashesIn;
    // An odd list is doubled so that even indices are dashes and odd ones gaps: 5,3,2 becomes
    // 5,3,2,5,3,2.
    if (dashes.size() % 2 == 1)
        dashes.insert(dashes.end(), dashesIn.begin(), dashesIn.end());
    double total = 0;
    for (double d : dashes)
        total += d;
    double estimate = 0;
    for (const auto& pl : lines)
        estimate += 1 + Length(pl) / total * static_cast<double>(dashes.size() / 2);
    // Negated so that NaN is refused too: a pattern summing to zero makes the estimate infinite or
    // NaN and stops here, before the walk below, which needs a positive total.
    if (!(estimate <= static_cast<double>(maxPieces)))
        return false;
    for (const auto& pl : lines) {
        if (pl.points.empty())
            continue;
        std::vector<DVec2> pts = pl.points;
        if (pl.closed)
            pts.push_back(pl.points.front());
        // Where in the pattern the line starts.
        double phase = std::fmod(offset, total);
        // fmod keeps the sign of offset. With dashes 5,5 an offset of -3 becomes 7, so the line
        // starts 2 into the gap with 3 left.
        if (phase < 0)
            phase += total;
        std::size_t k = 0;
        while (phase >= dashes[k]) {
            phase -= dashes[k];
            k = (k + 1) % dashes.size();
        }
        double left = dashes[k] - phase;  // of the current dash or gap
        bool on = k % 2 == 0;
        Polyline current;
        if (on)
            current.points.push_back(pts[0]);
        for (std::size_t i = 1; i < pts.size(); ++i) {
            DVec2 a = pts[i - 1], b = pts[i];
            double len = glm::length(b - a), at = 0;
            // Cuts the segment at each pattern boundary inside it. A zero-length dash met here
            // holds q twice, which Stroke merges into one point and hands to Dot.
            while (len - at > left) {
                at += left;
                DVec2 q = a + (b - a) * (at / len);
                if (on) {
                    current.points.push_back(q);
                    out.push_back(std::move(current));
                    current = {};
                } else {
                    current.points = {q};
                }
                on = !on;
                k = (k + 1) % dashes.size();
                left = dashes[k];
                if (out.size() > maxPieces)
                    return false;
            }
            // The rest of the pattern entry carries over the corner: with dashes 5,5 a segment of
            // 12 is cut at 5 and 10, leaving 3 of the next dash for the following segment.
            left -= len - at;
            if (on)
                current.points.push_back(b);
        }
        if (on && !current.points.empty())
            out.push_back(std::move(current));
    }
    return true;
}

void StrokePolylines(const std::vector<Polyline>& lines, const StrokeGeometry& stroke, double tolerance,
                     std::vector<ConvexPiece>& out) {
    // Negated so that a NaN width is refused along with zero and negative ones.
    if (!(stroke.width > 0))
        return;
    Stroker s(stroke, tolerance, out);
    for (const auto& pl : lines)
        s.Stroke(pl);
}

}  // namespace Engine::Vector
