// Reading a file into text, whole or in pieces: every byte as it is on disk, and one error for what
// is not a readable file.
#include "engine/core/file_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/text_pieces.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// All of `pieces`, read `size` bytes at a time.
std::string ReadAll(TextPieces& pieces, std::size_t size) {
    std::string text;
    // The buffer's size is the most that one Read can hand over; a read of zero bytes ends the
    // loop.
    std::string piece(size, '\0');
    while (const std::size_t read = pieces.Read(piece)) text.append(piece, 0, read);
    return text;
}

TEST(FileText, AFileReadsBackByteForByteWhateverItsSize) {
    testing_support::TempFolder folder;
    // 49159 bytes is no multiple of the piece sizes below: pieces of 7 leave 5 bytes over and
    // pieces of 4096 leave 7, so a short last piece is tested too.
    std::string large(3 * 16384 + 7, '\0');
    // The pattern repeats every 251 bytes, out of step with blocks of a power of two, so a block
    // that is lost, repeated or swapped changes the text.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
    // The explicit length keeps the bytes after the zero, where a plain literal would stop.
    const std::string contents[] = {"", "x", std::string("a\0b\r\n", 5), large};
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        const std::filesystem::path file = folder.Path() / "text.bin";
        // One path serves each content in turn, so the old bytes are truncated away first.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        Result<std::string> read = ReadFileText(file);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.Value(), content);
        for (const std::size_t size : {7, 4096, 70000}) {
            Result<std::unique_ptr<TextPieces>> pieces = OpenFileTextPieces(file);
            ASSERT_TRUE(pieces.Ok());
            EXPECT_EQ(ReadAll(*pieces.Value(), size), content) << "pieces of " << size;
            StringTextPieces inMemory(content);
            EXPECT_EQ(ReadAll(inMemory, size), content) << "pieces of " << size << " from memory";
        }
    }
}

TEST(FileText, AFolderOrAMissingFileIsOneClearError) {
    testing_support::TempFolder folder;
    for (const std::filesystem::path& path : {folder.Path(), folder.Path() / "missing.xml"}) {
        SCOPED_TRACE(path.string());
        Result<std::string> read = ReadFileText(path);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.GetError().Describe(), path.string() + ": cannot read file");
        // The failure must come from opening, before a first piece is asked for.
        Result<std::unique_ptr<TextPieces>> pieces = OpenFileTextPieces(path);
        ASSERT_FALSE(pieces.Ok());
        EXPECT_EQ(pieces.GetError().Describe(), path.string() + ": cannot read file");
    }
}

}  // namespace
}  // namespace engine
