/*
 * Checks material files from XML text to the parameters that game code reads and changes.
 * ParseMaterial turns text into a material or an error with file and line, LoadMaterial does so by
 * resource path and shares the result, and InstantiateMaterial makes a copy that can be changed
 * alone. The asset itself must stay as loaded, since its users hold the same object.
 */
#include "engine/materials/material_asset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/resource_loader.h"
#include "tests/support/temp_folder.h"

namespace {

// Text that parses gives "(parsed)", so a bad file that is wrongly accepted shows up as a plain
// mismatch with the expected message.
std::string ParseError(std::string_view text) {
    auto material = engine::ParseMaterial(text, "Material/bad.xml");
    return material ? "(parsed)" : material.GetError().Describe();
}

TEST(MaterialAsset, ParametersLoadByResourcePathAndAreShared) {
    testing_support::TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "Material");
    std::ofstream(assets.Path() / "Material" / "longnotetail_mat.xml")
        << R"(<?xml version="1.0" encoding="utf-8"?>
<material>
  <!-- 1: the whole tail shows -->
  <float name="_TailValue" value="1"/>
  <float name="_Glow" value="0.25"/>
</material>
)";
    engine::ResourceLoader resources(assets.Path());
    // The path is given without the .xml of the file on disk.
    auto material = engine::LoadMaterial(resources, "Material/longnotetail_mat");
    ASSERT_TRUE(material) << material.GetError().Describe();
    // The second argument is the fallback for a parameter that is not there; 0 differs from both
    // values in the file, so a lost parameter cannot pass.
    EXPECT_FLOAT_EQ(material.Value()->GetFloat("_TailValue", 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(material.Value()->GetFloat("_Glow", 0.0f), 0.25f);
    EXPECT_FALSE(material.Value()->HasFloat("_Other"));
    // The second load must return the very same object, not an equal one.
    EXPECT_EQ(engine::LoadMaterial(resources, "Material/longnotetail_mat").Value(), material.Value());
    EXPECT_FALSE(engine::LoadMaterial(resources, "Material/none"));
}

TEST(MaterialAsset, InstancesAreIndependentOfTheAssetAndOfEachOther) {
    auto asset =
        engine::ParseMaterial("<material><float name=\"_TailValue\" value=\"1\"/></material>", "m.xml");
    ASSERT_TRUE(asset);
    auto left = engine::InstantiateMaterial(*asset.Value());
    auto right = engine::InstantiateMaterial(*asset.Value());
    left->SetFloat("_TailValue", 0.5f);
    right->SetFloat("_TailValue", -0.25f);
    // A parameter that the file never had may be added to an instance, and must not appear in its
    // sibling or in the asset.
    right->SetFloat("_New", 3.0f);
    EXPECT_FLOAT_EQ(left->GetFloat("_TailValue", 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(right->GetFloat("_TailValue", 0.0f), -0.25f);
    EXPECT_FLOAT_EQ(asset.Value()->GetFloat("_TailValue", 0.0f), 1.0f);
    EXPECT_FALSE(left->HasFloat("_New"));
    EXPECT_FALSE(asset.Value()->HasFloat("_New"));
}

TEST(MaterialAsset, BadFilesAreErrorsNamingFileAndLine) {
    EXPECT_EQ(ParseError("<material>\n  <float name=\"_TailValue\" value=\"full\"/>\n</material>"),
              "Material/bad.xml:2: bad value 'full' for <float name=\"_TailValue\"> (expected a number)");
    EXPECT_EQ(ParseError("<material>\n  <color name=\"_Tint\" value=\"1\"/>\n</material>"),
              "Material/bad.xml:2: unknown element <color> in a material");
    EXPECT_EQ(ParseError("<material>\n  <float name=\"_A\" value=\"1\" unit=\"px\"/>\n</material>"),
              "Material/bad.xml:2: unknown attribute 'unit' on <float>");
    EXPECT_EQ(ParseError("<material>\n  <float value=\"1\"/>\n</material>"),
              "Material/bad.xml:2: <float> without a name");
    EXPECT_EQ(ParseError("<material>\n  <float name=\"_A\" value=\"1\"/>\n  <float name=\"_A\" "
                         "value=\"2\"/>\n</material>"),
              "Material/bad.xml:3: parameter '_A' given twice");
    EXPECT_EQ(ParseError("<material shader=\"x\"/>"),
              "Material/bad.xml:1: unknown attribute 'shader' on <material>");
    EXPECT_EQ(ParseError("<shader/>"),
              "Material/bad.xml:1: the document element must be <material>, not <shader>");
    EXPECT_EQ(ParseError("<material>\n  1\n</material>"),
              "Material/bad.xml:1: unexpected text inside <material>");
}

}  // namespace
