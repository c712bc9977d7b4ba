/*
 * Checks which content keys are accepted, what is said about the refused ones, and how keys are
 * written out in printable form and for addresses.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentKey.h"

using Engine::CheckContentKey;

namespace {

// An empty answer means the key is accepted. "catalog..json" passes because its two dots are not a
// whole part of the path.
TEST(ContentKey, AcceptsTheKeysOfPictures) {
    for (const char* key : {"0/1_color.asset", "12/owl.txt", "Previews/3/owl.png",
                            "ColoringPreviews/3/a b.png", "3/owl_raster_back.png", "catalog..json", "x"}) {
        EXPECT_EQ(CheckContentKey(key), "") << key;
    }
}

TEST(ContentKey, RefusesKeysThatCouldLeaveTheContentFolder) {
    struct Case {
        // A std::string can hold the zero byte of one case; a plain pointer would end that key at
        // "a".
        std::string key;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {"../secret", "\"..\""},
        {"a/../../b", "\"..\""},
        {"a/..", "\"..\""},
        {"./a", "\".\""},
        {"a//b", "empty part"},
        {"a/", "empty part"},
        {"a\\b", "backslash"},
        {"..\\b", "backslash"},
        {"C:/x", "colon"},
        {std::string("a\nb"), "control"},
        {std::string("a\0b", 3), "control"},
        {"a\x7f", "control"},
    };
    for (const auto& c : cases) {
        auto why = CheckContentKey(c.key);
        // Only a fragment of the reason is compared, so the wording around it may change.
        EXPECT_NE(why.find(c.why), std::string::npos) << "key [" << c.key << "] gave [" << why << "]";
    }
}

TEST(ContentKey, PrintableFormMasksControlCharacters) {
    EXPECT_EQ(Engine::PrintableKey("a\nb\x7f/c.png"), "a?b?/c.png");
}

TEST(ContentKey, EncodesForAnAddress) {
    EXPECT_EQ(Engine::EncodeKeyForUrl("Previews/3/a b#?.png"), "Previews/3/a%20b%23%3F.png");
    // The accented letter is two bytes in UTF-8, and each byte is escaped by itself.
    EXPECT_EQ(Engine::EncodeKeyForUrl("3/\xC3\xA9t\xC3\xA9.png"), "3/%C3%A9t%C3%A9.png");
}

}  // namespace
