/*
 * Computes a digest over input that arrives in pieces of any size. Update joins the pieces into
 * 64-byte blocks and passes them to Block, which folds them into the eight words of _h; a shorter
 * rest waits in _buffer. Finish feeds the padding through Update as well and then reads _h out, so
 * it comes last and once per object. HexOf runs the whole chain for one text, and IsSha256Hex
 * checks the form of text from elsewhere.
 */
#include "engine/content/Sha256.h"

#include <bit>
#include <cstring>

namespace Engine {

namespace {

constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

}  // namespace

Sha256::Sha256()
    : _h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Block(const std::uint8_t* p) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        // Bytes are joined high byte first whatever the machine's own order: 01 02 03 04 gives
        // 0x01020304.
        w[i] = std::uint32_t(p[4 * i]) << 24 | std::uint32_t(p[4 * i + 1]) << 16 |
               std::uint32_t(p[4 * i + 2]) << 8 | std::uint32_t(p[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // These are copies; _h keeps the values from before the block for the additions at the end.
    auto [a, b, c, d, e, f, g, h] = _h;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        std::uint32_t ch = (e & f) ^ (~e & g);
        std::uint32_t t1 = h + s1 + ch + K[i] + w[i];
        std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
        std::uint32_t t2 = s0 + maj;
        // The shift runs from h down to a so that each word takes its neighbour's old value; e
        // needs d before d is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    _h[0] += a;
    _h[1] += b;
    _h[2] += c;
    _h[3] += d;
    _h[4] += e;
    _h[5] += f;
    _h[6] += g;
    _h[7] += h;
}

// With 36 bytes waiting, a piece of 50 gives 28 to complete the block, and the other 22 wait in
// _buffer. On return fewer than 64 bytes are waiting, which Finish relies on.
void Sha256::Update(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    _length += n;
    if (_buffered > 0) {
        std::size_t take = std::min(n, 64 - _buffered);
        std::memcpy(_buffer.data() + _buffered, p, take);
        _buffered += take;
        p += take;
        n -= take;
        if (_buffered < 64)
            return;
        Block(_buffer.data());
        _buffered = 0;
    }
    for (; n >= 64; p += 64, n -= 64)
        Block(p);
    if (n > 0)
        std::memcpy(_buffer.data(), p, n);
    _buffered = n;
}

void Sha256::Update(std::string_view bytes) {
    Update(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Sha256::Digest Sha256::Finish() {
    // Taken before the padding goes through Update, which counts it into _length.
    std::uint64_t bits = _length * 8;
    std::uint8_t pad[72] = {0x80};
    // The 0x80 byte and its zeros must end 8 bytes short of a block. With 3 bytes waiting that
    // takes 53, and 3 + 53 + 8 = 64; with 60 waiting it takes 60, and the total of 128 fills a
    // second block. The longest case, 56 waiting, needs 64 + 8 = 72 bytes, the size of pad.
    std::size_t padLength = (_buffered < 56 ? 56 : 120) - _buffered;
    for (int i = 0; i < 8; ++i)
        pad[padLength + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Update(std::span<const std::uint8_t>(pad, padLength + 8));
    Digest out;
    for (int i = 0; i < 8; ++i) {
        out[4 * i] = static_cast<std::uint8_t>(_h[i] >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(_h[i] >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(_h[i] >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(_h[i]);
    }
    return out;
}

std::string Sha256::Hex(const Digest& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(64);
    for (auto b : digest) {
        // The high half goes first: 0xAF becomes "af".
        s.push_back(Digits[b >> 4]);
        s.push_back(Digits[b & 15]);
    }
    return s;
}

std::string Sha256::HexOf(std::string_view bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return Hex(sha.Finish());
}

// Both cases pass, so a caller that compares hashes as text has to bring them to one case first,
// as RemoteCatalog::Parse does.
bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64)
        return false;
    for (char c : text) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

}  // namespace Engine
