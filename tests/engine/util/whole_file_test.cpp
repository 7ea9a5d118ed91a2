/*
 * Checks whole-file writing on disk, in a fresh temporary folder per test: a successful write
 * replaces the old content completely, and a failed one returns an error naming the target and
 * leaves no partial file.
 */
#include "engine/util/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(WholeFile, ReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    testing_support::TempFolder folder;
    const fs::path file = folder.Path() / "report.jsonl";
    // The stream is a temporary, so it is flushed and closed before the next statement. The old
    // content is longer than the new, so a write without truncation would leave a visible tail.
    std::ofstream(file) << "an old and longer content\n";
    ASSERT_TRUE(WriteFileWhole(file, "new\n"));
    EXPECT_EQ(testing_support::FileText(file), "new\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

struct UnwritableCase {
    const char* name;
    const char* target;  // in the temporary folder, which holds a folder "taken" and a file "old"
};

class WholeFileUnwritable : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(WholeFileUnwritable, IsAnErrorNamingTheFileAndChangesNothing) {
    testing_support::TempFolder folder;
    fs::create_directory(folder.Path() / "taken");
    const fs::path target = folder.Path() / GetParam().target;
    const Status written = WriteFileWhole(target, "bytes");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.GetError().file, target.string());
    // Not a plain existence check, because in the "taken" case the target is a folder that does
    // exist.
    EXPECT_FALSE(fs::is_regular_file(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileUnwritable,
                         ::testing::Values(UnwritableCase{"AMissingFolder", "missing/file.png"},
                                           UnwritableCase{"AFolderInTheWay", "taken"}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace engine
