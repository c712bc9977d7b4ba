/*
 * Builds the paths of the catalogue documents: fixed names in the data folder for cached copies,
 * and the assets folder for shipped ones. No path is checked for existence here, so callers must
 * do that.
 */
#include "src/core/CatalogueFiles.h"

#include "engine/core/Paths.h"
#include "engine/storage/DataFolder.h"

namespace Vellumink::Core {

std::filesystem::path CatalogueFiles::CachedTags() {
    return Engine::DataFolder::Path("my_tags.xml");
}

std::filesystem::path CatalogueFiles::CachedData() {
    return Engine::DataFolder::Path("my_data.xml");
}

std::filesystem::path CatalogueFiles::CachedConfigs() {
    return Engine::DataFolder::Path("my_configs.json");
}

std::filesystem::path CatalogueFiles::Shipped(const std::string& resourceName) {
    return Engine::AssetsFolder() / "catalogue" / (resourceName + ".xml");
}

}  // namespace Vellumink::Core
