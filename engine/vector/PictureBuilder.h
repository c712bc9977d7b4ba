#pragma once
// The importer's second stage: clipping, visibility cuts, strokes to outlines and tessellation.

#include <string>
#include <vector>

#include "engine/vector/SvgDocument.h"
#include "engine/vector/SvgImporter.h"

namespace Engine::Vector {

// Stops early, leaving `budget` exceeded, when a limit is passed.
VectorPicture BuildPicture(const SvgDocument& doc, const SvgImportOptions& options, ImportBudget& budget,
                           std::vector<std::string>& warnings);

}  // namespace Engine::Vector
