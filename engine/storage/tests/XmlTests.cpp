/*
 * Checks the XML helpers on top of pugixml, from single values up to whole documents. The Parse
 * functions for values return an empty optional for text they refuse, and the attribute readers
 * turn that into a fallback. Xml::Parse reports a broken document or a wrong root through its
 * error text. The last test builds a document with the setters, writes it and reads it back.
 */
#include <gtest/gtest.h>

#include "engine/storage/Storage.h"

using namespace Engine;

TEST(XmlTest, ValueSyntax) {
    EXPECT_EQ(Xml::ParseBool("true"), true);
    EXPECT_EQ(Xml::ParseBool("1"), true);
    // Spaces around the word are ignored.
    EXPECT_EQ(Xml::ParseBool(" false "), false);
    EXPECT_EQ(Xml::ParseBool("0"), false);
    EXPECT_EQ(Xml::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(Xml::ParseBool(""), std::nullopt);

    EXPECT_EQ(Xml::ParseInt("-45"), -45);
    EXPECT_EQ(Xml::ParseInt("+7"), 7);
    // One above the largest int: refused, not wrapped or clamped.
    EXPECT_EQ(Xml::ParseInt("2147483648"), std::nullopt);
    // The whole text must be a number; a valid beginning is not enough.
    EXPECT_EQ(Xml::ParseInt("12a"), std::nullopt);
    EXPECT_EQ(Xml::ParseInt("1.5"), std::nullopt);
    EXPECT_EQ(Xml::ParseUInt64("18446744073709551615"), 18446744073709551615ull);

    struct FloatCase {
        const char* text;
        std::optional<float> value;
    };
    // A single comma counts as the decimal point, so "1,5" is 1.5. A comma together with a point,
    // or a second comma, is refused, and so are nan and inf, which the standard parsers accept.
    const FloatCase floats[] = {
        {"1.5", 1.5f},         {"-0.25", -0.25f},         {"1,5", 1.5f},           {"3", 3.0f},
        {"1e2", 100.0f},       {"1.000,5", std::nullopt}, {"1,2,3", std::nullopt}, {"abc", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& c : floats)
        EXPECT_EQ(Xml::ParseFloat(c.text), c.value) << c.text;
    // The short form, not the longer digits of the float's exact value.
    EXPECT_EQ(Xml::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(Xml::FormatFloat(-12.5f), "-12.5");
}

TEST(XmlTest, AttributesByNameWithFallbacks) {
    auto doc = Xml::Parse(R"(<data><picture name="a" online="1" price="x" offset="2,5" extra="?"/></data>)",
                          "my_data.xml", "data");
    ASSERT_TRUE(doc) << doc.error;
    // A pugixml node is only a handle into its document, so doc must outlive p.
    pugi::xml_node p = doc.value->document_element().child("picture");
    EXPECT_EQ(Xml::Text(p, "name"), "a");
    EXPECT_TRUE(Xml::Bool(p, "online"));
    // There is no "back" attribute, so the fallback false is returned.
    EXPECT_FALSE(Xml::Bool(p, "back"));
    // "x" is present but not a number and gives the fallback, just as an absent attribute would.
    EXPECT_EQ(Xml::Int(p, "price", -1), -1);
    EXPECT_EQ(Xml::Float(p, "offset"), 2.5f);
    EXPECT_FALSE(Xml::HasAttr(p, "category"));
}

TEST(XmlTest, BrokenDocumentsFailWithFileAndPlace) {
    auto truncated = Xml::Parse("<data>\n  <picture name=\"a\">\n", "my_data.xml");
    ASSERT_FALSE(truncated);
    EXPECT_NE(truncated.error.find("my_data.xml: not well-formed XML at line"), std::string::npos)
        << truncated.error;
    // A failed parse hands out no half-read document.
    EXPECT_FALSE(truncated.value);

    // The third argument names the root element required; the XML here is well-formed and fails
    // only on that.
    auto wrongRoot = Xml::Parse("<tags/>", "my_data.xml", "data");
    ASSERT_FALSE(wrongRoot);
    EXPECT_NE(wrongRoot.error.find("root element is 'tags', expected 'data'"), std::string::npos);

    EXPECT_FALSE(Xml::Parse("", "empty.xml"));
}

TEST(XmlTest, WrittenDocumentReadsBack) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("data");
    pugi::xml_node p = root.append_child("picture");
    // The characters & and < must be escaped in an attribute, and reading has to return them
    // unescaped.
    Xml::SetText(p, "name", "a&b <c>");
    Xml::SetBool(p, "online", true);
    Xml::SetInt(p, "price", -3);
    Xml::SetFloat(p, "offset", 0.75f);
    Xml::SetBool(p, "online", false);  // replaces, no second attribute
    std::string text = Xml::ToText(doc);
    EXPECT_NE(text.find("online=\"false\""), std::string::npos);
    EXPECT_NE(text.find("offset=\"0.75\""), std::string::npos);
    auto back = Xml::Parse(text, "t.xml", "data");
    ASSERT_TRUE(back);
    pugi::xml_node q = back.value->document_element().child("picture");
    EXPECT_EQ(Xml::Text(q, "name"), "a&b <c>");
    // The fallback is true, so the false must come from the attribute itself.
    EXPECT_FALSE(Xml::Bool(q, "online", true));
    EXPECT_EQ(Xml::Int(q, "price"), -3);
}
