// Every shared test picture imports without error and looks like librsvg's rendering of it.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/tests/CpuRasterizer.h"
#include "tests/support/TestSupport.h"

namespace Engine::Vector {
namespace {

namespace fs = std::filesystem;

// Reading the folder through the error_code overload turns a missing folder into an empty list
// instead of an exception.
std::vector<fs::path> NotoPictures() {
    std::vector<fs::path> files;
    fs::path dir = Vk::Test::SharedPath("pictures/noto");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".svg")
            files.push_back(e.path());
    }
    // The directory iterator gives no particular order; sorting keeps the order of traces and
    // printed lines the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Share of pixels that differ by more than `tolerance` on some channel from every pixel of the
// other image's 3×3 neighbourhood (so a one-pixel shift of an anti-aliased edge does not count).
double DifferingShare(const TestRaster::Image& a, const TestRaster::Image& b, int tolerance,
                      TestRaster::Image* diff, int reach = 1) {
    // The diff image starts as a copy of `a`, so only the unmatched pixels have to be painted over
    // below.
    int differing = 0;
    if (diff)
        *diff = a;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* pa = a.At(x, y);
            bool matched = false;
            // Both loops stop at the first neighbour that matches. With a reach of 0 they visit
            // only the pixel itself, which makes the comparison strict.
            for (int dy = -reach; dy <= reach && !matched; ++dy) {
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    int qx = x + dx, qy = y + dy;
                    // Neighbours outside `b` are skipped, so a corner pixel with reach 1 has four
                    // candidates instead of nine.
                    if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height)
                        continue;
                    const std::uint8_t* pb = b.At(qx, qy);
                    // All three channels must fit the same neighbour, and the limit is inclusive:
                    // at tolerance 40, 200 matches 160 but not 159. Alpha is not compared.
                    matched = std::abs(pa[0] - pb[0]) <= tolerance && std::abs(pa[1] - pb[1]) <= tolerance &&
                              std::abs(pa[2] - pb[2]) <= tolerance;
                }
            }
            if (!matched) {
                ++differing;
                if (diff) {
                    // Pixels are stored row by row, four bytes each: x 3, y 2 in a 256 wide image
                    // starts at byte (2 * 256 + 3) * 4 = 2060. Only the colour is replaced by
                    // magenta; alpha stays as copied.
                    std::uint8_t* d = &diff->rgba[(static_cast<std::size_t>(y) * a.width + x) * 4];
                    d[0] = 255, d[1] = 0, d[2] = 255;
                }
            }
        }
    }
    // The share counts pixels of `a` only, so swapping the images can give another result. The
    // area must not be zero.
    return static_cast<double>(differing) / (a.width * a.height);
}

TEST(NotoPictures, ImportWithoutErrorAndSurviveTheAssetRoundTrip) {
    // A missing folder skips the test, while a folder that exists but holds no .svg file fails it
    // at the assertion below.
    if (!fs::is_directory(Vk::Test::SharedPath("pictures/noto")))
        GTEST_SKIP() << "no shared pictures at " << Vk::Test::SharedPath("pictures/noto");
    auto files = NotoPictures();
    ASSERT_FALSE(files.empty()) << "no pictures in " << Vk::Test::SharedPath("pictures/noto");
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        auto r = ImportSvgFile(f);
        ASSERT_TRUE(r.Ok()) << r.error;
        EXPECT_GT(r.colorableLayers, 0);
        const auto& p = *r.picture;
        // Layers must come in two runs, colourable ones first: with three colourable layers, 0 to
        // 2 lie below LineArtDepth and 3 onwards at or above it. The render test counts on this
        // order when it whitens the first layers.
        for (int i = 0; i < static_cast<int>(p.layers.size()); ++i) {
            ASSERT_FALSE(p.layers[i].shapes.empty());
            const Shape& s = p.layers[i].shapes.front();
            ASSERT_TRUE(s.fill.has_value());
            EXPECT_EQ(s.depth < LineArtDepth, i < r.colorableLayers) << "layer " << i;
        }
        auto bytes = WritePictureAsset(p);
        auto back = ReadPictureAsset(bytes, f.string());
        ASSERT_TRUE(back.Ok()) << back.error;
        // Writing the picture again must give identical bytes, so a stored value that the reader
        // changed or dropped shows up without comparing field by field.
        EXPECT_EQ(WritePictureAsset(*back.picture), bytes);
    }
}

// Each picture is drawn by the importer and test rasterizer and by rsvg-convert, both at 256 by
// 256. Only the share at tolerance 40 with a reach of one pixel decides the result; the other
// figures are printed.
TEST(NotoPictures, RenderLikeLibrsvg) {
#ifndef VK_RSVG_CONVERT
    GTEST_SKIP() << "rsvg-convert was not found at configure time";
#else
    Vk::Test::TempDir tmp;
    const char* dump = std::getenv("VK_VECTOR_DUMP");  // a folder for the images, to look at them
    double worst = 0, worstStrict = 0;
    std::string worstFile, worstStrictFile;
    for (const auto& f : NotoPictures()) {
        SCOPED_TRACE(f.filename().string());
        auto r = ImportSvgFile(f);
        ASSERT_TRUE(r.Ok()) << r.error;
        TestRaster::Image ours = TestRaster::Rasterize(*r.picture, 256, 256);
        fs::path ref = tmp / (f.stem().string() + ".png");
        // The quotes keep a path with spaces in one piece for the shell.
        std::string cmd = fmt::format("'{}' -w 256 -h 256 -b white -o '{}' '{}'", VK_RSVG_CONVERT,
                                      ref.string(), f.string());
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        TestRaster::Image theirs;
        ASSERT_TRUE(TestRaster::LoadPng(ref, theirs));
        // The comparison pairs pixels by coordinate, so both images need the same size.
        ASSERT_EQ(theirs.width, 256);
        ASSERT_EQ(theirs.height, 256);
        TestRaster::Image diff;
        double share = DifferingShare(ours, theirs, 40, dump ? &diff : nullptr);
        if (dump) {
            TestRaster::SavePng(fs::path(dump) / (f.stem().string() + "_ours.png"), ours);
            TestRaster::SavePng(fs::path(dump) / (f.stem().string() + "_diff.png"), diff);
            // The by-numbers look: every colourable region white under all line art.
            VectorPicture white = *r.picture;
            // This works on a copy, since the imported picture is still needed below. The gradient
            // is removed as well because a shape can hold one beside its fill.
            for (int i = 0; i < r.colorableLayers; ++i) {
                auto& s = white.layers[static_cast<std::size_t>(i)].shapes[0];
                s.fill = Color32{255, 255, 255, 255};
                s.gradient.reset();
            }
            TestRaster::SavePng(fs::path(dump) / (f.stem().string() + "_white.png"),
                                TestRaster::Rasterize(white, 256, 256, TestRaster::OutlineMode::Draw));
            fs::copy_file(ref, fs::path(dump) / (f.stem().string() + "_rsvg.png"),
                          fs::copy_options::overwrite_existing);
        }
        // Of 65536 pixels, 2 % allows 1310 to differ. A failure here does not end the loop, so the
        // worst picture is still found over the whole set.
        EXPECT_LE(share, 0.02) << f.filename();
        bool gradients = false;
        for (const auto& l : r.picture->layers)
            gradients = gradients || l.shapes[0].gradient.has_value();
        if (gradients) {
            // Reported: how closely the gradients follow at a fine tolerance, against their flat average.
            VectorPicture flat = *r.picture;
            // Without its gradient a shape is left with its plain fill, which gives the baseline
            // for the printed pair of figures.
            for (auto& l : flat.layers)
                l.shapes[0].gradient.reset();
            TestRaster::Image flatImage = TestRaster::Rasterize(flat, 256, 256);
            std::printf("with gradients: %s, %.3f %% of pixels differ by more than 8 (flat: %.3f %%)\n",
                        f.filename().c_str(), DifferingShare(ours, theirs, 8, nullptr) * 100,
                        DifferingShare(flatImage, theirs, 8, nullptr) * 100);
        }
        // Pixel by pixel, edges included: reported, not checked.
        double strict = DifferingShare(ours, theirs, 40, nullptr, 0);
        // The comparison is strict, so on a tie the first file in sorted order stays. If no pixel
        // differs anywhere, the name stays empty.
        if (strict > worstStrict) {
            worstStrict = strict;
            worstStrictFile = f.filename().string();
        }
        if (share > worst) {
            worst = share;
            worstFile = f.filename().string();
        }
    }
    std::printf("worst picture: %s, %.3f %% of pixels differ (pixel by pixel: %s, %.3f %%)\n",
                worstFile.c_str(), worst * 100, worstStrictFile.c_str(), worstStrict * 100);
#endif
}

}  // namespace
}  // namespace Engine::Vector
