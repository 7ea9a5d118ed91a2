// The world's outside services on the real main loop: made once on a kept node, moved on by the
// unscaled clock, and the simulations' screens following their state and taking touches.
#include "engine/services/platform_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/input.h"
#include "engine/object/node.h"
#include "engine/runtime/headless_driver.h"
#include "engine/services/simulated_ad_service.h"
#include "engine/services/simulated_review_service.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Coarse frames: the full-screen video is costly to draw in software, and nothing here needs finer.
constexpr double kStep = 0.125;

// Starts a headless driver with a world of its own for each test, since gtest builds a new fixture
// object every time. The assets root is a temporary folder whose Fonts entry links to the source
// tree, and saved data goes into a folder beside it, so runs share no files.
class PlatformServicesTest : public ::testing::Test {
protected:
    PlatformServicesTest() {
        std::error_code ignored;
        // The error_code overload reports a failed link through its argument instead of throwing,
        // so the constructor carries on either way.
        std::filesystem::create_directory_symlink(
            std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts", _assets.Path() / "Fonts",
            ignored);
        RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<HeadlessDriver>(options, kStep);
        _driver->Start();
    }
    World& GetWorld() { return _driver->GetWorld(); }
    // The first call makes the services and later calls return the same object, so a test that
    // wants to see them absent must ask Find before calling this.
    PlatformServices& Services() { return PlatformServices::Of(GetWorld()); }
    // Dereferences the simulation pointer, which is null once a service of another kind has been
    // set. Tests that swap the service must ask AdSimulation() directly.
    SimulatedAdService& Ads() { return *Services().AdSimulation(); }
    SimulatedReviewService& Reviews() { return *Services().ReviewSimulation(); }
    // A missing node and an inactive one both give false, so a test that needs the node gone has
    // to compare FindNode with nullptr.
    bool Shown(std::string_view node) {
        Node* found = GetWorld().FindNode(node);
        return found && found->ActiveInHierarchy();
    }
    // Press and lift get a frame each, so the screens see the touch begin before it ends. The
    // point is in canvas units, as CanvasCorners returns them.
    void Tap(Vec2 point) {
        Input::Active()->InjectTouchDown(1, point);
        _driver->RunFrames(1);
        Input::Active()->InjectTouchUp(1, point);
        _driver->RunFrames(1);
    }

    // Declared before the driver and so destroyed after it: the folder stays on disk for as long
    // as the world may use it.
    testing_support::TempFolder _assets;
    std::unique_ptr<HeadlessDriver> _driver;
};

TEST_F(PlatformServicesTest, TheServicesAreMadeOnceAndOutliveAStartSceneReload) {
    // Must come before the first Services() call, which would make them.
    EXPECT_EQ(PlatformServices::Find(GetWorld()), nullptr);
    PlatformServices& services = Services();
    EXPECT_EQ(&Services(), &services);
    EXPECT_EQ(PlatformServices::Find(GetWorld()), &services);
    EXPECT_EQ(services.GetNode().Name(), PlatformServices::kNodeName);
    EXPECT_TRUE(services.GetNode().KeepAcrossReload());
    ASSERT_NE(services.AdSimulation(), nullptr) << "desktop builds simulate";
    ASSERT_NE(services.ReviewSimulation(), nullptr);

    GetWorld().ReloadStartScene();
    _driver->RunFrames(2);
    // Comparing addresses shows that the same object lived through the reload, not that an equal
    // one was made again.
    EXPECT_EQ(PlatformServices::Find(GetWorld()), &services);
}

TEST_F(PlatformServicesTest, TheyRunOnTheUnscaledClockSoAnAdCountsDownWhileTheGameIsPaused) {
    Ads().Initialize("g", false);
    // At scale zero scaled time stands still, so both the load and the video below can finish on
    // unscaled time alone.
    GetWorld().Time().SetTimeScale(0.0f);
    _driver->RunSeconds(Ads().Settings().loadSeconds + 0.1);
    ASSERT_TRUE(Ads().IsReady("v"));
    Ads().Show("v");
    _driver->RunSeconds(Ads().Settings().videoSeconds + 0.1);
    EXPECT_FALSE(Ads().IsShowingVideo());
}

TEST_F(PlatformServicesTest, TheVideoScreenCountsDownAndItsSkipButtonSkipsOnceOffered) {
    Ads().Initialize("g", true);
    _driver->RunSeconds(Ads().Settings().loadSeconds);
    EXPECT_FALSE(Shown("AdSimulation.Video"));
    Ads().Show("rewardedVideo");
    _driver->RunFrames(1);
    EXPECT_TRUE(Shown("AdSimulation.Video"));
    EXPECT_FALSE(Shown("btn_skip")) << "not offered yet";

    _driver->RunSeconds(Ads().Settings().skipAfterSeconds);
    ASSERT_TRUE(Shown("btn_skip"));
    // The skip button sits in the top right corner, above anything a game draws.
    const auto corners = RectTransform::Of(*GetWorld().FindNode("btn_skip")).CanvasCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the button's centre.
    Tap((corners[0] + corners[2]) * 0.5f);
    EXPECT_FALSE(Ads().IsShowingVideo());
    EXPECT_FALSE(Shown("AdSimulation.Video"));
}

TEST_F(PlatformServicesTest,
       ATopCentreBannerHangsAtTheBottomCentreClearOfTheTitlesAndTheReviewDialogTakesTheAnswer) {
    Ads().Initialize("g", false);
    Ads().SetBannerPosition(BannerPosition::TopCenter);
    _driver->RunSeconds(Ads().Settings().loadSeconds);
    int clicks = 0;
    // The callbacks stand in the order show, hide, click; here just the click is counted.
    Ads().ShowBanner("banner", {nullptr, nullptr, [&] { ++clicks; }});
    _driver->RunFrames(1);
    ASSERT_TRUE(Shown("AdSimulation.Banner"));
    const auto banner = RectTransform::Of(*GetWorld().FindNode("btn_banner")).CanvasCorners();
    // The canvas is 720 units high around a centre origin, so its edges are at -360 and 360. The
    // strip kept clear is the top 90 units, from 270 upwards.
    EXPECT_FLOAT_EQ(banner[0].y, -360.0f) << "its bottom edge on the canvas's bottom edge";
    EXPECT_LT(banner[2].y, 360.0f - 90.0f) << "the top strip (screen titles) stays clear";
    // The left and right edges cancel out when the banner is centred on x = 0.
    EXPECT_FLOAT_EQ(banner[0].x + banner[2].x, 0.0f) << "centred";
    Tap((banner[0] + banner[2]) * 0.5f);
    EXPECT_EQ(clicks, 1);
    Ads().HideBanner(false);
    _driver->RunFrames(1);
    EXPECT_FALSE(Shown("AdSimulation.Banner"));

    auto request = Reviews().RequestReviewFlow();
    // Gives the request time to complete, because the launch below needs the ticket in its Info().
    _driver->RunSeconds(1.0);
    auto launch = Reviews().LaunchReviewFlow(request->Info());
    _driver->RunFrames(1);
    ASSERT_TRUE(Shown("ReviewSimulation.Dialog"));
    GetWorld().FindNode("btn_rate")->GetComponent<Button>()->Click();
    // The answer completes the launch inside the click itself, while the dialog's node is checked
    // after one more frame.
    EXPECT_TRUE(launch->IsDone());
    _driver->RunFrames(1);
    EXPECT_FALSE(Shown("ReviewSimulation.Dialog"));
}

// A service of another kind, as a phone build would plug in.
class CountingAds final : public AdService {
public:
    void SetListener(AdListener*) override {}
    void Initialize(std::string, bool) override {}
    bool IsReady(std::string_view) const override { return true; }
    void Show(std::string_view) override {}
    void SetBannerPosition(BannerPosition) override {}
    void ShowBanner(std::string_view, BannerOptions) override {}
    void HideBanner(bool) override {}
    // Follows the pointer without a check, so it must be set before the first frame runs.
    void Update(double) override { ++*updates; }
    // Points at a counter owned by the test, which can still be read after the service itself has
    // been handed over.
    int* updates = nullptr;
};

TEST_F(PlatformServicesTest, AnotherServiceTakesThePlaceOfTheSimulationAndItsScreens) {
    int updates = 0;
    auto ads = std::make_unique<CountingAds>();
    // Set before the move, which leaves this unique_ptr empty.
    ads->updates = &updates;
    Services().SetAdService(std::move(ads));
    EXPECT_EQ(Services().AdSimulation(), nullptr);
    _driver->RunFrames(3);
    // One Update per frame: three frames, three counts.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(GetWorld().FindNode("AdSimulation.Video"), nullptr);
    EXPECT_EQ(GetWorld().FindNode("AdSimulation.Banner"), nullptr);
    EXPECT_NE(GetWorld().FindNode("ReviewSimulation.Dialog"), nullptr) << "the review simulation stays";
}

}  // namespace
}  // namespace engine
