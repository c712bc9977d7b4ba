#pragma once
// The `preview` verb: preview in.asset out.png --size N [--colors source|white]
// [--offset X] [--background #rrggbb]. A square PNG framed like the preview camera.

#include "tools/assets_pipeline/NumbersVerb.h"

namespace Vellumink::Assets {

inline constexpr const char* PreviewUsage =
    "preview in.asset out.png --size N [--colors source|white] [--offset X] [--background #rrggbb]";

int RunPreviewVerb(const PipelineArgs& args, const PictureLoader& load);

// "#rrggbb" (or "rrggbb") as an opaque colour.
std::optional<Engine::Color32> ParseHexColor(std::string_view text);

}  // namespace Vellumink::Assets
