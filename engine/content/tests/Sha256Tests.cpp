/*
 * Checks one-shot hashing, incremental hashing and the recogniser of hex digests. HexOf is first
 * held to fixed digests, then serves as the reference for Update and Finish. The incremental test
 * alone therefore shows agreement, not correctness.
 */
#include <gtest/gtest.h>

#include "engine/content/Sha256.h"

using Engine::Sha256;

namespace {

TEST(Sha256, MatchesKnownVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Lengths around the padding boundaries of a 64-byte block.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // Names the failing case by its length, since a mismatch prints only digests.
        SCOPED_TRACE(c.input.size());
        EXPECT_EQ(Sha256::HexOf(c.input), c.digest);
    }
}

TEST(Sha256, PiecesGiveTheSameDigestAsTheWhole) {
    std::string data;
    // 37 is odd, so the bytes run through all 256 values before repeating, zero included.
    for (int i = 0; i < 1000; ++i)
        data.push_back(static_cast<char>((i * 37) & 0xff));
    std::string whole = Sha256::HexOf(data);
    // Sizes 63 and 65 drift across the 64-byte block edge, while 64 stays on it.
    for (std::size_t piece : {1u, 3u, 63u, 64u, 65u, 200u}) {
        Sha256 sha;
        for (std::size_t at = 0; at < data.size(); at += piece) {
            // substr clamps the last piece: with 64, fifteen full pieces leave 40 bytes.
            sha.Update(std::string_view(data).substr(at, piece));
        }
        EXPECT_EQ(Sha256::Hex(sha.Finish()), whole) << piece;
    }
}

TEST(Sha256, RecognisesHexDigests) {
    EXPECT_TRUE(Engine::IsSha256Hex(std::string(64, 'a')));
    // Upper-case digits count too.
    EXPECT_TRUE(Engine::IsSha256Hex("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
    EXPECT_FALSE(Engine::IsSha256Hex(std::string(63, 'a')));
    EXPECT_FALSE(Engine::IsSha256Hex(std::string(63, 'a') + "g"));
    EXPECT_FALSE(Engine::IsSha256Hex(""));
}

}  // namespace
