// The effect pool on the real main loop with small effect templates: instances by name, the
// sweep that puts finished effects to sleep, and their reuse.
#include "play/effect_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace Framework::Effect {
namespace {

// A sixty-fourth is exact in binary, so the steps add up without error: the 0.25 s emission is 16
// steps and the 0.125 s lifetime is 8.
constexpr double kStep = 1.0 / 64.0;
// Plays for a quarter of a second (one emission cycle), then is finished.
constexpr const char* kHit = "fx_hit";

class EffectMgrTest : public ::testing::Test {
protected:
    // The templates are written before the driver starts, and the root node comes after it because
    // the world belongs to the driver. Members are built before this body runs, so the log capture
    // also covers the start-up.
    EffectMgrTest() {
        // With playOnStart off, the particles do not start by themselves, so IsPlaying in the
        // tests is the manager's doing.
        Write(
            kHit,
            R"(<node name="fx_hit"><ParticleSystem duration="0.25" burst="3" lifetime="0.125,0.125" playOnStart="false"/></node>)");
        Write("fx_plain", R"(<node name="fx_plain"/>)");
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, kStep);
        _driver->Start();
        _root = World().CreateNode("GameApp");
        EXPECT_TRUE(Effects().Initialize(_root));
    }
    // The name is both the file's name and the name PlayEffect asks for. The temporary stream
    // closes at the end of its statement, so the file is complete on return.
    void Write(const std::string& name, const std::string& text) {
        const auto file = _assets.Path() / "Prefabs/FX/fx_item" / (name + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    engine::World& World() { return _driver->GetWorld(); }
    EffectMgr& Effects() { return EffectMgr::Instance(); }
    EffectMgr::Element Play(const char* name, Vec3 pos = {}) { return Effects().PlayEffect(name, pos); }
    // Walks the world's nodes, so playing and sleeping instances count alike and a needless new
    // instance shows up here.
    std::size_t InstancesNamed(const std::string& name) {
        std::size_t count = 0;
        World().VisitNodes([&](engine::Node& node) { count += node.Name() == name ? 1 : 0; });
        return count;
    }
    void RunUntilSwept(const char* name) {
        // 200 steps are over three seconds, many times the 0.375 s that the emission and its last
        // particles take.
        EXPECT_TRUE(_driver->RunUntil([&] { return Effects().PlayingCount(name) == 0; }, 200));
    }

    // Members are destroyed in reverse order: the driver goes first, while the log capture and the
    // asset folder still exist.
    testing_support::TempFolder _assets;
    engine::LogCapture _log;
    std::unique_ptr<engine::HeadlessDriver> _driver;
    engine::Node* _root = nullptr;
};

TEST_F(EffectMgrTest, AMissingTemplateGivesNothingAndQueuesNothing) {
    EXPECT_EQ(Effects().GetNode().Parent(), _root);
    EXPECT_EQ(Effects().NoParentsEffectPool()->Parent(), &Effects().GetNode());
    EXPECT_EQ(Play("fx_none"), nullptr);
    EXPECT_EQ(_log.Count(engine::LogLevel::Info, "FAILED GetFXObj : fx_none"), 1u);
    EXPECT_EQ(Effects().PlayingCount("fx_none"), 0u);
    // Without this, the line logged for the missing template above would count against the empty
    // name.
    _log.Clear();
    EXPECT_EQ(Play(""), nullptr);
    EXPECT_EQ(_log.Lines().size(), 0u) << "an empty name is no request";
}

TEST_F(EffectMgrTest, APlayedEffectSitsAtDepthMinus30AsPlacedAndPlays) {
    struct Case {
        const char* name;
        bool withParent;
        Vec3 pos;
        eEffectType type;
        Vec3 target;
        Vec3 direction;
    };
    // The direction is target minus position at unit length, with the depth already replaced: (3,
    // 4, -30) minus (0, 0, -30) is (3, 4, 0), of length 5, so (0.6, 0.8, 0). Had the given z of 5
    // counted, the direction's z would not be 0. The fixed effects expect a zero direction.
    const Case cases[] = {
        {"fixed, no parent", false, {10, 20, 0}, eEffectType::EFFECT_TYPE_FIX, {}, {}},
        {"fixed, z ignored", false, {-5, 7, 99}, eEffectType::EFFECT_TYPE_FIX, {}, {}},
        {"towards a target",
         true,
         {0, 0, 5},
         eEffectType::EFFECT_TYPE_TARGET_MOVE,
         {3, 4, -30},
         {0.6f, 0.8f, 0}},
    };
    engine::Node* holder = World().CreateNode("holder");
    // The holder stands off the origin so that a world position would show: the effect under it
    // must still report x and y of 0, its place within the parent.
    holder->SetLocalPosition({100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = Effects().PlayEffect(kHit, {.parent = c.withParent ? holder : nullptr,
                                                  .pos = c.pos,
                                                  .rotate = {0, 0, 90},
                                                  .scale = {2, 3, 1},
                                                  .targetPos = c.target,
                                                  .type = c.type});
        ASSERT_NE(effect, nullptr);
        engine::Node& node = *effect->ParticleObj();
        EXPECT_EQ(node.Name(), kHit);
        EXPECT_EQ(node.Parent(), c.withParent ? holder : Effects().NoParentsEffectPool());
        EXPECT_EQ(effect->Position(), (Vec3{c.pos.x, c.pos.y, EffectMgr::kEffectZ}));
        // Of the three angles the node takes the one about z, and of the scale it takes x and y.
        EXPECT_FLOAT_EQ(node.LocalRotation(), 90.0f);
        EXPECT_EQ(node.LocalScale(), (engine::Vec2{2, 3}));
        EXPECT_TRUE(node.ActiveSelf());
        EXPECT_TRUE(effect->Particles()->IsPlaying());
        EXPECT_TRUE(effect->AutoRelease());
        EXPECT_EQ(effect->EffectType(), c.type);
        EXPECT_EQ(effect->TargetPos(), c.target);
        EXPECT_NEAR(effect->TargetDir().x, c.direction.x, 1e-6);
        EXPECT_NEAR(effect->TargetDir().y, c.direction.y, 1e-6);
        EXPECT_NEAR(effect->TargetDir().z, c.direction.z, 1e-6);
    }
    // No frame runs between the cases, so the sweep has taken none of them.
    EXPECT_EQ(Effects().PlayingCount(kHit), 3u);
}

TEST_F(EffectMgrTest, TwoPlaysMakeTwoInstancesThatSleepWhenFinishedAndAreReused) {
    auto first = Play(kHit);
    auto second = Play(kHit);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->ParticleObj(), second->ParticleObj());
    RunUntilSwept(kHit);
    EXPECT_EQ(Effects().SleepingCount(kHit), 2u);
    for (const auto& effect : {first, second}) {
        EXPECT_FALSE(effect->ParticleObj()->ActiveSelf());
        EXPECT_EQ(effect->ParticleObj()->Parent(), Effects().NoParentsEffectPool());
    }

    const std::set<engine::Node*> before{first->ParticleObj(), second->ParticleObj()};
    auto third = Play(kHit, {1, 1, 0});
    auto fourth = Play(kHit, {2, 2, 0});
    // Compared as sets, so this check does not depend on the order of reuse, which the next one
    // pins down.
    EXPECT_EQ((std::set<engine::Node*>{third->ParticleObj(), fourth->ParticleObj()}), before);
    EXPECT_EQ(third, first) << "the oldest sleeper comes back first";
    EXPECT_TRUE(third->Particles()->IsPlaying());
    EXPECT_TRUE(third->ParticleObj()->ActiveSelf());
    EXPECT_EQ(Effects().SleepingCount(kHit), 0u);
    EXPECT_EQ(InstancesNamed(kHit), 2u) << "no new instance";
}

TEST_F(EffectMgrTest, PrewarmedInstancesSleepHiddenAndServeThePlaysThatFollow) {
    // The number is how many should be asleep, not how many to add: 3 and then 2 leave 3.
    Effects().Prewarm(kHit, 3);
    Effects().Prewarm(kHit, 2);  // already enough sleep
    Effects().Prewarm("fx_none", 2);
    EXPECT_EQ(Effects().SleepingCount(kHit), 3u);
    EXPECT_EQ(Effects().SleepingCount("fx_none"), 0u);
    EXPECT_EQ(InstancesNamed(kHit), 3u);
    auto played = Play(kHit);
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->ParticleObj()->ActiveSelf());
    EXPECT_EQ(InstancesNamed(kHit), 3u) << "the play took a sleeper";
    EXPECT_EQ(Effects().SleepingCount(kHit), 2u);
}

TEST_F(EffectMgrTest, TheSweepTakesOnlyTheOldestOfANameAndOnlyOnePerFrame) {
    auto older = Play(kHit);
    auto newer = Play(kHit);
    auto plain = Play("fx_plain");
    // Stopping the newer one makes it finished while the older one still plays. The sweep looks at
    // the oldest of each name, so no kHit goes, yet fx_plain goes in the same frame: names do not
    // hold each other up.
    newer->Particles()->Stop();
    _driver->RunFrames(1);
    EXPECT_EQ(Effects().PlayingCount(kHit), 2u) << "the newer one waits for the older";
    EXPECT_EQ(Effects().PlayingCount("fx_plain"), 0u) << "no particles: finished at once";

    // Now both are finished, but they leave one per frame, the older first.
    older->Particles()->Stop();
    _driver->RunFrames(1);
    EXPECT_EQ(Effects().PlayingCount(kHit), 1u);
    EXPECT_FALSE(older->ParticleObj()->ActiveSelf());
    EXPECT_TRUE(newer->ParticleObj()->ActiveSelf());
    _driver->RunFrames(1);
    EXPECT_EQ(Effects().PlayingCount(kHit), 0u);
    EXPECT_EQ(Effects().SleepingCount(kHit), 2u);
}

EffectPlacement Under(engine::Node* parent) {
    EffectPlacement placement;
    placement.parent = parent;
    return placement;
}

TEST_F(EffectMgrTest, AStoppedEffectSleepsHiddenUnderThePoolAndComesBackThere) {
    engine::Node* holder = World().CreateNode("holder");
    auto effect = Effects().PlayEffect(kHit, Under(holder));
    // No frame runs before the checks: StopEffect itself puts the instance to sleep and does not
    // leave it to the sweep.
    Effects().StopEffect(effect, false);
    EXPECT_EQ(effect->ParticleObj()->Parent(), Effects().NoParentsEffectPool());
    EXPECT_FALSE(effect->ParticleObj()->ActiveSelf());
    EXPECT_FALSE(effect->Particles()->IsPlaying());
    EXPECT_EQ(Effects().PlayingCount(kHit), 0u);
    EXPECT_EQ(Effects().SleepingCount(kHit), 1u);
    _driver->RunFrames(2);
    EXPECT_EQ(Effects().SleepingCount(kHit), 1u) << "the sweep does not put it to sleep twice";

    auto again = Play(kHit);
    EXPECT_EQ(again, effect);
    // The holder it first played under is forgotten: a reused instance goes where the new play
    // puts it.
    EXPECT_EQ(again->ParticleObj()->Parent(), Effects().NoParentsEffectPool());
    EXPECT_TRUE(again->ParticleObj()->ActiveSelf());

    Effects().GetAutoReleaseEffect(kHit);
    EXPECT_EQ(Effects().SleepingCount(kHit), 1u);
    EXPECT_TRUE(again->Particles()->IsPlaying()) << "moved to sleep as it is";
    Effects().StopEffect(nullptr, false);  // nothing to stop
}

TEST_F(EffectMgrTest, InstancesThatWentWithTheirParentAreNotReusedAndReleaseAllDestroysTheRest) {
    engine::Node* holder = World().CreateNode("holder");
    auto lost = Effects().PlayEffect(kHit, Under(holder));
    // The node goes at the end of the frame, but the element held here outlives it, with a null
    // ParticleObj. Such an element must be dropped, since a later play would otherwise get an
    // effect without a node.
    World().Destroy(*holder);
    _driver->RunFrames(2);  // gone at the end of the first, swept in the second
    EXPECT_EQ(lost->ParticleObj(), nullptr);
    EXPECT_EQ(Effects().PlayingCount(kHit), 0u) << "dropped by the sweep";
    auto fresh = Play(kHit);
    ASSERT_NE(fresh->ParticleObj(), nullptr);

    auto sleeping = Play(kHit);
    // One instance plays and one sleeps, so ReleaseAll has both kinds to clear.
    Effects().StopEffect(sleeping, true);
    Effects().ReleaseAll();
    // Destroyed nodes stay in the world until the frame ends, so the count needs this frame.
    _driver->RunFrames(1);
    EXPECT_EQ(InstancesNamed(kHit), 0u);
    EXPECT_EQ(Effects().PlayingCount(kHit), 0u);
    EXPECT_EQ(Effects().SleepingCount(kHit), 0u);
    ASSERT_NE(Play(kHit), nullptr) << "a new instance after the release";
    EXPECT_EQ(InstancesNamed(kHit), 1u);

    Effects().Terminate();
    _driver->RunFrames(1);
    EXPECT_EQ(InstancesNamed(kHit), 0u) << "Terminate releases everything";
}

}  // namespace
}  // namespace Framework::Effect
