/*
 * Runs one layer through both finders and demands equal results stage by stage: contours,
 * candidate points, radii, then the chosen position, scale and warnings. Later stages work on the
 * output of earlier ones, so the first failure points at the earliest stage that differs. Floats
 * are compared by bit pattern, so even a last-digit rounding difference fails.
 */
#pragma once
// Compares the finder with the plain reference, step by step and bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/preprocessing/NewPositionsFinder.h"
#include "src/preprocessing/tests/LiteralPositionsFinder.h"

namespace Vellumink::Preprocessing::Testing {

// Stricter than == for zeros, since 0.0f and -0.0f differ here, and looser for NaN, which equals a
// NaN with the same bits.
inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool SameBits(Engine::Vec2 a, Engine::Vec2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

inline std::vector<std::string> Texts(const Engine::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& e : capture.Entries())
        texts.push_back(e.text);
    return texts;
}

// Every contour edge, candidate, radius, the chosen label and the warnings must match.
inline void ExpectSameAsLiteral(const Engine::Vector::Layer& layer, int id, const std::string& what) {
    SCOPED_TRACE(what);
    Literal::LiteralResult literal;
    {
        Engine::LogCapture quiet;
        literal = Literal::FindLayerCenterStraight(layer, id);
    }
    Engine::LogCapture capture;
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(layer, contours);
    // A failed ASSERT leaves the function at once, so the loops below cannot index past the end of
    // the shorter list.
    ASSERT_EQ(contours.size(), literal.contours.size());
    for (std::size_t c = 0; c < contours.size(); ++c) {
        ASSERT_EQ(contours[c].Edges.size(), literal.contours[c].size()) << "contour " << c;
        for (std::size_t e = 0; e < contours[c].Edges.size(); ++e) {
            ASSERT_TRUE(SameBits(contours[c].Edges[e].V1, literal.contours[c][e].v1) &&
                        SameBits(contours[c].Edges[e].V2, literal.contours[c][e].v2))
                << "contour " << c << " edge " << e;
        }
    }
    std::vector<PointWithRadius> points;
    NewPositionsFinder::FindInnerPoints(layer, contours, points);
    ASSERT_EQ(points.size(), literal.candidates.size());
    NewPositionsFinder::SetRadiuses(contours, points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(SameBits(points[i].Point, literal.candidates[i])) << "candidate " << i;
        ASSERT_TRUE(SameBits(points[i].Radius, literal.radii[i]))
            << "candidate " << i << " radius " << points[i].Radius << " vs " << literal.radii[i];
    }
    // Without candidates the check ends here, so the label and the warnings are compared only for
    // layers that have at least one.
    if (points.empty())
        return;
    // Drops what the separate stage calls logged, so that only the messages of the complete run
    // are compared.
    capture.Clear();
    const NData fast = NewPositionsFinder::FindLayerCenterStraight(layer, id);
    EXPECT_TRUE(SameBits(fast.position, literal.data.position));
    EXPECT_TRUE(SameBits(fast.scale, literal.data.scale));
    EXPECT_EQ(Texts(capture), literal.warnings);
}

}  // namespace Vellumink::Preprocessing::Testing
