#pragma once
// Where the reading steps find the catalogue documents: the cached copy in the data folder,
// else the copy that ships with the app (the assets folder's "catalogue/").

#include <filesystem>
#include <string>

namespace Vellumink::Core {

struct CatalogueFiles {
    static std::filesystem::path CachedTags();
    static std::filesystem::path CachedData();
    static std::filesystem::path CachedConfigs();
    // The shipped resource of that name ("my_tags", "my_data_test", …) as an XML file.
    static std::filesystem::path Shipped(const std::string& resourceName);
};

}  // namespace Vellumink::Core
