#pragma once
// The app's own version text and package identifier.

namespace Vellumink::Configs {

struct AppInfo {
    static constexpr const char* Version = "1.0.0";
    static constexpr const char* PackageId = "com.example.vellumink";
};

}  // namespace Vellumink::Configs
