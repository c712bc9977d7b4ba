/*
 * Adapts the storage layer's text file calls to the content store: a failed read becomes nullopt,
 * a failed write becomes its error text, and the parent folder is created before writing.
 */
#include "engine/content/ContentFiles.h"

#include "engine/core/Paths.h"
#include "engine/storage/Files.h"

namespace Engine::ContentFiles {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path) {
    auto r = Files::ReadText(path);
    if (!r)
        return std::nullopt;
    return std::move(r.value);
}

std::string WriteAtomically(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent path, so no folder is asked for.
    if (path.has_parent_path() && !Files::CreateFolder(path.parent_path())) {
        return "cannot create " + path.parent_path().string();
    }
    auto status = Files::WriteText(path, bytes);
    return status ? std::string() : status.error;
}

fs::path ShippedContentFolder() {
    return AssetsFolder() / "content";
}

}  // namespace Engine::ContentFiles
