/*
 * Fits the asset reader and the SVG importer to the one signature that PictureLoader expects. On
 * failure only the error is set and the caller's picture stays as it was.
 */
#include "tools/assets_pipeline/AssetLoader.h"

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"

namespace Vellumink::Assets {

bool LoadAssetFile(const std::filesystem::path& path, Engine::Vector::VectorPicture& picture,
                   std::string& error) {
    auto result = Engine::Vector::LoadPictureAsset(path);
    if (!result.Ok()) {
        error = result.error;
        return false;
    }
    picture = std::move(*result.picture);
    return true;
}

// The importer's warnings are dropped here; the import verb calls ImportSvgFile itself to print
// them.
bool LoadSvgFile(const std::filesystem::path& path, Engine::Vector::VectorPicture& picture,
                 std::string& error) {
    auto result = Engine::Vector::ImportSvgFile(path);
    if (!result.Ok()) {
        error = result.error;
        return false;
    }
    picture = std::move(*result.picture);
    return true;
}

}  // namespace Vellumink::Assets
