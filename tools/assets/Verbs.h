#pragma once
// The verbs of vellumink-assets. Each takes the arguments after its name and returns the exit
// code; a verb registers itself in main.cpp's table.

#include <string>
#include <vector>

namespace Vellumink::Assets {

using Args = std::vector<std::string>;

int ImportVerb(const Args& args);
int InfoVerb(const Args& args);
int CatalogVerb(const Args& args);

struct Verb {
    const char* name;
    const char* usage;
    int (*run)(const Args&);
};

// Every verb the program knows (main.cpp).
const std::vector<Verb>& Verbs();

}  // namespace Vellumink::Assets
