/*
 * Writes colour records as compact JSON text and turns such text back into records. Writing is
 * plain string building. Reading goes through one wrapper that parses the text, hands the document
 * to a reader and turns a failure of either step into a message. The readers pass a path string
 * down as they descend, so an error deep in the array still tells where it arose.
 */
#include "src/preprocessing/NumbersDataJson.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vellumink::Preprocessing {

namespace {

using Json = nlohmann::json;

// Doubled braces in the format string print as single ones; an empty list gives {"colors":[]}.
void AppendColors(std::string& out, const ColorsInfo& info) {
    out += "{\"colors\":[";
    for (std::size_t i = 0; i < info.colors.size(); ++i) {
        if (i > 0)
            out += ',';
        out += fmt::format("{{\"id\":{},\"isBlack\":{}}}", info.colors[i].id,
                           info.colors[i].isBlack ? "true" : "false");
    }
    out += "]}";
}

// Reading errors carry the path of the value inside the document.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Absent and null both give nullptr, so callers treat them alike. The result points into object,
// which must outlive it.
const Json* Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object())
        throw ReadError(fmt::format("{} is not an object", where));
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

int ReadInt(const Json& object, const char* key, const std::string& where, int fallback) {
    const Json* v = Member(object, key, where);
    if (!v)
        return fallback;
    if (v->is_number_integer()) {
        // Read wide first so the range is checked before narrowing: 3000000000 is refused, not
        // wrapped.
        const auto i = v->get<std::int64_t>();
        if (i >= INT32_MIN && i <= INT32_MAX)
            return static_cast<int>(i);
    }
    throw ReadError(fmt::format("{}.{} is not a 32-bit integer", where, key));
}

bool ReadBool(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* v = Member(object, key, where);
    if (!v)
        return fallback;
    if (!v->is_boolean())
        throw ReadError(fmt::format("{}.{} is not true or false", where, key));
    return v->get<bool>();
}

const Json* ReadArray(const Json& object, const char* key, const std::string& where) {
    const Json* v = Member(object, key, where);
    if (v && !v->is_array())
        throw ReadError(fmt::format("{}.{} is not an array", where, key));
    return v;
}

ColorsInfo ReadColors(const Json& object, const std::string& where) {
    ColorsInfo info;
    if (const Json* colors = ReadArray(object, "colors", where)) {
        for (std::size_t i = 0; i < colors->size(); ++i) {
            // Prefix for errors in this element, as in "the document.colors[2].id is not a 32-bit
            // integer".
            const std::string at = fmt::format("{}.colors[{}]", where, i);
            ColorInfo c;
            // The default of a new ColorInfo is the fallback, so a missing key leaves the field as
            // constructed.
            c.id = ReadInt((*colors)[i], "id", at, c.id);
            c.isBlack = ReadBool((*colors)[i], "isBlack", at, c.isBlack);
            info.colors.push_back(c);
        }
    }
    return info;
}

// Syntax errors and ReadError end up in error with value left empty, which is what makes Ok()
// false.
template <class F>
ColorsInfoResult Parse(std::string_view text, std::string_view source, F&& read) {
    ColorsInfoResult result;
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        const auto* parse = dynamic_cast<const Json::parse_error*>(&e);
        result.error = parse ? fmt::format("{}: not JSON at byte {}", source, parse->byte)
                             : fmt::format("{}: not JSON", source);
        return result;
    }
    try {
        result.value = read(doc);
    } catch (const ReadError& e) {
        result.error = fmt::format("{}: {}", source, e.what());
    }
    return result;
}

}  // namespace

std::string ColorsInfoToJson(const ColorsInfo& info) {
    std::string out;
    AppendColors(out, info);
    return out;
}

ColorsInfoResult ColorsInfoFromJson(std::string_view text, std::string_view source) {
    return Parse(text, source, [](const Json& doc) { return ReadColors(doc, "the document"); });
}

}  // namespace Vellumink::Preprocessing
