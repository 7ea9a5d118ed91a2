/*
 * Checks how the singleton bases create, find, attach, release and replace their managers, using
 * three small sample types in a bare world without the game. A component manager is created or
 * adopted on the first Instance(), moved under a root by ValidateComponent and let go by
 * ReleaseComponent. Its node dies only when the object frame runs, so several tests run a frame
 * between the release and the check.
 */
#include "app/singleton.h"

#include <gtest/gtest.h>

#include "app/component_singleton.h"
#include "app/persistent_component_singleton.h"
#include "engine/core/log.h"
#include "tests/support/object_frame.h"

namespace Framework::Misc {
namespace {

using testing_support::RunObjectFrame;

struct SampleMgr : ComponentSingleton<SampleMgr> {
    static constexpr std::string_view kTypeName = "Framework.Tests.SampleMgr";
    std::string_view TypeName() const override { return kTypeName; }
    void OnCreate() override { ++created; }
    // Static, so it outlives each test; the fixture sets it back to zero.
    static inline int created = 0;
};

struct PlainMgr : Singleton<PlainMgr> {
    static constexpr std::string_view kTypeName = "Framework.Tests.PlainMgr";
};

struct KeptMgr : PersistentComponentSingleton<KeptMgr> {
    static constexpr std::string_view kTypeName = "Framework.Tests.KeptMgr";
    std::string_view TypeName() const override { return kTypeName; }
};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        // Instance() takes no world, so the test's world has to be the active one before a manager
        // is asked for.
        world.MakeActive();
        SampleMgr::created = 0;
    }
    engine::World world;
    engine::LogCapture log;
};

TEST_F(SingletonTest, FirstAccessCreatesOneHiddenTopLevelNodeNamedByTheType) {
    SampleMgr& first = SampleMgr::Instance();
    EXPECT_EQ(&SampleMgr::Instance(), &first);
    EXPECT_EQ(SampleMgr::created, 1) << "OnCreate ran once, before Instance returned";
    engine::Node& node = first.GetNode();
    EXPECT_EQ(node.Name(), "Framework.Tests.SampleMgr");
    EXPECT_EQ(node.Parent(), nullptr) << "an unattached manager sits at the top level";
    EXPECT_EQ(node.GetHideFlags(), engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(world.RootCount(), 1u);
    EXPECT_EQ(first.Root(), nullptr) << "no Root before the attach";
}

TEST_F(SingletonTest, AComponentAlreadyInTheSceneIsAdopted) {
    auto* existing = world.CreateNode("placed")->AddComponent<SampleMgr>();
    EXPECT_EQ(&SampleMgr::Instance(), existing);
    // Still one root: the placed node was used and no hidden one was made beside it.
    EXPECT_EQ(world.RootCount(), 1u);
}

TEST_F(SingletonTest, AttachAndReleaseFollowTheLifecycle) {
    engine::Node* root = world.CreateNode("MainFrameValid");
    // ValidateComponent does not create the manager. Before the first Instance() it returns false
    // and logs an error; afterwards it moves the manager's node under the given root.
    EXPECT_FALSE(SampleMgr::ValidateComponent(root)) << "nothing is registered yet";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Framework.Tests.SampleMgr ValidateComponent()"), 1u);

    SampleMgr& manager = SampleMgr::Instance();
    ASSERT_TRUE(SampleMgr::ValidateComponent(root));
    EXPECT_EQ(manager.GetNode().Parent(), root);
    EXPECT_EQ(manager.Root(), &manager.GetNode());

    SampleMgr::ReleaseComponent();
    // The reference stays usable after the release because the component is destroyed only at the
    // end of the frame, which has not run yet.
    SampleMgr::ReleaseComponent();
    EXPECT_EQ(log.Count("Framework.Tests.SampleMgr Destroy!"), 1u) << "a second release does nothing";
    EXPECT_EQ(manager.Root(), nullptr);
    EXPECT_EQ(manager.RootTransform(), nullptr);

    // Within the frame the old component is still found and registered again; after it a fresh one.
    EXPECT_EQ(&SampleMgr::Instance(), &manager);
    // The Instance() call above registered the old component again, so it has to be released once
    // more before the frame removes it.
    SampleMgr::ReleaseComponent();
    RunObjectFrame(world);
    // RegisteredInstance only looks and gives null here, whereas the Instance() call after it
    // creates the second component.
    EXPECT_EQ(SampleMgr::RegisteredInstance(), nullptr);
    EXPECT_NE(&SampleMgr::Instance(), nullptr);
    EXPECT_EQ(SampleMgr::created, 2);
}

TEST_F(SingletonTest, PlainSingletonIsDisposedAndRecreated) {
    PlainMgr& first = PlainMgr::Instance();
    EXPECT_FALSE(first.IsDisposed());
    PlainMgr::ReleaseComponent();
    PlainMgr::ReleaseComponent();
    EXPECT_EQ(log.Count("Framework.Tests.PlainMgr Destroy!"), 1u);
    EXPECT_FALSE(PlainMgr::HasInstance());
    PlainMgr::Instance();
    EXPECT_TRUE(PlainMgr::HasInstance());
    // A plain singleton belongs to no world, so the test releases it itself rather than leave it
    // to later tests.
    PlainMgr::ReleaseComponent();
}

TEST_F(SingletonTest, PersistentManagerSurvivesAReloadAndASecondOneReplacesTheFirst) {
    KeptMgr& kept = KeptMgr::Instance();
    world.ReloadStartScene();
    RunObjectFrame(world);
    EXPECT_EQ(KeptMgr::RegisteredInstance(), &kept);

    // The handle turns false once its node is destroyed, which a plain pointer could not show.
    engine::Handle<engine::Node> oldNode(&kept.GetNode());
    auto* second = world.CreateNode("second")->AddComponent<KeptMgr>();
    RunObjectFrame(world);
    EXPECT_FALSE(oldNode) << "the registered one's node goes";
    EXPECT_EQ(&KeptMgr::Instance(), second) << "the next lookup finds the new one";
}

}  // namespace
}  // namespace Framework::Misc
