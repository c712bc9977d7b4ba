/*
 * Pins down how an item's text fields become typed values, and what items and the shared session
 * state hold before anything is loaded. The item tests fill the string fields of a plain Item and
 * read them back through its methods. The session tests work on static state that outlives a
 * single test, so they put it into a known condition first.
 */
#include <gtest/gtest.h>

#include "src/struct/GameSessionData.h"
#include "src/struct/Item.h"
#include "src/base/HtmlColor.h"

using namespace Vellumink::Struct;
using Engine::Color32;

TEST(ItemTest, TypeTextMatchesValueNamesExactlyOrDecimalNumbers) {
    struct Case {
        const char* text;
        ItemType type;
    };
    // The match is case-sensitive and nothing is trimmed. A number counts only when it is the
    // whole text, so "3" gives Coins but "3x" falls back to Free, as does empty text.
    const Case cases[] = {
        {"Coins", ItemType::Coins}, {"3", ItemType::Coins},
        {"coins", ItemType::Free},  {"", ItemType::Free},
        {"COINS", ItemType::Free},  {"Ads", ItemType::Ads},
        {"1", ItemType::Ads},       {"BySubscription", ItemType::BySubscription},
        {" Coins", ItemType::Free}, {"3x", ItemType::Free},
    };
    for (const auto& c : cases) {
        Item item;
        item.typeStr = c.text;
        EXPECT_EQ(item.type(), c.type) << '"' << c.text << '"';
    }
    EXPECT_EQ(ItemTypeName(ItemType::BySubscription), "BySubscription");
}

TEST(ItemTest, BackColourParsesHtmlTextOrIsOpaqueBlack) {
    struct Case {
        const char* text;
        Color32 color;
    };
    // Eight digits carry alpha last (80 hex is 128); six digits mean alpha 255. A missing #, a
    // wrong length or a non-hex digit gives opaque black.
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}}, {"#ff000080", {255, 0, 0, 128}}, {"#1a2B3c", {26, 43, 60, 255}},
        {"", {0, 0, 0, 255}},          {"FF0000", {0, 0, 0, 255}},      {"#FF00", {0, 0, 0, 255}},
        {"#GG0000", {0, 0, 0, 255}},   {"red", {0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        Item item;
        item.backColorStr = c.text;
        EXPECT_EQ(item.backColor(), c.color) << '"' << c.text << '"';
    }
}

TEST(ItemTest, ChannelsRoundHalvesToEven) {
    using Vellumink::Utils::ToColor32;
    // 0.5 * 255 is 127.5 and rounds up to the even 128, while 126.5 rounds down to the even 126.
    // Values outside 0 to 1 are clamped: 2.0 gives 255 and -1.0 gives 0.
    EXPECT_EQ(ToColor32({0.5f, 126.5f / 255.0f, 2.0f, -1.0f}), (Color32{128, 126, 255, 0}));
}

TEST(ItemTest, ConstructorsAndBareEntry) {
    Item bare("mandala_3");
    EXPECT_EQ(bare.itemName, "mandala_3");
    EXPECT_EQ(bare.categoryId, 0);
    EXPECT_EQ(bare.offset, 0.0f);
    EXPECT_FALSE(bare.backIsImage || bare.rasterBack || bare.rasterFront || bare.enabled);
    EXPECT_EQ(bare.backColor(), (Color32{0, 0, 0, 255}));
    XmlItem x("a");
    EXPECT_TRUE(x.tags.tag.empty());
    Data::Tag t("flowers", 4);
    EXPECT_EQ(t.name, "flowers");
    EXPECT_EQ(t.order, 4);
}

TEST(SessionStateTest, StartValues) {
    GameSessionData::ResetForTesting();
    EXPECT_EQ(GameSessionData::CollectionId, 0);
    EXPECT_EQ(GameSessionData::Item, nullptr);
    EXPECT_EQ(GameSessionData::DefaultColoringMode, ColoringMode::ByNumbers);
    EXPECT_TRUE(GameSessionData::isXmlDataFileDownloading);
    EXPECT_FALSE(GameSessionData::wasDataDeserialised);
    EXPECT_EQ(GameSessionData::Type(), ItemType::Free);
    EXPECT_EQ(GameSessionData::_itemsCounterSymbols.categoryId(), 5);
}

TEST(SessionStateTest, GalleryCanvasWidthIsStoredOnFirstAsk) {
    // -1 marks the width as not yet stored. The first ask stores 1080, so the later ask with 720
    // still gets 1080.
    InGameConsts::GalleryCanvasWidth = -1;
    EXPECT_EQ(InGameConsts::GetGalleryCanvasWidth(1080), 1080);
    EXPECT_EQ(InGameConsts::GetGalleryCanvasWidth(720), 1080);
}
