#pragma once
// The folder the desktop services write their records to (the app's data folder).

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

void SetServicesFolder(const std::filesystem::path& folder);
// The folder set at start; the system's temporary folder until then.
std::filesystem::path ServicesFolder();

// Appends one JSON object as a line to <ServicesFolder()>/<file>; false (and an error
// logged) when the file cannot be written.
bool AppendJsonLine(const std::string& file, const nlohmann::json& record);
// Every line of <ServicesFolder()>/<file> that parses; for tests and tools.
std::vector<nlohmann::json> ReadJsonLines(const std::string& file);

}  // namespace Engine
