/*
 * Reads and writes XML values on top of pugixml. Parse loads a document with reference decoding
 * switched off, so attribute and element texts stay raw in the tree. The readers fetch such a
 * text, pass it through Decoded and, for typed values, on to the matching Parse function, where a
 * failed parse turns into the caller's fallback. The setters find or append the attribute through
 * AttrFor and store freshly formatted text.
 */
#include "engine/storage/Xml.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Strings.h"

namespace Engine::Xml {

namespace {

using Strings::Trim;

std::string LineColumn(std::string_view text, std::ptrdiff_t offset) {
    std::size_t end = offset < 0 ? 0 : std::min(static_cast<std::size_t>(offset), text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The whole trimmed text must be one number in range: 12px leaves characters over and fails, as
// does -1 for an unsigned type. from_chars takes no leading plus, so it is removed first.
template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    I v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

std::optional<std::uint32_t> CodePoint(std::string_view digits, int base) {
    // Eight digits fit 32 bits in base 10 and in base 16, so the value cannot overflow.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t v = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
        return std::nullopt;
    if (v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff))
        return std::nullopt;
    return v;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        // U+20AC comes out as e2 82 ac: the top 4 bits, then 6, then 6.
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// The five named references and numeric ones; anything else stays as written.
std::string Decoded(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t amp = raw.find('&', i);
        out.append(raw.substr(i, amp == std::string_view::npos ? std::string_view::npos : amp - i));
        if (amp == std::string_view::npos)
            break;
        std::size_t semi = raw.find(';', amp + 1);
        // The longest reference CodePoint can accept, #x with eight digits, has 10 characters, so
        // the limit of 11 loses none. An empty name matches no branch and leaves cp unset.
        std::string_view name = semi == std::string_view::npos || semi - amp > 12
                                    ? std::string_view()
                                    : raw.substr(amp + 1, semi - amp - 1);
        std::optional<std::uint32_t> cp;
        if (name == "lt") {
            cp = '<';
        } else if (name == "gt") {
            cp = '>';
        } else if (name == "amp") {
            cp = '&';
        } else if (name == "apos") {
            cp = '\'';
        } else if (name == "quot") {
            cp = '"';
        } else if (name.size() > 1 && name[0] == '#') {
            cp = name[1] == 'x' ? CodePoint(name.substr(2), 16) : CodePoint(name.substr(1), 10);
        }
        if (cp) {
            AppendUtf8(out, *cp);
            // Going on after the semicolon keeps decoded text from being decoded again: &amp;lt;
            // yields &lt; and stops there.
            i = semi + 1;
        } else {
            out += '&';
            // Only the ampersand is consumed, so a reference later in the same stretch is still
            // found: in a&b&lt; the second one is decoded.
            i = amp + 1;
        }
    }
    return out;
}

}  // namespace

Result<Document> Parse(std::string_view text, std::string_view origin, std::string_view expectedRoot) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(
        text.data(), text.size(), pugi::parse_default & ~pugi::parse_escapes, pugi::encoding_auto);
    if (!r) {
        return Result<Document>::Fail(std::string(origin) + ": not well-formed XML at " +
                                      LineColumn(text, r.offset) + ": " + r.description());
    }
    pugi::xml_node root = doc->document_element();
    if (!root)
        return Result<Document>::Fail(std::string(origin) + ": no root element");
    if (!expectedRoot.empty() && expectedRoot != root.name()) {
        return Result<Document>::Fail(std::string(origin) + ": root element is '" + root.name() +
                                      "', expected '" + std::string(expectedRoot) + "'");
    }
    // pugixml nodes are handles into the document, so the caller must hold this pointer as long as
    // it uses them.
    return Result<Document>::Ok(std::move(doc));
}

std::string ToText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseInteger<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::string copy(text);
    auto comma = copy.find(',');
    if (comma != std::string::npos) {
        // A comma is accepted only as the single separator: 1,5 becomes 1.5, while 1,234.5 and
        // 1,2,3 are refused.
        if (copy.find('.') != std::string::npos || copy.find(',', comma + 1) != std::string::npos) {
            return std::nullopt;
        }
        copy[comma] = '.';
    }
    float v = 0;
    auto r = std::from_chars(copy.data(), copy.data() + copy.size(), v, std::chars_format::general);
    // from_chars also reads inf and nan, which isfinite turns away; 1e40 already fails as out of
    // range.
    if (r.ec != std::errc() || r.ptr != copy.data() + copy.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string FormatFloat(float value) {
    char buf[32];
    // Gives the shortest digits that read back as the same float, whatever the locale. No NUL is
    // appended, so the string ends at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

bool HasAttr(const pugi::xml_node& node, const char* name) {
    // empty() asks whether the handle is null, so an attribute with an empty value still counts as
    // present.
    return !node.attribute(name).empty();
}

std::string Text(const pugi::xml_node& node, const char* name, std::string_view fallback) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? Decoded(a.value()) : std::string(fallback);
}

std::string ElementText(const pugi::xml_node& node) {
    return Decoded(node.text().get());
}

bool Bool(const pugi::xml_node& node, const char* name, bool fallback) {
    pugi::xml_attribute a = node.attribute(name);
    // Decoding comes first, so &#49; reads as 1 and thus true. Absent and malformed both give the
    // fallback; HasAttr tells them apart.
    return a ? ParseBool(Decoded(a.value())).value_or(fallback) : fallback;
}

std::int32_t Int(const pugi::xml_node& node, const char* name, std::int32_t fallback) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? ParseInt(Decoded(a.value())).value_or(fallback) : fallback;
}

float Float(const pugi::xml_node& node, const char* name, float fallback) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? ParseFloat(Decoded(a.value())).value_or(fallback) : fallback;
}

namespace {
pugi::xml_attribute AttrFor(pugi::xml_node& node, const char* name) {
    // Reusing the attribute keeps a repeated set from adding a second one of that name.
    pugi::xml_attribute a = node.attribute(name);
    return a ? a : node.append_attribute(name);
}
}  // namespace

void SetText(pugi::xml_node& node, const char* name, std::string_view value) {
    // The copy supplies the terminating NUL that set_value needs and a view may lack.
    AttrFor(node, name).set_value(std::string(value).c_str());
}
void SetBool(pugi::xml_node& node, const char* name, bool value) {
    AttrFor(node, name).set_value(value ? "true" : "false");
}
void SetInt(pugi::xml_node& node, const char* name, std::int64_t value) {
    AttrFor(node, name).set_value(std::to_string(value).c_str());
}
void SetFloat(pugi::xml_node& node, const char* name, float value) {
    AttrFor(node, name).set_value(FormatFloat(value).c_str());
}

}  // namespace Engine::Xml
