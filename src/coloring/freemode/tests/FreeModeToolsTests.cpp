// The colour tools of free mode on a headless UI: the palette pages and their two rows, the
// tools' recent-colour lists (re-use, the fourth colour, placeholders), the wheel's numbers
// and the wheel itself under a press.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/tests/UiTestSupport.h"
#include "src/coloring/freemode/ui/ColorCircleManager.h"
#include "src/coloring/freemode/ui/ColorWheelMath.h"
#include "src/coloring/freemode/ui/FreeModePalette.h"
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"
#include "src/coloring/freemode/ui/FreeModePaletteRaw.h"
#include "src/coloring/freemode/ui/ToolsColorPalette.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Color32;
using Engine::SceneObject;
using Engine::Vec2;

// Builds each colour tool by hand on a headless canvas, without the coloring scene, and drives it
// through its own methods. The fixtures wire templates, parents and images inside a build scope,
// then step the UI so that the tests meet a finished layout. Chosen colours come back through
// callbacks collected in a vector, which shows both which choices were reported and in what order.
// The wheel's arithmetic is tested apart from the widget, so the widget tests only have to show
// that presses and sliders reach it.
const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Gold{250, 200, 10, 255};

// Red rises by 10 per shade, so the shades of one palette differ and their order can be checked.
// Two palettes share their first shades: index 2 is the same colour in Shades(4) and Shades(5), so
// a colour alone does not tell the page.
std::vector<Color32> Shades(int n) {
    std::vector<Color32> colors;
    for (int i = 0; i < n; ++i)
        colors.push_back({static_cast<std::uint8_t>(10 * i), 40, 90, 255});
    return colors;
}

// Makes one page for each size given; an empty list makes a palette without pages. The callback
// adds to clicked, so the fixture has to outlive the clicks.
struct PaletteFixture {
    Vk::Test::UiFixture ui;
    FreeModePalette* palette = nullptr;
    std::vector<Color32> clicked;

    explicit PaletteFixture(const std::vector<int>& sizes) {
        {
            // The scope closes before Init runs, by which time the palettes, templates and parent
            // that Init works from are all set.
            Engine::World::BuildScope scope(ui.app.GetWorld());
            auto& strip = ui.Child(*ui.canvasObject, "Pages", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540, 200});
            palette = &strip.GetSceneObject().AddComponent<FreeModePalette>();
            for (int n : sizes)
                palette->palettes.palettes.push_back({Shades(n)});
            palette->colorButtonTemplate = FreeModePaletteButton::Template(60);
            palette->pageTemplate = FreeModePaletteRaw::Template(64, 8);
            palette->paletteRawParent = &strip.GetSceneObject();
        }
        palette->Init(0, [this](Color32 c) { clicked.push_back(c); });
        ui.Step();
    }
    // Pages are children of the strip in palette order, so the child index is the page number.
    FreeModePaletteRaw& Page(int p) {
        return *palette->paletteRawParent->Child(p).GetComponent<FreeModePaletteRaw>();
    }
};

// The top row takes n / 2 + 1 buttons in whole numbers and the bottom row the rest: 7 gives 3 + 1
// = 4 and 3, 10 gives 6 and 4. A single colour gives 0 + 1 and leaves the bottom row empty.
TEST(FreeModePaletteTools, TheFirstHalfAndOneMoreGoOnTheTopRow) {
    struct Case {
        int colors, top, bottom;
    };
    for (Case c : {Case{7, 4, 3}, Case{10, 6, 4}, Case{11, 6, 5}, Case{1, 1, 0}}) {
        PaletteFixture f({c.colors});
        auto& page = f.Page(0);
        EXPECT_EQ(page.topRowPalette->GetSceneObject().ChildCount(), c.top) << c.colors;
        EXPECT_EQ(page.botRowPalette->GetSceneObject().ChildCount(), c.bottom) << c.colors;
        // The buttons carry the palette's colours in order.
        const auto& buttons = f.palette->Buttons()[0];
        ASSERT_EQ(buttons.size(), static_cast<std::size_t>(c.colors));
        for (int i = 0; i < c.colors; ++i)
            EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->color(),
                      Shades(c.colors)[static_cast<std::size_t>(i)]);
    }
}

TEST(FreeModePaletteTools, OneButtonIsSelectedAcrossAllPages) {
    PaletteFixture f({4, 5});
    auto& buttons = f.palette->Buttons();
    // The result is the first colour of the first page, although 3 is passed in.
    EXPECT_EQ(f.palette->SetInitValue(3), Shades(4)[0]);
    EXPECT_TRUE(buttons[0][0]->IsSelected());
    EXPECT_TRUE(f.clicked.empty()) << "the first colour is selected without its callback";

    buttons[1][2]->Click();
    EXPECT_EQ(f.clicked, std::vector<Color32>{Shades(5)[2]});
    // Every button on both pages is checked, because the click on the second page also has to
    // unselect the first page's button.
    for (std::size_t p = 0; p < buttons.size(); ++p) {
        for (std::size_t i = 0; i < buttons[p].size(); ++i)
            EXPECT_EQ(buttons[p][i]->IsSelected(), p == 1 && i == 2) << p << "," << i;
    }
    // Clearing does not leave the palette without a choice: the selection returns to the first
    // button of the first page.
    f.palette->ClearPalette();
    EXPECT_TRUE(buttons[0][0]->IsSelected());
    EXPECT_FALSE(buttons[1][2]->IsSelected());
}

// The fixture has called Init, but with no palettes it leaves the palette uninitialized, and
// asking for the first colour still has to give a usable one.
TEST(FreeModePaletteTools, WithoutPalettesTheFirstColourIsWhite) {
    PaletteFixture f({});
    EXPECT_FALSE(f.palette->IsInitialized());
    EXPECT_EQ(f.palette->SetInitValue(0), Color32(255, 255, 255, 255));
}

// Tests the shared list behaviour through a Pipette, held as its base type. Both the colour
// buttons and the marker of the armed tool are children of the same row.
struct ListFixture {
    Vk::Test::UiFixture ui;
    ToolsColorPalette* list = nullptr;
    SceneObject* marker = nullptr;
    std::vector<Color32> chosen;

    explicit ListFixture(bool leftToRight = true) {
        {
            Engine::World::BuildScope scope(ui.app.GetWorld());
            auto& row = ui.Child(*ui.canvasObject, "Recent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80});
            list = &row.GetSceneObject().AddComponent<Pipette>();
            list->leftToRightColors = leftToRight;
            list->colorTemplate = FreeModePaletteButton::Template(60);
            list->emptyTemplate = FreeModePaletteButton::EmptyTemplate(60);
            list->colorsParent = &row.GetSceneObject();
            marker = &row.GetSceneObject().CreateChild("Armed");
            list->selector = marker;
        }
        // Fills the new list with its placeholders, so it runs after the templates and the parent
        // are set.
        list->ClearTool();
        ui.Step();
    }
    // The callback is passed with each colour and is called for a colour already in the list too,
    // so chosen records every choice and not just the new buttons.
    void Add(Color32 c) {
        list->AddColor(c, [this](Color32 x) { chosen.push_back(x); });
        ui.Step();
    }
    // The colours of the list, oldest first; placeholders as nothing.
    std::vector<Color32> Colors() const {
        std::vector<Color32> colors;
        for (auto& b : list->currentButtons) {
            if (b->HasColor())
                colors.push_back(b->color());
        }
        return colors;
    }
    // The colour buttons in the order they stand in the row.
    std::vector<Color32> Row() const {
        std::vector<Color32> colors;
        auto& row = *list->colorsParent;
        for (int i = 0; i < row.ChildCount(); ++i) {
            auto* b = row.Child(i).GetComponent<FreeModePaletteButton>();
            if (b && b->HasColor() && row.Child(i).ActiveSelf())
                colors.push_back(b->color());
        }
        return colors;
    }
};

// Follow the row: after three colours it reads blue, green, red, and using red again makes it red,
// blue, green. Gold then drops red, the first one inserted, although it stands in front, and takes
// the front place itself.
TEST(FreeModeRecentColors, ThreePlaceholdersGiveWayOneByOneThenTheOldestColourGoes) {
    ListFixture f;
    ASSERT_EQ(f.list->currentButtons.size(), 3u);
    f.Add(Red);
    f.Add(Green);
    EXPECT_EQ(f.list->currentButtons.size(), 3u);
    EXPECT_EQ(f.Colors(), (std::vector<Color32>{Red, Green}));
    f.Add(Blue);
    EXPECT_EQ(f.Colors(), (std::vector<Color32>{Red, Green, Blue}));
    // Red is used again, yet stays the oldest by insertion: the fourth colour drops it.
    f.Add(Red);
    f.Add(Gold);
    EXPECT_EQ(f.Colors(), (std::vector<Color32>{Green, Blue, Gold}));
    EXPECT_EQ(f.Row(), (std::vector<Color32>{Gold, Blue, Green}));
    // Five entries for four colours: the second red was reported as well.
    EXPECT_EQ(f.chosen, (std::vector<Color32>{Red, Green, Blue, Red, Gold}));
}

TEST(FreeModeRecentColors, AColourAlreadyThereMovesToTheFrontAndIsSelected) {
    ListFixture f;
    f.Add(Red);
    f.Add(Green);
    // Switched on by hand, so that the check below sees the choice of a colour turn it off.
    f.marker->SetActive(true);
    f.Add(Red);
    EXPECT_EQ(f.Colors(), (std::vector<Color32>{Red, Green})) << "no new button";
    EXPECT_EQ(f.Row(), (std::vector<Color32>{Red, Green}));
    EXPECT_TRUE(f.list->currentButtons[1]->HasColor());
    for (auto& b : f.list->currentButtons) {
        if (b->HasColor()) {
            // Exactly the re-used button is selected; green, chosen just before it, has to lose
            // its selection.
            EXPECT_EQ(b->IsSelected(), b->color() == Red);
        }
    }
    EXPECT_FALSE(f.marker->ActiveSelf()) << "choosing a colour disarms the tool";
    // Alpha does not tell colours apart.
    f.Add({255, 0, 0, 40});
    EXPECT_EQ(f.Colors().size(), 2u);
}

// The mirror of the usual order: green was last, and using red again moves it behind green at the
// end of the row.
TEST(FreeModeRecentColors, RightToLeftListsPutTheNewColourLast) {
    ListFixture f(false);
    f.Add(Red);
    f.Add(Green);
    f.Add(Red);
    EXPECT_EQ(f.Row(), (std::vector<Color32>{Green, Red}));
}

TEST(FreeModeRecentColors, ClearingLeavesThreePlaceholders) {
    ListFixture f;
    f.Add(Red);
    f.Add(Green);
    f.list->UpdateState(true);
    f.list->ClearTool();
    f.ui.Step();
    // The same state as a new list has, so colours can be added again from here as in the first
    // test.
    EXPECT_EQ(f.list->currentButtons.size(), 3u);
    EXPECT_TRUE(f.Colors().empty());
    EXPECT_FALSE(f.marker->ActiveSelf());
}

// Offsets are in screen pixels and handles in canvas units, here two pixels to a unit. An offset
// of 100 px is 50 units, half the radius, so the saturation is 0.5. Beyond the rim, 900 px is 450
// units: the saturation stops at 1 and the handle at 100, while the angle is kept.
TEST(FreeModeWheelMath, WhereAPointLiesOnTheWheel) {
    struct Case {
        const char* name;
        Vec2 offset;
        float angle, saturation;
        Vec2 handle{0, 0};
    };
    // A wheel of radius 100 UI units on a canvas of half the screen's pixels.
    const Vec2 canvas{540, 960}, screen{1080, 1920};
    for (Case c :
         {Case{"centre", {0, 0}, 0, 0, {0, 0}}, Case{"half right", {100, 0}, 0, 0.5f, {50, 0}},
          Case{"rim right", {200, 0}, 0, 1, {100, 0}}, Case{"beyond right", {900, 0}, 0, 1, {100, 0}},
          Case{"up", {0, 100}, 90, 0.5f, {0, 50}}, Case{"left beyond", {-400, 0}, 180, 1, {-100, 0}},
          Case{"down", {0, -100}, 270, 0.5f, {0, -50}}}) {
        // Angles run counter-clockwise from the right and stay positive, so straight down is 270
        // and not -90. The centre has no direction and gives 0.
        auto pick = ColorWheelMath::Pick(c.offset, canvas, screen, 100);
        EXPECT_NEAR(pick.angle, c.angle, 1e-3) << c.name;
        EXPECT_NEAR(pick.saturation, c.saturation, 1e-5) << c.name;
        EXPECT_NEAR(pick.handle.x, c.handle.x, 1e-3) << c.name;
        EXPECT_NEAR(pick.handle.y, c.handle.y, 1e-3) << c.name;
    }
}

// The hue goes from 0 to 1 around the circle, with green at one third and blue at two thirds.
// Saturation 0 is white at any hue, and value 0 is black at any hue and saturation.
TEST(FreeModeWheelMath, HexconeColoursRoundHalfToEven) {
    using ColorWheelMath::HsvToColor32;
    EXPECT_EQ(HsvToColor32(0, 1, 1), Red);
    EXPECT_EQ(HsvToColor32(1.0f / 3, 1, 1), Green);
    EXPECT_EQ(HsvToColor32(2.0f / 3, 1, 1), Blue);
    EXPECT_EQ(HsvToColor32(0.5f, 0, 1), Color32(255, 255, 255, 255));
    EXPECT_EQ(HsvToColor32(1.0f, 1, 1), Red) << "the hue wraps";
    EXPECT_EQ(HsvToColor32(0, 1, 0.5f), Color32(128, 0, 0, 255)) << "127.5 rounds to even";
    for (float h : {0.0f, 0.2f, 0.55f, 0.9f}) {
        for (float s : {0.0f, 0.4f, 1.0f})
            EXPECT_EQ(HsvToColor32(h, s, 0), Color32(0, 0, 0, 255)) << h << "," << s;
    }
}

// The wheel is 400 units wide, so its rim lies 200 units from the centre. The handle is anchored
// to the wheel's middle, which makes its anchored position the offset from the centre.
struct WheelFixture {
    Vk::Test::UiFixture ui{{1080, 1920}};
    ColorCircleManager* wheel = nullptr;
    ColorCircle* handle = nullptr;
    Engine::Image* preview = nullptr;

    WheelFixture() {
        {
            Engine::World::BuildScope scope(ui.app.GetWorld());
            auto& rt = ui.Child(*ui.canvasObject, "Wheel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
            rt.GetSceneObject().AddComponent<Engine::Image>();
            wheel = &rt.GetSceneObject().AddComponent<ColorCircleManager>();
            auto& h = ui.Child(rt.GetSceneObject(), "Handle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
            handle = &h.GetSceneObject().AddComponent<ColorCircle>();
            // The link is needed both ways: the handle knows its manager and the wheel knows its
            // handle.
            handle->manager = wheel;
            handle->colorImage = &h.GetSceneObject().AddComponent<Engine::Image>();
            wheel->circle = handle;
            auto& p = ui.Child(*ui.canvasObject, "Preview", {0, 0}, {0, 0}, {0, 0}, {40, 40});
            preview = &p.GetSceneObject().AddComponent<Engine::Image>();
            wheel->finalColor = preview;
        }
        ui.Step();
    }
    Vec2 Centre() const { return wheel->GetComponent<Engine::RectTransform>()->ScreenRect().Center(); }
    // A full press with no drag between: the release at the same point ends the interaction, so a
    // later OnDrag finds no press in progress.
    void Press(Vec2 screen) {
        Engine::PointerEventData e;
        e.position = screen;
        wheel->OnPointerDown(e);
        wheel->OnPointerUp(e);
    }
    Vec2 Handle() const { return handle->RectTransform()->anchoredPosition; }
};

TEST(FreeModeWheel, StartsRedAndAPressAtTheCentreIsWhite) {
    WheelFixture f;
    // Red is hue 0 at full saturation and brightness, so before any press the wheel acts as if its
    // handle were at the right rim.
    EXPECT_EQ(f.wheel->FinalColor(), Red);
    f.Press(f.Centre());
    EXPECT_EQ(f.wheel->Angle(), 0);
    EXPECT_EQ(f.wheel->Saturation(), 0);
    EXPECT_EQ(f.Handle(), Vec2(0, 0));
    EXPECT_EQ(f.wheel->FinalColor(), Color32(255, 255, 255, 255));
    EXPECT_EQ(Color32::FromColor(f.preview->color), Color32(255, 255, 255, 255));
}

TEST(FreeModeWheel, APressBeyondTheRimPutsTheHandleOnTheRim) {
    WheelFixture f;
    // Half the width on screen, in pixels like the pointer position. Measuring it keeps the test
    // independent of the canvas scale, while the handle is still expected at 200 units.
    float rimPx = f.wheel->GetComponent<Engine::RectTransform>()->ScreenRect().width / 2;
    f.Press(f.Centre() + Vec2{rimPx * 1.5f, 0});
    EXPECT_NEAR(f.wheel->Angle(), 0, 1e-3);
    EXPECT_EQ(f.wheel->Saturation(), 1);
    EXPECT_NEAR(f.Handle().x, 200, 1e-2);
    EXPECT_NEAR(f.Handle().y, 0, 1e-2);
    EXPECT_EQ(f.wheel->FinalColor(), Red);
    // A drag after the release picks nothing.
    Engine::PointerEventData drag;
    drag.position = f.Centre();
    // The centre would turn the colour white, so staying red shows that the drag was ignored.
    f.wheel->OnDrag(drag);
    EXPECT_EQ(f.wheel->FinalColor(), Red);
}

TEST(FreeModeWheel, BrightnessZeroIsBlackAndTheHandleKeepsFullBrightness) {
    WheelFixture f;
    float rimPx = f.wheel->GetComponent<Engine::RectTransform>()->ScreenRect().width / 2;
    f.Press(f.Centre() + Vec2{0, rimPx / 2});  // half way up: hue 90°, saturation 0.5
    auto bright = f.wheel->FinalColor();
    // 90° is a quarter of the circle, hence hue 0.25. At saturation 0.5 that is a light green,
    // (191, 255, 128).
    EXPECT_EQ(bright, ColorWheelMath::HsvToColor32(0.25f, 0.5f, 1));
    f.wheel->OnValueChange(0);
    EXPECT_EQ(f.wheel->FinalColor(), Color32(0, 0, 0, 255));
    // The handle shows hue and saturation at full brightness, so it stays readable on the wheel
    // while the final colour is black.
    EXPECT_EQ(Color32::FromColor(f.handle->colorImage->color), bright);
    // The saturation slider moves the handle along the same angle.
    f.wheel->OnSaturationChange(1);
    // The angle is still 90°, so saturation 1 takes the handle from half way up to the top of the
    // rim. Brightness is still 0 here and has no part in the position.
    EXPECT_NEAR(f.Handle().x, 0, 1e-2);
    EXPECT_NEAR(f.Handle().y, 200, 1e-2);
}

}  // namespace
}  // namespace Vellumink::Coloring
