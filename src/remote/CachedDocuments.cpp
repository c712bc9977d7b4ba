/*
 * Loads a tags or data document from its cached file, or from the shipped file when the cached one
 * is missing, unreadable or does not parse. Both public functions hand their parser to one
 * template, which notes in the result which copy was used.
 */
#include "src/remote/CachedDocuments.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Vellumink::Remote {

namespace fs = std::filesystem;

namespace {

template <class T, class Reader>
DocumentRead<T> ReadWithFallback(const fs::path& cached, const fs::path& shipped, Reader read) {
    // A missing cached file is no fault and leads to the shipped copy without a warning.
    if (Engine::Files::Exists(cached)) {
        auto text = Engine::Files::ReadText(cached);
        // A failed read becomes a failed document, so it takes the same way out as a parse error.
        auto doc = text ? read(text.value, cached.string()) : Engine::Result<T>::Fail(text.error);
        if (doc)
            return {std::move(doc), DocumentSource::Cache};
        Engine::Log::Warning("The cached copy cannot be read ({}); reading the shipped copy {}", doc.error,
                             shipped.string());
    }
    auto text = Engine::Files::ReadText(shipped);
    if (!text)
        return {Engine::Result<T>::Fail(text.error), DocumentSource::Shipped};
    return {read(text.value, shipped.string()), DocumentSource::Shipped};
}

}  // namespace

DocumentRead<Struct::Tags::Tags> ReadTagsWithFallback(const fs::path& cached, const fs::path& shipped) {
    return ReadWithFallback<Struct::Tags::Tags>(
        cached, shipped,
        [](const std::string& t, const std::string& o) { return Struct::ReadTagsDocument(t, o); });
}

DocumentRead<Struct::Data::Data> ReadDataWithFallback(const fs::path& cached, const fs::path& shipped) {
    return ReadWithFallback<Struct::Data::Data>(
        cached, shipped,
        [](const std::string& t, const std::string& o) { return Struct::ReadDataDocument(t, o); });
}

}  // namespace Vellumink::Remote
