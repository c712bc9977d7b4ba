#pragma once
// The readers of outside and stored input, each as a fuzz entry: any bytes must give a value
// or a clean failure, never a crash, a hang or unbounded memory. An entry calls std::abort()
// when a reader breaks a promise it makes about what it accepts. The fuzz targets
// (FuzzTarget.cpp) and the corpus test share these entries; each reads the seed folder
// tests/fuzz/corpus/<name>.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Vk::Fuzz {

using Entry = void (*)(std::span<const std::uint8_t> bytes);

struct Reader {
    const char* name;  // the corpus folder and the target's name (fuzz_<name>)
    Entry entry;
};

// Every reader, in the order the campaign runs them.
std::span<const Reader> Readers();

// Makes logging quiet for fuzzing: millions of warnings would only slow it down.
void QuietLogs();

}  // namespace Vk::Fuzz
