#pragma once
// AppSettings: the device settings the data controller asks for at start (SetGameSettings);
// the program applies them to its display and frame loop through `apply`.

#include <functional>

namespace Vellumink::Core {

struct AppSettings {
    static inline bool screenNeverSleeps = false;
    static inline int targetFrameRate = 0;  // 0: the platform's choice
    // Set by the program while it runs; empty in tests that have no display.
    static inline std::function<void()> apply;
    static void Apply() {
        if (apply)
            apply();
    }
};

}  // namespace Vellumink::Core
