/*
 * Checks how resource paths without an extension become files below a root folder, which paths are
 * refused, and how long loaded texts are kept. Each test gets its own temporary root and a loader
 * with nothing cached. Resolve only finds the file, while LoadText also reads it and remembers the
 * outcome, failures included.
 */
#include "engine/resources/resource_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class ResourceLoaderTest : public ::testing::Test {
protected:
    // The folders come first because a stream does not create them. The temporary stream closes at
    // the end of its statement, so the loader sees the whole text; writing to the same path again
    // replaces it.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = folder.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    testing_support::TempFolder folder;
    // Must stay below folder: members are initialised in order of declaration, and the loader
    // needs its path.
    ResourceLoader loader{folder.Path()};
};

TEST_F(ResourceLoaderTest, ResolvesAPathWithoutExtensionByKind) {
    Write("Sound/backsound/Main.ogg", "x");
    Write("Sound/song_01.mp3", "x");
    Write("Sound/song_01.wav", "x");
    Write("Table/StageTable.xml", "<t/>");
    struct Case {
        const char* path;
        ResourceKind kind;
        const char* file;  // empty: no file
    };
    // The kind decides which extensions are tried, so the .xml table is not found as a texture. A
    // path with ".." is refused even where it would lead back inside the root.
    for (const Case& c :
         {Case{"Sound/backsound/Main", ResourceKind::Audio, "Sound/backsound/Main.ogg"},
          Case{"Sound/song_01", ResourceKind::Audio, "Sound/song_01.wav"},  // .wav before .mp3
          Case{"Table/StageTable", ResourceKind::Text, "Table/StageTable.xml"},
          Case{"Table/StageTable", ResourceKind::Texture, ""}, Case{"../secret", ResourceKind::Text, ""},
          Case{"/etc/passwd", ResourceKind::Text, ""},
          Case{"Table/../Table/StageTable", ResourceKind::Text, ""}, Case{"", ResourceKind::Text, ""}}) {
        auto resolved = loader.Resolve(c.path, c.kind);
        if (*c.file) {
            ASSERT_TRUE(resolved) << c.path << ": " << resolved.GetError().Describe();
            EXPECT_EQ(resolved.Value(), folder.Path() / c.file);
        } else {
            EXPECT_FALSE(resolved) << c.path;
        }
    }
}

TEST_F(ResourceLoaderTest, APathThatTriesToLeaveTheRootIsAWarning) {
    const LogCapture log;
    // The backslash form is refused as well, although a backslash is an ordinary character in file
    // names on some systems.
    for (const char* path : {"../secret", "/etc/passwd", "Table/../../x", "Table\\..\\x"}) {
        EXPECT_FALSE(loader.LoadText(path)) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning, std::string("refused resource path '") + path +
                                                   "', which tries to leave the resources root"),
                  1u)
            << path;
    }
    EXPECT_FALSE(loader.LoadText("Table/Missing"));
    EXPECT_FALSE(loader.LoadText(""));
    // Still four, one for each path in the loop: a resource that is merely missing fails without a
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 4u);
}

TEST_F(ResourceLoaderTest, CachesTextsAndFailuresUntilUnused) {
    Write("Table/ItemTable.xml", "<items/>");
    auto first = loader.LoadText("Table/ItemTable");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first.Value(), "<items/>");
    // The file changes while the first text is still held, so the same pointer below proves that
    // the disk was not read again.
    Write("Table/ItemTable.xml", "<changed/>");
    EXPECT_EQ(loader.LoadText("Table/ItemTable").Value().get(), first.Value().get())
        << "a repeated load is the cache";
    EXPECT_FALSE(loader.LoadText("Table/Missing"));
    // One text and one remembered failure.
    EXPECT_EQ(loader.CachedCount(), 2u);

    EXPECT_EQ(loader.UnloadUnused(), 1u) << "the failure goes; the text is still held by the test";
    // Overwriting the result drops the test's hold on the text, so the next unload can release it.
    first = Error{"released"};
    EXPECT_EQ(loader.UnloadUnused(), 1u);
    // With the cache entry gone the file is read again, and the new contents appear at last.
    EXPECT_EQ(*loader.LoadText("Table/ItemTable").Value(), "<changed/>");
}

}  // namespace
}  // namespace engine
