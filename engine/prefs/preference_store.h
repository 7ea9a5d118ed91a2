// Persistent int and string values by key: the player's progress and settings.
//
// Reads come from memory and never touch the disk. A write outside a batch is committed at once; a
// batch (see PreferenceBatch) makes many writes one commit. Storage is one SQLite file in WAL mode, so
// a process killed at any moment leaves every commit whole or absent. A damaged or unreadable file is
// moved aside on open (kept, never overwritten), logged as one error line, and the store starts empty.
// A file this process may not read is left alone and the store does not open; a file it may read but
// not write opens read-only: its values load, every write is refused, and one warning says so.
//
// One store per file: it reads its own copy in memory, so it does not see writes made through another
// store (or process) on the same file; the runtime keeps a second game off the folder (FolderLock). A
// lock someone else holds on the file (a backup, a tool) is waited for briefly before a write fails.
// Main thread only, like the rest of the engine.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/prefs/preference_batch.h"

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens or creates `folder`/prefs.sqlite, creating the folder when missing. Fails only when the
    // folder cannot be made or the file can be neither used nor moved aside.
    static Result<std::unique_ptr<PreferenceStore>> Open(const std::filesystem::path& folder);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    // A key that is absent, or holds a value of the other type, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // A failed write is logged, returned, and leaves memory as it was (outside a batch) or makes the
    // open batch roll back.
    Status SetInt(std::string_view key, int value);
    Status SetString(std::string_view key, std::string_view value);
    Status DeleteKey(std::string_view key);
    Status DeleteAll();

    // Opened on a file that may be read but not written: every write fails and changes nothing.
    bool ReadOnly() const;

    PreferenceBatch BeginBatch();
    bool InBatch() const;

    const std::filesystem::path& File() const;

private:
    friend class PreferenceBatch;
    struct Impl;
    explicit PreferenceStore(std::unique_ptr<Impl> impl);

    void JoinBatch(PreferenceBatch& batch);
    Status EndBatch(PreferenceBatch& batch, bool commit);
    Status EndTransaction(bool commit);

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
