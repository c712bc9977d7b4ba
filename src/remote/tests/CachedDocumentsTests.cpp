/*
 * Checks which copy of a tags or data document the readers hand back: the one kept in the data
 * folder or the one shipped with the program. Real files are written into a temporary folder, the
 * reader gets both paths, and both the reported source and the parsed content are compared. When
 * both files are missing, the error text is checked instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/remote/CachedDocuments.h"
#include "src/remote/tests/RemoteTestScene.h"

using namespace Vellumink::Remote;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

TEST(CachedDocuments, TheCachedCopyWinsWhileItReadsAndTheShippedOneOtherwise) {
    Vk::Test::TempDir dir;
    auto cached = dir / "data/my_tags.xml";
    auto shipped = dir / "assets/my_tags.xml";
    Vk::Test::WriteText(shipped, "<tags><tag categoryId=\"1\">shipped</tag></tags>");

    auto none = ReadTagsWithFallback(cached, shipped);  // first start: no cache
    ASSERT_TRUE(none.document);
    EXPECT_EQ(none.source, DocumentSource::Shipped);
    EXPECT_EQ(none.document.value.tag.at(0).title, "shipped");

    Vk::Test::WriteText(cached, "<tags><tag categoryId=\"2\">cached</tag></tags>");
    auto good = ReadTagsWithFallback(cached, shipped);
    ASSERT_TRUE(good.document);
    EXPECT_EQ(good.source, DocumentSource::Cache);
    EXPECT_EQ(good.document.value.tag.at(0).title, "cached");

    // The damage comes in three forms: a cut body, an empty file, and well-formed XML with the
    // wrong root, which shows that parsing alone is not enough. The log capture is new in each
    // round, so one warning cannot stand for three.
    for (const char* damaged : {"<tags><tag categoryId=\"2\">cac", "" /* an empty file */, "<data/>"}) {
        SCOPED_TRACE(damaged);
        Vk::Test::WriteText(cached, damaged);
        LogCapture log;
        auto r = ReadTagsWithFallback(cached, shipped);
        ASSERT_TRUE(r.document);
        EXPECT_EQ(r.source, DocumentSource::Shipped);
        EXPECT_EQ(r.document.value.tag.at(0).title, "shipped");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cached copy cannot be read"));
    }
}

TEST(CachedDocuments, DataDocumentFallsBackTooAndBothMissingIsAFailure) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "data/my_data.xml", "<data><picture name=\"a\"");
    Vk::Test::WriteText(dir / "assets/my_data.xml", Vellumink::Remote::Test::DataXml);
    LogCapture log;
    auto r = ReadDataWithFallback(dir / "data/my_data.xml", dir / "assets/my_data.xml");
    ASSERT_TRUE(r.document);
    EXPECT_EQ(r.source, DocumentSource::Shipped);
    // DataXml holds six pictures and the cut cached file not even one whole one, so the count also
    // tells the copies apart.
    EXPECT_EQ(r.document.value.items.size(), 6u);

    auto missing = ReadDataWithFallback(dir / "nothing.xml", dir / "nothing either.xml");
    EXPECT_FALSE(missing.document);
    EXPECT_NE(missing.document.error.find("nothing either.xml"), std::string::npos);
}

}  // namespace
