// libFuzzer target of one reader of FuzzReaders.h, chosen by name when it is built.

#include <cstdlib>
#include <cstring>

#include "tests/fuzz/FuzzReaders.h"

namespace {
Vk::Fuzz::Entry gEntry = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& reader : Vk::Fuzz::Readers()) {
        if (std::strcmp(reader.name, VK_FUZZ_READER) == 0)
            gEntry = reader.entry;
    }
    if (!gEntry)
        std::abort();
    Vk::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gEntry({data, size});
    return 0;
}
