#pragma once
// Picture loaders for the verbs: `.asset` files through the checked reader, SVG through the importer.

#include "tools/assets_pipeline/NumbersVerb.h"

namespace Vellumink::Assets {

bool LoadAssetFile(const std::filesystem::path& path, Engine::Vector::VectorPicture& picture,
                   std::string& error);
bool LoadSvgFile(const std::filesystem::path& path, Engine::Vector::VectorPicture& picture,
                 std::string& error);

}  // namespace Vellumink::Assets
