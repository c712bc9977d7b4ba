#pragma once
// Sha256: the SHA-256 digest (FIPS 180-4), fed in pieces; used to check downloaded content.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view bytes);
    // Ends the digest; the object must not be fed afterwards.
    Digest Finish();

    static std::string Hex(const Digest& digest);
    // Lower-case hexadecimal digest of the bytes.
    static std::string HexOf(std::string_view bytes);

private:
    void Block(const std::uint8_t* p);

    std::array<std::uint32_t, 8> _h;
    std::array<std::uint8_t, 64> _buffer{};
    std::size_t _buffered = 0;
    std::uint64_t _length = 0;
};

// True for 64 lower- or upper-case hexadecimal characters.
bool IsSha256Hex(std::string_view text);

}  // namespace Engine
