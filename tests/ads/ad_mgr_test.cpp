// The ad and review manager on the real main loop over the desktop simulation: what the screen
// that asked hears for each outcome, the banner, and the review asked for until it succeeds once.
#include "ads/ad_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/define/ui_message.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_driver.h"
#include "engine/services/platform_services.h"
#include "engine/services/simulated_ad_service.h"
#include "engine/services/simulated_review_service.h"
#include "progress/game_mgr.h"
#include "tests/support/temp_folder.h"
#include "ui/ui_base.h"

namespace Framework::AD {
namespace {

using DEFINE::UI_MESSAGE;
// Coarse frames: the full-screen video is costly to draw in software, and nothing here needs finer.
constexpr double kStep = 0.125;

// A screen that writes down the messages it receives.
class ListeningScreen final : public UI::UIBase {
public:
    static constexpr std::string_view kTypeName = "Tests.ListeningScreen";
    std::string_view TypeName() const override { return kTypeName; }
    // Checks on each message that it carries no call UID and no value, so the tests need only
    // compare message numbers.
    void ReceiveMessage(int nMessage, std::string_view szCallUID, int nValue) override {
        EXPECT_EQ(szCallUID, "");
        EXPECT_EQ(nValue, 0);
        messages.push_back(nMessage);
    }
    std::vector<int> messages;
};

// Runs the game and ad managers in a headless driver, with a temporary folder for assets and saved
// data. Tests move time forward only through RunSeconds, so an ad loads or ends only when a test
// lets it.
class ADMgrTest : public ::testing::Test {
protected:
    ADMgrTest() {
        // The fonts are linked from the source tree into the temporary assets. A link that cannot
        // be made does not stop the setup.
        std::error_code ignored;
        std::filesystem::create_directory_symlink(
            std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts", _assets.Path() / "Fonts",
            ignored);
        Start();
    }
    // A run of the game on the same preference store.
    void Start(ADSettings settings = {}) {
        // The former run must be gone before the next one opens the same data folder. Start also
        // replaces _root and _screen, so pointers taken before it must not be used afterwards.
        _driver.reset();
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, kStep);
        _driver->Start();
        _root = World().CreateNode("GameApp");
        EXPECT_TRUE(GameMgr::Instance().Initialize(_root));
        // The settings go in before Initialize, which starts the ad service with the game id and
        // test mode chosen from them.
        ADMgr::Instance().SetSettings(std::move(settings));
        EXPECT_TRUE(ADMgr::Instance().Initialize(_root));
        _screen = World().CreateNode("screen")->AddComponent<ListeningScreen>();
        // Short ads keep the frames few.
        Simulation().SetSettings({0.5, 1.0, 0.5});
    }

    engine::World& World() { return _driver->GetWorld(); }
    // Fetched at each call instead of being stored, so that after another Start the tests talk to
    // the manager of the current run.
    ADMgr& Ads() { return ADMgr::Instance(); }
    engine::SimulatedAdService& Simulation() { return *engine::PlatformServices::Of(World()).AdSimulation(); }
    engine::SimulatedReviewService& Reviews() {
        return *engine::PlatformServices::Of(World()).ReviewSimulation();
    }
    void WaitUntilLoaded() { _driver->RunSeconds(Simulation().Settings().loadSeconds); }
    // Reads the preference store directly, so a test can tell a saved flag from one held only in
    // GameMgr. A flag never written reads as 0.
    int StoredReviewFlag() { return World().GetServices().preferences->GetInt("ShowReview", 0); }

    // Members are destroyed in reverse order: the driver goes first, while the log capture and the
    // folder it uses still exist.
    testing_support::TempFolder _assets;
    engine::LogCapture _log;
    std::unique_ptr<engine::HeadlessDriver> _driver;
    engine::Node* _root = nullptr;
    ListeningScreen* _screen = nullptr;
};

TEST_F(ADMgrTest, StartsTheServiceWithTheChosenStoresGameIdAndTestMode) {
    EXPECT_EQ(Ads().GetNode().Parent(), _root);
    EXPECT_EQ(Ads().GetNode().GetHideFlags(), engine::HideFlags::None);
    struct Case {
        bool playStore;
        bool test;
        const char* gameId;
    };
    // The two flags take opposite values in each case, so a mix-up between store choice and test
    // mode would show. Each case needs its own Start, because the service takes them at
    // initialization.
    for (const Case& c : {Case{true, false, "nuklets-playstore"}, Case{false, true, "nuklets-appstore"}}) {
        ADSettings settings;
        settings.isTargetPlayStore = c.playStore;
        settings.isTestAd = c.test;
        Start(settings);
        EXPECT_TRUE(Simulation().IsInitialized());
        EXPECT_EQ(Simulation().GameId(), c.gameId);
        EXPECT_EQ(Simulation().TestMode(), c.test);
        EXPECT_EQ(Simulation().GetBannerPosition(), engine::BannerPosition::TopCenter);
    }
}

// Plays one ad per case and checks the single message the screen receives. Only a rewarded video
// watched to its end gives the reward message; an interstitial gives the failed message even when
// finished, and only its log line tells it from a skipped one.
TEST_F(ADMgrTest, EachOutcomeReachesTheScreenThatAskedOnceAsItsMessage) {
    enum class Play { Rewarded, Interstitial };
    enum class End { WatchToTheEnd, Skip, FailToPlay };
    struct Case {
        const char* name;
        Play play;
        End end;
        int message;
        const char* logged;
    };
    const Case cases[] = {
        {"rewarded, finished", Play::Rewarded, End::WatchToTheEnd, UI_MESSAGE::UI_MESSAGE_AD_REWARDAD,
         "Reward The Player"},
        {"rewarded, skipped", Play::Rewarded, End::Skip, UI_MESSAGE::UI_MESSAGE_AD_FAILED, nullptr},
        {"rewarded, failed", Play::Rewarded, End::FailToPlay, UI_MESSAGE::UI_MESSAGE_AD_FAILED, nullptr},
        {"interstitial, finished", Play::Interstitial, End::WatchToTheEnd, UI_MESSAGE::UI_MESSAGE_AD_FAILED,
         "Finished interstitial"},
        {"interstitial, skipped", Play::Interstitial, End::Skip, UI_MESSAGE::UI_MESSAGE_AD_FAILED, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages and log are emptied for each case, so the exact counts below concern one ad.
        _screen->messages.clear();
        _log.Clear();
        // The previous case used up its ad, and one that is not loaded would be refused without a
        // message.
        WaitUntilLoaded();
        // Has to be set before the play call, since it applies to the next show.
        if (c.end == End::FailToPlay) Simulation().FailNextShow();
        c.play == Play::Rewarded ? Ads().PlayRewardedVideoAd(_screen) : Ads().PlayInterstitialAd(_screen);
        if (c.end == End::Skip) {
            // Skipping is possible only after this much of the video has run; the assertion makes
            // sure that the skip really took place.
            _driver->RunSeconds(Simulation().Settings().skipAfterSeconds);
            ASSERT_TRUE(Simulation().Skip());
        }
        // Runs past the full length even after a skip or a failure, so a second, late message
        // would be caught by the comparison below.
        _driver->RunSeconds(Simulation().Settings().videoSeconds + 0.5);
        EXPECT_EQ(_screen->messages, std::vector<int>{c.message});
        if (c.logged) {
            EXPECT_EQ(_log.Count(engine::LogLevel::Info, c.logged), 1u);
        }
        // Nobody waits any more: an ad the service shows by itself reports to no one.
        WaitUntilLoaded();
        // Shown through the service and not through the manager, so no screen asked for it. The
        // count must stay at 1, which proves that the manager forgot the screen after its first
        // report.
        Simulation().Show(Ads().Settings().rewardedVideoAd);
        _driver->RunSeconds(Simulation().Settings().videoSeconds + 0.5);
        EXPECT_EQ(_screen->messages.size(), 1u);
    }
}

TEST_F(ADMgrTest, AnAdThatIsNotReadyIsNotShownAndReportsNothing) {
    Ads().PlayRewardedVideoAd(_screen);
    EXPECT_FALSE(Simulation().IsShowingVideo());
    // Long enough to load an ad and play it through. If the refused request had been remembered
    // and played later, its message would have arrived by now.
    _driver->RunSeconds(Simulation().Settings().loadSeconds + Simulation().Settings().videoSeconds + 1.0);
    EXPECT_TRUE(_screen->messages.empty());
    // A press once it is ready plays it.
    Ads().PlayRewardedVideoAd(_screen);
    EXPECT_TRUE(Simulation().IsShowingVideo());
}

// Destroys the asking screen in the middle of its ad. The log line proves that the ad still
// finished and the manager handled the result without the screen; _screen must not be touched
// after the Destroy.
TEST_F(ADMgrTest, AScreenThatWentAwayWhileItsAdRanHearsNothing) {
    WaitUntilLoaded();
    Ads().PlayRewardedVideoAd(_screen);
    World().Destroy(_screen->GetNode());
    _driver->RunSeconds(Simulation().Settings().videoSeconds + 0.5);
    EXPECT_EQ(_log.Count(engine::LogLevel::Info, "Reward The Player"), 1u);
}

TEST_F(ADMgrTest, TheBannerIsShownOnceItsPlacementIsReadyAndCanBeHiddenOrDestroyed) {
    Ads().PlayBannerAd(_screen);
    EXPECT_TRUE(Ads().IsRoutineRunning(ADMgr::kBannerRoutine));
    // The two runs end a quarter of a second before and a quarter after the loading time, with a
    // half-second poll falling in between.
    _driver->RunSeconds(Simulation().Settings().loadSeconds - 0.25);
    EXPECT_FALSE(Simulation().IsBannerVisible()) << "still loading";
    _driver->RunSeconds(0.5);
    EXPECT_TRUE(Simulation().IsBannerVisible()) << "polled every half second";
    EXPECT_EQ(Simulation().BannerPlacement(), "quillmarshs_banner");
    EXPECT_FALSE(Ads().IsRoutineRunning(ADMgr::kBannerRoutine));

    Simulation().ClickBanner();
    Ads().SetBannerVisible(false);
    EXPECT_FALSE(Simulation().IsBannerVisible());
    Ads().SetBannerVisible(true);
    EXPECT_TRUE(Simulation().IsBannerVisible()) << "hidden, not destroyed";
    for (const char* line : {"Show Banner", "Hide Banner", "OnBannerClick"}) {
        // "Show Banner" is expected twice, once from the routine and once from
        // SetBannerVisible(true); the hide and the click happened once each.
        EXPECT_EQ(_log.Count(engine::LogLevel::Info, line), line == std::string("Show Banner") ? 2u : 1u)
            << line;
    }
    // Unlike hiding, this drops the loaded banner, so the SetBannerVisible(true) that follows has
    // nothing to show.
    ADMgr::HideAndDestroyBanner();
    Ads().SetBannerVisible(true);
    EXPECT_FALSE(Simulation().IsBannerVisible()) << "destroyed: it loads again first";
    EXPECT_TRUE(_screen->messages.empty()) << "the banner reports nothing";
}

TEST_F(ADMgrTest, TheReviewIsAskedForUntilALaunchSucceedsAndThatIsSavedForGood) {
    struct Case {
        const char* name;
        bool requestFails;
        bool launchFails;
        bool saved;
    };
    // The successful case must come last: once the flag is saved, ShowReview starts no further
    // routine and the failing cases could not run.
    const Case cases[] = {
        {"request fails", true, false, false},
        {"launch fails", false, true, false},
        {"player answers", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set on each pass, so a failure chosen for one case does not leak into
        // the next.
        Reviews().SetRequestsFail(c.requestFails);
        Reviews().SetLaunchesFail(c.launchFails);
        Ads().ShowReview();
        EXPECT_TRUE(Ads().IsRoutineRunning(ADMgr::kReviewRoutine));
        _driver->RunSeconds(1.0);
        const bool dialog = !c.requestFails && !c.launchFails;
        ASSERT_EQ(Reviews().IsDialogOpen(), dialog);
        if (dialog) {
            // This second request must not queue another flow. After the answer below, a second
            // one would show up as an open dialog or a running routine.
            Ads().ShowReview();  // another result popup while the dialog is open
            Reviews().Answer(true);
        }
        _driver->RunSeconds(1.0);
        EXPECT_FALSE(Ads().IsRoutineRunning(ADMgr::kReviewRoutine));
        EXPECT_FALSE(Reviews().IsDialogOpen()) << "one flow at a time";
        EXPECT_EQ(GameMgr::Instance().ShowReview(), c.saved);
        EXPECT_EQ(StoredReviewFlag(), c.saved ? 1 : 0);
    }
    Ads().ShowReview();
    EXPECT_FALSE(Ads().IsRoutineRunning(ADMgr::kReviewRoutine)) << "never asked again";

    // A new run on the same data folder: GameMgr can know the flag only from the preference store.
    Start();
    EXPECT_TRUE(GameMgr::Instance().ShowReview()) << "the flag survives a restart";
    Ads().ShowReview();
    EXPECT_FALSE(Ads().IsRoutineRunning(ADMgr::kReviewRoutine));
}

// Terminates the manager while a banner is visible and a rewarded video is running, then lets the
// video's full time pass. Neither the reward line nor a message may appear, which shows that the
// manager stopped listening to the service.
TEST_F(ADMgrTest, TerminateReleasesTheManagerAndTakesTheBannerDown) {
    WaitUntilLoaded();
    Ads().SetBannerVisible(true);
    Ads().PlayRewardedVideoAd(_screen);
    Ads().Terminate();
    EXPECT_FALSE(Simulation().IsBannerVisible());
    EXPECT_EQ(_log.Count(engine::LogLevel::Info, "Framework.AD.ADMgr Destroy!"), 1u);
    _driver->RunSeconds(Simulation().Settings().videoSeconds + 0.5);
    EXPECT_EQ(ADMgr::RegisteredInstance(), nullptr);
    EXPECT_TRUE(_screen->messages.empty()) << "a released manager no longer listens";
    EXPECT_EQ(_log.Count(engine::LogLevel::Info, "Reward The Player"), 0u);
}

}  // namespace
}  // namespace Framework::AD
