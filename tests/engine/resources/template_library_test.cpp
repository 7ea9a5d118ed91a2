/*
 * Writes small XML templates into a temporary folder, builds them through the template library
 * into a world, and checks the resulting nodes or the error that comes back. The component structs
 * below stand in for real ones: SetUp registers them by type name, the library finds them from the
 * element names, and each reads its settings in Configure. The fixture's members form a chain from
 * folder to resource loader to library, with the registry and world beside it. A template has to
 * be written before it is asked for, and its types registered before it is built.
 */
#include "engine/resources/template_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "tests/support/nested_xml.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

enum class Align { Left, Center, Right };

// A component with one setting of each kind a template can give.
struct Label : Component {
    static constexpr std::string_view kTypeName = "Tests.UI.Label";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& settings) override {
        // The braced list runs all six reads in order before the loop looks at a result, so the
        // first failure in list order is the one returned. A setting left out of the template is
        // no failure: <Label size="3"/> is accepted.
        for (Status status :
             {settings.Read("text", text), settings.Read("size", size), settings.Read("wrap", wrap),
              settings.Read("color", color), settings.Read("scale", scale),
              settings.ReadChoice(
                  "align", align,
                  {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})}) {
            if (!status) return status;
        }
        return Status::Success();
    }
    // Copies the size so a test can tell when creation happened: 28 means after Configure, 10 (the
    // default) before it, and 0 that OnCreate did not run.
    void OnCreate() override { sizeSeenAtCreation = size; }
    std::string text;
    int size = 10;
    bool wrap = false;
    Color color;
    Vec2 scale{1, 1};
    Align align = Align::Left;
    int sizeSeenAtCreation = 0;
};

// Takes nested elements instead of attributes. Asking for Children() is what makes them
// acceptable; Label does not ask, so a <frame> inside it is an error.
struct States : Component {
    static constexpr std::string_view kTypeName = "Tests.Anim.States";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& settings) override {
        for (AttributeReader& state : settings.Children()) {
            std::string name;
            // Each child has its own reader, and a bad one stops the loop with its own error.
            if (Status read = state.Read("name", name); !read) return read;
            names.push_back(name);
        }
        return Status::Success();
    }
    std::vector<std::string> names;
};

// Shares its last name part with OtherPlain, so <Plain> could mean either and is refused, while
// the full <Tests.Plain> still works.
struct Plain : Component {
    static constexpr std::string_view kTypeName = "Tests.Plain";
    std::string_view TypeName() const override { return kTypeName; }
};
struct OtherPlain : Component {
    static constexpr std::string_view kTypeName = "Other.Plain";
    std::string_view TypeName() const override { return kTypeName; }
};

// Left out of SetUp on purpose of the mistakes test, which expects 'size' on a node to be unknown;
// only the layout test registers it.
struct Layout : Component {
    static constexpr std::string_view kTypeName = "Tests.Layout";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& settings) override { return settings.Read("size", size); }
    Vec2 size;
};

// Members are built in the order they are declared, so folder must stay above resources, and
// resources and types above templates. The types are registered only in SetUp, after the library
// has been made, so it has to see later additions to the registry.
class TemplateLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(types.Register<Label>());
        ASSERT_TRUE(types.Register<States>());
        ASSERT_TRUE(types.Register<Plain>());
        ASSERT_TRUE(types.Register<OtherPlain>());
    }
    // The path is given as the library takes it, without extension: "Bad/malformed" becomes
    // Bad/malformed.xml under the temporary folder, with parent folders made as needed.
    void WriteTemplate(const std::string& path, const std::string& text) {
        const auto file = folder.Path() / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a load follows.
        std::ofstream(file) << text;
    }

    testing_support::TempFolder folder;
    TypeRegistry types;
    ResourceLoader resources{folder.Path()};
    TemplateLibrary templates{resources, types};
    World world;
};

TEST_F(TemplateLibraryTest, InstantiatesTheTreeWithItsComponentsSettings) {
    WriteTemplate("Prefabs/UI/Sample", R"(<?xml version="1.0"?>
<node name="Sample" tag="ui">
  <!-- a comment is fine anywhere -->
  <node name="btn_start" position="10,-20.5" scale="2,2" rotation="45" active="false">
    <Tests.Plain/>
    <node name="txt_start">
      <Label text="Start" size="28" wrap="true" color="#ff8000" scale="0.5,0.25" align="center"/>
    </node>
  </node>
  <node name="anim"><States><state name="Idle"/><state name="Perfect"/></States></node>
</node>)");
    auto root = templates.Instantiate("Prefabs/UI/Sample", world);
    ASSERT_TRUE(root) << root.GetError().Describe();
    Node& sample = *root.Value();
    EXPECT_EQ(sample.Tag(), "ui");
    Node* button = sample.FindChild("btn_start");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->LocalPosition(), (Vec2{10, -20.5f}));
    EXPECT_EQ(button->LocalScale(), (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(button->LocalRotation(), 45);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_NE(button->GetComponent<Plain>(), nullptr);
    // The label sits two levels down, under btn_start, so a search of the whole subtree is used
    // here.
    auto* label = sample.FindInSubtree("txt_start")->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Start");
    EXPECT_EQ(label->sizeSeenAtCreation, 28) << "settings are read before OnCreate";
    EXPECT_TRUE(label->wrap);
    // Two hex digits per channel over 255: ff gives 1, 80 gives 128/255, 00 gives 0. With no alpha
    // digits the colour is opaque.
    EXPECT_EQ(label->color, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label->scale, (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(label->align, Align::Center);
    EXPECT_EQ(sample.FindChild("anim")->GetComponent<States>()->names,
              (std::vector<std::string>{"Idle", "Perfect"}));
}

TEST_F(TemplateLibraryTest, RepeatedLoadsShareOneCheckedTemplate) {
    WriteTemplate("Prefabs/Unit/unit", R"(<node name="unit"><Label size="3"/></node>)");
    auto first = templates.Load("Prefabs/Unit/unit");
    auto second = templates.Load("Prefabs/Unit/unit");
    ASSERT_TRUE(first && second);
    // Equal addresses show that the second load returned the same parsed object, not an equal copy
    // read again.
    EXPECT_EQ(first.Value().get(), second.Value().get());
    // Building from a template that is already loaded gives the node directly; building from a
    // path gives a result that may hold an error instead.
    Node* a = templates.Instantiate(*first.Value(), world);
    Node* b = templates.Instantiate(*first.Value(), world);
    EXPECT_NE(a, b) << "every instance is an independent tree";
    EXPECT_EQ(world.RootCount(), 2u);
}

TEST_F(TemplateLibraryTest, EveryMistakeIsAnErrorNamingFileAndLine) {
    // The line must match exactly, while the message needs only to contain the given text.
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"malformed", "<node name=\"a\">\n<node name=\"b\">\n</node>", 3, "XML syntax error"},
        {"wrong root", "<template/>", 1, "the document element must be <node>, not <template>"},
        {"nameless node", "<node name=\"a\">\n  <node position=\"1,2\"/>\n</node>", 2,
         "<node> without a name"},
        {"unknown component", "<node name=\"a\">\n\n  <Sprite/>\n</node>", 3, "unknown component <Sprite>"},
        {"ambiguous short name", "<node name=\"a\"><Plain/></node>", 1, "unknown component <Plain>"},
        {"unknown node attribute", "<node name=\"a\"\n size=\"1,1\"/>", 2,
         "unknown attribute 'size' on <node name=\"a\">"},
        {"unknown setting", "<node name=\"a\">\n<Label\n colour=\"#fff\"/></node>", 3,
         "unknown attribute 'colour' on <Label>"},
        {"bad number", "<node name=\"a\"><Label size=\"big\"/></node>", 1,
         "bad value 'big' for attribute 'size' of <Label> (expected a whole number)"},
        {"bad pair", "<node name=\"a\" position=\"1;2\"/>", 1, "bad value '1;2' for attribute 'position'"},
        {"bad choice", "<node name=\"a\"><Label align=\"middle\"/></node>", 1,
         "(expected one of left, center, right)"},
        {"bad colour", "<node name=\"a\"><Label color=\"red\"/></node>", 1, "a colour as #rrggbb"},
        {"nested settings not taken", "<node name=\"a\"><Label>\n<frame/></Label></node>", 2,
         "unexpected <frame> inside <Label>"},
        {"text in a node", "<node name=\"a\">\n hello</node>", 1, "unexpected text inside <node name=\"a\">"},
    };
    for (const Case& c : cases) {
        WriteTemplate(std::string("Bad/") + c.name, c.text);
        auto loaded = templates.Instantiate(std::string("Bad/") + c.name, world);
        ASSERT_FALSE(loaded) << c.name;
        const Error& error = loaded.GetError();
        EXPECT_NE(error.file.find(std::string("Bad/") + c.name + ".xml"), std::string::npos) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name << ": " << error.Describe();
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.name << ": " << error.Describe();
    }
    // Checked after all the cases, so a half-built tree left behind by one of them would show up
    // here.
    EXPECT_EQ(world.RootCount(), 0u) << "a bad template builds nothing";
    EXPECT_FALSE(templates.Instantiate("Bad/missing", world)) << "a missing file is an error too";
}

TEST_F(TemplateLibraryTest, DeepNestingIsAnErrorNotACrash) {
    // 20,000 levels once overflowed the stack of the recursive reader.
    WriteTemplate("Bad/deep", testing_support::NestedXml(20000, "<node name=\"n\">", "</node>"));
    auto loaded = templates.Instantiate("Bad/deep", world);
    ASSERT_FALSE(loaded);
    // The limit is 64 levels, so level 65 is the first refused. The expected line relies on the
    // nested text putting one opening tag on each line.
    EXPECT_EQ(loaded.GetError().line, 65);
    EXPECT_NE(loaded.GetError().message.find("nested deeper than 64 levels"), std::string::npos);
}

TEST_F(TemplateLibraryTest, FurtherNodeAttributesGoToTheLayoutComponent) {
    ASSERT_TRUE(types.Register<Layout>());
    // Names the component that receives node attributes the node itself does not know. Without
    // this call, size="360,96" would be refused as an unknown attribute.
    templates.SetLayoutType("Tests.Layout");
    WriteTemplate("Prefabs/UI/Sized", R"(<node name="a" size="360,96"><node name="plain"/></node>)");
    auto root = templates.Instantiate("Prefabs/UI/Sized", world);
    ASSERT_TRUE(root) << root.GetError().Describe();
    EXPECT_EQ(root.Value()->GetComponent<Layout>()->size, (Vec2{360, 96}));
    EXPECT_EQ(root.Value()->FindChild("plain")->GetComponent<Layout>(), nullptr)
        << "a node without layout attributes gets no layout component";
}

}  // namespace
}  // namespace engine
