#include "engine/prefs/prefs_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// The one table. A stored schema must match this text exactly, so never edit it: a new shape needs a
// migration. STRICT and the CHECKs make every row hold exactly one int or one string.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647),"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL))) STRICT, WITHOUT ROWID";

using OpenFailure = PrefsDatabase::OpenFailure;
using Problem = std::optional<OpenFailure>;  // empty when a step went well
using RowStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Log lines stay one line even when SQLite's report has several.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

OpenFailure Damage(std::string reason, const std::filesystem::path& file) {
    return {Error{OneLine(std::move(reason)), file.string()}, true};
}

OpenFailure SqliteFailure(sqlite3* connection, int code, const std::filesystem::path& file) {
    const int primary = code & 0xff;
    const char* text = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    return {Error{OneLine(text), file.string()}, primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB};
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// Runs `sql`, handing each row to `onRow`, which returns a problem to stop at.
template <typename OnRow>
Problem ForEachRow(sqlite3* connection, const char* sql, const std::filesystem::path& file, OnRow onRow) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    const RowStatement statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) return SqliteFailure(connection, code, file);
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (Problem problem = onRow(raw)) return problem;
    }
    if (code != SQLITE_DONE) return SqliteFailure(connection, code, file);
    return std::nullopt;
}

Problem Execute(sqlite3* connection, const char* sql, const std::filesystem::path& file) {
    return ForEachRow(connection, sql, file, [](sqlite3_stmt*) { return Problem(); });
}

// Runs before anything writes, so that a damaged file is moved aside exactly as it was found. The full
// check rather than quick_check, which skips the CHECK constraints; a store is a few pages.
Problem CheckIntegrity(sqlite3* connection, const std::filesystem::path& file) {
    return ForEachRow(connection, "PRAGMA integrity_check(1)", file, [&](sqlite3_stmt* row) -> Problem {
        const std::string_view verdict = ColumnText(row, 0);
        if (verdict == "ok") return std::nullopt;
        return Damage("fails its integrity check: " + std::string(verdict), file);
    });
}

// An empty database (a new or zero-length file) gets the table, when it may be written; anything else
// must be exactly it. `hasTable` says whether there is a table to read.
Problem EnsureTable(sqlite3* connection, const std::filesystem::path& file, bool writable, bool& hasTable) {
    int objects = 0;
    bool named = false;
    bool ours = false;
    const Problem problem =
        ForEachRow(connection, "SELECT type, name, sql FROM sqlite_schema", file, [&](sqlite3_stmt* row) {
            ++objects;
            const bool table = ColumnText(row, 0) == "table" && ColumnText(row, 1) == "prefs";
            named = named || table;
            ours = ours || (table && ColumnText(row, 2) == kCreateTable);
            return Problem();
        });
    if (problem) return problem;
    hasTable = objects != 0 || writable;
    if (objects == 0) return writable ? Execute(connection, kCreateTable, file) : std::nullopt;
    if (objects == 1 && ours) return std::nullopt;
    return Damage(named ? "its prefs table has another shape" : "holds other tables but no prefs table",
                  file);
}

Problem UseWriteAheadLog(sqlite3* connection, const std::filesystem::path& file) {
    std::string mode;
    const Problem problem = ForEachRow(connection, "PRAGMA journal_mode=WAL", file, [&](sqlite3_stmt* row) {
        mode = ColumnText(row, 0);
        return Problem();
    });
    if (!problem && mode != "wal") {
        LogWarning("PreferenceStore - " + file.string() + ": SQLite kept journal mode '" + mode +
                   "' instead of WAL; commits stay atomic");
    }
    return problem;
}

// With WAL, synchronous=NORMAL already keeps every commit whole when the process is killed (written
// pages sit in the OS cache), but a power cut can drop the last commits. FULL syncs the log at each
// commit, so a saved result also survives a phone whose battery dies; the game commits only a few
// times per play, so the sync costs nothing a player notices.
Problem SyncEachCommit(sqlite3* connection, const std::filesystem::path& file) {
    return Execute(connection, "PRAGMA synchronous=FULL", file);
}

// A row holds exactly one int or one string; anything else is damage.
Problem LoadRow(sqlite3_stmt* row, const std::filesystem::path& file, PreferenceValues& values) {
    std::string key(ColumnText(row, 0));
    const int intType = sqlite3_column_type(row, 1);
    const int textType = sqlite3_column_type(row, 2);
    if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 1);
        if (number >= INT_MIN && number <= INT_MAX) {
            values.insert_or_assign(std::move(key), static_cast<int>(number));
            return std::nullopt;
        }
    } else if (intType == SQLITE_NULL && textType == SQLITE_TEXT) {
        values.insert_or_assign(std::move(key), std::string(ColumnText(row, 2)));
        return std::nullopt;
    }
    return Damage("the row of key '" + key + "' holds no valid value", file);
}

Problem LoadValues(sqlite3* connection, const std::filesystem::path& file, PreferenceValues& values) {
    return ForEachRow(connection, "SELECT key, int_value, text_value FROM prefs", file,
                      [&](sqlite3_stmt* row) { return LoadRow(row, file, values); });
}

// What this process may do with the file, asked of the system: SQLite's "unable to open" does not
// tell a file we may not read from a damaged one, and a file it may only read it opens read-only.
enum class Access { Missing, ReadWrite, ReadOnly, Unreadable };

struct FileAccess {
    Access access;
    std::string reason;  // why it may not be written or read
};

FileAccess AccessOf(const std::filesystem::path& file) {
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC); descriptor >= 0) {
        ::close(descriptor);
        return {Access::ReadWrite, {}};
    }
    const int writeError = errno;
    if (writeError == ENOENT) return {Access::Missing, {}};
    if (writeError != EACCES && writeError != EPERM && writeError != EROFS) return {Access::ReadWrite, {}};
    if (const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        ::close(descriptor);
        return {Access::ReadOnly, std::strerror(writeError)};
    }
    return {Access::Unreadable, std::strerror(errno)};
}

// How long a write waits for a lock that someone else (a backup, an inspecting tool) holds on the
// file before it fails.
constexpr int kBusyTimeoutMilliseconds = 2000;

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

}  // namespace

void PrefsDatabase::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::variant<PrefsDatabase::Opened, PrefsDatabase::OpenFailure> PrefsDatabase::Open(
    const std::filesystem::path& file) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(file, ignored);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) return Damage("is not a regular file", file);
    const FileAccess access = AccessOf(file);
    if (access.access == Access::Unreadable) {
        return OpenFailure{Error{"cannot be read (" + access.reason + ")", file.string()}};
    }
    if (existed && std::filesystem::file_size(file, ignored) == 0) {
        LogWarning("PreferenceStore - " + file.string() +
                   " is empty (a first start cut short leaves it so); starting a new store in it");
    }

    const bool writable = access.access != Access::ReadOnly;
    sqlite3* raw = nullptr;
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int code = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
    Connection connection(raw);
    if (code != SQLITE_OK) {
        OpenFailure failure = SqliteFailure(raw, code, file);
        // A file that is there, readable, but that SQLite cannot open is unusable; without a file the
        // folder is to blame.
        failure.damaged = failure.damaged || ((code & 0xff) == SQLITE_CANTOPEN && existed);
        return failure;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
    if (writable && sqlite3_db_readonly(raw, "main") == 1) {
        return OpenFailure{Error{"can be read but SQLite will not write it", file.string()}};
    }

    bool hasTable = false;
    if (Problem problem = CheckIntegrity(raw, file)) return *problem;
    if (Problem problem = EnsureTable(raw, file, writable, hasTable)) return *problem;
    if (writable) {
        for (auto* step : {UseWriteAheadLog, SyncEachCommit}) {
            if (Problem problem = step(raw, file)) return *problem;
        }
    }
    PreferenceValues values;
    if (hasTable) {
        if (Problem problem = LoadValues(raw, file, values)) return *problem;
    }

    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(connection), file.string()));
    if (!writable) {
        database->_readOnlyReason = access.reason;
        return Opened{std::move(database), std::move(values)};
    }
    if (Status prepared = database->Prepare(); !prepared) return OpenFailure{prepared.GetError()};
    return Opened{std::move(database), std::move(values)};
}

PrefsDatabase::PrefsDatabase(Connection connection, std::string file)
    : _connection(std::move(connection)), _file(std::move(file)) {}

bool PrefsDatabase::ReadOnly() const {
    return !_readOnlyReason.empty();
}
const std::string& PrefsDatabase::ReadOnlyReason() const {
    return _readOnlyReason;
}

PrefsDatabase::~PrefsDatabase() = default;

Status PrefsDatabase::Prepare() {
    const std::pair<Statement*, const char*> statements[] = {
        {&_put, "INSERT OR REPLACE INTO prefs(key, int_value, text_value) VALUES (?1, ?2, ?3)"},
        {&_erase, "DELETE FROM prefs WHERE key = ?1"},
        {&_eraseAll, "DELETE FROM prefs"},
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int code =
            sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (code != SQLITE_OK) return Failure();
    }
    return Status::Success();
}

Error PrefsDatabase::Failure() const {
    return Error{OneLine(sqlite3_errmsg(_connection.get())), _file};
}

Status PrefsDatabase::Run(const Statement& statement) {
    const Status result =
        sqlite3_step(statement.get()) == SQLITE_DONE ? Status::Success() : Status(Failure());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return result;
}

Status PrefsDatabase::Put(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* statement = _put.get();
    const int* number = std::get_if<int>(&value);
    const bool bound = BindText(statement, 1, key) &&
                       (number != nullptr ? sqlite3_bind_int(statement, 2, *number) == SQLITE_OK
                                          : BindText(statement, 3, std::get<std::string>(value)));
    if (!bound) {
        const Error error = Failure();
        sqlite3_clear_bindings(statement);
        return error;
    }
    return Run(_put);
}

Status PrefsDatabase::Erase(std::string_view key) {
    if (!BindText(_erase.get(), 1, key)) return Failure();
    return Run(_erase);
}

Status PrefsDatabase::EraseAll() {
    return Run(_eraseAll);
}
Status PrefsDatabase::Begin() {
    return Run(_begin);
}
Status PrefsDatabase::Commit() {
    return Run(_commit);
}

Status PrefsDatabase::Rollback() {
    if (sqlite3_get_autocommit(_connection.get()) != 0) return Status::Success();
    return Run(_rollback);
}

}  // namespace engine
