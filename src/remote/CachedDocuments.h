#pragma once
// The catalogue documents as the reading steps take them: the cached copy in the data folder
// when it reads whole, otherwise the copy that ships with the app. A cached copy that exists
// but cannot be read (damaged on disk) is reported as a warning and passed over, so the
// catalogue still loads instead of leaving the menu waiting.

#include <filesystem>
#include <string>

#include "engine/storage/Result.h"
#include "src/struct/CatalogueDocuments.h"

namespace Vellumink::Remote {

enum class DocumentSource { Cache, Shipped };

template <class T>
struct DocumentRead {
    Engine::Result<T> document;  // failed only when neither copy reads
    DocumentSource source = DocumentSource::Shipped;
};

DocumentRead<Struct::Tags::Tags> ReadTagsWithFallback(const std::filesystem::path& cached,
                                                      const std::filesystem::path& shipped);
DocumentRead<Struct::Data::Data> ReadDataWithFallback(const std::filesystem::path& cached,
                                                      const std::filesystem::path& shipped);

}  // namespace Vellumink::Remote
