// Reading a whole file into text: every byte as it is on disk, and one error for what is not a
// readable file.
#include "engine/core/file_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(FileText, AFileReadsBackByteForByteWhateverItsSize) {
    testing_support::TempFolder folder;
    std::string large(3 * 16384 + 7, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
    const std::string contents[] = {"", "x", std::string("a\0b\r\n", 5), large};
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        const std::filesystem::path file = folder.Path() / "text.bin";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        Result<std::string> read = ReadFileText(file);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.Value(), content);
    }
}

TEST(FileText, AFolderOrAMissingFileIsOneClearError) {
    testing_support::TempFolder folder;
    for (const std::filesystem::path& path : {folder.Path(), folder.Path() / "missing.xml"}) {
        SCOPED_TRACE(path.string());
        Result<std::string> read = ReadFileText(path);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.GetError().Describe(), path.string() + ": cannot read file");
    }
}

}  // namespace
}  // namespace engine
