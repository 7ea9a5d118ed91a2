/*
 * Checks the two steps that find the resources folder: ResourcesRootCandidates lists the places to
 * look in, and FindResourcesRoot takes the first of them that holds a marker entry. The first step
 * is checked on paths alone, the second against folders on disk.
 */
#include "engine/resources/resources_root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ResourcesRoot, CandidatesAreTheBuildTreeTheInstalledTreeThenTheWorkingFolder) {
    // The relative path is joined to the program's folder and tidied: /opt/game/bin with
    // ../share/game becomes /opt/game/share/game.
    EXPECT_EQ(ResourcesRootCandidates("/opt/game/bin", "../share/game"),
              (std::vector<fs::path>{"/opt/game/bin/assets", "/opt/game/share/game", "assets"}));
    // Without a program folder only the working folder's candidate is left.
    EXPECT_EQ(ResourcesRootCandidates("", "../share/game"), std::vector<fs::path>{"assets"});
}

TEST(ResourcesRoot, TheFirstCandidateHoldingTheMarkerWins) {
    testing_support::TempFolder folder;
    // "first" is never created, while the other two both hold the marker, so the result shows that
    // a missing folder is passed over and that order decides.
    for (const char* root : {"second", "third"}) fs::create_directories(folder.Path() / root / "Table");
    const std::vector<fs::path> candidates{folder.Path() / "first", folder.Path() / "second",
                                           folder.Path() / "third"};
    const Result<fs::path> found = FindResourcesRoot(candidates, "Table");
    ASSERT_TRUE(found) << found.GetError().Describe();
    EXPECT_EQ(found.Value(), folder.Path() / "second");
}

TEST(ResourcesRoot, NoneHoldingItIsOneLineNamingEveryFolderAndTheFlag) {
    const Result<fs::path> found = FindResourcesRoot({"/nonexistent/a", "/nonexistent/b"}, "Table");
    ASSERT_FALSE(found);
    EXPECT_EQ(
        found.GetError().Describe(),
        "no resources found: none of /nonexistent/a, /nonexistent/b holds Table; give the resources folder "
        "with --assets DIR");
}

}  // namespace
}  // namespace engine
