#pragma once
// XML helpers on pugixml: parse a whole document with a message that names the file, line
// and column; attributes by name; culture-independent numbers; booleans written "true" and
// "false" and read as "true"/"false"/"1"/"0". A decimal comma ("1,5") where a point belongs
// is read as the point, since documents made on machines with a comma culture carry it;
// a text with both a point and a comma is not a number. References (&amp;, &#38;, &#x26;)
// are decoded here rather than by pugixml, which would cut a text short at a reference to
// NUL: here it stays in the text as a NUL byte, for the reader to refuse.

#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/storage/Result.h"

namespace Engine::Xml {

using Document = std::shared_ptr<pugi::xml_document>;

// Parses the text; with a non-empty expectedRoot, a document whose root element has another
// name fails too. Never partial: on failure no document is returned.
Result<Document> Parse(std::string_view text, std::string_view origin, std::string_view expectedRoot = {});
// The document as text (UTF-8, indented, with a declaration).
std::string ToText(const pugi::xml_document& doc);

// Value syntax, shared by readers that have their text from elsewhere.
std::optional<bool> ParseBool(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::string FormatFloat(float value);

// Attributes by name; an absent attribute, or one that does not parse, gives the fallback.
bool HasAttr(const pugi::xml_node& node, const char* name);
std::string Text(const pugi::xml_node& node, const char* name, std::string_view fallback = {});
// The element's own text (its first text or CDATA child).
std::string ElementText(const pugi::xml_node& node);
bool Bool(const pugi::xml_node& node, const char* name, bool fallback = false);
std::int32_t Int(const pugi::xml_node& node, const char* name, std::int32_t fallback = 0);
float Float(const pugi::xml_node& node, const char* name, float fallback = 0.0f);

void SetText(pugi::xml_node& node, const char* name, std::string_view value);
void SetBool(pugi::xml_node& node, const char* name, bool value);
void SetInt(pugi::xml_node& node, const char* name, std::int64_t value);
void SetFloat(pugi::xml_node& node, const char* name, float value);

}  // namespace Engine::Xml
