// The player's data of one game: the preference store in the data folder, and the lock that keeps a
// second game off that folder (two games on one store would each write back what they loaded).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/folder_lock.h"
#include "engine/prefs/preference_store.h"

namespace engine {

struct PlayerData {
    std::optional<FolderLock> lock;
    std::unique_ptr<PreferenceStore> store;  // null when it could not be opened (logged)
    // Set when another game holds the folder: this one must not start.
    std::optional<std::filesystem::path> folderInUse;
    // What the player is to be told when progress will not be saved this session; empty when it will.
    std::string notSavedNotice;
};

// `folder`, or the default data folder when none is given. Every failure is logged.
PlayerData OpenPlayerData(const std::optional<std::filesystem::path>& folder);

}  // namespace engine
