// A game session for progress tests: the small fixture tables loaded through the real table loader,
// a real preference store in a temp folder, a world with the application root, and GameMgr
// initialised on them. Ending a session and starting another is a restart of the game.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/resources/resource_loader.h"
#include "progress/game_mgr.h"
#include "tables/data_table_mgr.h"
#include "tests/support/temp_folder.h"

namespace progress_test {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(NUKLETS_SOURCE_DIR) / "tests/progress/fixtures";

// The tables the progress and localisation code reads, and nothing else.
class FixtureTables {
public:
    FixtureTables() : _resources(kFixtures) {
        auto& tables = Framework::Table::DataTableMgr::Instance();
        tables.Initialize(nullptr);
        tables.SetResources(&_resources);
        Load<Framework::Table::BaseStageTable>(tables);
        Load<Framework::Table::BaseUnitTable>(tables);
        Load<Framework::Table::BaseExpTable>(tables);
        Load<Framework::Table::BaseStringTable>(tables);
        Load<Framework::Table::BaseUiLocalizedTable>(tables);
    }
    ~FixtureTables() { Framework::Table::DataTableMgr::Instance().Terminate(); }
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;

private:
    template <typename Container>
    static void Load(Framework::Table::DataTableMgr& tables) {
        Container* container = tables.FindEx<Container>();
        ASSERT_NE(container, nullptr);
        ASSERT_TRUE(container->LoadTableXMLData(container->SourceFileName()))
            << "fixture table " << container->SourceFileName();
    }
    engine::ResourceLoader _resources;
};

inline std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = engine::PreferenceStore::Open(folder);
    EXPECT_TRUE(opened.Ok()) << (opened.Ok() ? "" : opened.GetError().Describe());
    return opened.Ok() ? std::move(opened).Value() : nullptr;
}

// One run of the game on the store in `folder` (none: no store at all).
class Session {
public:
    explicit Session(const std::filesystem::path* folder, std::string deviceLanguage = "en")
        : _store(folder ? OpenStore(*folder) : nullptr) {
        _world.MakeActive();
        _world.GetServices().preferences = _store.get();
        engine::Node* root = _world.CreateNode("GameApp");
        _game = &Framework::GameMgr::Instance();
        _game->SetDeviceLanguageSource([deviceLanguage] { return deviceLanguage; });
        EXPECT_TRUE(_game->Initialize(root));
    }

    Framework::GameMgr& Game() { return *_game; }
    engine::PreferenceStore& Store() { return *_store; }

private:
    std::unique_ptr<engine::PreferenceStore> _store;  // outlives the world that refers to it
    engine::World _world;
    Framework::GameMgr* _game = nullptr;
};

// Test base: fixture tables, a temp folder, and sessions on it.
class ProgressTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> StartSession(std::string deviceLanguage = "en") {
        return std::make_unique<Session>(&_folder.Path(), std::move(deviceLanguage));
    }
    // A store opened on its own, to see or set what is on disk between sessions.
    std::unique_ptr<engine::PreferenceStore> OpenStoreAlone() { return OpenStore(_folder.Path()); }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    FixtureTables _tables;
    testing_support::TempFolder _folder;
};

// Commits in the store's write-ahead log since it was last emptied: each commit ends with one frame
// that records the database size, and the frames of the current log carry the header's salt.
inline int CommitsInLog(const std::filesystem::path& folder) {
    std::ifstream log(folder / (std::string(engine::PreferenceStore::kFileName) + "-wal"), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const auto word = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
               std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
    };
    constexpr std::size_t kHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    if (bytes.size() < kHeader) return 0;
    const std::size_t frame = kFrameHeader + word(8);
    int commits = 0;
    for (std::size_t at = kHeader; at + frame <= bytes.size(); at += frame) {
        if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
        if (word(at + 4) != 0) ++commits;
    }
    return commits;
}

}  // namespace progress_test
