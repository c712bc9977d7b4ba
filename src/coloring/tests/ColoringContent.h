#pragma once
// Content for coloring tests and benchmarks: a shipped SVG picture (or a picture made in
// code) written as the content store's files, <folder>/<id>/<name>.asset and .txt, with
// numbers data placed by the number placement search.

#include <filesystem>
#include <string>

#include "engine/vector/VectorPicture.h"
#include "src/coloring/NumbersData.h"

namespace Vellumink::Coloring::Test {

// SVG user units per world unit: the coloring scene's sizes (tap tolerance 0.11, label
// thresholds 0.33 … 0.001) are made for pictures about ten world units across.
constexpr float SvgUnitsPerWorldUnit = 100;
void ScalePicture(Engine::Vector::VectorPicture& picture, float factor);

// Numbers data for a picture: a label per colourable layer, palette ids in order.
NumbersData PlaceNumbers(const Engine::Vector::VectorPicture& picture);
// Writes the picture and its numbers data under folder; false with a message on failure.
bool WriteContent(const std::filesystem::path& folder, int collectionId, const std::string& name,
                  const Engine::Vector::VectorPicture& picture, std::string* error = nullptr);
// Imports assets/pictures/<id>/<name>.svg of the source tree and writes its content.
bool WriteShippedPicture(const std::filesystem::path& folder, int collectionId, const std::string& name,
                         std::string* error = nullptr);

}  // namespace Vellumink::Coloring::Test
