#pragma once
// StoredCount: a count kept in the preference store (a booster stock, the coin balance) read
// defensively. A value that is not an integer, is negative or is beyond any count a player
// can reach reads as the default and is logged; nothing is written back, so the stored value
// stays as it was until a real change replaces it.

#include <string>

namespace Engine {
class Preferences;
}

namespace Vellumink::Utils {

struct StoredCount {
    // Larger than any count a player earns (one coin a day, a few boosters a day).
    static constexpr int MaxPlausible = 1'000'000;

    // The stored count under key, or defaultValue when it is absent or unusable.
    static int Read(const Engine::Preferences& prefs, const std::string& key, int defaultValue);
    // True when key holds a usable count (absent counts as not usable).
    static bool IsUsable(const Engine::Preferences& prefs, const std::string& key);
    // a + b without overflow, kept within 0 … MaxPlausible.
    static int Add(int a, int b);
};

}  // namespace Vellumink::Utils
