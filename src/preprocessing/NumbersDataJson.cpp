#include "src/preprocessing/NumbersDataJson.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vellumink::Preprocessing {

namespace {

using Json = nlohmann::json;

// Shortest text that reads back as the same float, always with a decimal point or exponent.
std::string FloatText(float v) {
    if (!std::isfinite(v))
        v = 0.0f;  // JSON has no infinity or NaN
    std::string s = fmt::format("{}", v);
    if (s.find_first_of(".eE") == std::string::npos)
        s += ".0";
    return s;
}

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

const Json* Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object())
        throw ReadError(fmt::format("{} is not an object", where));
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

float ReadFloat(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* v = Member(object, key, where);
    if (!v)
        return fallback;
    if (!v->is_number())
        throw ReadError(fmt::format("{}.{} is not a number", where, key));
    const double d = v->get<double>();
    // Beyond this a double rounds to float infinity.
    if (!std::isfinite(d) || std::fabs(d) >= 3.4028235677973366e38) {
        throw ReadError(fmt::format("{}.{} is out of range", where, key));
    }
    return static_cast<float>(d);
}

int ReadInt(const Json& object, const char* key, const std::string& where, int fallback) {
    const Json* v = Member(object, key, where);
    if (!v)
        return fallback;
    if (v->is_number_integer()) {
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
            const std::string at = fmt::format("{}.colors[{}]", where, i);
            ColorInfo c;
            c.id = ReadInt((*colors)[i], "id", at, c.id);
            c.isBlack = ReadBool((*colors)[i], "isBlack", at, c.isBlack);
            info.colors.push_back(c);
        }
    }
    return info;
}

template <class T, class F>
JsonResult<T> Parse(std::string_view text, std::string_view source, F&& read) {
    JsonResult<T> result;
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

std::string NumbersDataToJson(const NumbersData& data) {
    std::string out = "{\"data\":[";
    for (std::size_t i = 0; i < data.data.size(); ++i) {
        const NData& d = data.data[i];
        if (i > 0)
            out += ',';
        out += fmt::format("{{\"position\":{{\"x\":{},\"y\":{}}},\"scale\":{}}}", FloatText(d.position.x),
                           FloatText(d.position.y), FloatText(d.scale));
    }
    out += "],\"info\":";
    AppendColors(out, data.info);
    out += '}';
    return out;
}

std::string ColorsInfoToJson(const ColorsInfo& info) {
    std::string out;
    AppendColors(out, info);
    return out;
}

JsonResult<NumbersData> NumbersDataFromJson(std::string_view text, std::string_view source) {
    return Parse<NumbersData>(text, source, [](const Json& doc) {
        NumbersData data;
        if (const Json* entries = ReadArray(doc, "data", "the document")) {
            for (std::size_t i = 0; i < entries->size(); ++i) {
                const std::string at = fmt::format("data[{}]", i);
                const Json& entry = (*entries)[i];
                NData d;
                if (const Json* position = Member(entry, "position", at)) {
                    d.position.x = ReadFloat(*position, "x", at + ".position", 0.0f);
                    d.position.y = ReadFloat(*position, "y", at + ".position", 0.0f);
                }
                d.scale = ReadFloat(entry, "scale", at, 0.0f);
                data.data.push_back(d);
            }
        }
        if (const Json* info = Member(doc, "info", "the document"))
            data.info = ReadColors(*info, "info");
        return data;
    });
}

JsonResult<ColorsInfo> ColorsInfoFromJson(std::string_view text, std::string_view source) {
    return Parse<ColorsInfo>(text, source, [](const Json& doc) { return ReadColors(doc, "the document"); });
}

}  // namespace Vellumink::Preprocessing
