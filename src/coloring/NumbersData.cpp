/*
 * Converts a picture's label and palette data between JSON text and NumbersData. ParseNumbersData
 * fails only when the text is not a JSON object; below that level, ReadNData and ReadColorInfo
 * fill entries that already hold defaults and report bad values through one shared JsonPlaces.
 * NumbersDataToJson writes the same keys back, so its output can be parsed again.
 */
#include "src/coloring/NumbersData.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/coloring/JsonPlaces.h"

namespace Vellumink::Coloring {

using Json = nlohmann::ordered_json;

ColorsInfo ColorsInfo::ForCount(int k) {
    ColorsInfo info;
    for (int i = 0; i < k; ++i)
        info.colors.push_back({i, false});
    return info;
}

// With k entries, k ids that are all in range and all different must cover 0 to k−1. Ids 1, 0, 2
// pass; 0, 0, 2 stop at the second 0, which is already seen. An id left at its default of −1
// fails, and an empty list passes.
bool ColorsInfo::IsPermutation() const {
    std::vector<bool> seen(colors.size(), false);
    for (const auto& c : colors) {
        if (c.id < 0 || static_cast<std::size_t>(c.id) >= colors.size() ||
            seen[static_cast<std::size_t>(c.id)]) {
            return false;
        }
        seen[static_cast<std::size_t>(c.id)] = true;
    }
    return true;
}

namespace {

void ReadNData(const Json& j, NData& out, JsonPlaces& places) {
    if (!j.is_object()) {
        places.Problem("expected an object");
        return;
    }
    // An absent position or scale leaves the default without a warning; only a value of the wrong
    // kind is reported.
    if (auto it = j.find("position"); it != j.end()) {
        places.Push("position");
        if (it->is_object()) {
            places.ReadFloat(*it, "x", out.position.x);
            places.ReadFloat(*it, "y", out.position.y);
        } else {
            places.Problem("expected an object");
        }
        places.Pop();
    }
    places.ReadFloat(j, "scale", out.scale);
}

void ReadColorInfo(const Json& j, ColorInfo& out, JsonPlaces& places) {
    if (!j.is_object()) {
        places.Problem("expected an object");
        return;
    }
    places.ReadInt(j, "id", out.id);
    places.ReadBool(j, "isBlack", out.isBlack);
}

}  // namespace

NumbersDataResult ParseNumbersData(std::string_view text, std::string_view origin) {
    NumbersDataResult result;
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // which is tested next.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        result.error = fmt::format("{}: not a JSON text", origin);
        return result;
    }
    if (!root.is_object()) {
        result.error = fmt::format("{}: expected a JSON object", origin);
        return result;
    }
    JsonPlaces places{std::string(origin)};
    if (auto it = root.find("data"); it != root.end()) {
        places.Push("data");
        if (it->is_array()) {
            // The array gets its full size before any entry is read, because the index is the
            // layer id. A bad entry 2 keeps its slot with defaults, and entry 3 still belongs to
            // layer 3.
            result.value.data.resize(it->size());
            for (std::size_t i = 0; i < it->size(); ++i) {
                places.Push(i);
                ReadNData((*it)[i], result.value.data[i], places);
                places.Pop();
            }
        } else {
            places.Problem("expected an array");
        }
        places.Pop();
    }
    if (auto it = root.find("info"); it != root.end()) {
        places.Push("info");
        if (!it->is_object()) {
            places.Problem("expected an object");
        } else if (auto colors = it->find("colors"); colors != it->end()) {
            places.Push("colors");
            if (colors->is_array()) {
                // Places are kept here as well: an unreadable entry stays in the palette with id
                // −1, which makes IsPermutation return false.
                result.value.info.colors.resize(colors->size());
                for (std::size_t i = 0; i < colors->size(); ++i) {
                    places.Push(i);
                    ReadColorInfo((*colors)[i], result.value.info.colors[i], places);
                    places.Pop();
                }
            } else {
                places.Problem("expected an array");
            }
            places.Pop();
        }
        places.Pop();
    }
    // Problems found up to here do not fail the result; they are logged and ok is still set.
    places.LogProblems();
    result.ok = true;
    return result;
}

std::string NumbersDataToJson(const NumbersData& numbers) {
    Json data = Json::array();
    for (const auto& n : numbers.data) {
        Json position = Json::object();
        // Going through FloatToNumber keeps the file short: 0.1f is written as 0.1 and reads back
        // as the same float.
        position["x"] = JsonPlaces::FloatToNumber(n.position.x);
        position["y"] = JsonPlaces::FloatToNumber(n.position.y);
        Json entry = Json::object();
        entry["position"] = std::move(position);
        entry["scale"] = JsonPlaces::FloatToNumber(n.scale);
        data.push_back(std::move(entry));
    }
    Json colors = Json::array();
    for (const auto& c : numbers.info.colors) {
        Json entry = Json::object();
        entry["id"] = c.id;
        entry["isBlack"] = c.isBlack;
        colors.push_back(std::move(entry));
    }
    // ordered_json keeps insertion order, so the text has data before info, and the order of these
    // assignments decides the layout of the file.
    Json root = Json::object();
    root["data"] = std::move(data);
    // The inner braces form a key and value pair, so this builds an object with the single key
    // "colors", not an array.
    root["info"] = Json{{"colors", std::move(colors)}};
    return root.dump();
}

}  // namespace Vellumink::Coloring
