#pragma once
// A small JSON reading helper for the coloring scene's files: it tracks where the reader is
// ("12/rose.txt: data[3].position.x") so that every problem names the file and the place,
// reads numbers, integers and booleans without ever throwing, and logs what it found.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Vellumink::Coloring {

class JsonPlaces {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonPlaces(std::string origin) : _origin(std::move(origin)) {}

    void Push(const char* key) { _path.push_back(std::string(".") + key); }
    void Push(std::size_t index) { _path.push_back("[" + std::to_string(index) + "]"); }
    void Pop() { _path.pop_back(); }

    // Records a problem at the current place.
    void Problem(std::string_view what);
    std::string Place() const;
    int ProblemCount() const { return _count; }
    const std::vector<std::string>& Problems() const { return _problems; }
    // Logs the first problems as warnings and how many more there were.
    void LogProblems() const;

    // Each reads object[key] into out when present; a value of the wrong kind is a problem
    // and leaves out unchanged.
    void ReadFloat(const Json& object, const char* key, float& out);
    void ReadInt(const Json& object, const char* key, int& out);
    void ReadBool(const Json& object, const char* key, bool& out);

    bool AsFloat(const Json& j, float& out);
    bool AsInt(const Json& j, int& out);
    bool AsBool(const Json& j, bool& out);

    // The double that prints as the float's shortest decimal form (0.1f is written 0.1).
    static double FloatToNumber(float f);

private:
    std::string _origin;
    std::vector<std::string> _path;
    std::vector<std::string> _problems;
    int _count = 0;
};

}  // namespace Vellumink::Coloring
