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

std::vector<fs::path> NotoPictures() {
    std::vector<fs::path> files;
    fs::path dir = Vk::Test::SharedPath("pictures/noto");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".svg")
            files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Share of pixels that differ by more than `tolerance` on some channel from every pixel of the
// other image's 3×3 neighbourhood (so a one-pixel shift of an anti-aliased edge does not count).
double DifferingShare(const TestRaster::Image& a, const TestRaster::Image& b, int tolerance,
                      TestRaster::Image* diff, int reach = 1) {
    int differing = 0;
    if (diff)
        *diff = a;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* pa = a.At(x, y);
            bool matched = false;
            for (int dy = -reach; dy <= reach && !matched; ++dy) {
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height)
                        continue;
                    const std::uint8_t* pb = b.At(qx, qy);
                    matched = std::abs(pa[0] - pb[0]) <= tolerance && std::abs(pa[1] - pb[1]) <= tolerance &&
                              std::abs(pa[2] - pb[2]) <= tolerance;
                }
            }
            if (!matched) {
                ++differing;
                if (diff) {
                    std::uint8_t* d = &diff->rgba[(static_cast<std::size_t>(y) * a.width + x) * 4];
                    d[0] = 255, d[1] = 0, d[2] = 255;
                }
            }
        }
    }
    return static_cast<double>(differing) / (a.width * a.height);
}

// A copy of the SVG whose gradients have every stop set to their average, the flat colour the
// importer gives them, so the comparison measures geometry rather than the lost gradients.
bool WriteFlatGradientCopy(const fs::path& in, const fs::path& out) {
    pugi::xml_document doc;
    if (!doc.load_file(in.string().c_str()))
        return false;
    for (auto xn : doc.select_nodes("//*[local-name()='linearGradient' or local-name()='radialGradient']")) {
        pugi::xml_node g = xn.node();
        std::vector<pugi::xml_node> stops;
        for (auto s : g.children()) {
            if (std::string_view(s.name()).ends_with("stop"))
                stops.push_back(s);
        }
        if (stops.empty())
            continue;
        // The importer's own average, read back through a one-rectangle picture.
        std::string probe = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><defs>)";
        pugi::xml_document copy;
        copy.append_copy(g).attribute("id").set_value("g");
        std::ostringstream gs;
        copy.save(gs, "", pugi::format_raw | pugi::format_no_declaration);
        probe += gs.str() + R"svg(</defs><rect width="10" height="10" fill="url(#g)"/></svg>)svg";
        auto r = ImportSvg(probe, "probe");
        if (!r.Ok())
            continue;
        Color32 c = *r.picture->layers[0].shapes[0].fill;
        for (auto s : stops) {
            s.remove_attribute("style");
            s.remove_attribute("stop-color");
            s.remove_attribute("stop-opacity");
            s.append_attribute("stop-color")
                .set_value(fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b).c_str());
        }
    }
    return doc.save_file(out.string().c_str());
}

TEST(NotoPictures, ImportWithoutErrorAndSurviveTheAssetRoundTrip) {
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
        for (int i = 0; i < static_cast<int>(p.layers.size()); ++i) {
            ASSERT_FALSE(p.layers[i].shapes.empty());
            const Shape& s = p.layers[i].shapes.front();
            ASSERT_TRUE(s.fill.has_value());
            EXPECT_EQ(s.depth < LineArtDepth, i < r.colorableLayers) << "layer " << i;
        }
        auto bytes = WritePictureAsset(p);
        auto back = ReadPictureAsset(bytes, f.string());
        ASSERT_TRUE(back.Ok()) << back.error;
        EXPECT_EQ(WritePictureAsset(*back.picture), bytes);
    }
}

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
        fs::path flat = tmp / f.filename();
        ASSERT_TRUE(WriteFlatGradientCopy(f, flat));
        std::string cmd = fmt::format("'{}' -w 256 -h 256 -b white -o '{}' '{}'", VK_RSVG_CONVERT,
                                      ref.string(), flat.string());
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        TestRaster::Image theirs;
        ASSERT_TRUE(TestRaster::LoadPng(ref, theirs));
        ASSERT_EQ(theirs.width, 256);
        ASSERT_EQ(theirs.height, 256);
        TestRaster::Image diff;
        double share = DifferingShare(ours, theirs, 40, dump ? &diff : nullptr);
        if (dump) {
            TestRaster::SavePng(fs::path(dump) / (f.stem().string() + "_ours.png"), ours);
            TestRaster::SavePng(fs::path(dump) / (f.stem().string() + "_diff.png"), diff);
            // The by-numbers look: every colourable region white under all line art.
            VectorPicture white = *r.picture;
            for (int i = 0; i < r.colorableLayers; ++i)
                white.layers[static_cast<std::size_t>(i)].shapes[0].fill = Color32{255, 255, 255, 255};
            TestRaster::SavePng(fs::path(dump) / (f.stem().string() + "_white.png"),
                                TestRaster::Rasterize(white, 256, 256, TestRaster::OutlineMode::Draw));
            fs::copy_file(ref, fs::path(dump) / (f.stem().string() + "_rsvg.png"),
                          fs::copy_options::overwrite_existing);
        }
        EXPECT_LE(share, 0.02) << f.filename();
        // Pixel by pixel, edges included: reported, not checked.
        double strict = DifferingShare(ours, theirs, 40, nullptr, 0);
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
