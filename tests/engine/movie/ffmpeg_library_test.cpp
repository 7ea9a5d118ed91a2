/*
 * Loads FFmpeg's libraries at run time by name and checks the table of functions that results. The
 * built-in names must yield every listed function, and a wrong name must yield an error that says
 * what was missing.
 */
#include "engine/movie/ffmpeg_library.h"

#include <gtest/gtest.h>

namespace {

using engine::FfmpegLibraryNames;

TEST(FfmpegLibrary, LoadsEveryFunctionFromTheBuiltLibraries) {
    auto loaded = engine::LoadFfmpeg(FfmpegLibraryNames::Built());
    ASSERT_TRUE(loaded) << loaded.GetError().Describe();
// Expanded once for each entry of the function list, so a function added to that list is checked
// here without a new line.
#define NUKLETS_EXPECT_FOUND(library, function) EXPECT_NE(loaded.Value().function, nullptr) << #function;
    NUKLETS_FFMPEG_FUNCTIONS(NUKLETS_EXPECT_FOUND)
#undef NUKLETS_EXPECT_FOUND
    auto shared = engine::Ffmpeg();
    ASSERT_TRUE(shared) << shared.GetError().Describe();
    EXPECT_EQ(shared.Value(), &engine::LoadedFfmpeg());
}

// A library that does not load, or lacks a function, is an error that names it.
TEST(FfmpegLibrary, NamesTheLibraryOrFunctionThatIsMissing) {
    FfmpegLibraryNames missing = FfmpegLibraryNames::Built();
    missing.swscale = "libnuklets-missing-swscale.so.6";
    auto absent = engine::LoadFfmpeg(missing);
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.GetError().message.find("cannot load libnuklets-missing-swscale.so.6"),
              std::string::npos)
        << absent.GetError().message;

    FfmpegLibraryNames wrong = FfmpegLibraryNames::Built();
    // This library exists and loads, so the failure comes later, at the first swscale function
    // looked up in it.
    wrong.swscale = wrong.avutil;
    auto lacking = engine::LoadFfmpeg(wrong);
    ASSERT_FALSE(lacking);
    EXPECT_EQ(lacking.GetError().message, wrong.avutil + " has no function sws_getCachedContext");
}

}  // namespace
