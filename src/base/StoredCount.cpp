/*
 * Reads stored counts with a fallback for implausible values, and adds counts within the same
 * limits.
 */
#include "src/base/StoredCount.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace Vellumink::Utils {

int StoredCount::Read(const Engine::Preferences& prefs, const std::string& key, int defaultValue) {
    // An absent key gives the default without a warning; only a value that is present but unusable
    // is logged.
    if (!prefs.HasKey(key))
        return defaultValue;
    auto value = prefs.FindInt(key);
    if (!value) {
        Engine::Log::Warning("Stored count '{}' is not a whole number; using {}", key, defaultValue);
        return defaultValue;
    }
    if (*value < 0 || *value > MaxPlausible) {
        Engine::Log::Warning("Stored count '{}' is {}, outside 0 to {}; using {}", key, *value, MaxPlausible,
                             defaultValue);
        return defaultValue;
    }
    return *value;
}

bool StoredCount::IsUsable(const Engine::Preferences& prefs, const std::string& key) {
    auto value = prefs.FindInt(key);
    return value && *value >= 0 && *value <= MaxPlausible;
}

int StoredCount::Add(int a, int b) {
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: 999999 + 5 gives
    // 1000000, and a negative sum gives 0.
    std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, MaxPlausible));
}

}  // namespace Vellumink::Utils
