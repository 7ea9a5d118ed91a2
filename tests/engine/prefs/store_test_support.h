// Opening stores in tests: a failure to open is a test failure, reported with its reason.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/prefs/preference_store.h"

namespace engine::prefs_test {

inline std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = PreferenceStore::Open(folder);
    EXPECT_TRUE(opened.Ok()) << (opened.Ok() ? "" : opened.GetError().Describe());
    return opened.Ok() ? std::move(opened).Value() : nullptr;
}

}  // namespace engine::prefs_test
