// The desktop ad and review simulations as state machines, moved on by hand: what a vendor SDK
// would report, in what order, and when.
#include "engine/services/simulated_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/simulated_review_service.h"

namespace engine {
namespace {

// Writes every callback down as one line.
class Journal final : public AdListener {
public:
    void OnAdReady(std::string_view placementId) override {
        lines.push_back("ready " + std::string(placementId));
    }
    void OnAdError(std::string_view) override { lines.push_back("error"); }
    void OnAdStart(std::string_view placementId) override {
        lines.push_back("start " + std::string(placementId));
    }
    void OnAdFinish(std::string_view placementId, AdResult result) override {
        // Indexed by the number behind AdResult, so the names must stay in the enum's order: 0
        // failed, 1 skipped, 2 finished.
        static constexpr const char* kNames[] = {"failed", "skipped", "finished"};
        lines.push_back(std::string(kNames[static_cast<int>(result)]) + " " + std::string(placementId));
    }
    // Empties the journal as it returns it, so each check sees just the lines added since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

// Runs a simulation that is already initialized but not yet loaded, with a journal listening. No
// clock drives it: time passes when a test calls Update, so delays can be hit exactly.
class SimulatedAds : public ::testing::Test {
protected:
    // In order: seconds to load, seconds a video lasts, and seconds before skipping is offered.
    SimulatedAds() : ads({1.0, 4.0, 1.5}) {
        ads.SetListener(&journal);
        ads.Initialize("game-7", true);
    }
    SimulatedAdService ads;
    Journal journal;
    LogCapture log;
};

TEST_F(SimulatedAds, PlacementsAreReadyAfterTheLoadDelayAndNotWhileAVideoShows) {
    EXPECT_EQ(ads.GameId(), "game-7");
    EXPECT_TRUE(ads.TestMode());
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Update(0.99);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    // The two steps add up to the load delay of 1.0, and reaching it is enough.
    ads.Update(0.01);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_TRUE(ads.IsReady("video"));
    ads.Show("rewardedVideo");
    EXPECT_TRUE(ads.IsShowingVideo());
    EXPECT_FALSE(ads.IsReady("video")) << "one video at a time";
    SimulatedAdService idle;
    EXPECT_FALSE(idle.IsReady("video")) << "nothing is ready before Initialize";
}

TEST_F(SimulatedAds, AVideoFinishesWhenItsCountdownRunsOutOrIsSkippedOnceSkippingIsOffered) {
    struct Case {
        const char* name;
        double watch;  // seconds watched before the player tries to skip (a negative: never)
        bool skipped;
        Lines lines;
    };
    const Case cases[] = {
        {"watched to the end", -1.0, false, {"start v", "finished v"}},
        {"skipped when offered", 1.5, true, {"start v", "skipped v"}},
        {"skip before it is offered", 1.0, false, {"start v", "finished v"}},
    };
    // A new simulation and journal for each case keep one case's reload or leftover lines out of
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedAdService sim({1.0, 4.0, 1.5});
        Journal heard;
        sim.SetListener(&heard);
        sim.Initialize("g", false);
        sim.Update(1.0);
        sim.Show("v");
        EXPECT_DOUBLE_EQ(sim.VideoSecondsLeft(), 4.0);
        if (c.watch >= 0.0) {
            sim.Update(c.watch);
            // Skip reports whether it took effect. At 1.0 seconds it is refused and the video runs
            // on; at 1.5, exactly the offer time, it is accepted.
            EXPECT_EQ(sim.Skip(), c.skipped);
        }
        // Fifty steps of 0.1 make 5 seconds, more than the 4 a video lasts, so the loop ends even
        // if the video never does. After a successful skip it does not run at all.
        for (int i = 0; i < 50 && sim.IsShowingVideo(); ++i) sim.Update(0.1);
        EXPECT_FALSE(sim.IsShowingVideo());
        // No ready line is expected, because the loop stops once the video is over, before the
        // one-second reload has passed.
        EXPECT_EQ(heard.Take(), c.lines);
    }
}

TEST_F(SimulatedAds, AShowThatCannotPlayFailsAtOnceAndAShownPlacementLoadsAgain) {
    ads.Show("rewardedVideo");
    // Both lines arrive within Show, without an Update: first the error, then a failed result for
    // the placement.
    EXPECT_EQ(journal.Take(), (Lines{"error", "failed rewardedVideo"})) << "not ready yet";
    ads.Update(1.0);
    // Holds for one show: the third Show below plays normally.
    ads.FailNextShow();
    ads.Show("rewardedVideo");
    EXPECT_EQ(journal.Take(), (Lines{"error", "failed rewardedVideo"}));
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "it loads again";
    // Loading is tracked per placement, so the failed show of one leaves the other ready.
    EXPECT_TRUE(ads.IsReady("video"));
    ads.Update(1.0);
    // The first load left no ready line in the journal; this one comes from the reload after a
    // show.
    EXPECT_EQ(journal.Take(), (Lines{"ready rewardedVideo"}));
    ads.Show("rewardedVideo");
    ads.Update(4.0);
    // Four seconds pass without a ready line although loading takes one: it comes a further second
    // after the video has ended.
    EXPECT_EQ(journal.Take(), (Lines{"start rewardedVideo", "finished rewardedVideo"}));
    ads.Update(1.0);
    EXPECT_EQ(journal.Take(), (Lines{"ready rewardedVideo"}));
    // The video still runs without a listener, and the journal was emptied by the check above, so
    // any line in it would be new.
    ads.SetListener(nullptr);
    ads.Show("video");
    ads.Update(4.0);
    EXPECT_TRUE(journal.Take().empty()) << "without a listener nobody hears";
}

TEST_F(SimulatedAds, TheBannerShowsOnceLoadedHidesAndMustLoadAgainWhenDestroyed) {
    Lines banner;
    const auto options = [&] {
        return BannerOptions{[&] { banner.push_back("show"); }, [&] { banner.push_back("hide"); },
                             [&] { banner.push_back("click"); }};
    };
    ads.SetBannerPosition(BannerPosition::TopCenter);
    // A request made too early is dropped, not kept for later. It leaves no line in the list, and
    // the banner has to be asked for again after loading.
    ads.ShowBanner("banner", options());
    EXPECT_FALSE(ads.IsBannerVisible()) << "still loading";
    ads.Update(1.0);
    ads.ShowBanner("banner", options());
    EXPECT_TRUE(ads.IsBannerVisible());
    EXPECT_EQ(ads.GetBannerPosition(), BannerPosition::TopCenter);
    ads.ClickBanner();
    ads.HideBanner(false);
    ads.ClickBanner();  // hidden: no click
    ads.ShowBanner("banner", options());
    // Passing true also discards the loaded banner, and the hide callback is still called. After
    // HideBanner(false) the banner could be shown again at once.
    ads.HideBanner(true);
    EXPECT_EQ(banner, (Lines{"show", "click", "hide", "show", "hide"}));
    ads.ShowBanner("banner", options());
    EXPECT_FALSE(ads.IsBannerVisible()) << "destroyed: it loads again";
    ads.Update(1.0);
    ads.ShowBanner("banner", options());
    EXPECT_TRUE(ads.IsBannerVisible());
}

TEST(SimulatedReviews, ARequestHandsOutATicketThatOneLaunchUsesUntilThePlayerAnswers) {
    SimulatedReviewService reviews({0.5});
    auto request = reviews.RequestReviewFlow();
    reviews.Update(0.4);
    EXPECT_FALSE(request->IsDone());
    reviews.Update(0.1);
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Outcome().Ok());
    EXPECT_FALSE(request->Info().token.empty());

    // A refused launch returns an operation whose outcome can be read straight away, with no
    // Update in between.
    EXPECT_FALSE(reviews.LaunchReviewFlow({"forged"})->Outcome().Ok()) << "a ticket it never handed out";
    auto launch = reviews.LaunchReviewFlow(request->Info());
    EXPECT_TRUE(reviews.IsDialogOpen());
    EXPECT_FALSE(reviews.LaunchReviewFlow(request->Info())->Outcome().Ok()) << "a ticket is used once";
    reviews.Update(10.0);
    EXPECT_FALSE(launch->IsDone()) << "the dialog waits for the player";
    reviews.Answer(false);
    ASSERT_TRUE(launch->IsDone());
    EXPECT_TRUE(launch->Outcome().Ok()) << "either answer completes the launch";
    EXPECT_FALSE(reviews.IsDialogOpen());
}

TEST(SimulatedReviews, RequestsAndLaunchesCanBeMadeToFail) {
    LogCapture log;
    // With a delay of zero, an Update of zero seconds is enough to complete a request.
    SimulatedReviewService reviews({0.0});
    reviews.SetRequestsFail(true);
    auto failed = reviews.RequestReviewFlow();
    reviews.Update(0.0);
    ASSERT_TRUE(failed->IsDone());
    EXPECT_FALSE(failed->Outcome().Ok());

    // Requests work again from here, so the launch gets a genuine ticket and its failure can come
    // from the launch switch alone.
    reviews.SetRequestsFail(false);
    reviews.SetLaunchesFail(true);
    auto request = reviews.RequestReviewFlow();
    reviews.Update(0.0);
    auto launch = reviews.LaunchReviewFlow(request->Info());
    // A launch made to fail is done at once and opens no dialog, so no answer is awaited.
    ASSERT_TRUE(launch->IsDone());
    EXPECT_FALSE(launch->Outcome().Ok());
    EXPECT_FALSE(reviews.IsDialogOpen());
}

}  // namespace
}  // namespace engine
