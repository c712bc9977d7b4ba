// The GL renderer against the CPU reference rasteriser (which the vector tests hold against
// librsvg) on every shared test picture: the same picture, fitted the same way, must look
// the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/render/tests/RenderTestSupport.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/tests/CpuRasterizer.h"
#include "tests/support/TestSupport.h"

namespace Vk::Test {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Share of pixels of `a` that no pixel of `b`'s 3×3 neighbourhood matches within `tolerance`
// (a one-pixel shift of an anti-aliased edge does not count).
double DifferingShare(const PixelImage& a, const Vector::TestRaster::Image& b, int tolerance) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            Color32 p = a.At(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height)
                        continue;
                    const std::uint8_t* q = b.At(qx, qy);
                    matched = std::abs(p.r - q[0]) <= tolerance && std::abs(p.g - q[1]) <= tolerance &&
                              std::abs(p.b - q[2]) <= tolerance;
                }
            }
            differing += matched ? 0 : 1;
        }
    }
    return static_cast<double>(differing) / (a.width * a.height);
}

using NotoRender = RenderTest;

TEST_F(NotoRender, GlRendererMatchesTheReferenceRasteriser) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(SharedPath("pictures/noto"), ec)) {
        if (e.path().extension() == ".svg")
            files.push_back(e.path());
    }
    if (files.empty())
        GTEST_SKIP() << "no shared pictures at " << SharedPath("pictures/noto");
    std::sort(files.begin(), files.end());
    const char* dump = std::getenv("VK_RENDER_DUMP");  // a folder for the images, to look at them
    double worst = 0;
    std::string worstFile;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        auto r = Vector::ImportSvgFile(f);
        ASSERT_TRUE(r.Ok()) << r.error;
        auto picture = std::make_shared<const Vector::VectorPicture>(std::move(*r.picture));
        PictureSnapshotOptions o;
        o.background = Color::White();
        PixelImage ours = RenderPictureSnapshot(picture, 256, 256, o);
        ASSERT_EQ(ours.width, 256);
        auto reference = Vector::TestRaster::Rasterize(*picture, 256, 256);
        double share = DifferingShare(ours, reference, 40);
        if (dump)
            WritePng(fs::path(dump) / (f.stem().string() + "_gl.png"), ours);
        EXPECT_LE(share, 0.02);
        if (share > worst) {
            worst = share;
            worstFile = f.filename().string();
        }
    }
    std::printf("worst picture: %s, %.3f %% of pixels differ\n", worstFile.c_str(), worst * 100);
}

}  // namespace
}  // namespace Vk::Test
