/*
 * Parses a picture's colour text with opaque black as the fallback, whereas collection colours
 * fall back to white.
 */
#include "src/struct/Item.h"

#include "src/base/HtmlColor.h"

namespace Vellumink::Struct {

Engine::Color32 Item::ParseHtmlToColor32(const std::string& htmlStr) {
    return Utils::ParseHtmlColor32(htmlStr, Engine::Color32{0, 0, 0, 255});
}

}  // namespace Vellumink::Struct
