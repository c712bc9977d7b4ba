// Free mode rendered on Mesa's software driver at phone and tablet sizes: the panel with the
// palette page, the tools and their recent colours; painted regions in their colours; the
// old colour melting from the tap and, on an undo, drawing back into it; the wheel's card.
// With VK_COLORING_SHOTS set the frames are written there to look at.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/freemode/ColoringFreeModeManger.h"
#include "src/coloring/freemode/ui/ColorCircleManager.h"
#include "src/coloring/freemode/ui/ColorSelectorManager.h"
#include "src/coloring/freemode/ui/FreeModePalette.h"
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"
#include "src/coloring/freemode/ui/FreeModeUiManager.h"
#include "src/coloring/freemode/ui/PipetteManager.h"
#include "src/coloring/tests/SceneLooks.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Color32;
using Engine::Vec2;
using Test::Near;
using Test::Pixel;

struct FreeLooks : Test::SceneLooks {
    ColoringFreeModeManger* free = nullptr;

    bool OpenFree(int w, int h, std::string* error) {
        if (!Open(w, h, "0/mandala_simple", error))
            return false;
        free = app->GetWorld().FindObjectOfType<ColoringFreeModeManger>();
        controller->SwitchModes(false);
        return free != nullptr;
    }
    // A point well inside a region: where its number goes in the by-numbers mode.
    Vec2 Inside(int id) {
        auto* byNumbers = app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
        return byNumbers->numbersData->data[static_cast<std::size_t>(id)].position;
    }
    void Tap(Vec2 picturePoint) {
        auto w = controller->GetTransform().TransformPoint({picturePoint.x, picturePoint.y, 0});
        controller->OnTap({w.x, w.y}, 0);
    }
    void PressPaletteColor(int page, int index) { free->uiManager->palette->Buttons()[page][index]->Click(); }
    // A press at a screen point of a UI element, as the event system would deliver it.
    Vec2 ScreenCentre(Engine::Component& c) {
        return c.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
};

TEST(FreeModeLooks, PanelToolsMeltAndWheelAtPhoneAndTabletSizes) {
    for (auto size : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1536, 2048}}) {
        FreeLooks looks;
        std::string error;
        ASSERT_TRUE(looks.OpenFree(static_cast<int>(size.x), static_cast<int>(size.y), &error)) << error;
        std::string tag =
            std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        auto& palette = *looks.free->uiManager->palette;
        ASSERT_GE(palette.Buttons().size(), 2u);
        // The mode's bar slides in and its tools fade in after it.
        looks.app->RunFor(1.1);
        auto open = looks.Shot("free_open_" + tag + ".png");
        // The panel is white along the bottom; the first palette colour shows in its button.
        EXPECT_EQ(Pixel(open, {3, 3}), Color32(255, 255, 255, 255));
        auto& first = *palette.Buttons()[0][0];
        EXPECT_TRUE(Near(Pixel(open, looks.ScreenCentre(first)), first.color(), 6));

        // Paint three regions in three palette colours; catch the third melting.
        const int regions[] = {1, 20, 40};
        for (int k = 0; k < 3; ++k) {
            looks.PressPaletteColor(0, k * 3);
            looks.Tap(looks.Inside(regions[k]));
            looks.app->Step(0.01);  // the dissolve's first frame
            looks.app->Step(k < 2 ? 0.5 : 0.1);
        }
        looks.Shot("free_melting_" + tag + ".png");
        looks.app->Step(0.5);
        auto painted = looks.Shot("free_painted_" + tag + ".png");
        for (int k = 0; k < 3; ++k) {
            auto c = palette.Buttons()[0][static_cast<std::size_t>(k * 3)]->color();
            EXPECT_TRUE(Near(Pixel(painted, looks.ScreenOf(looks.Inside(regions[k]))), c, 10)) << k;
        }

        // An undo: the last colour draws back into the tap point.
        looks.free->DoUndo();
        looks.app->Step(0.01);
        looks.app->Step(0.12);
        looks.Shot("free_undoing_" + tag + ".png");
        looks.app->Step(0.5);
        auto undone = looks.Shot("free_undone_" + tag + ".png");
        auto back = Pixel(undone, looks.ScreenOf(looks.Inside(regions[2])));
        EXPECT_GT(back.r + back.g + back.b, 3 * 235) << "white again";

        // The pipette takes the first region's colour into its list.
        looks.free->pipetteManager->OnPipetteButtonClick();
        looks.Shot("free_pipette_armed_" + tag + ".png");
        looks.Tap(looks.Inside(regions[0]));
        EXPECT_FALSE(looks.free->pipetteManager->IsPipetteActive());
        EXPECT_EQ(looks.free->Data->CurrentColor, palette.Buttons()[0][0]->color());

        // The wheel's card, a point picked half way out on the left (cyan), at full brightness.
        auto& selector = *looks.free->selectorManager;
        auto& wheel = *selector.circleManager;
        auto* card = wheel.GetSceneObject().Parent();
        card->SetActive(true);
        looks.app->Step(1.0 / 60);
        auto rect = wheel.GetComponent<Engine::RectTransform>()->ScreenRect();
        Engine::PointerEventData press;
        press.position = {rect.Center().x - rect.width * 0.25f, rect.Center().y};
        wheel.OnPointerDown(press);
        wheel.OnPointerUp(press);
        auto card1 = looks.Shot("free_wheel_" + tag + ".png");
        EXPECT_TRUE(Near(wheel.FinalColor(), {128, 255, 255, 255}, 2));
        EXPECT_TRUE(Near(Pixel(card1, press.position), {128, 255, 255, 255}, 20));
        selector.OnAddColorButtonClick();
        EXPECT_EQ(looks.free->Data->CurrentColor, wheel.FinalColor());
        looks.Tap(looks.Inside(regions[2]));
        card->SetActive(false);
        looks.app->Step(0.01);
        looks.app->Step(0.5);
        looks.Shot("free_wheel_used_" + tag + ".png");
    }
}

}  // namespace
}  // namespace Vellumink::Coloring
