/*
 * Checks how picture and tag documents are parsed from XML and written back. The tests pass text
 * to the readers and inspect either the parsed value or the error, and one test feeds written text
 * back in. Bad structure fails a whole document, while a picture with an unusable name is dropped
 * with a warning and its neighbours are read. The last test runs the same readers over the shipped
 * catalogue assets.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "src/struct/CatalogueDocuments.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::Struct;
using Engine::LogCapture;
using Engine::LogLevel;

// Covers a picture with a full set of attributes, one with just a name, and one with odd
// spellings. Unknown attributes and elements are mixed in to show that they are skipped without
// failing the read.
TEST(CatalogueDocumentsTest, PictureAttributesAndTags) {
    const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <picture name="rose" category="1" type="Coins" price="15" online="true" offset="1.25" back="1" raster_back="0"
           raster_front="true" color32="#102030" new="true" special="false" unknown="x">
    <tags><tag name="flowers" order="3"/><tag name="my" order="0" extra="1"/><other/></tags>
    <comment>ignored</comment>
  </picture>
  <picture name="bare"/>
  <picture name="comma" offset="2,5" online="yes"/>
  <unknown name="ignored"/>
</data>)";
    auto doc = ReadDataDocument(text, "my_data.xml");
    ASSERT_TRUE(doc) << doc.error;
    ASSERT_EQ(doc.value.items.size(), 3u);
    const XmlItem& rose = *doc.value.items[0];
    EXPECT_EQ(rose.itemName, "rose");
    EXPECT_EQ(rose.categoryId, 1);
    EXPECT_EQ(rose.type(), ItemType::Coins);
    EXPECT_EQ(rose.price, 15);
    EXPECT_TRUE(rose.isOnline);
    EXPECT_EQ(rose.offset, 1.25f);
    EXPECT_TRUE(rose.backIsImage);
    EXPECT_FALSE(rose.rasterBack);
    EXPECT_TRUE(rose.rasterFront);
    EXPECT_EQ(rose.backColorStr, "#102030");
    EXPECT_TRUE(rose.isNew);
    EXPECT_FALSE(rose.isSpecial);
    ASSERT_EQ(rose.tags.tag.size(), 2u);
    EXPECT_EQ(rose.tags.tag[0].name, "flowers");
    EXPECT_EQ(rose.tags.tag[0].order, 3);
    EXPECT_EQ(rose.tags.tag[1].name, "my");

    const XmlItem& bare = *doc.value.items[1];
    EXPECT_EQ(bare.categoryId, 0);
    EXPECT_EQ(bare.typeStr, "");
    EXPECT_FALSE(bare.isOnline);
    EXPECT_TRUE(bare.tags.tag.empty());

    // A comma works as the decimal separator too: "2,5" reads as 2.5.
    EXPECT_EQ(doc.value.items[2]->offset, 2.5f);
    EXPECT_FALSE(doc.value.items[2]->isOnline);  // "yes" is not a boolean
}

// A tag's title is the element's text, while captions come from the language attributes.
TEST(CatalogueDocumentsTest, TagsDocument) {
    const char* text = R"(<tags>
  <tag en="Flowers" ru="Цветы" es="Flores" pt="Flores" categoryId="1" main="true">flowers</tag>
  <tag en="Winter" categoryId="7" event="1" start_date="12/1/2026 12:00:00 AM" end_date="2027-01-10">winter</tag>
  <tag>my</tag>
</tags>)";
    auto doc = ReadTagsDocument(text, "my_tags.xml");
    ASSERT_TRUE(doc) << doc.error;
    ASSERT_EQ(doc.value.tag.size(), 3u);
    const auto& flowers = doc.value.tag[0];
    EXPECT_EQ(flowers.title, "flowers");
    EXPECT_EQ(flowers.ru, "Цветы");
    EXPECT_TRUE(flowers.isMain);
    EXPECT_FALSE(flowers.isEvent);
    EXPECT_EQ(CaptionFor(flowers, "ru"), "Цветы");
    // The tag has no German caption, so the English one is used.
    EXPECT_EQ(CaptionFor(flowers, "de"), "Flowers");
    // Dates stay as written at this stage, in whatever form the document used.
    EXPECT_EQ(doc.value.tag[1].startDate, "12/1/2026 12:00:00 AM");
    EXPECT_TRUE(doc.value.tag[1].isEvent);
    EXPECT_EQ(doc.value.tag[2].categoryId, 0);
}

// Each case picks the reader by its tags flag and gives a piece of the expected error. The first
// document holds one complete picture before the cut, yet the read still fails.
TEST(CatalogueDocumentsTest, BrokenDocumentsFailWhole) {
    struct Case {
        const char* text;
        bool tags;
        const char* message;
    };
    const Case cases[] = {
        {"<data><picture name=\"a\"/><picture name=\"b\"", false, "not well-formed"},
        {"<tags><tag>x</tag></tags>", false, "root element is 'tags', expected 'data'"},
        {"<data/>", true, "root element is 'data', expected 'tags'"},
        {"not xml at all", true, "my_doc.xml"},
        {"", false, "my_doc.xml"},
    };
    for (const auto& c : cases) {
        std::string error = c.tags ? ReadTagsDocument(c.text, "my_doc.xml").error
                                   : ReadDataDocument(c.text, "my_doc.xml").error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        // The document name must be in the message whatever went wrong, since it tells which file
        // to mend.
        EXPECT_NE(error.find("my_doc.xml"), std::string::npos);
    }
}

// Fourteen pictures go in and four come out. Names with path separators, a colon or control
// characters, a bare "..", an empty or missing name and one of 201 characters are dropped; 200
// characters still pass, and so do dots that are just part of a name.
TEST(CatalogueDocumentsTest, NamesThatCannotBePathsAreDroppedAndTheRestRead) {
    const std::string longName(201, 'a');
    std::string text =
        "<data>"
        "<picture name=\"ok_1\"/>"
        "<picture name=\"../../etc/passwd\"/>"
        "<picture name=\"..\"/>"
        "<picture name=\"a\\b\"/>"
        "<picture name=\"\"/>"
        "<picture category=\"2\"/>"
        "<picture name=\"tab&#9;name\"/>"
        "<picture name=\"" +
        longName +
        "\"/>"
        "<picture name=\"..dots..ok\"/>"
        "<picture name=\"a:b\"/>"       // a content key cannot hold it
        "<picture name=\"nul&#0;x\"/>"  // would read as "nul"
        "<picture name=\"nul&#x00;x\"/>"
        "<picture name=\"&#x41;&amp;&#66;\"/>"
        "<picture name=\"" +
        std::string(200, 'b') + "\"/></data>";
    LogCapture log;
    auto doc = ReadDataDocument(text, "my_data.xml");
    ASSERT_TRUE(doc);
    std::vector<std::string> names;
    for (const auto& i : doc.value.items)
        names.push_back(i->itemName);
    EXPECT_EQ(names, (std::vector<std::string>{"ok_1", "..dots..ok", "A&B", std::string(200, 'b')}));
    // One warning per dropped picture: 14 read less 4 kept is 10.
    EXPECT_EQ(log.Count(LogLevel::Warning), 10);
    // The zero character is shown as a question mark, so the log does not present the name as cut
    // off at that point.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "picture 'nul?x'"));
    EXPECT_FALSE(log.Contains("picture 'nul'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "picture '../../etc/passwd'"));
}

// The ampersand in the name has to be escaped on writing and decoded on reading for the round trip
// to hold.
TEST(CatalogueDocumentsTest, WrittenDocumentsReadBack) {
    Data::Data data;
    auto item = std::make_shared<XmlItem>("p&q");
    item->categoryId = 4;
    item->typeStr = "Ads";
    item->offset = -0.75f;
    item->rasterBack = true;
    item->isSpecial = true;
    item->tags.tag.emplace_back("geometry", 9);
    data.items.push_back(item);
    auto back = ReadDataDocument(WriteDataDocument(data), "x.xml");
    ASSERT_TRUE(back) << back.error;
    ASSERT_EQ(back.value.items.size(), 1u);
    const XmlItem& b = *back.value.items[0];
    EXPECT_EQ(b.itemName, "p&q");
    EXPECT_EQ(b.offset, -0.75f);
    EXPECT_TRUE(b.rasterBack);
    EXPECT_TRUE(b.isSpecial);
    ASSERT_EQ(b.tags.tag.size(), 1u);
    EXPECT_EQ(b.tags.tag[0].order, 9);

    Tags::Tags tags;
    Tags::Tag t;
    t.en = "Birds";
    t.categoryId = 3;
    t.isEvent = true;
    t.startDate = "2026-12-01";
    t.title = "birds";
    tags.tag.push_back(t);
    auto tagsBack = ReadTagsDocument(WriteTagsDocument(tags), "t.xml");
    ASSERT_TRUE(tagsBack);
    EXPECT_EQ(tagsBack.value.tag[0].title, "birds");
    EXPECT_EQ(tagsBack.value.tag[0].startDate, "2026-12-01");
    EXPECT_TRUE(tagsBack.value.tag[0].isEvent);
}

TEST(CatalogueDocumentsTest, ShippedDocumentsReadWhole) {
    for (const char* name : {"my_tags.xml", "my_tags_test.xml"}) {
        auto tags = ReadTagsDocument(
            Vk::Test::ReadText(Vk::Test::AssetsPath(std::string("catalogue/") + name)), name);
        ASSERT_TRUE(tags) << tags.error;
        EXPECT_FALSE(tags.value.tag.empty());
    }
    for (const char* name : {"my_data.xml", "my_data_test.xml"}) {
        // A fresh capture per document keeps the warnings of one from counting against the next.
        LogCapture log;
        auto data = ReadDataDocument(
            Vk::Test::ReadText(Vk::Test::AssetsPath(std::string("catalogue/") + name)), name);
        ASSERT_TRUE(data) << data.error;
        EXPECT_FALSE(data.value.items.empty());
        // A dropped picture name would log a warning, so zero also means that no shipped picture
        // was lost that way.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        // The coloring scene's default test picture is listed.
        bool hasTestPicture = std::any_of(data.value.items.begin(), data.value.items.end(),
                                          [](const auto& item) { return item->itemName == "1_color"; });
        EXPECT_TRUE(hasTestPicture) << name;
    }
}
