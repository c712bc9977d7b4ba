// The coloring scene's frame, headless on the virtual clock: the booster buttons and their
// stocks, the rewarded path, the mode tabs and the mode-switch booster, the back button, the
// daily gift and the periodic offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/DateTime.h"
#include "src/base/DateTimeUtils.h"
#include "src/boosters/AddBoostersManager.h"
#include "src/boosters/GiftBoostersManager.h"
#include "src/boosters/SceneServices.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/ui/BackButton.h"
#include "src/coloring/ui/ProgressManager.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/coloring/ui/TabsManager.h"
#include "src/dialogs/SmallDialogs.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/Categories.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/struct/SavedData.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

using Boosters::SceneServices;
using Struct::CommonStrings;

// The store is shared by the whole process, so a value set before Open() is what the scene starts
// from, and what it writes is still there after Reopen() has destroyed the application.
Engine::Preferences& Prefs() {
    return Engine::Preferences::Shared();
}

// A test seeds preferences, the clock, saved data or the safe area first and calls Open()
// afterwards, because the scene picks these up while it starts. Open() then fills the raw pointers
// the tests work through.
class FrameTest : public ::testing::Test {
protected:
    // Session data and scene services are static and would carry over from an earlier test in the
    // same process. The long-tap introduction is marked as seen because it would otherwise open
    // over the scene and wait for its OK.
    void SetUp() override {
        Struct::GameSessionData::ResetForTesting();
        SceneServices::Reset();
        ColoringUtils::MarkAsShownLongtapFeatureDialog();
        std::string error;
        ASSERT_TRUE(Coloring::Test::WriteShippedPicture(content.Path(), 0, "mandala_simple", &error))
            << error;
    }
    // The store and the input system go before the application, since the input system was built
    // on a reference to it. The rest undoes the process-wide state a test may have set: the
    // service callbacks, which capture this fixture, the fixed clock and the current catalogue.
    void TearDown() override {
        store.reset();
        input.reset();
        app.reset();
        SceneServices::Reset();
        Utils::DateTime::SetNowForTesting(std::nullopt);
        Struct::Items::SetCurrent(nullptr);
    }
    // Simulates a second start of the program: preferences, the picture folder and the test clock
    // stay, everything in the world is built anew. Passing false keeps the stored gift stamp as it
    // is. Pointers a test looked up itself, such as the gift manager, are dangling afterwards; the
    // fixture's own are refreshed.
    void Reopen() {
        store.reset();
        input.reset();
        app.reset();
        Open(false);
    }
    // The daily gift of today is taken unless a test wants it.
    void Open(bool giftTaken = true) {
        // Must be written before the scene loads, as the gift compares this stamp with today's
        // date. Now() follows a clock set by the test, so the stamp fits a simulated day as well.
        if (giftTaken)
            Prefs().SetInt(CommonStrings::BoostersKey,
                           Utils::DateTimeUtils::DayStamp(Utils::DateTime::Now()));
        SelectPicture("0/mandala_simple");
        app = std::make_unique<Engine::Application>();
        input = std::make_unique<Engine::InputSystem>(*app);
        // Set before the scene is loaded, so that the frame is laid out with the cut-outs from its
        // first step.
        if (safeTop > 0 || safeBottom > 0)
            input->SetSimulatedSafeArea(safeTop, safeBottom);
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = content.Path();
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterColoringScene(app->GetWorld());
        app->GetWorld().LoadSceneNow(ColoringSceneName);
        auto& w = app->GetWorld();
        controller = w.FindObjectOfType<GeneralColoringManager>(true);
        ASSERT_TRUE(controller);
        // Loading the scene does not finish the picture: that takes further steps, so the virtual
        // clock is run until the controller reports it, for 3 s at the longest. The lookups below
        // pass true to find objects that are inactive too, such as a hidden tab bar.
        ASSERT_TRUE(app->RunUntil([&] { return controller->IsLoaded(); }, 3.0));
        byNumbers = w.FindObjectOfType<ColoringByNumbersManager>(true);
        search = w.FindObjectOfType<Boosters::SearchBoosterButton>(true);
        switchModes = w.FindObjectOfType<SwitchModesButton>(true);
        tabs = w.FindObjectOfType<TabsManager>(true);
        offer = w.FindObjectOfType<Boosters::AddBoostersManager>(true);
        ASSERT_TRUE(byNumbers && search && switchModes && tabs && offer);
    }
    // Taps every uncoloured region of the chosen colour (inside its first triangle).
    void ColourTheChosenColour() {
        // The loop runs over a copy because every tap that colours a region takes it off the
        // current layers, and the last one moves the choice to another colour. Reading the live
        // list would skip regions or go on into the next colour.
        for (int id : std::vector<int>(byNumbers->Data->GetCurrentLayers())) {
            const auto& shape = controller->Picture()->layers[static_cast<std::size_t>(id)].shapes.front();
            // The mean of a triangle's corners is inside it whatever the outline looks like, while
            // the middle of a whole region may fall in a hole or outside. Corners (0,0), (6,0) and
            // (0,3) give (2,1).
            auto c = (shape.vertices[shape.indices[0]] + shape.vertices[shape.indices[1]] +
                      shape.vertices[shape.indices[2]]) /
                     3.0f;
            // The vertices are in the picture's own space and OnTap takes a world position, so the
            // controller's transform is applied first.
            auto w = controller->GetTransform().TransformPoint({c.x, c.y, 0});
            controller->OnTap({w.x, w.y}, 0.11f);
        }
    }
    // Reduces a button to what the user sees: the video badge, the number or nothing. The badge is
    // asked first and wins if both panels are active; a test expecting a number therefore also
    // proves that the badge is hidden.
    static std::string Shown(const Boosters::BoosterButton& b) {
        if (b.adPanel && b.adPanel->ActiveSelf())
            return "badge";
        if (b.counterPanel && b.counterPanel->GetSceneObject().ActiveSelf() && b.counterText)
            return b.counterText->text;
        return "nothing";
    }
    // Rewarded requests answered as a test says: "complete", "closed" or "none"; the scene has
    // both rewarded-video dialogs, which only record that they showed.
    void AnswerRewarded(std::string answer) {
        // Both the dialogs and the answer replace what was installed before, so a test may call
        // this again to change the answer midway. The recorded places and dialogs are kept and add
        // up over the calls.
        SceneServices::Current().showClosedDialog = [this](Boosters::DialogState, SceneServices::Action,
                                                           SceneServices::Action) {
            dialogsShown.push_back("closed");
        };
        SceneServices::Current().showNotLoadedDialog = [this](Boosters::DialogState, SceneServices::Action,
                                                              SceneServices::Action) {
            dialogsShown.push_back("not loaded");
        };
        // The callback is run inside the request itself, so the grant or refusal has happened when
        // Press() returns and no frames need to pass. The answer is captured by value because the
        // request comes after this method has returned. Any text other than "complete" or "closed"
        // counts as not loaded.
        SceneServices::Current().showRewardedBooster =
            [this, answer](const std::string& place, SceneServices::Action complete,
                           SceneServices::Action closed, SceneServices::Action notLoaded) {
                rewardedPlaces.push_back(place);
                if (answer == "complete")
                    complete();
                else if (answer == "closed")
                    closed();
                else
                    notLoaded();
            };
    }

    // Holds the picture written in SetUp for the whole test, so that Reopen() loads the same
    // files.
    Vk::Test::TempDir content;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::ContentStore> store;
    // Owned by the world inside the application: valid from Open() until the application is reset,
    // and looked up again by each Open().
    GeneralColoringManager* controller = nullptr;
    ColoringByNumbersManager* byNumbers = nullptr;
    Boosters::SearchBoosterButton* search = nullptr;
    SwitchModesButton* switchModes = nullptr;
    TabsManager* tabs = nullptr;
    Boosters::AddBoostersManager* offer = nullptr;
    std::vector<std::string> rewardedPlaces;
    std::vector<std::string> dialogsShown;
    // Heights of the simulated cut-outs at the top and bottom of the screen. They count only if
    // set before Open(); with both at 0 no safe area is simulated.
    float safeTop = 0;
    float safeBottom = 0;
};

// A catalogue root with saved data, as the menu leaves it: free mode can be unlocked.
void UseSavedData() {
    // Has to run before Open(). It builds a catalogue of a single category, gives it empty saved
    // data and sets the flag that tells the session the data has been read. TearDown removes the
    // catalogue, and the next SetUp resets the session data.
    auto tags =
        Struct::ReadTagsDocument(R"(<tags><tag en="Mandalas" categoryId="0">mandala</tag></tags>)", "tags");
    ASSERT_TRUE(tags) << tags.error;
    auto root = Struct::Categories::BuildFromTags(tags.value);
    root->SetSavedData(std::make_shared<Struct::SavedData>());
    Struct::Items::SetCurrent(root);
    Struct::GameSessionData::wasDataDeserialised = true;
}

TEST_F(FrameTest, FirstRunShowsFiveOfEachBoosterAndWritesTheKeys) {
    Open();
    for (auto type : {Struct::BoosterType::Hint, Struct::BoosterType::Brush, Struct::BoosterType::Bomb}) {
        // The lookup with at() runs for the bomb too and throws if its key is missing from the
        // map, but nothing is required of its stored count.
        const auto& key = CommonStrings::BoostersKeys.at(type);
        if (type != Struct::BoosterType::Bomb) {
            EXPECT_TRUE(Prefs().HasKey(key)) << key;
            // The fallback of -1 keeps a missing key from passing for a count; the same is done in
            // the tests below.
            EXPECT_EQ(Prefs().GetInt(key, -1), 5) << key;
        }
    }
    EXPECT_EQ(Shown(*search), "5");
    EXPECT_EQ(Shown(*switchModes), "5");
}

TEST_F(FrameTest, UnusableStoredCountsReadAsFiveAndStayUntilARealChange) {
    // One key holds text where a number belongs, the other a negative number: two different ways
    // for a count to be unusable.
    Prefs().SetString(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), "lots");
    Prefs().SetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), -4);
    Open();
    EXPECT_EQ(Shown(*search), "5");
    EXPECT_EQ(Shown(*switchModes), "5");
    // Opening the scene must only read the bad count as 5, not repair it in the store. The press
    // below is the first real change and writes 5 - 1 = 4.
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), 0), -4);
    search->button->Press();
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 4);
}

TEST_F(FrameTest, TheLastSearchMovesTheCameraThenTheEmptyButtonAsksForAVideo) {
    Prefs().SetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), 1);
    Open();
    AnswerRewarded("closed");
    auto* camera = controller->GetCustomTouchCamera();
    auto before = camera->CameraPosition();
    float zoomBefore = camera->GetCamera()->orthographicSize;
    search->button->Press();
    app->RunFor(1.0);
    auto after = camera->CameraPosition();
    // Any one of the three may stay the same, depending on where the found region lies and how far
    // the camera was zoomed, so a change in one of them is enough.
    EXPECT_TRUE(after.x != before.x || after.y != before.y ||
                camera->GetCamera()->orthographicSize != zoomBefore)
        << "the camera flew to a region";
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 0);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersUsedKey, 0), 1);
    EXPECT_EQ(Shown(*search), "badge");

    // At zero: the video is asked for; closed early, it grants nothing.
    search->button->Press();
    // Exactly one request shows that the earlier press, with a booster still in stock, asked for
    // no video.
    ASSERT_EQ(rewardedPlaces.size(), 1u);
    EXPECT_EQ(rewardedPlaces[0], "SearchBoosterButton");
    EXPECT_EQ(dialogsShown, std::vector<std::string>{"closed"});
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 0);
    EXPECT_EQ(Shown(*search), "badge");

    // Not available: nothing either. Watched: one booster.
    AnswerRewarded("none");
    search->button->Press();
    EXPECT_EQ(dialogsShown.back(), "not loaded");
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 0);
    AnswerRewarded("complete");
    search->button->Press();
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 1);
    EXPECT_EQ(Shown(*search), "1");
}

TEST_F(FrameTest, ASearchWithNothingLeftToFindUsesNoBooster) {
    Open();
    // Every region of the chosen colour is coloured.
    int colour = byNumbers->Data->currentColorId();
    ColourTheChosenColour();
    // The finished colour chosen again from the strip.
    byNumbers->OnPaletteButtonCLick(colour);
    // These two make sure the case is really set up: without them the search could find a region
    // of another colour and the test would be about something else.
    ASSERT_EQ(byNumbers->Data->currentColorId(), colour);
    ASSERT_TRUE(byNumbers->Data->GetCurrentLayers().empty());
    search->button->Press();
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 5);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersUsedKey, 0), 0);
}

TEST_F(FrameTest, TabTapsDuringTheColourAnimationAreIgnored) {
    Open();
    // Switched directly through the controller, so no booster is spent and no dialog is involved;
    // only the tabs' animation is under test.
    controller->SwitchModes(false);
    ASSERT_FALSE(controller->IsByNumbersMode());
    // Both tabs wait for their animations: a tap on the by-numbers tab does nothing yet.
    tabs->numbersTab->button->Press();
    app->RunFor(0.3);
    tabs->numbersTab->button->Press();
    EXPECT_FALSE(controller->IsByNumbersMode());
    // Now 0.3 + 0.8 = 1.1 s after the switch the animation is over and the same tap works.
    app->RunFor(0.8);
    tabs->numbersTab->button->Press();
    EXPECT_TRUE(controller->IsByNumbersMode());
    // The current mode's tab does nothing.
    app->RunFor(1.0);
    // The second of waiting before this press matters: without it the tap might be ignored for the
    // animation and not because the mode is already current.
    tabs->numbersTab->button->Press();
    EXPECT_TRUE(controller->IsByNumbersMode());
}

TEST_F(FrameTest, TheModeSwitchPaysOnceAndAnUnlockedPictureSwitchesFree) {
    UseSavedData();
    Open();
    ASSERT_TRUE(switchModes->GetSceneObject().ActiveSelf());
    switchModes->button->Press();  // no confirmation step here: it pays and switches
    EXPECT_FALSE(controller->IsByNumbersMode());
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), -1), 4);
    // True means the switch may go ahead, not that something was taken: the stock stays at 4.
    EXPECT_TRUE(switchModes->DecrementBoostersCount());  // unlocked: nothing more to pay
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), -1), 4);
    // From now on the tabs stand in the booster's place.
    EXPECT_FALSE(switchModes->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(tabs->GetSceneObject().ActiveSelf());
    app->RunFor(1.2);
    tabs->numbersTab->button->Press();
    EXPECT_TRUE(controller->IsByNumbersMode());
    // The free-mode tab asks through the save-progress dialog; its OK enters free mode.
    app->RunFor(1.2);
    tabs->freeModeTab->button->Press();
    // The tab alone changes nothing; the mode switches only once the dialog is confirmed.
    EXPECT_TRUE(controller->IsByNumbersMode());
    auto* save = app->GetWorld().FindObjectOfType<Dialogs::SaveProgressDialog>(true);
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->IsShowing());
    save->OnRightButtonCLick();
    EXPECT_FALSE(controller->IsByNumbersMode());
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), -1), 4);
}

TEST_F(FrameTest, TheModeSwitchAtZeroAsksForAVideoAndSwitchesWhenWatched) {
    Prefs().SetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), 0);
    Open();
    EXPECT_EQ(Shown(*switchModes), "badge");
    // At zero the booster offer dialog opens; its main button asks for the video.
    auto* offerDialog = app->GetWorld().FindObjectOfType<Dialogs::BoostersDialog>(true);
    ASSERT_TRUE(offerDialog);
    AnswerRewarded("none");
    switchModes->button->Press();
    EXPECT_TRUE(offerDialog->IsShowing());
    // Opening the offer dialog must not request a video by itself; the request belongs to its
    // button.
    EXPECT_TRUE(rewardedPlaces.empty());
    offerDialog->OnRightButtonCLick();
    ASSERT_EQ(rewardedPlaces.size(), 1u);
    EXPECT_EQ(dialogsShown, std::vector<std::string>{"not loaded"});
    EXPECT_TRUE(controller->IsByNumbersMode());
    // With an empty stock and a picture that is not unlocked the payment is refused, in contrast
    // to the unlocked picture in the test above.
    EXPECT_FALSE(switchModes->DecrementBoostersCount());
    app->RunFor(0.5);
    AnswerRewarded("complete");
    switchModes->button->Press();
    offerDialog->OnRightButtonCLick();
    ASSERT_EQ(rewardedPlaces.size(), 2u);
    EXPECT_EQ(rewardedPlaces[1], "SwitchModesButton");
    // The booster is granted and spent on the switch.
    EXPECT_FALSE(controller->IsByNumbersMode());
    // 0 + 1 granted - 1 spent = 0: the reward goes straight into the switch the user asked for.
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), -1), 0);
}

TEST_F(FrameTest, BackDuringAReplayStopsItBeforeSaving) {
    Open();
    auto& w = app->GetWorld();
    auto* back = w.FindObjectOfType<BackButton>(true);
    ASSERT_TRUE(back);
    std::vector<std::string> order;
    // The listener notes the replay flag at the very moment the event fires. Checking it only
    // after the click would not tell whether the replay was stopped before or after the saving.
    back->onBackButtonClickOnColoring.Add([&] {
        order.push_back(controller->isReproduceColoring ? "saved while replaying" : "saved after the stop");
    });
    controller->ReproduceColoring();
    ASSERT_TRUE(controller->isReproduceColoring);
    back->OnBackButtonClick();
    EXPECT_FALSE(controller->isReproduceColoring);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "saved after the stop");
}

TEST_F(FrameTest, TheOfferTappedWhileSlidingInGrantsAndSlidesOut) {
    Open();
    // A fixed random value makes the choice of the offered booster the same in every run.
    offer->random = [] { return 0.0; };
    ASSERT_FALSE(offer->isShowing);
    float hidden = offer->rectTransform->anchoredPosition.x;
    // Stops 0.2 s into the slide, when the offer counts as showing but its countdown has not
    // begun.
    app->RunFor(offer->byNumbersConfig.addBoosterTime + 0.2);
    ASSERT_TRUE(offer->isShowing);
    EXPECT_FALSE(offer->startCountdown) << "still sliding in";
    EXPECT_GT(offer->rectTransform->anchoredPosition.x, hidden);
    // The index is read after the offer has appeared, as it names the booster picked for this
    // showing. The button is kept so that the later checks look at the same stock.
    auto* granted = offer->boosters[static_cast<std::size_t>(offer->currentBoosterId)].button.Get();
    ASSERT_TRUE(granted);
    int before = granted->BoosterCounter();
    offer->button->Press();
    EXPECT_EQ(granted->BoosterCounter(), before + offer->byNumbersConfig.addBoosterAmount);
    // The button is switched off with the grant, while the panel is still on its way out.
    EXPECT_FALSE(offer->button->interactable);
    app->RunFor(Boosters::AddBoostersManager::SlideTime + 0.1);
    EXPECT_FLOAT_EQ(offer->rectTransform->anchoredPosition.x, hidden);
    EXPECT_FALSE(offer->isShowing);
    // The next one comes a whole period later, and runs out by itself.
    app->RunFor(offer->byNumbersConfig.addBoosterTime - 1);
    EXPECT_FALSE(offer->isShowing);
    // Since the slide-out ended, 0.1 - 1 + 1.2 = 0.3 s have passed beyond one period, one slide
    // and the showing time, so the countdown is over and the offer is leaving.
    app->RunFor(1.2 + Boosters::AddBoostersManager::SlideTime +
                offer->byNumbersConfig.addBoostersShowingTime);
    EXPECT_FALSE(offer->startCountdown);
    app->RunFor(Boosters::AddBoostersManager::SlideTime + 0.1);
    EXPECT_FALSE(offer->isShowing);
    // An offer that runs out untouched adds nothing to the stock.
    EXPECT_EQ(granted->BoosterCounter(), before + offer->byNumbersConfig.addBoosterAmount);
}

TEST_F(FrameTest, TheDailyGiftComesOnceADayComparingTheWholeDate) {
    Utils::DateTime feb5;
    feb5.year = 2026;
    feb5.month = 2;
    feb5.day = 5;
    feb5.hour = 10;
    // The clock is fixed so that the stamps below are known numbers and a run across midnight
    // cannot change the result.
    Utils::DateTime::SetNowForTesting(feb5);
    // Given on the 5th of the month before: the gift comes.
    Utils::DateTime jan5 = feb5;
    jan5.month = 1;
    Prefs().SetInt(CommonStrings::BoostersKey, Utils::DateTimeUtils::DayStamp(jan5));
    Open(false);
    // The gift is due after 1.5 s: at 1.4 s the stock is still the first-run 5, at 1.6 s the stamp
    // and both counts are written, 5 + 5 = 10 searches and 5 + 1 = 6 mode switches.
    app->RunFor(1.4);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 5);
    app->RunFor(0.2);
    // The stamp is year * 10000 + month * 100 + day: 20260000 + 200 + 5.
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKey, -1), 20260205);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 10);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush), -1), 6);
    auto* gift = app->GetWorld().FindObjectOfType<Boosters::GiftBoostersManager>(true);
    ASSERT_TRUE(gift && gift->movableView);
    EXPECT_TRUE(gift->movableView->GetSceneObject().ActiveSelf());
    // The stock is saved before the animation ends, so for a while the store holds 10 and the
    // button shows 5. Leaving the scene in between does not lose the gift.
    EXPECT_EQ(Shown(*search), "5") << "the new count shows with the gift's animation";
    app->RunFor(5.0 + 1.1 + 1.7);
    EXPECT_FALSE(gift->movableView->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Shown(*search), "10");

    // A second start the same day gives nothing; nor does a day number stored by an older
    // version that is today's.
    Reopen();
    app->RunFor(2.0);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 10);
    // The bare 5 matches the 5th of the simulated date, so today's gift counts as taken.
    Prefs().SetInt(CommonStrings::BoostersKey, 5);
    Reopen();
    app->RunFor(2.0);
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 10);
    // The next day it comes again.
    Utils::DateTime feb6 = feb5;
    feb6.day = 6;
    Utils::DateTime::SetNowForTesting(feb6);
    Reopen();
    app->RunFor(2.0);
    // One more gift of five on top of the 10, which also shows that the two reopenings before
    // added nothing.
    EXPECT_EQ(Prefs().GetInt(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint), -1), 15);
}

TEST_F(FrameTest, NoControlSitsInTheCutOuts) {
    // Given before Open(), which hands them to the input system. The daily gift is left untaken so
    // that its panel is on screen and checked too.
    safeTop = 80;
    safeBottom = 90;
    Open(false);
    app->RunFor(3.0);  // the gift panel is in
    int checked = 0;
    for (auto* button : app->GetWorld().FindObjectsOfType<Engine::Button>()) {
        if (!button->GetSceneObject().ActiveInScene())
            continue;
        auto r = button->GetComponent<Engine::RectTransform>()->ScreenRect();
        // Between the cut-outs there are 960 - 80 - 90 = 790 units, so a control that fits there
        // stays well below this limit.
        if (r.height >= 900)
            continue;  // a dialog's full-screen backdrop
        // Screen rectangles have their origin at the bottom: y is the lower edge and must be at
        // least 90, y + height the upper edge and at most 960 - 80 = 880.
        EXPECT_GE(r.y, safeBottom) << button->GetSceneObject().Name();
        EXPECT_LE(r.y + r.height, 960 - safeTop) << button->GetSceneObject().Name();
        ++checked;
    }
    // Without a minimum the test would pass with an empty loop, for example if the buttons were
    // inactive.
    EXPECT_GE(checked, 8) << "back, music, the booster, search and the palette";
}

TEST_F(FrameTest, OneProgressIndicatorAtATimeWhenAColourFinishes) {
    Open();
    // Counts the indicators that are active together with all their parents, which is what can be
    // seen on screen.
    auto active = [&] {
        int n = 0;
        for (auto* p : app->GetWorld().FindObjectsOfType<ColorProgressManager>())
            n += p->GetSceneObject().ActiveInScene() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(active(), 1);
    int colour = byNumbers->Data->currentColorId();
    ColourTheChosenColour();
    ASSERT_NE(byNumbers->Data->currentColorId(), colour);
    for (int frame = 0; frame < 60; ++frame) {
        app->Step(1.0 / 60.0);
        // Checked after every single step of one second, as an overlap may last only a frame. None
        // at all is allowed during the change; exactly one is required at the end.
        ASSERT_LE(active(), 1) << "frame " << frame;
    }
    EXPECT_EQ(active(), 1);
}

TEST_F(FrameTest, ARestartOrAScreenChangeDuringTheFinishFramingEndsIt) {
    Open();
    auto* touch = controller->GetCustomTouchCamera();
    auto* camera = touch->GetCamera();
    float start = camera->orthographicSize;
    auto startPosition = touch->CameraPosition();
    controller->FinishLevel();
    app->RunFor(0.5);  // framing for the finish screen, 2 s
    // Proves that the framing is under way, so that the restart really interrupts it.
    ASSERT_NE(camera->orthographicSize, start);
    controller->StartNewPicture();
    ASSERT_TRUE(app->RunUntil([&] { return controller->IsLoaded(); }, 3.0));
    // The framing had 1.5 s left; 2.5 s is long enough for one that was not stopped to move the
    // camera away again, which the checks below would notice.
    app->RunFor(2.5);
    EXPECT_FLOAT_EQ(camera->orthographicSize, touch->camZoomMax);
    EXPECT_FLOAT_EQ(camera->orthographicSize, start);
    EXPECT_NEAR(touch->CameraPosition().x, startPosition.x, 1e-4f);
    EXPECT_NEAR(touch->CameraPosition().y, startPosition.y, 1e-4f);

    // A screen change during the framing: the camera is set up afresh and stays so.
    controller->FinishLevel();
    app->RunFor(0.5);
    ASSERT_NE(camera->orthographicSize, start);
    // Called directly in place of a real change of size; the second framing is likewise
    // interrupted after 0.5 s.
    touch->UpdateCameraAfterResolutionScreenChanged();
    app->RunFor(2.5);
    EXPECT_FLOAT_EQ(camera->orthographicSize, touch->camZoomMax);
}

// Needs no scene and no stored preferences: the date is passed in, so the clock is not touched
// either.
TEST(DailyGiftDate, StampsCompareTheWholeDateAndOldDayNumbersStillRead) {
    Utils::DateTime feb5;
    feb5.year = 2026;
    feb5.month = 2;
    feb5.day = 5;
    Utils::DateTime jan31 = feb5;
    jan31.month = 1;
    jan31.day = 31;
    EXPECT_TRUE(Utils::DateTimeUtils::IsStampOfToday(Utils::DateTimeUtils::DayStamp(feb5), feb5));
    // 20260131 against 20260205: the stamps differ although only a few days lie between them.
    EXPECT_FALSE(Utils::DateTimeUtils::IsStampOfToday(Utils::DateTimeUtils::DayStamp(jan31), feb5));
    Utils::DateTime jan5 = feb5;
    jan5.month = 1;
    EXPECT_FALSE(Utils::DateTimeUtils::IsStampOfToday(Utils::DateTimeUtils::DayStamp(jan5), feb5));
    // What older versions stored: the day of the month alone.
    EXPECT_TRUE(Utils::DateTimeUtils::IsStampOfToday(5, feb5));
    // A bare number is compared with the day of the month only, so 31 is not the 5th; a negative
    // value matches no day.
    EXPECT_FALSE(Utils::DateTimeUtils::IsStampOfToday(31, feb5));
    EXPECT_FALSE(Utils::DateTimeUtils::IsStampOfToday(-1, feb5));
}

}  // namespace
}  // namespace Vellumink::Coloring
