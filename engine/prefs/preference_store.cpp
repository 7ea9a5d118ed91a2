/*
 * Holds all preferences in memory over a database file: reads are answered from memory, and writes
 * go to the database before memory follows. Open batches share one database transaction, begun by
 * the first and ended with it. The first failure in a batch rolls the disk back at once and is
 * kept, while memory goes on showing the batch's writes until the transaction ends and the
 * remembered values are put back. When it ends, the batches are detached from the store, so that
 * none of them calls it again.
 */
#include "engine/prefs/preference_store.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/damaged_file.h"
#include "engine/prefs/preference_value.h"
#include "engine/prefs/prefs_database.h"

namespace engine {
namespace {

constexpr std::string_view kLogPrefix = "PreferenceStore - ";

Status CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // When both calls succeed without an error code and the path is still no directory, something
    // else has that name; this is why an empty error leads to the second message.
    if (!error && std::filesystem::is_directory(folder, error)) return Status::Success();
    const std::string reason = error ? error.message() : "a file of that name is in the way";
    return Error{"cannot create the preference folder: " + reason, folder.string()};
}

// Opens without moving anything aside. It serves the second attempt, so a file that is found
// damaged again ends in an error and not in a loop.
Result<PrefsDatabase::Opened> OpenDatabase(const std::filesystem::path& file) {
    auto attempt = PrefsDatabase::Open(file);
    if (auto* opened = std::get_if<PrefsDatabase::Opened>(&attempt)) return std::move(*opened);
    return std::get<PrefsDatabase::OpenFailure>(attempt).error;
}

// A damaged file is moved aside once, and the store starts again with a fresh one.
Result<PrefsDatabase::Opened> OpenMovingDamageAside(const std::filesystem::path& file) {
    auto attempt = PrefsDatabase::Open(file);
    if (auto* opened = std::get_if<PrefsDatabase::Opened>(&attempt)) return std::move(*opened);
    const PrefsDatabase::OpenFailure& failure = std::get<PrefsDatabase::OpenFailure>(attempt);
    // Only a failure marked as damage moves the file; after any other the file stays where it is.
    if (!failure.damaged) return failure.error;

    const std::string unusable = file.string() + " is unusable (" + failure.error.message + ")";
    Result<std::filesystem::path> aside = MoveDamagedFileAside(file, std::chrono::system_clock::now());
    if (!aside) {
        const std::string reason = unusable + " and cannot be moved aside: " + aside.GetError().message;
        LogError(std::string(kLogPrefix) + reason);
        return Error{reason, file.string()};
    }
    LogError(std::string(kLogPrefix) + unusable + "; moved it to " + aside.Value().string() +
             " and starting with no preferences");
    return OpenDatabase(file);
}

}  // namespace

// Between calls from outside, openBatches, before and failure are all empty unless a batch is
// open; EndTransaction restores that state.
struct PreferenceStore::Impl {
    std::filesystem::path file;
    std::unique_ptr<PrefsDatabase> database;
    PreferenceValues values;
    // The batches open on the current transaction, outermost first; empty outside a batch.
    std::vector<PreferenceBatch*> openBatches;
    // Each key's value from before the transaction, for a rollback; empty for a key that was absent.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> before;
    // Why the open transaction can no longer commit; it is already rolled back on disk.
    std::optional<Error> failure;

    // The result points into the map, so it must be used before the next change to the values.
    const PreferenceValue* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found != values.end() ? &found->second : nullptr;
    }

    // Must run before memory changes, and keeps only the first value seen in a transaction. If a
    // key holds 1 and a batch sets it to 2 and then 3, the second call finds it remembered, and a
    // rollback brings back 1.
    void Remember(std::string_view key) {
        if (openBatches.empty() || before.find(key) != before.end()) return;
        const PreferenceValue* value = Find(key);
        before.emplace(std::string(key), value != nullptr ? std::optional(*value) : std::nullopt);
    }

    // Moves the values out of before, which is spent afterwards; EndTransaction clears it.
    void RestoreBefore() {
        for (auto& [key, value] : before) {
            if (value) {
                values.insert_or_assign(key, std::move(*value));
            } else {
                values.erase(key);
            }
        }
    }

    // The first failure is the one reported, and later ones are dropped. Only the disk is rolled
    // back here: memory keeps the batch's values until EndTransaction.
    void Fail(Error error) {
        if (failure) return;
        LogError(std::string(kLogPrefix) + "batch on " + file.string() + " rolled back: " + error.message);
        if (Status rolledBack = database->Rollback(); !rolledBack) {
            LogError(std::string(kLogPrefix) + "rollback failed: " + rolledBack.GetError().Describe());
        }
        failure = std::move(error);
    }

    // Writes with `persist` and then changes memory with `update`. Outside a batch memory follows only
    // a successful write; inside one it always does, and a failed write fails the batch. No `key`
    // means all keys.
    template <typename Persist, typename Update>
    Status Change(std::string_view action, std::optional<std::string_view> key, Persist persist,
                  Update update) {
        const auto describe = [&](const Error& error) {
            const std::string subject =
                key ? std::string(action) + " '" + std::string(*key) + "'" : std::string(action);
            return "cannot " + subject + ": " + error.message;
        };
        // Refused before memory is touched, inside a batch as well as outside, so reads go on
        // giving the loaded value.
        if (database->ReadOnly()) return ReadOnlyError();
        if (openBatches.empty()) {
            Status written = persist(*database);
            if (!written) {
                LogError(std::string(kLogPrefix) + file.string() + ": " + describe(written.GetError()));
                return written;
            }
            update(values);
            return written;
        }
        // After a failure the disk transaction is gone, and a further write would land outside it.
        // Such writes change memory only and are undone at the end of the batch.
        if (!failure) {
            if (Status written = persist(*database); !written) {
                Fail(Error{describe(written.GetError()), file.string()});
            }
        }
        update(values);
        // Once a batch has failed, each later write returns that same first error, even though
        // memory took the value.
        return failure ? Status(*failure) : Status::Success();
    }

    // Said once, when the store opens; each refused write only returns it.
    Error ReadOnlyError() const { return Error{"the store is read-only; nothing is saved", file.string()}; }

    Status Put(std::string_view key, PreferenceValue value) {
        Remember(key);
        // The first lambda reads the value and the second moves it away, which works because
        // Change runs the disk write first.
        return Change(
            "write key", key, [&](PrefsDatabase& disk) { return disk.Put(key, value); },
            [&](PreferenceValues& memory) { memory.insert_or_assign(std::string(key), std::move(value)); });
    }

    Status Erase(std::string_view key) {
        Remember(key);
        return Change(
            "delete key", key, [&](PrefsDatabase& disk) { return disk.Erase(key); },
            [&](PreferenceValues& memory) {
                if (const auto found = memory.find(key); found != memory.end()) memory.erase(found);
            });
    }

    Status EraseAll() {
        // Each key has to be remembered one by one, or a rollback could not bring it back. If the
        // store holds a=1 and a batch sets b=2 and then deletes all, before has a as 1 and b as
        // absent, so a rollback leaves just a=1. Outside a batch the loop remembers nothing.
        for (const auto& [key, value] : values) Remember(key);
        return Change(
            "delete all keys", std::nullopt, [](PrefsDatabase& disk) { return disk.EraseAll(); },
            [](PreferenceValues& memory) { memory.clear(); });
    }
};

// The folder is made first, then the file is opened, if need be after moving a damaged one aside.
// The values come along with the opened database, so later reads need no disk access.
Result<std::unique_ptr<PreferenceStore>> PreferenceStore::Open(const std::filesystem::path& folder) {
    if (Status created = CreateFolder(folder); !created) return created.GetError();
    const std::filesystem::path file = folder / kFileName;
    Result<PrefsDatabase::Opened> opened = OpenMovingDamageAside(file);
    if (!opened) return opened.GetError();

    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->database = std::move(opened.Value().database);
    impl->values = std::move(opened.Value().values);
    LogInfo(std::string(kLogPrefix) + "opened " + file.string() + " with " +
            std::to_string(impl->values.size()) + " keys");
    if (impl->database->ReadOnly()) {
        LogWarning(std::string(kLogPrefix) + file.string() + " can be read but not written (" +
                   impl->database->ReadOnlyReason() + "); its values load and nothing is saved");
    }
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
}

bool PreferenceStore::ReadOnly() const {
    return _impl->database->ReadOnly();
}

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

PreferenceStore::~PreferenceStore() {
    // Without an open batch there is nothing to undo, as each write went to the database on its
    // own.
    if (_impl->openBatches.empty()) return;
    // Rolls the disk back and sets the failure, so the EndTransaction below issues no second
    // rollback. It also detaches the batches, whose destructors would otherwise call a store that
    // is gone. If the batch had failed before, this call does nothing.
    _impl->Fail(Error{"the store closed while the batch was open", _impl->file.string()});
    // The failure above is logged, and so is a rollback that fails in turn.
    (void)EndTransaction(false);
}

// A value of another type counts as missing: for a key holding the string "7" this returns the
// default, although HasKey says true.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const PreferenceValue* value = _impl->Find(key);
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* value = _impl->Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _impl->Find(key) != nullptr;
}

Status PreferenceStore::SetInt(std::string_view key, int value) {
    return _impl->Put(key, value);
}

Status PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return _impl->Put(key, std::string(value));
}

Status PreferenceStore::DeleteKey(std::string_view key) {
    return _impl->Erase(key);
}

Status PreferenceStore::DeleteAll() {
    return _impl->EraseAll();
}

// The batch is built directly in the caller's object, without a move, so the address that
// JoinBatch keeps stays valid for as long as the batch lives.
PreferenceBatch PreferenceStore::BeginBatch() {
    return PreferenceBatch(*this);
}

bool PreferenceStore::InBatch() const {
    return !_impl->openBatches.empty();
}

const std::filesystem::path& PreferenceStore::File() const {
    return _impl->file;
}

void PreferenceStore::JoinBatch(PreferenceBatch& batch) {
    Impl& state = *_impl;
    // A read-only store begins no transaction. The failure is set directly, without Fail, so
    // nothing is logged or rolled back, and the outermost Commit returns it.
    if (state.openBatches.empty() && state.database->ReadOnly()) {
        state.failure = state.ReadOnlyError();
    } else if (state.openBatches.empty()) {
        if (Status begun = state.database->Begin(); !begun) {
            // The batch still joins below: its writes change memory only, and its Commit returns
            // this error.
            state.Fail(Error{"cannot begin: " + begun.GetError().message, state.file.string()});
        }
    }
    // Order matters: EndBatch takes the first entry for the outermost batch.
    state.openBatches.push_back(&batch);
}

// Every batch still in openBatches is attached to this store, so `batch` is always found.
Status PreferenceStore::EndBatch(PreferenceBatch& batch, bool commit) {
    Impl& state = *_impl;
    const auto found = std::find(state.openBatches.begin(), state.openBatches.end(), &batch);
    // An inner batch only removes itself, and the transaction stays open. If it ends without
    // Commit, the disk is rolled back now and the outer Commit returns this failure later.
    if (found != state.openBatches.begin()) {
        state.openBatches.erase(found);
        batch._store = nullptr;
        if (!commit) state.Fail(Error{"an inner batch ended without Commit", state.file.string()});
        return state.failure ? Status(*state.failure) : Status::Success();
    }
    if (!commit) {
        LogWarning(std::string(kLogPrefix) + "a batch on " + state.file.string() +
                   " ended without Commit; its writes are rolled back");
    } else if (state.openBatches.size() > 1) {
        // With the failure set, the EndTransaction below does not commit. It detaches the inner
        // batches too, so a later Commit on one of them reports that it had already ended.
        state.Fail(Error{"the outer batch was committed while an inner one was open", state.file.string()});
    }
    return EndTransaction(commit);
}

// Ends the transaction of every open batch: they all become ended, and memory goes back to how it
// was before the transaction unless it committed.
Status PreferenceStore::EndTransaction(bool commit) {
    Impl& state = *_impl;
    for (PreferenceBatch* open : state.openBatches) open->_store = nullptr;
    state.openBatches.clear();
    // A failure means that the disk was already rolled back, so neither a commit nor a rollback is
    // due.
    if (!state.failure) {
        if (commit) {
            if (Status committed = state.database->Commit(); !committed) {
                state.Fail(Error{"cannot commit: " + committed.GetError().message, state.file.string()});
            }
        } else if (Status rolledBack = state.database->Rollback(); !rolledBack) {
            LogError(std::string(kLogPrefix) + "rollback failed: " + rolledBack.GetError().Describe());
        }
    }
    // Looks at the failure again because the commit just above may have set it; a failed commit
    // must undo memory as well.
    if (!commit || state.failure) state.RestoreBefore();
    // Copied before the reset, which lets the next batch start without this failure. Ending
    // without commit and without a failure gives Success, and a rollback that fails is only
    // logged.
    Status result = state.failure ? Status(*state.failure) : Status::Success();
    state.failure.reset();
    state.before.clear();
    return result;
}

}  // namespace engine
