// libFuzzer target: the .asset reader must refuse any input cleanly, and what it accepts must
// be a picture whose every index lies inside its shape's vertices.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/vector/PictureAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto r = Engine::Vector::ReadPictureAsset({data, size}, "fuzz");
    if (r.Ok()) {
        for (const auto& layer : r.picture->layers) {
            for (const auto& shape : layer.shapes) {
                for (auto i : shape.indices) {
                    if (i >= shape.vertices.size())
                        std::abort();
                }
            }
        }
    }
    return 0;
}
