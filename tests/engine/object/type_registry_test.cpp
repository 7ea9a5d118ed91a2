/*
 * Checks how a registry maps names to component types. Three stub components register under dotted
 * names, and the test then looks them up by full name and by last segment. Two of them end in
 * Image, so that short form is ambiguous, while UIMgr belongs to one type and can stand alone.
 */
#include "engine/object/type_registry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct UIMgr : Component {
    static constexpr std::string_view kTypeName = "Framework.UI.UIMgr";
    std::string_view TypeName() const override { return kTypeName; }
};
struct SceneImage : Component {
    static constexpr std::string_view kTypeName = "Framework.Scene.Image";
    std::string_view TypeName() const override { return kTypeName; }
};
struct UiImage : Component {
    static constexpr std::string_view kTypeName = "Engine.UI.Image";
    std::string_view TypeName() const override { return kTypeName; }
};

TEST(TypeRegistry, CreatesByFullOrUniqueShortNameAndRefusesDuplicates) {
    TypeRegistry registry;
    ASSERT_TRUE(registry.Register<UIMgr>());
    ASSERT_TRUE(registry.Register<SceneImage>());
    ASSERT_TRUE(registry.Register<UiImage>());
    EXPECT_FALSE(registry.Register<UIMgr>()) << "a name is registered once";

    auto byFull = registry.Create("Framework.UI.UIMgr");
    ASSERT_NE(byFull, nullptr);
    EXPECT_EQ(byFull->TypeName(), "Framework.UI.UIMgr");
    // The object Create returns lives until this statement ends, so the cast pointer serves the
    // null comparison and must not be kept.
    EXPECT_NE(dynamic_cast<UIMgr*>(registry.Create("UIMgr").get()), nullptr);
    EXPECT_EQ(registry.Create("Image"), nullptr) << "two types share the short name";
    EXPECT_NE(dynamic_cast<UiImage*>(registry.Create("Engine.UI.Image").get()), nullptr);
    EXPECT_EQ(registry.Create("Framework.UI.Missing"), nullptr);
    EXPECT_EQ(registry.Resolve("UIMgr"), "Framework.UI.UIMgr");
    EXPECT_EQ(registry.Resolve("Image"), "");
}

}  // namespace
}  // namespace engine
