/*
 * Checks loading of content that is already on the device, both shipped files and files made there
 * under the data folder. The fixture writes a small shipped folder and gives it to one store; its
 * tests load keys and then look at the handle, the log and the count of loaded assets. These loads
 * are finished when Load returns, so results are read without running frames, and only the
 * coroutine test steps the application. The last tests cover the file helpers and which of the two
 * folders wins.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// A stand-in for a module's asset type (a picture, a texture) and its reader.
struct Counted {
    int count = 0;
};

// The prefix is six characters long, so "count=3" leaves "3" to convert. A failed read gives a
// null asset and a reason that starts with the key.
ContentLoadResult<Counted> ReadCounted(std::span<const std::uint8_t> bytes, const std::string& key) {
    std::string text(bytes.begin(), bytes.end());
    if (!text.starts_with("count="))
        return {nullptr, key + ": line 1: expected \"count=\""};
    return {std::make_shared<const Counted>(Counted{std::stoi(text.substr(6))}), {}};
}

struct Host : Component {};

class LocalContentTest : public ::testing::Test {
protected:
    // The store is a member, so it already exists when this body runs; the loads still find files
    // written after its construction.
    LocalContentTest() {
        Vk::Test::WriteText(shipped / "0/1_color.txt", "\xEF\xBB\xBF{\"numbers\": [1, 2]}");
        // The length is given because the first byte is zero: built from the bare literal, the
        // string would end there and be empty.
        Vk::Test::WriteText(shipped / "0/raw.bin", std::string("\0\1\2\xff", 4));
        Vk::Test::WriteText(shipped / "0/three.count", "count=3");
        Vk::Test::WriteText(shipped / "0/broken.count", "nonsense");
        // 0xE9 opens a three-byte sequence in UTF-8 and nothing follows it, so decoding fails at
        // byte 3, after "caf".
        Vk::Test::WriteText(shipped / "0/latin1.txt", "caf\xE9");
        // This file really exists beside the shipped folder, so a key that climbs out to it fails
        // by refusal and not because nothing is there.
        Vk::Test::WriteText(dir / "outside.txt", "secret");
        store.RegisterLoader<Counted>(ReadCounted);
    }

    // The order matters: `shipped` is built from `dir` and the store from `shipped`, and
    // destruction runs the other way round.
    Vk::Test::TempDir dir;
    std::filesystem::path shipped = dir / "shipped";
    Application app;
    ContentStore store{{.shippedFolder = shipped}};
};

TEST_F(LocalContentTest, LoadsShippedTextAndBytes) {
    auto text = store.Load<std::string>("0/1_color.txt");
    ASSERT_TRUE(text.Succeeded()) << text.Error();
    EXPECT_EQ(*text.Get(), "{\"numbers\": [1, 2]}");  // without the byte-order mark

    auto raw = store.Load<ContentBytes>("0/raw.bin");
    ASSERT_TRUE(raw.Succeeded());
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(*raw.Get(), (ContentBytes{0, 1, 2, 255}));
}

TEST_F(LocalContentTest, RegisteredLoaderReadsItsType) {
    auto three = store.Load<Counted>("0/three.count");
    ASSERT_TRUE(three.Succeeded());
    EXPECT_EQ(three.Get()->count, 3);

    LogCapture log;
    auto broken = store.Load<Counted>("0/broken.count");
    ASSERT_TRUE(broken.IsDone());
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_EQ(broken.Get(), nullptr);
    EXPECT_NE(broken.Error().find("0/broken.count: line 1"), std::string::npos) << broken.Error();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "0/broken.count"));
}

TEST_F(LocalContentTest, FailuresCompleteWithAReasonAndAnError) {
    struct Case {
        std::string key;
        std::string reason;
    };
    // The refused keys lead to real files or differ from a real key by one character, so the key
    // check itself must stop them. The Latin-1 file passes that check and fails only when it is
    // decoded as text.
    const Case cases[] = {
        {"0/missing.txt", "not in the shipped content"},
        {"../outside.txt", "refused key"},
        {"0/../../outside.txt", "refused key"},
        {(dir / "outside.txt").string(), "refused key"},
        {"0\\1_color.txt", "refused key"},
        {"0/1_color.txt\n", "refused key"},
        {"0/latin1.txt", "not UTF-8 text at byte 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        auto h = store.Load<std::string>(c.key);
        ASSERT_TRUE(h.IsDone());
        EXPECT_FALSE(h.Succeeded());
        EXPECT_NE(h.Error().find(c.reason), std::string::npos) << h.Error();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(store.LoadedAssetCount(), 0);
}

TEST_F(LocalContentTest, TypeWithoutALoaderFails) {
    LogCapture log;
    auto h = store.Load<int>("0/three.count");
    EXPECT_FALSE(h.Succeeded());
    EXPECT_NE(h.Error().find("no loader"), std::string::npos);
}

TEST_F(LocalContentTest, HandlesShareTheAssetUntilTheLastRelease) {
    auto a = store.Load<std::string>("0/1_color.txt");
    auto b = store.Load<std::string>("0/1_color.txt");
    ASSERT_TRUE(a.Succeeded() && b.Succeeded());
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(store.LoadedAssetCount(), 1);

    a.Release();
    a.Release();  // a second release of the same handle gives nothing back twice
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_NE(b.Get(), nullptr);
    EXPECT_EQ(store.LoadedAssetCount(), 1);

    store.Release(b);
    EXPECT_EQ(store.LoadedAssetCount(), 0);

    // The same key as another type is another asset.
    auto text = store.Load<std::string>("0/three.count");
    // The type is part of an asset's identity: the same seven bytes count once as text and once as
    // Counted.
    auto counted = store.Load<Counted>("0/three.count");
    ASSERT_TRUE(text.Succeeded() && counted.Succeeded());
    EXPECT_EQ(store.LoadedAssetCount(), 2);
}

TEST_F(LocalContentTest, ReleasingAfterTheStoreIsGoneIsHarmless) {
    // Declared outside the block so that it outlives the store it was loaded from; Release must
    // then work with no store left.
    ContentHandle<std::string> h;
    {
        ContentStore other({.shippedFolder = shipped});
        h = other.Load<std::string>("0/1_color.txt");
        ASSERT_TRUE(h.Succeeded());
    }
    EXPECT_NE(h.Get(), nullptr);  // the handle keeps its asset alive
    h.Release();
    EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(LocalContentTest, SequenceAwaitsALoad) {
    auto& host = app.GetWorld().CreateObject("host").AddComponent<Host>();
    std::string got;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        auto h = store.Load<std::string>("0/1_color.txt");
        co_await h;
        if (h.Succeeded())
            got = *h.Get();
        h.Release();
    }));
    // One step is enough for the whole sequence, since awaiting a load that is already done does
    // not hold it for later frames.
    app.Step(1.0 / 60.0);
    EXPECT_EQ(got, "{\"numbers\": [1, 2]}");
}

TEST(ShippedContentFolder, IsTheContentFolderOfTheAssets) {
    EXPECT_EQ(ContentFiles::ShippedContentFolder(), Vk::Test::AssetsPath("content"));
}

TEST(ContentFilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    Vk::Test::TempDir dir;
    auto path = dir / "a/b/file.bin";
    EXPECT_EQ(ContentFiles::WriteAtomically(path, "first"), "");
    EXPECT_EQ(ContentFiles::WriteAtomically(path, "second"), "");
    EXPECT_EQ(*ContentFiles::Read(path), "second");
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "a/b"))
        files += e.is_regular_file();
    // Two writes leaving one file shows that the second took the place of the first and that no
    // temporary file stayed beside it.
    EXPECT_EQ(files, 1);
    EXPECT_FALSE(ContentFiles::Read(dir / "missing").has_value());
}

}  // namespace

TEST(MadeOnDeviceContentTest, ResolvesAfterTheShippedContentAndIsOnDevice) {
    Vk::Test::TempDir dir;
    const auto shipped = dir / "shipped", data = dir / "data";
    const auto made = data / ContentStore::MadeOnDeviceFolder;
    // The same key gets different text in each folder, so the loaded text tells which folder was
    // used.
    Vk::Test::WriteText(shipped / "0/both.txt", "shipped");
    Vk::Test::WriteText(made / "0/both.txt", "made");
    Vk::Test::WriteText(made / "7/mine.txt", "mine");
    Application app;
    ContentStore store{{.shippedFolder = shipped, .dataFolder = data}};

    auto both = store.Load<std::string>("0/both.txt");
    ASSERT_TRUE(both.Succeeded()) << both.Error();
    EXPECT_EQ(*both.Get(), "shipped");
    auto mine = store.Load<std::string>("7/mine.txt");
    ASSERT_TRUE(mine.Succeeded()) << mine.Error();
    EXPECT_EQ(*mine.Get(), "mine");
    EXPECT_TRUE(store.IsOnDevice("7/mine.txt"));
    EXPECT_FALSE(store.IsOnDevice("7/other.txt"));
    EXPECT_FALSE(store.IsOnDevice("../data/content-local/7/mine.txt"));
}
