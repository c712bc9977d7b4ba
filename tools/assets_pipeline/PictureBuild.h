#pragma once
// The `build` verb: every picture the shipped catalogue lists, from its SVG source to what the
// app reads — <out>/<collectionId>/<name>.asset, .txt (numbers data) and
// <out>/Previews/<collectionId>/<name>.png. A colour information file
// <pictures>/<collectionId>/<name>.info.json beside the source, when present, sets the palette
// order. Pictures marked online are served by the content server and skipped, unless --online
// is given: then exactly the online ones are built (into the server's content folder).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/assets_pipeline/NumbersVerb.h"

namespace Vellumink::Assets {

struct CataloguePicture {
    int collectionId = 0;
    std::string name;
    bool online = false;
    float offset = 0;
    Engine::Color32 background{255, 255, 255, 255};
};

struct CatalogueRead {
    std::vector<CataloguePicture> pictures;
    std::string error;  // names the file and the picture
    bool Ok() const { return error.empty(); }
};

// The pictures of a data document (<data><picture name= category= online= offset= color32=>).
CatalogueRead ReadCataloguePictures(const std::filesystem::path& path);

// Builds one picture's three files; empty on success, otherwise the message.
std::string BuildPicture(const CataloguePicture& picture, const std::filesystem::path& pictures,
                         const std::filesystem::path& out, int previewSize);

inline constexpr const char* BuildUsage =
    "build --catalogue my_data.xml --pictures DIR --out DIR [--online] [--only ID/NAME] "
    "[--preview-size N]";

int RunBuildVerb(const PipelineArgs& args);

}  // namespace Vellumink::Assets
