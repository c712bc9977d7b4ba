/*
 * Writes shared images with their texts as numbered files in the "shared" folder, and appends
 * texts shared alone to one JSON-lines file there. Both kinds advance the same counter.
 */
#include "engine/services/Share.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/ServicesFolder.h"

namespace Engine {

Share& Share::Current() {
    return Application::Current().Use<Share>();
}

std::filesystem::path Share::ShareImage(const std::string& pngBytes, const std::string& text,
                                        const std::string& extension) {
    auto folder = ServicesFolder() / "shared";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Counted before the names are built, so image and text carry the same number: share-1.png and
    // share-1.txt. A failed attempt uses up its number too.
    ++_count;
    auto image = folder / ("share-" + std::to_string(_count) + "." + extension);
    std::ofstream out(image, std::ios::binary);
    out.write(pngBytes.data(), static_cast<std::streamsize>(pngBytes.size()));
    if (!out) {
        Log::Error("Share: cannot write '{}'", image.string());
        return {};
    }
    std::ofstream(folder / ("share-" + std::to_string(_count) + ".txt")) << text;
    Log::Info("Share: image shared to '{}'", image.string());
    return image;
}

void Share::ShareText(const std::string& text) {
    ++_count;
    AppendJsonLine("shared/texts.jsonl", {{"text", text}});
}

}  // namespace Engine
