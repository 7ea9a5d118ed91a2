/*
 * Opens the player's data in a fixed order: choose the folder, lock it, open the store. Trouble is
 * reported inside the returned data instead of as an error: folderInUse stops the game, while
 * notSaved lets it run without saving.
 */
#include "engine/prefs/player_data.h"

#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/prefs/data_folder.h"

namespace engine {
namespace {

constexpr const char* kNotSaved = "Progress cannot be saved this session: ";

}  // namespace

PlayerData OpenPlayerData(const std::optional<std::filesystem::path>& folder) {
    PlayerData data;
    Result<std::filesystem::path> chosen =
        folder ? Result<std::filesystem::path>(*folder) : DefaultDataFolder();
    if (!chosen) {
        LogError("Runtime - no data folder for the preference store: " + chosen.GetError().Describe());
        data.notSaved = NotSavedNotice{
            NotSavedNotice::Reason::NoDataFolder, {}, std::string(kNotSaved) + "there is no data folder."};
        return data;
    }
    const std::filesystem::path& path = chosen.Value();
    std::error_code ignored;
    // The folder has to exist before the lock, which opens it.
    std::filesystem::create_directories(path, ignored);  // the store reports a folder it cannot make
    auto lock = FolderLock::Acquire(path);
    if (auto* failure = std::get_if<FolderLock::Failure>(&lock)) {
        // Returns before the store is opened, so the database of the running game is not touched.
        if (failure->inUse) {
            LogError("Runtime - the data folder " + path.string() +
                     " is in use by another game; only one game can use a data folder at a time");
            data.folderInUse = path;
            return data;
        }
        // A lock that could not be tried does not stop the game: data.lock stays empty and the
        // store is opened all the same.
        LogWarning("Runtime - " + failure->error.Describe() + "; another game could use the folder too");
    } else {
        data.lock.emplace(std::move(std::get<FolderLock>(lock)));
    }

    // Comes after the lock because opening may move a damaged file aside, which must not happen
    // under another game.
    auto store = PreferenceStore::Open(path);
    if (!store) {
        LogError("Runtime - the preference store could not be opened: " + store.GetError().Describe());
        data.notSaved =
            NotSavedNotice{NotSavedNotice::Reason::StoreUnreadable, path / PreferenceStore::kFileName,
                           std::string(kNotSaved) + store.GetError().Describe()};
        return data;
    }
    data.store = std::move(store).Value();
    // A read-only store is still handed out, so its values can be read; the notice goes along with
    // it.
    if (data.store->ReadOnly()) {
        data.notSaved =
            NotSavedNotice{NotSavedNotice::Reason::StoreReadOnly, data.store->File(),
                           std::string(kNotSaved) + data.store->File().string() + " is read-only."};
    }
    return data;
}

}  // namespace engine
