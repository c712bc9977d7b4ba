#pragma once
// The verbs of vellumink-assets. Each verb lives in its own source file (…Verb.cpp, picked up by
// the build) and registers itself with a VerbRegistration at namespace scope:
//   static const VerbRegistration Registration{"import", "import in.svg out.asset", ImportVerb};
// A verb takes the arguments after its name and returns the exit code.

#include <string>
#include <vector>

namespace Vellumink::Assets {

using Args = std::vector<std::string>;

struct Verb {
    const char* name;
    const char* usage;
    int (*run)(const Args&);
};

struct VerbRegistration {
    VerbRegistration(const char* name, const char* usage, int (*run)(const Args&));
};

// Every registered verb, by name.
const std::vector<Verb>& Verbs();

}  // namespace Vellumink::Assets
