/*
 * Decides whether a key may be used as a path and turns keys into text for logs and addresses.
 * Both checks share two helpers, one for forbidden characters and one for the name of a single
 * part, and return the first reason found or an empty string.
 */
#include "engine/content/ContentKey.h"

#include <fmt/format.h>

namespace Engine {

namespace {

std::string CheckCharacters(std::string_view text) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and pass for control
    // characters.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f)
            return fmt::format("the key has a control character (code {})", int(c));
        if (c == '\\')
            return "the key has a backslash";
        // "C:x" is absolute on some systems; no key needs a colon.
        if (c == ':')
            return "the key has a colon";
    }
    return {};
}

std::string CheckPartName(std::string_view part) {
    if (part.empty())
        return "the key has an empty part";
    if (part == "..")
        return "the key has a \"..\" part";
    if (part == ".")
        return "the key has a \".\" part";
    return {};
}

}  // namespace

std::string CheckContentKey(std::string_view key) {
    if (key.empty())
        return "the key is empty";
    if (key.front() == '/')
        return "the key is an absolute path";
    if (auto why = CheckCharacters(key); !why.empty())
        return why;
    std::size_t start = 0;
    // The "<=" lets a trailing slash show: for "a/" the second round starts at 2, the size, and
    // finds an empty part.
    while (start <= key.size()) {
        std::size_t end = key.find('/', start);
        if (end == std::string_view::npos)
            end = key.size();
        if (auto why = CheckPartName(key.substr(start, end - start)); !why.empty())
            return why;
        start = end + 1;
    }
    return {};
}

std::string CheckContentKeyPart(std::string_view part) {
    // Tested here because CheckCharacters lets "/" through.
    if (part.find('/') != std::string_view::npos)
        return "the name has a \"/\"";
    if (auto why = CheckCharacters(part); !why.empty())
        return why;
    return CheckPartName(part);
}

std::string PrintableKey(std::string_view key) {
    std::string out(key);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return out;
}

std::string EncodeKeyForUrl(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            // Works byte by byte, so a space becomes %20 and the two UTF-8 bytes C3 A9 become
            // %C3%A9.
            out += fmt::format("%{:02X}", int(c));
        }
    }
    return out;
}

}  // namespace Engine
