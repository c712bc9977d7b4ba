// The preprocessing tool, headless on the virtual clock with a real GL device on Mesa: its
// catalogue file of either kind, the numbers data it reads or makes, the palette swap and the
// dark numbers, the preview framing and image, and the catalogue entry it saves.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/Files.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/coloring/ui/ByNumbersPaletteButton.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/preprocessing/ChangePaletteColorManager.h"
#include "src/preprocessing/NumbersDataJson.h"
#include "src/preprocessing/NumbersSwapManager.h"
#include "src/preprocessing/PreprocessingItemsData.h"
#include "src/preprocessing/PreprocessingManager.h"
#include "src/preprocessing/PreprocessingPreviewManager.h"
#include "src/preprocessing/PreprocessingScene.h"
#include "src/preprocessing/PreprocessingSurroundManager.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/Categories.h"
#include "src/struct/Collections.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Preprocessing {
namespace {

namespace fs = std::filesystem;
using Engine::Color32;

// Five stripes in five colours, A to E from left to right.
constexpr const char* FiveColours[] = {"#e53935", "#43a047", "#1e88e5", "#fdd835", "#8e24aa"};

// The stripes are 20 wide and start at i * 20, so the five fill the 100-wide view box with no gap:
// stripe 3, the yellow one, spans 60 to 80.
std::string StripesSvg() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";
    for (int i = 0; i < 5; ++i)
        svg +=
            fmt::format(R"(<rect x="{}" y="0" width="20" height="100" fill="{}"/>)", i * 20, FiveColours[i]);
    return svg + "</svg>";
}

// The "stripes" entry stands second and differs in type, price, flags, offset and tags from what a
// new entry gets, so a save that moves it or resets a field shows up in the assertions.
const char* DataDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <picture name="other" category="1" type="Free" price="0" online="false" offset="0" back="false" raster_back="false" raster_front="false" color32="#ffffff" new="false" special="false">
    <tags><tag name="all" order="3"/></tags>
  </picture>
  <picture name="stripes" category="3" type="Coins" price="30" online="true" offset="0.25" back="true" raster_back="false" raster_front="false" color32="#F2FAF3" new="true" special="true">
    <tags><tag name="all" order="7"/><tag name="christmas" order="2"/></tags>
  </picture>
</data>
)";

// The tool in a world of its own, over a picture and output folder of the test's own.
class PreprocessingToolTest : public ::testing::Test {
protected:
    // The picture lies in a folder named 3, and the tests expect that number back as the entry's
    // category and "stripes" as its name. Only the path of the output folder is set here.
    void SetUp() override {
        Vk::Test::WriteText(source / "3/stripes.svg", StripesSvg());
        out = folder.Path() / "out";
    }
    void TearDown() override { Close(); }

    // Starts a whole session: prepares the setup, builds the application, display and input, loads
    // the scene and looks up its components. A test may open again after Close to see what the
    // files on disk bring back. An empty catalogue path leaves the choice of catalogue file to
    // PreparePreprocessing.
    void Open(const fs::path& catalogue = {}) {
        auto setup = PreparePreprocessing((source / "3/stripes.svg").string(), out, catalogue);
        ASSERT_TRUE(setup) << setup.error;
        // LoadSceneNow gets nothing but a scene name, so the setup has to be in place before the
        // scene is loaded.
        SetPreprocessingSetup(std::move(setup.value));
        app = std::make_unique<Engine::Application>();
        std::string error;
        display = Coloring::Test::OpenOffscreenDisplay(*app, 540, 960, &error);
        ASSERT_TRUE(display) << error;
        input = std::make_unique<Engine::InputSystem>(*app);
        // Each Open makes a new application with a new world, so the scene has to be registered
        // again every time.
        RegisterPreprocessingScene(app->GetWorld());
        app->GetWorld().LoadSceneNow(PreprocessingSceneName);
        // One frame runs before the lookups; the assertions below expect the manager to hold its
        // Data by then.
        app->Step(1.0 / 60);
        auto& w = app->GetWorld();
        manager = w.FindObjectOfType<PreprocessingManager>();
        ASSERT_TRUE(manager);
        ASSERT_TRUE(manager->Data);
        items = w.FindObjectOfType<PreprocessingItemsData>();
        swap = w.FindObjectOfType<NumbersSwapManager>();
        change = w.FindObjectOfType<ChangePaletteColorManager>();
        preview = w.FindObjectOfType<PreprocessingPreviewManager>();
        surround = w.FindObjectOfType<PreprocessingSurroundManager>();
        palette = w.FindObjectOfType<Coloring::NumbersScroll>();
    }
    // Closing the tool (the scene's components disabled) saves the numbers and the entry.
    void Close() {
        // The display takes its systems out of the application: it goes first.
        display.reset();
        // The input system was built on a reference to the application, so it goes before it.
        // Resetting an empty pointer does nothing, which lets TearDown call Close again after a
        // test has already closed the tool.
        input.reset();
        app.reset();
    }
    fs::path NumbersPath() const { return out / "3/stripes.txt"; }
    fs::path InfoPath() const { return out / "3/stripes.info.json"; }
    // Parses the file afresh on each call, so the tests see what was written and not what the tool
    // holds in memory. A fatal assertion cannot be used in a function that returns a value, so a
    // failed read is recorded and an empty ColorsInfo comes back.
    ColorsInfo InfoFile() const {
        auto read = ColorsInfoFromJson(Vk::Test::ReadText(InfoPath()), "info");
        EXPECT_TRUE(read.Ok()) << read.error;
        return read.Ok() ? *read.value : ColorsInfo{};
    }
    // Gives the ids in file order, which is palette order: {2, 0, 1, 3, 4} means that the colour
    // with id 2 is shown as number 1.
    std::vector<int> InfoIds() const {
        std::vector<int> ids;
        for (const auto& c : InfoFile().colors)
            ids.push_back(c.id);
        return ids;
    }
    // Takes the place counted from 0, while the labels and the tool's text fields count from 1. A
    // place outside the palette throws from at().
    Color32 PaletteColour(int number) const {
        return manager->Data->GetUniqueColors().at(static_cast<std::size_t>(number));
    }

    Vk::Test::TempDir folder;
    // Its initialiser reads folder, so folder must stay declared above it.
    fs::path source = folder.Path() / "src";
    fs::path out;
    // Members are destroyed in reverse order of declaration, which would drop the display after
    // the application. Close therefore resets the three by hand in the order they need.
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::InputSystem> input;
    // This and the pointers below belong to the world inside app. Close ends their life and the
    // next Open fills them again, so anything a test needs across sessions must be copied out
    // first.
    PreprocessingManager* manager = nullptr;
    PreprocessingItemsData* items = nullptr;
    NumbersSwapManager* swap = nullptr;
    ChangePaletteColorManager* change = nullptr;
    PreprocessingPreviewManager* preview = nullptr;
    PreprocessingSurroundManager* surround = nullptr;
    Coloring::NumbersScroll* palette = nullptr;
};

// Follows a picture with no stored files through opening and saving: opening places the labels in
// memory and writes the colour information, while the numbers file appears only with SaveNumbers.
TEST_F(PreprocessingToolTest, ANewPictureIsPlacedAndItsFilesWritten) {
    Open();
    EXPECT_EQ(manager->collectionName, "3 Birds");
    EXPECT_EQ(manager->assetName, "stripes");
    // No numbers yet: one label for each of the five stripes, placed inside its stripe.
    ASSERT_EQ(manager->numbersData.data.size(), 5u);
    const auto& canvas = manager->Picture()->canvas;
    // The bounds are fifths of the canvas width: label 2 must lie between 2/5 and 3/5 of it. This
    // also proves that the labels come in layer order.
    for (int i = 0; i < 5; ++i) {
        const auto p = manager->numbersData.data[static_cast<std::size_t>(i)].position;
        EXPECT_GT(p.x, canvas.x + canvas.width * i / 5) << i;
        EXPECT_LT(p.x, canvas.x + canvas.width * (i + 1) / 5) << i;
        EXPECT_GT(manager->numbersData.data[static_cast<std::size_t>(i)].scale, 0) << i;
    }
    // The colour information was written at once: five colours in first-appearance order.
    EXPECT_EQ(InfoIds(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(Engine::Files::Exists(NumbersPath()));

    ASSERT_TRUE(manager->SaveNumbers());
    auto saved = Coloring::ParseNumbersData(Vk::Test::ReadText(NumbersPath()), "saved");
    ASSERT_TRUE(saved) << saved.error;
    ASSERT_EQ(saved.value.data.size(), 5u);
    // The positions pass through the label objects and through text on their way to the file,
    // hence a tolerance instead of equality.
    for (std::size_t i = 0; i < 5; ++i) {
        // Picture units, as placed (the labels hang from the centred picture).
        EXPECT_NEAR(saved.value.data[i].position.x, manager->numbersData.data[i].position.x, 1e-4);
        EXPECT_NEAR(saved.value.data[i].position.y, manager->numbersData.data[i].position.y, 1e-4);
        EXPECT_NEAR(saved.value.data[i].scale, manager->numbersData.data[i].scale, 1e-4);
    }
    EXPECT_EQ(saved.value.info.colors.size(), 5u);
    // Written atomically: nothing but the files themselves in the folder.
    int files = 0;
    // The two files are stripes.txt and stripes.info.json; a temporary file left behind would make
    // three.
    for (const auto& e : fs::directory_iterator(out / "3"))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

// Uses one session to get valid placements, stores them in reverse, and checks that a second
// session puts the labels back in layer order while the palette keeps the order of the colour
// information.
TEST_F(PreprocessingToolTest, NumbersDataIsReadAndSortedToTheLayerOrder) {
    // Numbers of the stripes written in reverse order, the palette written in reverse too.
    Open();
    // A copy, because the manager it comes from is gone after Close.
    NumbersData placed = manager->numbersData;
    // Closing saves the numbers itself, so it must come before the files are written by hand, or
    // it would replace them.
    Close();
    NumbersData reversed;
    reversed.data.assign(placed.data.rbegin(), placed.data.rend());
    reversed.info = ColorsInfo::ForCount(5);
    // ForCount(5) is turned round to the ids 4, 3, 2, 1, 0, so palette place 0 holds the colour of
    // layer 4.
    std::reverse(reversed.info.colors.begin(), reversed.info.colors.end());
    Vk::Test::WriteText(NumbersPath(), Coloring::NumbersDataToJson(reversed));
    Vk::Test::WriteText(InfoPath(), ColorsInfoToJson(reversed.info));

    Open();
    ASSERT_EQ(manager->numbersData.data.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(manager->numbersData.data[i].position.x, placed.data[i].position.x, 1e-4) << i;
    // The palette follows the colour information: number 1 is the last stripe's colour.
    EXPECT_EQ(PaletteColour(0), Color32(0x8e, 0x24, 0xaa, 255));
    // Labels are looked up by layer, counted from 0, and show the palette place, counted from 1.
    EXPECT_EQ(manager->numbersManager->GetNumber(4)->Text(), "1");
}

// Shows that the button moves a colour and does not exchange two: the colours between the two
// places shift by one. Exchanging 3 and 1 would give C B A D E.
TEST_F(PreprocessingToolTest, MovingAColourReordersThePaletteAndSavesTheNumbersFirst) {
    Open();
    // Taken before the move, so that the colour found at place 0 afterwards can be compared with
    // it.
    const Color32 c = PaletteColour(2);
    swap->from = "3";
    swap->to = "1";
    swap->OnSwapButtonClick();
    EXPECT_TRUE(Engine::Files::Exists(NumbersPath()));
    // A B C D E → C A B D E, in the file and on screen.
    EXPECT_EQ(InfoIds(), (std::vector<int>{2, 0, 1, 3, 4}));
    EXPECT_EQ(PaletteColour(0), c);
    // Layer 2 is now first in the palette and shows 1, and layer 0, pushed one place on, shows 2.
    EXPECT_EQ(manager->numbersManager->GetNumber(2)->Text(), "1");
    EXPECT_EQ(manager->numbersManager->GetNumber(0)->Text(), "2");
    app->Step(1.0 / 60);

    // Texts that are not numbers, or places outside the palette, change nothing.
    Engine::LogCapture log;
    // The pairs cover a word, an empty text, a place below the first, and a start and a target
    // beyond the fifth. The first pair names its type so that the list has one; the others convert
    // to it.
    for (auto [from, to] : {std::pair{"x", "1"}, {"1", ""}, {"0", "2"}, {"6", "1"}, {"2", "9"}}) {
        swap->from = from;
        swap->to = to;
        swap->OnSwapButtonClick();
        // The ids are read from disk after each try, so a refused move that still wrote a changed
        // order would be caught.
        EXPECT_EQ(InfoIds(), (std::vector<int>{2, 0, 1, 3, 4})) << from << " " << to;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not a whole number"));
}

// The button flips the flag instead of setting it: red goes from false to true, and yellow,
// handled by the same call, from true to false.
TEST_F(PreprocessingToolTest, ADarkNumberIsSwitchedInTheFileAndOnThePalette) {
    Open();
    // Yellow (number 4) is light: the pipeline gives it a dark number; red is not.
    EXPECT_TRUE(InfoFile().colors[3].isBlack);
    EXPECT_FALSE(InfoFile().colors[0].isBlack);
    // The two number colours are sampled from the palette before any change, so the test need not
    // know their values, only that they differ and change places.
    const auto dark = Color32::FromColor(palette->Button(3)->text->color);
    const auto light = Color32::FromColor(palette->Button(0)->text->color);
    EXPECT_NE(dark, light);

    // The text counts from 1 and the file's list from 0, so "1" reaches colors[0] and "4" reaches
    // colors[3].
    change->idTmp = "1";
    change->OnChangeColorButtonClick();
    EXPECT_TRUE(InfoFile().colors[0].isBlack);
    EXPECT_EQ(Color32::FromColor(palette->Button(0)->text->color), dark);
    change->idTmp = "4";
    change->OnChangeColorButtonClick();
    EXPECT_FALSE(InfoFile().colors[3].isBlack);
    EXPECT_EQ(Color32::FromColor(palette->Button(3)->text->color), light);

    // Two places outside the five colours, a word and an empty text; the flags must stay as the
    // two valid clicks left them.
    for (const char* text : {"0", "6", "four", ""}) {
        change->idTmp = text;
        change->OnChangeColorButtonClick();
    }
    EXPECT_TRUE(InfoFile().colors[0].isBlack);
    EXPECT_FALSE(InfoFile().colors[3].isBlack);
}

// Covers framing by held buttons, the saved image and the reset. A held button acts once per frame
// between OnDown and OnUp, so the expected movement is a count of frames times the step.
TEST_F(PreprocessingToolTest, HeldButtonsFrameThePreviewWhichIsSavedAsTheStoresPreviewKey) {
    Open();
    // The offset is moved with the right button below, so the test first makes sure that the
    // framing is the horizontal one.
    ASSERT_FALSE(preview->IsVertical());
    const float start = preview->GetOffset();
    preview->rightMoveCamButton->OnDown.Invoke();
    for (int i = 0; i < 30; ++i)
        app->Step(1.0 / 60);
    preview->rightMoveCamButton->OnUp.Invoke();
    // This frame comes after the release and must add nothing: the offset is expected at exactly
    // 30 steps.
    app->Step(1.0 / 60);
    EXPECT_NEAR(preview->GetOffset(), start + 30 * preview->stepMoveCam, 1e-4);
    const float size = preview->OrthographicSize();
    preview->zoomCamButton->OnDown.Invoke();
    for (int i = 0; i < 10; ++i)
        app->Step(1.0 / 60);
    preview->zoomCamButton->OnUp.Invoke();
    // Zooming in makes the orthographic size smaller, by one step for each of the 10 frames.
    EXPECT_NEAR(preview->OrthographicSize(), size - 10 * preview->stepZoomCam, 1e-4);

    ASSERT_TRUE(preview->SavePreviewImage());
    const fs::path png = out / "Previews/3/stripes.png";
    ASSERT_TRUE(Engine::Files::Exists(png));
    // A PNG of the render target's size, 24-bit RGB (IHDR: width, height, depth 8, colour type 2).
    const std::string bytes = Vk::Test::ReadText(png);
    // The last byte read below is at index 25, so the file must be longer than that.
    ASSERT_GT(bytes.size(), 26u);
    // Byte 0 of a PNG signature is not a letter, so the name starts at index 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Reads four bytes with the highest first. Each goes through unsigned char before the shift,
    // since a plain char may be negative and would spoil the upper bits. The bytes 0, 0, 2, 0 give
    // 2 << 8 = 512.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // The signature takes 8 bytes, then the chunk's length and type take 4 each, which puts the
    // width at 16, the height at 20, the depth at 24 and the colour type at 25.
    EXPECT_EQ(be32(16), 512);
    EXPECT_EQ(be32(20), 512);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 2);
    EXPECT_TRUE(Engine::Files::Exists(NumbersPath()));  // saved with the preview

    preview->ResetPreview();
    EXPECT_EQ(preview->GetOffset(), 0);
    EXPECT_EQ(preview->OrthographicSize(), PreprocessingPreviewManager::ResetSize);
}

TEST_F(PreprocessingToolTest, HoldingTheSKeyWritesThePreviewEveryFrame) {
    Open();
    Engine::LogCapture log;
    // Counts the images by their log line, because each one is written to the same path and the
    // file alone cannot tell how many were made.
    auto making = [&] {
        int n = 0;
        for (const auto& e : log.Entries())
            n += e.text.find("Making preview") != std::string::npos;
        return n;
    };
    // The key change is queued and taken up by the next step. The press covers three steps; the
    // release is queued before the fourth, so neither that one nor the fifth makes an image.
    input->Queue(Engine::InputEvent::KeyChange(Engine::KeyCode::S, true));
    for (int i = 0; i < 3; ++i)
        app->Step(1.0 / 60);
    input->Queue(Engine::InputEvent::KeyChange(Engine::KeyCode::S, false));
    app->Step(1.0 / 60);
    app->Step(1.0 / 60);
    EXPECT_EQ(making(), 3);
    EXPECT_TRUE(Engine::Files::Exists(out / "Previews/3/stripes.png"));
    EXPECT_TRUE(Engine::Files::Exists(NumbersPath()));
    // The highlight is back after each image.
    EXPECT_TRUE(manager->frontMeshesManager->CurrentHighlight());
    EXPECT_TRUE(manager->frontMeshesManager->GetSceneObject().ActiveSelf());
}

// Runs two sessions over the same catalogue: the first changes the colour and the offset and
// checks that the other fields survive, the second changes nothing but the colour's alpha.
TEST_F(PreprocessingToolTest, ReSavingAnEntryKeepsItsTypePriceFlagsAndTags) {
    // Lies outside the output folder, so the save has to go to the file that was passed in and not
    // to the default one.
    const fs::path catalogue = folder.Path() / "catalogue/my_data.xml";
    Vk::Test::WriteText(catalogue, DataDocument);
    Open(catalogue);
    EXPECT_NEAR(preview->GetOffset(), 0.25f, 1e-6);  // the entry's offset frames the preview
    // The backdrop field shows the entry's colour.
    bool shown = false;
    // The field is found by its text among all the input fields, so the test does not depend on
    // its name or place in the scene.
    for (auto* field : app->GetWorld().FindObjectsOfType<Engine::InputField>())
        shown = shown || field->GetText() == "#F2FAF3";
    EXPECT_TRUE(shown);
    surround->SetBackColor({0x10, 0x20, 0x30, 0x40});
    preview->SetOffset(0.5f);
    ASSERT_TRUE(surround->SaveEntry());

    auto data = Struct::ReadDataDocument(Vk::Test::ReadText(catalogue), "saved");
    ASSERT_TRUE(data) << data.error;
    ASSERT_EQ(data.value.items.size(), 2u);
    const auto& e = *data.value.items.front();  // moved to the front
    EXPECT_EQ(e.itemName, "stripes");
    EXPECT_EQ(e.categoryId, 3);
    EXPECT_EQ(e.type(), Struct::ItemType::Coins);
    EXPECT_EQ(e.price, 30);
    EXPECT_TRUE(e.isOnline);
    EXPECT_TRUE(e.isNew);
    EXPECT_TRUE(e.isSpecial);
    EXPECT_TRUE(e.backIsImage);  // the tool shows no backdrop picture, and drops none
    ASSERT_EQ(e.tags.tag.size(), 2u);
    EXPECT_EQ(e.tags.tag[1].name, "christmas");
    EXPECT_EQ(e.tags.tag[1].order, 2);
    EXPECT_NEAR(e.offset, 0.5f, 1e-5);
    // The stored colour has red, green and blue only; the alpha of 0x40 is dropped.
    EXPECT_EQ(e.backColorStr, "#102030");
    EXPECT_EQ(data.value.items.back()->itemName, "other");

    // A colour that differs only in alpha is not rewritten.
    Close();
    // The first session's changes are replaced with the original document. Close has to come
    // first, since closing saves the entry and would write over it.
    Vk::Test::WriteText(catalogue, DataDocument);
    Open(catalogue);
    surround->SetBackColor({0xF2, 0xFA, 0xF3, 0x10});
    ASSERT_TRUE(surround->SaveEntry());
    data = Struct::ReadDataDocument(Vk::Test::ReadText(catalogue), "saved");
    ASSERT_TRUE(data);
    EXPECT_EQ(data.value.items.front()->backColorStr, "#F2FAF3");
}

TEST_F(PreprocessingToolTest, ANewEntryIsFreeWithTheTagsAllAndItsCollection) {
    Open();   // no catalogue yet: my_data.xml in the output folder
    Close();  // the entry is saved when the tool closes
    auto data = Struct::ReadDataDocument(Vk::Test::ReadText(out / "my_data.xml"), "saved");
    ASSERT_TRUE(data) << data.error;
    ASSERT_EQ(data.value.items.size(), 1u);
    const auto& e = *data.value.items.front();
    EXPECT_EQ(e.itemName, "stripes");
    EXPECT_EQ(e.categoryId, 3);
    EXPECT_EQ(e.type(), Struct::ItemType::Free);
    EXPECT_EQ(e.price, 0);
    EXPECT_FALSE(e.isOnline || e.isNew || e.isSpecial);
    EXPECT_EQ(e.backColorStr, "#FFFFFF");
    ASSERT_EQ(e.tags.tag.size(), 2u);
    EXPECT_EQ(e.tags.tag[0].name, "all");
    // The tag is the collection's name in lower case, while the collection itself is called
    // "Birds".
    EXPECT_EQ(e.tags.tag[1].name, "birds");
    EXPECT_EQ(e.tags.tag[1].order, 0);
    // And the numbers were saved as the tool closed.
    EXPECT_TRUE(Engine::Files::Exists(NumbersPath()));
}

// A JSON catalogue keeps an entry at its place in the collection, unlike the XML one, where the
// saved entry moves to the front.
TEST_F(PreprocessingToolTest, ACollectionsFileKeepsItsOtherPicturesAndFields) {
    const fs::path catalogue = folder.Path() / "collections.json";
    Struct::Collections root;
    root.apiVersion = 3;
    Struct::Collection birds(3, "Birds");
    auto kept = std::make_shared<Struct::Item>("stripes");
    kept->categoryId = 3;
    kept->typeStr = "Coins";
    kept->price = 12;
    kept->isOnline = true;
    // The entry stands between two others, so being moved to either end or added a second time
    // would show in the order or the count.
    birds.items = {std::make_shared<Struct::Item>("first"), kept, std::make_shared<Struct::Item>("last")};
    root.collections.push_back(birds);
    Vk::Test::WriteText(catalogue, root.ToText());

    Open(catalogue);
    // The kind of catalogue follows from the file handed to Open, here one ending in .json.
    ASSERT_EQ(items->itemsDataType, ItemsDataType::Collections);
    preview->SetOffset(-0.75f);
    ASSERT_TRUE(surround->SaveEntry());
    auto read = Struct::Collections::FromText(Vk::Test::ReadText(catalogue), "saved");
    ASSERT_TRUE(read) << read.error;
    const auto& pictures = read.value->collections.at(0).items;
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1]->itemName, "stripes");  // replaced in place
    EXPECT_EQ(pictures[1]->typeStr, "Coins");
    EXPECT_EQ(pictures[1]->price, 12);
    EXPECT_TRUE(pictures[1]->isOnline);
    EXPECT_NEAR(pictures[1]->offset, -0.75f, 1e-5);
    EXPECT_EQ(read.value->apiVersion, 3);
}

// The file does not exist at first; opening and closing the tool is enough to create it with one
// collection that holds one picture.
TEST_F(PreprocessingToolTest, ANewCollectionIsAddedWithItsNameCapitalised) {
    const fs::path catalogue = folder.Path() / "collections.json";
    Open(catalogue);
    Close();
    auto read = Struct::Collections::FromText(Vk::Test::ReadText(catalogue), "saved");
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read.value->collections.size(), 1u);
    EXPECT_EQ(read.value->collections[0].collectionId, 3);
    EXPECT_EQ(read.value->collections[0].collectionName, "Birds");
    ASSERT_EQ(read.value->collections[0].items.size(), 1u);
    EXPECT_EQ(read.value->collections[0].items[0]->categoryId, 3);
    EXPECT_FALSE(read.value->collections[0].items[0]->isOnline);
}

TEST_F(PreprocessingToolTest, ACatalogueThatCannotBeReadIsNeverOverwritten) {
    for (const char* ext : {".xml", ".json"}) {
        const fs::path catalogue = folder.Path() / (std::string("broken") + ext);
        // The text breaks off inside a tag and is not JSON either, so the same content is
        // unreadable for both kinds of file.
        const std::string text = "<data><picture name=";
        Vk::Test::WriteText(catalogue, text);
        // The tool still opens over a broken catalogue; only saving the entry is refused, with an
        // error that says so.
        Open(catalogue);
        auto saved = surround->SaveEntry();
        EXPECT_FALSE(saved) << ext;
        EXPECT_NE(saved.error.find("not saved"), std::string::npos) << saved.error;
        Close();
        // Compared after Close as well, because closing also tries to save the entry.
        EXPECT_EQ(Vk::Test::ReadText(catalogue), text) << ext;
    }
}

TEST_F(PreprocessingToolTest, TheHighlightAndTheOverlaysToggleAndFollowThePalette) {
    Open();
    auto* meshes = manager->frontMeshesManager.Get();
    ASSERT_TRUE(meshes);
    EXPECT_TRUE(manager->randomizeHighlight);
    manager->ToggleRandomize();
    EXPECT_FALSE(manager->randomizeHighlight);
    // With the random colours off, the front mesh falls back to the one fixed highlight colour.
    EXPECT_EQ(Color32::FromColor(meshes->MaterialOf(0)->GetColor()),
              Coloring::ColoringConsts::LayerHighlightColor32);
    manager->ToggleFront();
    EXPECT_FALSE(meshes->GetSceneObject().ActiveSelf());
    manager->ToggleFront();
    EXPECT_TRUE(meshes->GetSceneObject().ActiveSelf());
    manager->OnPaletteButtonCLick(2);
    EXPECT_EQ(manager->Data->currentColorId(), 2);
    // The highlight lists layers, not colours. Each stripe has a colour of its own, so colour 2
    // gives layer 2 alone.
    EXPECT_EQ(*meshes->CurrentHighlight(), std::vector<int>{2});
}

TEST_F(PreprocessingToolTest, ARefreshKeepsThePaletteStripWhereItWasScrolled) {
    // Twelve colours: more than the strip shows at once.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 100">)";
    // Red rises by 20 and green falls by 20 with each stripe, so all twelve colours differ and
    // stay within a byte: the last, i = 11, is 220 and 35, written #dc2380.
    for (int i = 0; i < 12; ++i)
        svg += fmt::format(R"(<rect x="{}" y="0" width="10" height="100" fill="#{:02x}{:02x}80"/>)", i * 10,
                           20 * i, 255 - 20 * i);
    // Replaces the picture that SetUp wrote, so it must come before Open reads it.
    Vk::Test::WriteText(source / "3/stripes.svg", svg + "</svg>");
    Open();
    auto* scroll = palette->scrollRect.Get();
    ASSERT_TRUE(scroll);
    app->Step(1.0 / 60);
    // 1 is the right end of the strip, far from where a rebuilt strip would start.
    scroll->SetHorizontalNormalizedPosition(1);
    app->Step(1.0 / 60);
    ASSERT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 0.02);
    swap->from = "12";
    swap->to = "11";
    swap->OnSwapButtonClick();
    // Half a second of frames passes before the comparison, so a strip that slides back some
    // frames after the refresh is caught too.
    app->RunFor(0.5);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 0.02);
}

// Runs in a bare application without the tool's scene, so the two objects made here are the only
// holders of the component.
TEST(PreprocessingItemsDataTest, OneInstanceLivesASecondDestroysItsObject) {
    Engine::Application app;
    auto& world = app.GetWorld();
    auto& first = world.CreateObject("ItemsData").AddComponent<PreprocessingItemsData>();
    app.Step(1.0 / 60);
    world.CreateObject("Second").AddComponent<PreprocessingItemsData>();
    // The second object is counted only after a frame has passed, which gives its removal time to
    // take effect.
    app.Step(1.0 / 60);
    EXPECT_EQ(PreprocessingItemsData::Instance(), &first);
    EXPECT_EQ(world.FindObjectsOfType<PreprocessingItemsData>().size(), 1u);
}

// Each refused case pairs a source and a catalogue path with a piece of the message it must give,
// so a refusal for another reason fails the test. An empty catalogue text stands for none given.
TEST(PreparePreprocessing, RefusesWhatCannotBecomeTheToolsFiles) {
    Vk::Test::TempDir folder;
    Vk::Test::WriteText(folder / "pic.svg", StripesSvg());
    Vk::Test::WriteText(folder / "note.txt", "hello");
    const struct {
        std::string source;
        std::string catalogue;
        std::string says;
    } cases[] = {
        {"0/..", "", "cannot be a file name"},
        {"0/a:b", "", "cannot be a file name"},
        {(folder / "note.txt").string(), "", "not an SVG picture"},
        {(folder / "missing.svg").string(), "", "missing.svg"},
        {(folder / "pic.svg").string(), (folder / "catalogue.csv").string(), "a catalogue file is"},
    };
    for (const auto& c : cases) {
        auto setup = PreparePreprocessing(c.source, folder.Path() / "out", c.catalogue);
        EXPECT_FALSE(setup) << c.source;
        EXPECT_NE(setup.error.find(c.says), std::string::npos) << c.source << ": " << setup.error;
    }
    // The picture lies straight in the temporary folder instead of a numbered one and gets
    // collection 0; with no catalogue named, the entry goes to my_data.xml in the output folder.
    auto ok = PreparePreprocessing((folder / "pic.svg").string(), folder.Path() / "out");
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_EQ(ok.value.collectionId, 0);
    EXPECT_EQ(ok.value.PreviewPath(), folder.Path() / "out/Previews/0/pic.png");
    EXPECT_EQ(ok.value.catalogueFile, folder.Path() / "out/my_data.xml");
}

}  // namespace
}  // namespace Vellumink::Preprocessing
