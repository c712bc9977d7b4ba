/*
 * Checks how records that list their members in JsonFields() become JSON text and come back.
 * Writing follows the order of that list, while reading matches by key and leaves a member as it
 * was when its key is missing or its value has the wrong kind. Such a wrong kind is logged with
 * its place and the read still succeeds. Text that is not a JSON object, or that holds a number
 * out of range, fails as a whole and must leave the target alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// The number is what gets stored, so renumbering the values would change the meaning of records
// already written.
enum class Mode { None = 0, ByNumbers = 1, Free = 2 };

struct Base {
    int id = 0;
    std::string name;
    Mode mode = Mode::None;
    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(Base, id), VK_JSON_FIELD(Base, name), VK_JSON_FIELD(Base, mode));
    }
};

struct Derived : Base {
    int progress = 0;
    bool finished = false;
    float offset = 0.0f;
    // Base's fields are joined in front, which puts id, name and mode before the derived keys in
    // the text. A member left out of the list would be neither written nor read.
    static constexpr auto JsonFields() {
        return std::tuple_cat(Base::JsonFields(), std::make_tuple(VK_JSON_FIELD(Derived, progress),
                                                                  VK_JSON_FIELD(Derived, finished),
                                                                  VK_JSON_FIELD(Derived, offset)));
    }
};

struct File {
    std::vector<Derived> items;
    std::vector<Base> unlocked;
    std::string date;
    std::uint64_t stamp = 0;
    std::shared_ptr<Base> shared;
    // The default is not zero, so a test can tell a kept default from a value that was reset.
    int keep = 42;
    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(File, items), VK_JSON_FIELD(File, unlocked),
                               VK_JSON_FIELD(File, date), VK_JSON_FIELD(File, stamp),
                               VK_JSON_FIELD(File, shared), VK_JSON_FIELD(File, keep));
    }
};

}  // namespace

TEST(JsonRecordTest, WritesKeysInDeclarationOrderOnOneLine) {
    Derived d;
    d.id = 3;
    d.name = "mandala_1";
    d.mode = Mode::Free;
    d.progress = 57;
    d.finished = true;
    d.offset = 1.0f;
    EXPECT_EQ(Json::ToText(d),
              R"({"id":3,"name":"mandala_1","mode":2,"progress":57,"finished":true,"offset":1.0})");
    // The shortest text that gives the same float back is expected. Widened to double, 0.1f would
    // print as 0.10000000149011612; the closing brace in the searched text rules out such extra
    // digits.
    d.offset = 0.1f;
    EXPECT_NE(Json::ToText(d).find("\"offset\":0.1}"), std::string::npos);
}

TEST(JsonRecordTest, RoundTripKeepsEveryValue) {
    File f;
    // The first item stays at its defaults, so the round trip covers untouched records as well as
    // filled ones.
    f.items.resize(2);
    f.items[1].name = "b";
    f.items[1].mode = Mode::ByNumbers;
    f.items[1].offset = -12.375f;
    f.unlocked.push_back({5, "x", Mode::Free});
    f.date = "12/24/2026 3:05:00 PM";
    // The largest 64-bit unsigned value: it does not fit a signed integer, and passing through a
    // double would round it up by one.
    f.stamp = 18446744073709551615ull;
    f.shared = std::make_shared<Base>(Base{1, "s", Mode::None});
    File back;
    ASSERT_TRUE(Json::FromText(Json::ToText(f), back, "f.json"));
    // The records have no comparison of their own, so their texts are compared; the checks below
    // look at single members, in case a value is lost the same way in both texts.
    EXPECT_EQ(Json::ToText(back), Json::ToText(f));
    EXPECT_EQ(back.items[1].mode, Mode::ByNumbers);
    EXPECT_EQ(back.stamp, f.stamp);
    ASSERT_TRUE(back.shared);
    EXPECT_EQ(back.shared->name, "s");
}

TEST(JsonRecordTest, MissingKeysKeepDefaultsAndOrderDoesNotMatter) {
    Derived d;
    d.progress = 9;  // a default that the text does not mention
    // The keys come in another order than the fields, and the unknown one holds nested values that
    // have to be skipped whole.
    ASSERT_TRUE(
        Json::FromText(R"({"finished": true, "unknown": [1, {"x": 2}], "mode": 1, "id": 7})", d, "t"));
    EXPECT_EQ(d.id, 7);
    EXPECT_EQ(d.mode, Mode::ByNumbers);
    EXPECT_TRUE(d.finished);
    EXPECT_EQ(d.progress, 9);
    EXPECT_EQ(d.name, "");
}

TEST(JsonRecordTest, EnumerationsAreNumbersAnyValueKept) {
    Base b;
    ASSERT_TRUE(Json::FromText(R"({"mode": 2})", b, "t"));
    EXPECT_EQ(b.mode, Mode::Free);
    LogCapture log;
    // The field already holds Free from the first read, so it is the warning below that proves the
    // name was not taken.
    ASSERT_TRUE(Json::FromText(R"({"mode": "Free"})", b, "t"));  // a name is not the form
    EXPECT_EQ(b.mode, Mode::Free);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "t: mode: expected an enumeration number"));
}

TEST(JsonRecordTest, WrongKindsKeepDefaultsAndNameTheirPlace) {
    File f;
    LogCapture log;
    // In items[0] the text "seven" and the fraction 1.5 both leave an integer at 0. In items[2]
    // the number 1 is accepted as true. The value 1e30 is beyond int, so keep stays 42, and null
    // leaves the date empty.
    ASSERT_TRUE(Json::FromText(
        R"({"items": [{"id": "seven", "progress": 1.5}, 3, {"id": 2, "finished": 1}], "keep": 1e30, "date": null})",
        f, "cdata.cd"));
    // The entry 3 is not an object but still takes its place in the list, so later items keep
    // their index and warnings point to the right one.
    ASSERT_EQ(f.items.size(), 3u);
    EXPECT_EQ(f.items[0].id, 0);
    EXPECT_EQ(f.items[0].progress, 0);
    EXPECT_EQ(f.items[2].id, 2);
    EXPECT_TRUE(f.items[2].finished);
    EXPECT_EQ(f.keep, 42);
    EXPECT_EQ(f.date, "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cdata.cd: items[0].id: expected an integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cdata.cd: items[1]: expected an object"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cdata.cd: keep:"));
}

TEST(JsonRecordTest, TextThatIsNotARecordFailsAndLeavesTheTarget) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The first two are empty and cut-off text, the next two are valid JSON of the wrong shape.
    // The last two exceed a double, whose limit is near 1.8e308, and fail the whole read even
    // under an unknown key or deep in a list.
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"items": [{"id": 1})", "not valid JSON"},
        {"[1, 2]", "expected a JSON object"},
        {"\"text\"", "expected a JSON object"},
        {R"({"x": 1e400})", "a number is out of range"},
        {R"({"items": [{"progress": -1e999}]})", "a number is out of range"},
    };
    for (const auto& c : cases) {
        File f;
        // A value other than the default, so that a target reset during the failed read would be
        // noticed too.
        f.date = "untouched";
        Status st = Json::FromText(c.text, f, "cdata.cd");
        EXPECT_FALSE(st) << c.text;
        EXPECT_NE(st.error.find("cdata.cd"), std::string::npos) << st.error;
        EXPECT_NE(st.error.find(c.message), std::string::npos) << st.error;
        EXPECT_EQ(f.date, "untouched");
    }
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedNotFatal) {
    Base b;
    // The byte 0xFF cannot occur in UTF-8. Writing must still give text that parses, and the
    // characters before the bad byte must survive.
    b.name = std::string("bad \xff byte");
    std::string text = Json::ToText(b);
    Base back;
    EXPECT_TRUE(Json::FromText(text, back, "t"));
    EXPECT_NE(back.name.find("bad "), std::string::npos);
}

TEST(JsonRecordTest, SaveAndLoadFile) {
    Vk::Test::TempDir dir;
    File f;
    f.unlocked.push_back({1, "a", Mode::None});
    ASSERT_TRUE(Json::SaveFile(dir / "f.json", f));
    File back;
    ASSERT_TRUE(Json::LoadFile(dir / "f.json", back));
    ASSERT_EQ(back.unlocked.size(), 1u);
    // A file that does not exist is a failure, not an empty record.
    EXPECT_FALSE(Json::LoadFile(dir / "none.json", back));
}
