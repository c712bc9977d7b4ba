#pragma once
// AppSettings: the device settings the data controller asks for at start (SetGameSettings);
// the program's frame loop and display read them.

namespace Vellumink::Core {

struct AppSettings {
    static inline bool screenNeverSleeps = false;
    static inline int targetFrameRate = 0;  // 0: the platform's choice
};

}  // namespace Vellumink::Core
