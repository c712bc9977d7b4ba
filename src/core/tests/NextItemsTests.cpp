// The pictures offered after a finished one and the recommended list, with seeded random
// numbers and scripted ones where a fallback must be pinned down.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "src/core/tests/CoreTestSupport.h"

namespace Vellumink::Core::Test {
namespace {

const char* Tags = R"(<tags>
  <tag en="Classic" categoryId="0">classic</tag>
  <tag en="Flowers" categoryId="1">flowers</tag>
  <tag en="Birds" categoryId="3">birds</tag>
</tags>)";

std::string Data(const std::string& pictures) {
    return "<data>" + pictures + "</data>";
}

std::string Pic(const std::string& name, int category, const std::string& type,
                const std::string& extra = "") {
    return "<picture name=\"" + name + "\" category=\"" + std::to_string(category) + "\" type=\"" + type +
           "\" " + extra + "><tags><tag name=\"classic\" order=\"1\"/></tags></picture>";
}

struct NextItems : ControllerFixture, ::testing::Test {
    // Installs a catalogue with every picture enabled.
    void Use(const std::string& pictures, bool enableAll = true) {
        gm->itemsData = Catalogue(Tags, Data(pictures));
        ASSERT_NE(gm->itemsData, nullptr);
        for (auto& item : gm->itemsData->allItems)
            item->enabled = enableAll;
    }
    // Random numbers handed out in order (1 once they run out).
    void Script(std::deque<float> numbers) {
        auto q = std::make_shared<std::deque<float>>(std::move(numbers));
        gm->SetRandomSource([q] {
            if (q->empty())
                return 1.0f;
            float v = q->front();
            q->pop_front();
            return v;
        });
    }
    static std::vector<std::string> Names(const std::vector<Struct::ItemToSave>& items) {
        std::vector<std::string> out;
        for (const auto& i : items)
            out.push_back(std::to_string(i.collectionId) + "/" + i.itemName);
        return out;
    }
};

TEST_F(NextItems, CandidatesLeaveOutTheCurrentTouchedUnavailableAndHomelessSpecialPictures) {
    Use(Pic("cur", 0, "Free") + Pic("touched", 0, "Free") + Pic("off", 0, "Free") +
        Pic("special", 7, "Free", "special=\"true\"") + Pic("special_home", 1, "Free", "special=\"true\"") +
        Pic("downloaded", 3, "Ads") + Pic("fine", 1, "Free"));
    gm->itemsData->SetByNumbersModeProgressOnItem(0, "touched", 10, Struct::ItemType::Free);
    for (auto& item : gm->itemsData->allItems) {
        if (item->itemName == "off")
            item->enabled = false;
        if (item->itemName == "downloaded") {
            item->enabled = false;
            item->wasDownloaded = true;
        }
    }
    std::vector<std::string> names;
    for (const auto& i : gm->FindRandomNotMatchingItems(0, "cur"))
        names.push_back(i->itemName);
    EXPECT_EQ(names, (std::vector<std::string>{"special_home", "downloaded", "fine"}));

    // Working offline, pictures whose previews were never fetched count too.
    gm->config().useOfflineData = true;
    EXPECT_EQ(gm->FindRandomNotMatchingItems(0, "cur").size(), 4u);
}

TEST_F(NextItems, EveryCandidateCostingCoinsGivesNothing) {
    Use(Pic("a", 0, "Coins", "price=\"10\"") + Pic("b", 1, "Coins", "price=\"10\""));
    gm->SetRandomSeed(1);
    EXPECT_TRUE(gm->GetNextItems(0, "x").empty());
}

TEST_F(NextItems, NoCandidatesGivesNothingAndOneCandidateGivesJustThatOne) {
    Use(Pic("cur", 0, "Free"));
    EXPECT_TRUE(gm->GetNextItems(0, "cur").empty());
    Use(Pic("cur", 0, "Free") + Pic("only", 1, "Free"));
    gm->SetRandomSeed(3);
    EXPECT_EQ(Names(gm->GetNextItems(0, "cur")), (std::vector<std::string>{"1/only"}));
}

TEST_F(NextItems, ChoicesFollowTheirRulesAndFallbacks) {
    // first: a paid (not Free, not Coins) picture; second: same collection as the current one;
    // third: another collection than the first, paid.
    Use(Pic("free0", 0, "Free") + Pic("ads0", 0, "Ads") + Pic("ads1", 1, "Ads") +
        Pic("sub3", 3, "BySubscription") + Pic("coins1", 1, "Coins", "price=\"5\""));
    // Candidates in order: free0 ads0 ads1 sub3 coins1.
    // First (paid): ads0 .5, ads1 .2, sub3 .9 -> ads1.
    // Second (collection 0, not named ads1, not coins): free0 .7, ads0 .3 -> ads0.
    // Third (collection != 1, names differ, paid): ads0 is excluded by name; sub3 .4 -> sub3.
    Script({0.5f, 0.2f, 0.9f, 0.7f, 0.3f, 0.4f});
    EXPECT_EQ(Names(gm->GetNextItems(0, "cur")), (std::vector<std::string>{"1/ads1", "0/ads0", "3/sub3"}));

    // Only Free pictures: the first choice falls back to them; without another collection's
    // paid picture the third falls back to anything but the first and the second.
    Use(Pic("f0", 0, "Free") + Pic("f1", 1, "Free") + Pic("g1", 1, "Free"));
    // First (paid): none; fallback (not coins): f0 .6, f1 .1, g1 .8 -> f1.
    // Second (collection 2): none; fallback (name != f1): f0 .5, g1 .4 -> g1.
    // Third (paid): none; fallback (not f1 itself, name != g1): f0 .3 -> f0.
    Script({0.6f, 0.1f, 0.8f, 0.5f, 0.4f, 0.3f});
    EXPECT_EQ(Names(gm->GetNextItems(2, "cur")), (std::vector<std::string>{"1/f1", "1/g1", "0/f0"}));
}

TEST_F(NextItems, AShareOfNameWithTheFirstChoiceExcludesAPictureInAnotherCollection) {
    Use(Pic("twin", 0, "Ads") + Pic("twin", 1, "Free") + Pic("other", 0, "Free"));
    // First (paid): twin(0) only -> 0/twin. Second (collection 0, name != twin): other -> 0/other.
    // Third: paid other collection with a new name: none; fallback: not 0/twin, name != other:
    // 1/twin remains (only the first alternative excludes by the first choice's name).
    Script({0.1f, 0.2f, 0.3f});
    EXPECT_EQ(Names(gm->GetNextItems(0, "cur")), (std::vector<std::string>{"0/twin", "0/other", "1/twin"}));
}

TEST_F(NextItems, EqualRandomNumbersKeepTheEarlierCandidate) {
    Use(Pic("a", 0, "Ads") + Pic("b", 1, "Ads"));
    gm->SetRandomSource([] { return 0.5f; });
    auto next = gm->GetNextItems(5, "cur");
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0].itemName, "a");
}

TEST_F(NextItems, RecommendationsPickFreeThenAdsThenSubscriptionAndNeverCoins) {
    std::string pics;
    for (int i = 0; i < 6; ++i)
        pics += Pic("free" + std::to_string(i), 0, "Free");
    for (int i = 0; i < 6; ++i)
        pics += Pic("ads" + std::to_string(i), 1, "Ads");
    pics += Pic("sub0", 3, "BySubscription") + Pic("coins0", 3, "Coins", "price=\"3\"");
    Use(pics);
    gm->SetRandomSeed(42);
    auto picked = gm->GetRecommendItems();
    std::multiset<std::string> types;
    std::set<std::string> names;
    for (const auto& p : picked) {
        types.insert(p->typeStr);
        names.insert(p->itemName);
    }
    EXPECT_EQ(picked.size(), 9u);  // 4 Free, 4 Ads, then the one subscription picture
    EXPECT_EQ(names.size(), picked.size());
    EXPECT_EQ(types.count("Free"), 4u);
    EXPECT_EQ(types.count("Ads"), 4u);
    EXPECT_EQ(types.count("BySubscription"), 1u);
    EXPECT_EQ(types.count("Coins"), 0u);
}

TEST_F(NextItems, RecommendationsOfTwoFreePicturesComeInRandomOrder) {
    Use(Pic("a", 0, "Free") + Pic("b", 0, "Free") + Pic("hidden", 0, "Free"));
    for (auto& item : gm->itemsData->allItems)
        item->enabled = item->itemName != "hidden";
    // Picks: a .3 b .6 -> a; b -> b. Shuffle keys: a .9, b .1 -> b, a.
    Script({0.3f, 0.6f, 0.5f, 0.9f, 0.1f});
    auto picked = gm->GetRecommendItems();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0]->itemName, "b");
    EXPECT_EQ(picked[1]->itemName, "a");
    EXPECT_TRUE(gm->enabledRandomItems.empty());
}

}  // namespace
}  // namespace Vellumink::Core::Test
