// libFuzzer target: the SVG importer must turn any input into a picture or an error, and a
// picture it returns must hold indices inside every shape's vertices.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/vector/SvgImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto r = Engine::Vector::ImportSvg(text, "fuzz");
    if (r.Ok()) {
        for (const auto& layer : r.picture->layers) {
            if (layer.shapes.empty() || !layer.shapes.front().fill)
                std::abort();
            for (const auto& shape : layer.shapes) {
                for (auto i : shape.indices) {
                    if (i >= shape.vertices.size())
                        std::abort();
                }
            }
        }
    } else if (r.error.empty()) {
        std::abort();
    }
    return 0;
}
