/*
 * Holds the one folder shared by the services and reads and writes files there with one JSON value
 * per line. The folder is looked up on each call, so a change made by SetServicesFolder applies
 * from the next record on.
 */
#include "engine/services/ServicesFolder.h"

#include <fstream>

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::filesystem::path gFolder;
}

void SetServicesFolder(const std::filesystem::path& folder) {
    gFolder = folder;
}

std::filesystem::path ServicesFolder() {
    return gFolder.empty() ? std::filesystem::temp_directory_path() : gFolder;
}

bool AppendJsonLine(const std::string& file, const nlohmann::json& record) {
    std::error_code ec;
    std::filesystem::create_directories(ServicesFolder(), ec);
    auto path = ServicesFolder() / file;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out)
        out << record.dump() << '\n';
    if (!out) {
        Log::Error("Services: cannot write '{}'", path.string());
        return false;
    }
    return true;
}

std::vector<nlohmann::json> ReadJsonLines(const std::string& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(ServicesFolder() / file);
    std::string line;
    // A missing file leaves the stream failed, so the loop does not run and the result is empty.
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded())
            lines.push_back(std::move(j));
    }
    return lines;
}

}  // namespace Engine
