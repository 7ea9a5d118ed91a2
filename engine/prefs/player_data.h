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

// Why progress will not be saved this session, for the player. The game words it in the player's
// language from `reason` and `file`; `english` is the engine's own wording, shown when no other
// text is available (a game whose start-up stopped before its texts were read).
struct NotSavedNotice {
    enum class Reason { NoDataFolder, StoreUnreadable, StoreReadOnly };
    Reason reason = Reason::NoDataFolder;
    std::filesystem::path file;  // the store's file; empty without a data folder
    std::string english;
};

struct PlayerData {
    std::optional<FolderLock> lock;
    std::unique_ptr<PreferenceStore> store;  // null when it could not be opened (logged)
    // Set when another game holds the folder: this one must not start.
    std::optional<std::filesystem::path> folderInUse;
    // What the player is to be told when progress will not be saved this session; none when it will.
    std::optional<NotSavedNotice> notSaved;
};

// `folder`, or the default data folder when none is given. Every failure is logged.
PlayerData OpenPlayerData(const std::optional<std::filesystem::path>& folder);

}  // namespace engine
