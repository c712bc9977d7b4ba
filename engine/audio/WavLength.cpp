/*
 * Works out the play length of WAV bytes from their headers: it steps from chunk to chunk, takes a
 * byte rate from "fmt " and divides the size of "data" by it. The format must therefore come
 * before the data. Input it refuses gives -1.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/audio/Audio.h"

namespace Engine {

namespace {
// Reads little-endian. The unsigned char casts stop bytes above 127 from being sign-extended into
// the higher bits.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

float WavLength(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return -1;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // Walk the chunks; every size is checked against what is left.
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        std::uint32_t size = U32(b, at + 4);
        std::size_t body = at + 8;
        // Subtracting can't wrap, because the loop condition guarantees body <= b.size(); adding
        // size to body could.
        if (size > b.size() - body)
            return -1;
        if (id == "fmt ") {
            if (size < 16)
                return -1;
            std::uint16_t channels = U16(b, body + 2);
            std::uint32_t rate = U32(b, body + 4);
            std::uint16_t bits = U16(b, body + 14);
            if (channels == 0 || rate == 0 || bits == 0)
                return -1;
            // 22050 Hz, mono, 16 bits gives 44100 bytes a second. Fewer than 8 bits gives 0 and is
            // refused.
            byteRate = rate * channels * (bits / 8u);
            if (byteRate == 0)
                return -1;
        } else if (id == "data") {
            if (byteRate == 0)
                return -1;
            return static_cast<float>(size) / static_cast<float>(byteRate);
        }
        // Chunks start at even offsets, so a body of 5 bytes takes up 6.
        at = body + size + (size & 1u);
    }
    return -1;
}

}  // namespace Engine
