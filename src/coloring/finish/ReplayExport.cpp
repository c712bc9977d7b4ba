/*
 * Turns a coloured picture into an animated WebP that shows its regions appearing in the order
 * they were tapped. ExportReplay gets that order from TapOrder, changes the live overlay materials
 * through SetStage, renders a preview after each change and passes the frames to
 * EncodeAnimatedWebp. Because it works on the live overlays, a running replay must be stopped
 * first, and all coloured layers are set to shown before it returns from rendering.
 */
#include "src/coloring/finish/ReplayExport.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/surround/PreviewManager.h"

namespace Vellumink::Coloring {

// Lists the coloured layers by tap number. A layer without an entry in tapId counts as -1 and
// comes first: layers 0, 1 and 3 coloured with tapId {5, 2, 9} give 3, 1, 0.
std::vector<int> TapOrder(const ByNumbersPreservationData& data) {
    std::vector<int> order;
    for (std::size_t i = 0; i < data.layersState.size(); ++i) {
        if (data.layersState[i])
            order.push_back(static_cast<int>(i));
    }
    auto tap = [&](int layer) {
        auto i = static_cast<std::size_t>(layer);
        return i < data.tapId.size() ? data.tapId[i] : -1;
    };
    // Stable, so layers with the same tap number stay in index order and the replay comes out the
    // same each time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tap(a) < tap(b); });
    return order;
}

namespace {

struct EncoderDeleter {
    void operator()(WebPAnimEncoder* e) const { WebPAnimEncoderDelete(e); }
};

}  // namespace

Engine::Result<std::string> EncodeAnimatedWebp(const std::vector<Engine::PixelImage>& frames,
                                               const std::vector<int>& durationsMs, float quality) {
    using R = Engine::Result<std::string>;
    if (frames.empty() || frames.size() != durationsMs.size())
        return R::Fail("Replay export - no frames");
    // The first frame sets the canvas size, and every later one has to match it.
    int w = frames.front().width, h = frames.front().height;
    WebPAnimEncoderOptions animOptions;
    if (!WebPAnimEncoderOptionsInit(&animOptions))
        return R::Fail("Replay export - the WebP library does not match its headers");
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(WebPAnimEncoderNew(w, h, &animOptions));
    WebPConfig config;
    if (!encoder || !WebPConfigInit(&config))
        return R::Fail("Replay export - cannot start the WebP encoder");
    config.quality = std::clamp(quality, 0.0f, 100.0f);
    // A low effort level of the encoder, which favours speed over file size.
    config.method = 2;
    int timestamp = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        // The exact byte count matters because the import below reads rows of w * channels bytes
        // with no padding. Frames may mix three and four channels.
        if (f.width != w || f.height != h || (f.channels != 3 && f.channels != 4) ||
            f.pixels.size() != static_cast<std::size_t>(w * h * f.channels))
            return R::Fail("Replay export - frame " + std::to_string(i) + " is not like the first");
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            return R::Fail("Replay export - cannot make a WebP picture");
        picture.width = w;
        picture.height = h;
        // Imports into ARGB instead of YUV, so no colour detail is lost before encoding.
        picture.use_argb = 1;
        int ok = f.channels == 3 ? WebPPictureImportRGB(&picture, f.pixels.data(), w * 3)
                                 : WebPPictureImportRGBA(&picture, f.pixels.data(), w * 4);
        if (ok)
            ok = WebPAnimEncoderAdd(encoder.get(), &picture, timestamp, &config);
        // Freed before the result is looked at, so a failed import or add releases the picture
        // too.
        WebPPictureFree(&picture);
        if (!ok)
            return R::Fail(std::string("Replay export - ") + WebPAnimEncoderGetError(encoder.get()));
        // A frame is added with its start time, so durations are summed. At least 1 ms each keeps
        // the times rising: {100, 0, 50} starts frames at 0, 100 and 101 and ends at 151.
        timestamp += std::max(durationsMs[i], 1);
    }
    // A null frame marks the end, and its timestamp gives the last frame its duration.
    WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr);
    WebPData out;
    WebPDataInit(&out);
    if (!WebPAnimEncoderAssemble(encoder.get(), &out))
        return R::Fail(std::string("Replay export - ") + WebPAnimEncoderGetError(encoder.get()));
    // Copied out first, since WebPDataClear frees the memory that out points to.
    std::string bytes(reinterpret_cast<const char*>(out.bytes), out.size);
    WebPDataClear(&out);
    return R::Ok(std::move(bytes));
}

namespace {

// The overlay of a coloured layer at one stage of its dissolve: 0 covered (white), 1 shown.
void SetStage(ByNumbersFrontMeshesManager& overlays, const ByNumbersPreservationData& data, int layer,
              float amount) {
    auto* m = overlays.MaterialOf(layer);
    if (!m)
        return;
    auto i = static_cast<std::size_t>(layer);
    m->SetFloat(FrontMeshesManager::PatternAlpha, 0.0f);
    m->SetColor(ColoringConsts::WhiteColor32.ToColor());
    m->SetFloat(FrontMeshesManager::DissolveAmount, amount);
    if (i < data.tapPosition.size()) {
        Engine::Vec2 uv = overlays.TapUv(layer, data.tapPosition[i]);
        m->SetVector(FrontMeshesManager::TapPosition, {uv.x, uv.y, 0, 0});
    }
    if (i < overlays.FrontMeshes.size()) {
        if (auto* o = overlays.FrontMeshes[i].SceneObject.Get())
            o->SetActive(true);
    }
}

}  // namespace

Engine::Result<ReplayAnimation> ExportReplay(PreviewManager& preview, ByNumbersFrontMeshesManager& overlays,
                                             const ByNumbersPreservationData& data,
                                             const ReplayExportOptions& options) {
    using R = Engine::Result<ReplayAnimation>;
    auto order = TapOrder(data);
    if (order.empty())
        return R::Fail("Replay export - nothing coloured yet");
    // At most one step per region, so no step is without a change: 200 frames asked for 30 regions
    // become 30. The empty case has returned above, which keeps the upper bound at 1 or more.
    int steps = std::clamp(options.frames, 1, static_cast<int>(order.size()));
    std::vector<Engine::PixelImage> frames;
    std::vector<int> durations;
    auto render = [&](int ms) {
        // Carries the changed overlays into the batch before drawing; without it the frame could
        // show the stage before.
        overlays.SyncBatch();
        if (!preview.MakePreview())
            return false;
        frames.push_back(preview.PreviewTexture);
        durations.push_back(ms);
        return true;
    };
    // The first frame shows every coloured region covered again.
    for (int layer : order)
        SetStage(overlays, data, layer, 0);
    bool drawn = render(options.frameMs);
    // Frame k: the regions of the earlier frames shown, this frame's half dissolved.
    std::size_t done = 0;
    for (int k = 1; k <= steps && drawn; ++k) {
        // Spreads the regions evenly by rounding the running total: 10 regions in 4 steps reach 3,
        // 5, 8 and 10. The last step always reaches the full count.
        auto upTo = static_cast<std::size_t>(std::llround(static_cast<double>(order.size()) * k / steps));
        for (std::size_t i = done; i < upTo; ++i)
            SetStage(overlays, data, order[i], 0.5f);
        drawn = render(options.frameMs);
        // Set to shown only after the render, so the next frame has these finished while its own
        // regions are half dissolved.
        for (std::size_t i = done; i < upTo; ++i)
            SetStage(overlays, data, order[i], 1);
        done = upTo;
    }
    // One more frame of the finished picture, held for its own time. A full run thus has steps + 2
    // frames.
    if (drawn)
        drawn = render(options.holdMs);
    // The picture stays finished whatever happened.
    for (int layer : order)
        SetStage(overlays, data, layer, 1);
    overlays.SyncBatch();
    // Checked only now, so a failed render also leaves the overlays restored and synced.
    if (!drawn)
        return R::Fail("Replay export - nothing to draw with (no preview camera or display)");
    auto webp = EncodeAnimatedWebp(frames, durations, options.quality);
    if (!webp)
        return R::Fail(webp.error);
    ReplayAnimation animation;
    animation.bytes = std::move(webp.value);
    animation.frames = static_cast<int>(frames.size());
    for (int d : durations)
        animation.durationMs += d;
    return R::Ok(std::move(animation));
}

}  // namespace Vellumink::Coloring
