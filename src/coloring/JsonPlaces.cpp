/*
 * Reads typed values out of parsed JSON while keeping a stack of path steps, so a bad value is
 * recorded with its place instead of thrown. The Read functions look up a key, push it, convert
 * through the matching As function and pop again. A failed conversion goes to Problem, which joins
 * the current path into the message. Callers keep their own Push and Pop calls balanced and call
 * LogProblems once at the end.
 */
#include "src/coloring/JsonPlaces.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"

namespace Vellumink::Coloring {

namespace {
constexpr std::size_t MaxLoggedProblems = 5;
}

std::string JsonPlaces::Place() const {
    std::string place;
    for (const auto& step : _path)
        place += step;
    // Key steps carry a leading dot and index steps do not, so ".data", "[3]", ".position" join to
    // ".data[3].position" and lose only the first dot.
    if (!place.empty() && place.front() == '.')
        place.erase(0, 1);
    return place;
}

void JsonPlaces::Problem(std::string_view what) {
    ++_count;
    // Every problem is counted but only the first five texts are kept, so 12 problems log five
    // warnings and then "7 more problems".
    if (_problems.size() < MaxLoggedProblems) {
        _problems.push_back(fmt::format("{}: {}: {}", _origin, Place(), what));
    }
}

void JsonPlaces::LogProblems() const {
    for (const auto& p : _problems)
        Engine::Log::Warning(p);
    if (_count > static_cast<int>(_problems.size())) {
        Engine::Log::Warning("{}: {} more problems", _origin, _count - static_cast<int>(_problems.size()));
    }
}

bool JsonPlaces::AsFloat(const Json& j, float& out) {
    if (!j.is_number()) {
        Problem("expected a number");
        return false;
    }
    double d = j.get<double>();
    // The range is checked while the value is still a double, because converting one beyond the
    // float range is undefined behaviour. 1e39 is rejected here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Problem("number out of range");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonPlaces::AsInt(const Json& j, int& out) {
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return true;
        }
    } else if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(v);
            return true;
        }
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // A number written with a fraction part passes if it is whole: 3.0 gives 3, while 3.5
        // falls through to the problem below.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(d);
            return true;
        }
    }
    Problem("expected an integer in range");
    return false;
}

bool JsonPlaces::AsBool(const Json& j, bool& out) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    Problem("expected true or false");
    return false;
}

void JsonPlaces::ReadFloat(const Json& object, const char* key, float& out) {
    auto it = object.find(key);
    // A missing key is not a problem: out keeps the default the caller put there.
    if (it == object.end())
        return;
    Push(key);
    AsFloat(*it, out);
    Pop();
}

void JsonPlaces::ReadInt(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end())
        return;
    Push(key);
    AsInt(*it, out);
    Pop();
}

void JsonPlaces::ReadBool(const Json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end())
        return;
    Push(key);
    AsBool(*it, out);
    Pop();
}

double JsonPlaces::FloatToNumber(float f) {
    if (!std::isfinite(f))
        return 0.0;
    // Widening 0.1f directly would give 0.10000000149011612. Printing it as "0.1" and parsing that
    // text gives the double nearest to 0.1. Non-finite values became 0 above, as JSON has no form
    // for them.
    std::string shortest = fmt::format("{}", f);
    return std::strtod(shortest.c_str(), nullptr);
}

}  // namespace Vellumink::Coloring
