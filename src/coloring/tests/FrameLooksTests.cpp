// The coloring frame rendered on Mesa's software driver at phone and tablet sizes: the booster
// buttons with 5, 1 and 0 (the video badge), the daily gift sliding in and gone, the periodic
// offer sliding in. Checked by region colour; with VK_COLORING_SHOTS set the frames are
// written there to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/boosters/AddBoostersManager.h"
#include "src/boosters/GiftBoostersManager.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/tests/SceneLooks.h"
#include "src/coloring/ui/SwitchModesButton.h"

namespace Vellumink::Coloring {
namespace {

using Coloring::Test::Pixel;
using Engine::Vec2;

bool Reddish(Engine::Color32 c) {
    return c.r > 200 && c.g < 130 && c.b < 130;
}

TEST(FrameLooks, BoosterCountsGiftAndOfferAtThreeSizes) {
    for (auto size : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1536, 2048}}) {
        Coloring::Test::SceneLooks looks;
        std::string error;
        ASSERT_TRUE(
            looks.Open(static_cast<int>(size.x), static_cast<int>(size.y), "0/mandala_simple", &error))
            << error;
        std::string tag =
            std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        auto& w = looks.app->GetWorld();
        auto* search = w.FindObjectOfType<Boosters::SearchBoosterButton>(true);
        auto* switchModes = w.FindObjectOfType<SwitchModesButton>(true);
        auto* gift = w.FindObjectOfType<Boosters::GiftBoostersManager>(true);
        auto* offer = w.FindObjectOfType<Boosters::AddBoostersManager>(true);
        ASSERT_TRUE(search && switchModes && gift && offer);

        // Counts of 5: the red bubble with the number at the button's upper right.
        auto counts5 = looks.Shot("frame_counts5_" + tag + ".png");
        auto bubble = search->counterPanel->ScreenRect().Center();
        EXPECT_TRUE(
            Reddish(Pixel(counts5, bubble + Vec2{0, search->counterPanel->ScreenRect().height * 0.3f})));
        search->SetBoosterCounter(1);
        switchModes->SetBoosterCounter(1);
        looks.Shot("frame_counts1_" + tag + ".png");
        // At 0 the video badge takes the bubble's place.
        search->SetBoosterCounter(0);
        switchModes->SetBoosterCounter(0);
        looks.Shot("frame_counts0_" + tag + ".png");
        EXPECT_FALSE(search->counterPanel->GetSceneObject().ActiveSelf());
        EXPECT_TRUE(search->adPanel->ActiveSelf());

        // The daily gift slides in after 1.5 s, stays 5 s and goes.
        looks.app->RunFor(1.5 + 0.5);
        looks.Shot("frame_gift_in_" + tag + ".png");
        looks.app->RunFor(0.6);
        auto giftShown = looks.Shot("frame_gift_" + tag + ".png");
        auto panel = gift->movableView->ScreenRect();
        EXPECT_GT(panel.x + panel.width, 0);
        EXPECT_LE(panel.x + panel.width, size.x) << "the panel is on screen";
        auto face = Pixel(giftShown, panel.Center() + Vec2{panel.width * 0.3f, 0});
        EXPECT_GT(face.r + face.g + face.b, 3 * 235) << "the panel's white face";
        looks.app->RunFor(5.0 + 1.1 + 1.7);
        looks.Shot("frame_gift_taken_" + tag + ".png");
        EXPECT_FALSE(gift->movableView->GetSceneObject().ActiveSelf());
        EXPECT_EQ(search->counterText->text, "5") << "the gift's five searches";

        // The periodic offer slides in from the left edge (its period cut short: a minute of
        // frames at tablet size would only cost time).
        offer->timeToShow = 0.05f;
        looks.app->RunFor(0.4);
        ASSERT_TRUE(offer->isShowing);
        looks.Shot("frame_offer_sliding_" + tag + ".png");
        looks.app->RunFor(0.6);
        auto offered = looks.Shot("frame_offer_" + tag + ".png");
        auto rect = offer->rectTransform->ScreenRect();
        EXPECT_GE(rect.x, 0) << "fully in";
        auto disc = Pixel(offered, rect.Center() + Vec2{rect.width * 0.3f, 0});
        EXPECT_GT(disc.r + disc.g + disc.b, 3 * 200) << "the offer's white disc";
    }
}

}  // namespace
}  // namespace Vellumink::Coloring
