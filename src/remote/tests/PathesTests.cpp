/*
 * Compares the file paths and content keys that Pathes builds with literal expected values. Part
 * of the functions take a number and a name as arguments, while the "current" ones read them from
 * the static GameSessionData, so the fixture fills in the session first and resets it afterwards.
 * Names that are unfit for a path must give an empty result, which callers have to check before
 * using it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "src/remote/Pathes.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink;
using Remote::Pathes;
using Struct::GameSessionData;

namespace {

class PathesTest : public ::testing::Test {
protected:
    // dir is a member and so exists before this body runs. In the destructor the order turns
    // round: the session and the data folder setting are reset while dir still exists.
    PathesTest() {
        Engine::DataFolder::Set(dir.Path());
        GameSessionData::ResetForTesting();
        // The number becomes the folder and the item's name the file, so 3 and "owl" lead to
        // 3/owl.png.
        GameSessionData::CollectionId = 3;
        GameSessionData::Item = std::make_shared<Struct::XmlItem>("owl");
    }
    ~PathesTest() override {
        GameSessionData::ResetForTesting();
        Engine::DataFolder::Reset();
    }
    Vk::Test::TempDir dir;
};

TEST_F(PathesTest, BuildsEveryPathInTheDataFolder) {
    const auto& d = dir.Path();
    EXPECT_EQ(Pathes::PathToColoredData(), d / "cdata.cd");
    EXPECT_EQ(Pathes::GetPathToPreviewByNumbers(12, "rose"), d / "12" / "rose.png");
    EXPECT_EQ(Pathes::GetPathToPreviewByNumbers(Struct::ItemToSave{12, "rose"}), d / "12" / "rose.png");
    // Free mode keeps its files in the same folder; the _free suffix is what stops them from
    // overwriting the others.
    EXPECT_EQ(Pathes::GetPathToPreviewFreeMode(12, "rose"), d / "12" / "rose_free.png");
    EXPECT_EQ(Pathes::GetPathToCurrentPreviewByNumbers(), d / "3" / "owl.png");
    EXPECT_EQ(Pathes::GetPathToCurrentPreviewFreeMode(), d / "3" / "owl_free.png");
    EXPECT_EQ(Pathes::GetPathToDataByNumbers(), d / "3" / "owl.txt");
    EXPECT_EQ(Pathes::GetPathToDataFreeMode(), d / "3" / "owl_free.txt");
    EXPECT_EQ(Pathes::GetPathToCurrentDirectory(), d / "3");
    EXPECT_EQ(Pathes::GetPathToShareImage(), d / "share.png");
    EXPECT_EQ(Pathes::GetPathToPromoBackgroundImage("winter.png"), d / "winter.png");
}

TEST_F(PathesTest, BuildsContentKeys) {
    // Keys are relative strings with forward slashes, not paths in the data folder. The content
    // store looks its files up by this exact text.
    EXPECT_EQ(Pathes::GetPreviewAddressablePath(3, "owl"), "Previews/3/owl.png");
    EXPECT_EQ(Pathes::GetColoringPreviewAddressablePath(3, "owl"), "ColoringPreviews/3/owl.png");
    EXPECT_EQ(Pathes::GetPictureAddressablePath(3, "owl"), "3/owl.asset");
    EXPECT_EQ(Pathes::GetBackPictureAddressablePath(3, "owl"), "3/owl_back.asset");
    EXPECT_EQ(Pathes::GetRasterBackAddressablePath(3, "owl"), "3/owl_raster_back.png");
    EXPECT_EQ(Pathes::GetRasterFrontAddressablePath(3, "owl"), "3/owl_raster_front.png");
    // A negative number is not refused; it goes into the key as it is.
    EXPECT_EQ(Pathes::GetPreviewAddressablePath(-1, "owl"), "Previews/-1/owl.png");
}

TEST_F(PathesTest, NamesThatCouldLeaveTheirFolderGiveNothing) {
    // The names cover parent steps, both kinds of slash, a bare "..", an empty name and a control
    // character.
    for (const char* name : {"../../etc/passwd", "a/b", "a\\b", "..", "", "x\ny"}) {
        SCOPED_TRACE(name);
        Engine::LogCapture log;
        EXPECT_TRUE(Pathes::GetPathToPreviewByNumbers(3, name).empty());
        EXPECT_TRUE(Pathes::GetPathToPreviewFreeMode(3, name).empty());
        EXPECT_TRUE(Pathes::GetPreviewAddressablePath(3, name).empty());
        EXPECT_TRUE(Pathes::GetPictureAddressablePath(3, name).empty());
        EXPECT_TRUE(Pathes::GetRasterBackAddressablePath(3, name).empty());
        EXPECT_TRUE(Pathes::GetPathToPromoBackgroundImage(name).empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be part of a path"));
    }
    // A bad name that comes from the session is refused just like one passed as an argument.
    GameSessionData::Item = std::make_shared<Struct::XmlItem>("../owl");
    EXPECT_TRUE(Pathes::GetPathToDataByNumbers().empty());
    GameSessionData::Item.reset();  // no picture chosen: no file of it
    EXPECT_TRUE(Pathes::GetPathToDataByNumbers().empty());
}

}  // namespace
