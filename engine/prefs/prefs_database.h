// The preference table in one SQLite file: checked when opened, then written one statement or one
// transaction at a time. Nothing of SQLite shows through this header.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/error.h"
#include "engine/prefs/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
public:
    // A damaged file (not a database, failing its integrity check, or of another shape) is worth
    // moving aside; any other failure (a file we may not read, a locked file, a full disk, a folder
    // we may not write) is not.
    struct OpenFailure {
        Error error;
        bool damaged = false;
    };
    struct Opened {
        std::unique_ptr<PrefsDatabase> database;
        PreferenceValues values;
    };
    static std::variant<Opened, OpenFailure> Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // A file this process may read but not write is opened read-only: its values load, and no
    // statement that writes is ever prepared, so the store must not write (see PreferenceStore).
    bool ReadOnly() const;
    const std::string& ReadOnlyReason() const;  // why it cannot be written; empty when it can

    Status Put(std::string_view key, const PreferenceValue& value);
    Status Erase(std::string_view key);
    Status EraseAll();
    Status Begin();
    Status Commit();
    // Harmless when SQLite has already rolled the transaction back by itself after an error.
    Status Rollback();

private:
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    PrefsDatabase(Connection connection, std::string file);
    Status Prepare();
    Status Run(const Statement& statement);
    Error Failure() const;

    Connection _connection;  // declared first so that it closes after the statements are finalized
    std::string _file;
    std::string _readOnlyReason;
    Statement _put;
    Statement _erase;
    Statement _eraseAll;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
};

}  // namespace engine
