#pragma once
// ReplayExport: the by-numbers replay as an animated WebP to share — the regions appear in
// tap order as the replay shows them, in the snapshot's square (the preview camera), over
// about three seconds, then the finished picture is held. The frames are drawn by moving the
// overlays and rendering the preview camera; the overlays are left finished afterwards.

#include <string>
#include <vector>

#include "engine/render/Readback.h"
#include "engine/storage/Result.h"

namespace Vellumink::Coloring {

class ByNumbersFrontMeshesManager;
class ByNumbersPreservationData;
class PreviewManager;

struct ReplayExportOptions {
    int frames = 32;     // frames in which regions appear
    int frameMs = 90;    // each of them
    int holdMs = 1500;   // the finished picture at the end
    float quality = 72;  // lossy WebP quality, 0 … 100
};

struct ReplayAnimation {
    std::string bytes;  // the WebP file
    int frames = 0;
    int durationMs = 0;
};

// The layers coloured in the record, in tap order.
std::vector<int> TapOrder(const ByNumbersPreservationData& data);

// Frames of the same size (RGB or RGBA, rows from the top), each shown for its duration.
[[nodiscard]] Engine::Result<std::string> EncodeAnimatedWebp(const std::vector<Engine::PixelImage>& frames,
                                                             const std::vector<int>& durationsMs,
                                                             float quality);

[[nodiscard]] Engine::Result<ReplayAnimation> ExportReplay(PreviewManager& preview,
                                                           ByNumbersFrontMeshesManager& overlays,
                                                           const ByNumbersPreservationData& data,
                                                           const ReplayExportOptions& options = {});

}  // namespace Vellumink::Coloring
