#pragma once
// Number placement written step by step from the plain rules, quadratic as they are: the oracle
// that the fast NewPositionsFinder must match bit for bit.

#include <string>
#include <vector>

#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing::Literal {

struct LiteralEdge {
    Engine::Vec2 v1, v2;
};

struct LiteralResult {
    NData data;
    std::vector<std::vector<LiteralEdge>> contours;
    std::vector<Engine::Vec2> candidates;
    std::vector<float> radii;
    std::size_t best = 0;
    std::vector<std::string> warnings;  // in the order they were logged
};

// Same warnings as the finder, logged and also returned.
LiteralResult FindLayerCenterStraight(const Engine::Vector::Layer& layer, int id);

}  // namespace Vellumink::Preprocessing::Literal
