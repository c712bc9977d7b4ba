#pragma once
// The importer's second stage: clipping, visibility cuts, strokes to outlines and tessellation.

#include <string>
#include <vector>

#include "engine/vector/SvgDocument.h"
#include "engine/vector/SvgImporter.h"

namespace Engine::Vector {

VectorPicture BuildPicture(const SvgDocument& doc, const SvgImportOptions& options,
                           std::vector<std::string>& warnings);

}  // namespace Engine::Vector
