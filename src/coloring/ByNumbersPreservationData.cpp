/*
 * Keeps one flag per layer beside the taps of the base class and converts both to and from JSON.
 * MarkAsColored changes the two together, ToJson writes them, and ParseByNumbersPreservationData
 * reads them back, with index i of layersState standing for layer i throughout. Text that is not a
 * JSON object gives an error result, while problems in single fields are gathered in JsonPlaces
 * and logged at the end.
 */
#include "src/coloring/ByNumbersPreservationData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "src/coloring/JsonPlaces.h"

namespace Vellumink::Coloring {

using Json = nlohmann::ordered_json;

// A negative count is clamped to 0 before the cast, since -1 as a size_t would ask for a huge
// vector. The base class gets the count as given.
ByNumbersPreservationData::ByNumbersPreservationData(int version, int layersCount)
    : ColoringPreservationData(layersCount),
      apiVersion(version),
      layersState(static_cast<std::size_t>(std::max(layersCount, 0)), false) {}

// An id outside the layers returns before anything changes, so a flag is never set without its tap
// being passed to the base class.
void ByNumbersPreservationData::MarkAsColored(int layerId, Engine::Vec2 position, int givenTapId) {
    if (layerId < 0 || static_cast<std::size_t>(layerId) >= layersState.size())
        return;
    layersState[static_cast<std::size_t>(layerId)] = true;
    ColoringPreservationData::MarkAsColored(layerId, position, givenTapId);
}

// With no layers, none_of here and all_of in IsFinished both hold, so such a record counts as
// empty and finished at once.
bool ByNumbersPreservationData::IsEmpty() const {
    return std::none_of(layersState.begin(), layersState.end(), [](bool b) { return b; });
}

bool ByNumbersPreservationData::IsFinished() const {
    return std::all_of(layersState.begin(), layersState.end(), [](bool b) { return b; });
}

ByNumbersPreservationData ByNumbersPreservationData::Resized(const ByNumbersPreservationData& other,
                                                             int layersCount) {
    ByNumbersPreservationData fresh(other.apiVersion, layersCount);
    // Only the shorter length is copied: going from 5 layers to 3 drops the last two flags, going
    // from 3 to 5 leaves the two new ones false.
    std::size_t common = std::min(fresh.layersState.size(), other.layersState.size());
    for (std::size_t i = 0; i < common; ++i)
        fresh.layersState[i] = other.layersState[i];
    return fresh;
}

std::string ByNumbersPreservationData::ToJson() const {
    Json root = Json::object();
    root["tapId"] = tapId;
    Json positions = Json::array();
    for (const auto& p : tapPosition) {
        positions.push_back(
            Json{{"x", JsonPlaces::FloatToNumber(p.x)}, {"y", JsonPlaces::FloatToNumber(p.y)}});
    }
    root["tapPosition"] = std::move(positions);
    root["apiVersion"] = apiVersion;
    Json states = Json::array();
    for (bool b : layersState)
        states.push_back(b);
    root["layersState"] = std::move(states);
    return root.dump();
}

PreservationDataResult ParseByNumbersPreservationData(std::string_view text, std::string_view origin) {
    PreservationDataResult result;
    // The last argument turns exceptions off, so bad text comes back as a discarded value that the
    // next test catches.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        result.error = fmt::format("{}: not a JSON text (truncated or damaged)", origin);
        return result;
    }
    if (!root.is_object()) {
        result.error = fmt::format("{}: expected a JSON object", origin);
        return result;
    }
    JsonPlaces places{std::string(origin)};
    auto& record = result.value;
    places.ReadInt(root, "apiVersion", record.apiVersion);

    // A missing key leaves its array untouched. Every Push is matched by a Pop, so a problem is
    // reported under the right key and index.
    auto readArray = [&](const char* key, auto readOne) {
        auto it = root.find(key);
        if (it == root.end())
            return;
        places.Push(key);
        if (it->is_array()) {
            for (std::size_t i = 0; i < it->size(); ++i) {
                places.Push(i);
                readOne((*it)[i]);
                places.Pop();
            }
        } else {
            places.Problem("expected an array");
        }
        places.Pop();
    };
    readArray("layersState", [&](const Json& j) {
        // One flag is pushed for each element whatever it holds, so the flags after a bad element
        // keep their layer index.
        bool b = false;
        places.AsBool(j, b);
        record.layersState.push_back(b);
    });
    readArray("tapId", [&](const Json& j) {
        int id = -1;
        places.AsInt(j, id);
        record.tapId.push_back(id);
    });
    readArray("tapPosition", [&](const Json& j) {
        Engine::Vec2 p{0, 0};
        if (j.is_object()) {
            places.ReadFloat(j, "x", p.x);
            places.ReadFloat(j, "y", p.y);
        } else {
            places.Problem("expected an object");
        }
        record.tapPosition.push_back(p);
    });

    std::size_t n = record.layersState.size();
    // With 4 flags, 2 tap ids and 4 positions, the ids gain two entries of -1. Arrays longer than
    // the flags are cut to their length.
    if (record.tapId.size() != n || record.tapPosition.size() != n) {
        places.Push("tapId");
        places.Problem(
            fmt::format("tap arrays have {} and {} entries for {} layers; missing taps are dropped",
                        record.tapId.size(), record.tapPosition.size(), n));
        places.Pop();
        record.tapId.resize(n, -1);
        record.tapPosition.resize(n, Engine::Vec2{0, 0});
    }
    places.LogProblems();
    result.ok = true;
    return result;
}

}  // namespace Vellumink::Coloring
