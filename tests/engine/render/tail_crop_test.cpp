// The long-note tail's material crops its image to the part of the tail that has not yet passed
// the judgement zone: "_TailValue" says how much is left, "_TailSide" from which side it goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/materials/material_asset.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using namespace render_test;

constexpr int kColumns = 10;

// Column k of the picture: red 25 k, blue 255 - 25 k, so every tenth of the image can be told apart.
Bitmap Columns() {
    Bitmap picture(kColumns, 1);
    for (int k = 0; k < kColumns; ++k)
        picture.Set(k, 0,
                    {static_cast<std::uint8_t>(25 * k), 0, static_cast<std::uint8_t>(255 - 25 * k), 255});
    return picture;
}

struct TailCase {
    std::optional<float> side;   // none: the material has no _TailSide
    std::optional<float> value;  // none: the material has no _TailValue
    const char* shown;           // per tenth of the image, left to right: '#' shown, '.' cropped
};

TEST(RenderTailCrop, TheTailKeepsThePartNotYetPastTheJudgementZone) {
    const TailCase cases[] = {
        {std::nullopt, 1.0f, "##########"},  // a fresh tail: all of it
        {std::nullopt, 0.3f, "###......."},  // side 0 by default: the left part
        {0.0f, 0.3f, "###......."},          // the same, said
        {0.0f, 0.0f, ".........."},          // side 0 runs out at 0
        {0.0f, -0.5f, ".........."},         // and stays out below it
        {0.0f, 1.5f, "##########"},          // never more than the whole
        {1.0f, 0.0f, "##########"},          // side 1 starts whole at 0
        {1.0f, -0.3f, "...#######"},         // and keeps its right part
        {1.0f, -0.8f, "........##"},         // down to the last fifth
        {1.0f, -1.0f, ".........."},         // runs out at -1
        {1.0f, -1.2f, ".........."},         // and stays out below it
        {1.0f, 0.4f, "##########"},          // never more than the whole
        {1.0f, std::nullopt, "##########"},  // no _TailValue: not a tail, not cropped
    };
    RenderFixture fixture;
    fixture.WriteTexture("test/columns", Columns());
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas/><node name="tail" size="400,50"><Image sprite="test/columns"/></node></node>)");
    Image* tail = root->FindChild("tail")->GetComponent<Image>();
    for (const TailCase& c : cases) {
        auto material = std::make_shared<Material>();
        if (c.side) material->SetFloat("_TailSide", *c.side);
        if (c.value) material->SetFloat("_TailValue", *c.value);
        tail->SetMaterial(material);
        fixture.Frame();
        std::string shown;
        for (int k = 0; k < kColumns; ++k) {
            const Rgba pixel = fixture.PixelAt({-200.0f + 40.0f * static_cast<float>(k) + 20.0f, 0.0f});
            const Rgba column = Columns().At(k, 0);
            if (Near(pixel, column, 3)) {
                shown += '#';
            } else {
                shown += pixel == kBlack ? '.' : '?';  // '?': a wrong part of the picture
            }
        }
        EXPECT_EQ(shown, c.shown) << "side " << (c.side ? std::to_string(*c.side) : "none") << ", value "
                                  << (c.value ? std::to_string(*c.value) : "none");
    }
}

TEST(RenderTailCrop, TheGamesTailMaterialStartsWholeOnSideZero) {
    ResourceLoader resources(std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets");
    auto asset = LoadMaterial(resources, "Material/longnotetail_mat");
    ASSERT_TRUE(asset) << asset.GetError().Describe();
    EXPECT_EQ(asset.Value()->GetFloat("_TailValue"), std::optional<float>(1.0f));
    EXPECT_EQ(asset.Value()->GetFloat("_TailSide"), std::optional<float>(0.0f));

    RenderFixture fixture;
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas/>
          <node name="left" position="0,100" size="400,50"><Image color="#ffffff"/></node>
          <node name="right" position="0,-100" size="400,50"><Image color="#ffffff"/></node>
        </node>)");
    Image* left = root->FindChild("left")->GetComponent<Image>();
    Image* right = root->FindChild("right")->GetComponent<Image>();
    left->SetMaterial(InstantiateMaterial(*asset.Value()));
    right->SetMaterial(InstantiateMaterial(*asset.Value()));
    right->GetMaterial().SetFloat("_TailSide", 1.0f);
    right->GetMaterial().SetFloat("_TailValue", 0.0f);
    fixture.Frame();
    for (float x : {-190.0f, 190.0f}) {
        EXPECT_EQ(fixture.PixelAt({x, 100}), kWhite) << x;
        EXPECT_EQ(fixture.PixelAt({x, -100}), kWhite) << x;
    }
    // Half way through both holds: each keeps the half on its own side.
    left->GetMaterial().SetFloat("_TailValue", 0.5f);
    right->GetMaterial().SetFloat("_TailValue", -0.5f);
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({-100, 100}), kWhite);
    EXPECT_EQ(fixture.PixelAt({100, 100}), kBlack);
    EXPECT_EQ(fixture.PixelAt({-100, -100}), kBlack);
    EXPECT_EQ(fixture.PixelAt({100, -100}), kWhite);
    EXPECT_EQ(asset.Value()->GetFloat("_TailValue"), std::optional<float>(1.0f)) << "the asset is untouched";
}

}  // namespace
}  // namespace engine
