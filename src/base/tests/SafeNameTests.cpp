/*
 * Checks which names pass as one part of a content key, and that each accepted name also yields
 * whole keys that the content store takes.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentKey.h"
#include "src/base/SafeName.h"

using Vellumink::Utils::IsSafePathName;

TEST(SafeNameTest, NamesThatCouldLeaveTheirFolderAreRefused) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The rows of 200 and 201 characters straddle the length limit. Leading dots are fine within a
    // longer name; only the bare dot names are refused. The name with a zero byte gives its
    // length, as a plain literal would stop at the zero.
    const Case cases[] = {
        {"1_color", true},
        {"mandala 12", true},
        {"цветок", true},
        {"..hidden..", true},
        {std::string(200, 'x'), true},
        {std::string(201, 'x'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"tab\tname", false},
        {std::string("nul\0byte", 8), false},
        {"del\x7f", false},
        {"a:b", false},  // no content key holds a colon
        {"C:", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafePathName(c.name), c.safe) << '"' << c.name << '"';
        // One rule: a safe name makes every key of its picture one the content store takes.
        if (c.safe) {
            for (const char* key : {"3/{}.asset", "Previews/3/{}.png"}) {
                std::string k = key;
                k.replace(k.find("{}"), 2, c.name);
                // An empty result means the key was accepted.
                EXPECT_EQ(Engine::CheckContentKey(k), "") << k;
            }
        }
    }
}
