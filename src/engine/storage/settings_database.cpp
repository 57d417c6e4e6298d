/*
 * Keeps settings in a map and mirrors them into a SQLite table. Construction opens the file and
 * loads its rows; after that, lookups use the map. Edits change the map and note the key in a set,
 * and a commit walks that set in one transaction, writing what the map holds by then. Failures
 * from SQLite are sorted into two exception types, which decide whether construction sets the file
 * aside or gives up.
 */
#include "engine/storage/settings_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/file_handle.h"
#include "engine/storage/folder.h"

namespace engine {
namespace {

/// The file is there and readable, but what it holds makes no sense.
class DamagedError : public StorageError {
 public:
  using StorageError::StorageError;
};

// The message is read from the connection, so this must directly follow the call that gave the
// code. A busy file or a full disk gives a plain StorageError, which leaves the file where it is.
int Check(sqlite3* connection, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
    throw DamagedError(sqlite3_errmsg(connection));
  }
  throw StorageError(fmt::format("Cannot use the stored settings: {}", sqlite3_errmsg(connection)));
}

void Execute(sqlite3* connection, const char* sql) {
  Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : _connection(connection) {
    Check(_connection, sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
  }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, int value) { Check(_connection, sqlite3_bind_int(_statement, index, value)); }
  void Bind(int index, float value) { Check(_connection, sqlite3_bind_double(_statement, index, value)); }
  // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the text must stay put until
  // the statement has run. WriteChanges binds strings owned by _changedKeys and _values, which it
  // does not alter meanwhile.
  void Bind(int index, const std::string& text) {
    Check(_connection, sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() { return Check(_connection, sqlite3_step(_statement)) == SQLITE_ROW; }
  void Run() {
    NextRow();
    // SQLite refuses new bindings on a statement in progress, so it is reset before the next key.
    sqlite3_reset(_statement);
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

  SettingsDatabase::Value Value(int column) {
    switch (sqlite3_column_type(_statement, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(_statement, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
      case SQLITE_NULL: return std::nanf("");  // SQLite stores a NaN as NULL.
      default: return Text(column);
    }
  }

 private:
  sqlite3* _connection;
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace

// The second Open works on a path that SetAside has just freed. Whatever it throws, even a
// DamagedError, leaves the constructor.
SettingsDatabase::SettingsDatabase(std::string path) : _path(std::move(path)), _connection(nullptr, sqlite3_close) {
  try {
    Open();
    Load();
  } catch (const DamagedError& error) {
    SetAside(error.what());
    Open();
  }
}

void SettingsDatabase::Open() {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(_path.c_str(), &connection);
  // A failed sqlite3_open usually still hands out a connection, so it is owned before the code is
  // checked and gets closed if Check throws.
  _connection.reset(connection);
  Check(connection, code);
  if (sqlite3_db_readonly(connection, "main")) throw StorageError(fmt::format("Cannot write {}", _path));
  // Set before the first read, this needs no shared-memory file, so the settings can be read on a full disk.
  Execute(connection, "PRAGMA locking_mode = EXCLUSIVE");
  Execute(connection, DiskSync::IsEnabled() ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  // The value column has no declared type, so each value keeps its own.
  Execute(connection,
          "PRAGMA journal_mode = WAL;"
          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SettingsDatabase::Load() {
  Statement check(_connection.get(), "PRAGMA quick_check(1)");
  // A sound file gives one row that reads ok; the argument 1 ends the check at the first problem.
  if (!check.NextRow() || check.Text(0) != "ok") throw DamagedError("it fails its integrity check");
  Statement rows(_connection.get(), "SELECT key, value FROM settings");
  while (rows.NextRow()) _values.emplace(rows.Text(0), rows.Value(1));
}

void SettingsDatabase::SetAside(std::string_view reason) {
  // The file is closed before it is renamed. Unwinding has already finalized the statements of
  // Load, and sqlite3_close would refuse while one was left.
  _connection.reset();
  // Load may have filled part of the map before it met the damage.
  _values.clear();
  std::string aside = _path + ".damaged";
  // For a.db the names tried are a.db.damaged, a.db.damaged-2, a.db.damaged-3 and so on, so an
  // earlier copy is not overwritten.
  for (int copy = 2; std::filesystem::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", _path, copy);
  if (std::rename(_path.c_str(), aside.c_str()) != 0) ThrowFileError("set aside", _path);
  // A journal left behind would be replayed into the new file.
  std::rename((_path + "-wal").c_str(), (aside + "-wal").c_str());
  Log::Error("The stored settings are damaged ({}) and start empty. The old file is kept as {}", reason, aside);
}

const SettingsDatabase::Value* SettingsDatabase::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void SettingsDatabase::Set(std::string_view key, Value value) {
  // Variants that hold different types are unequal, so replacing the int 1 by the float 1 counts
  // as a change.
  if (const Value* old = Find(key); old && *old == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  MarkChanged(key);
}

void SettingsDatabase::Delete(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) MarkChanged(key);
}

void SettingsDatabase::DeleteAll() {
  // The keys are noted before the map that owns them is cleared. The next commit finds no values
  // for them and deletes their rows.
  for (const auto& [key, value] : _values) MarkChanged(key);
  _values.clear();
}

void SettingsDatabase::MarkChanged(std::string_view key) {
  _changedKeys.emplace(key);
  _hasNewChanges = true;
}

bool SettingsDatabase::Commit() {
  // Cleared before the attempt, so that CommitNewChanges does not repeat a failed one until
  // another edit. The keys stay in _changedKeys, and a direct Commit tries them again.
  _hasNewChanges = false;
  if (_changedKeys.empty()) return true;
  try {
    WriteChanges();
  } catch (const StorageError& error) {
    // The result is ignored, because there may be no transaction to undo, as when BEGIN itself
    // failed.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("The stored settings were not saved. {}", error.what());
    return false;
  }
  _changedKeys.clear();
  return true;
}

void SettingsDatabase::CommitNewChanges() {
  if (_hasNewChanges) Commit();
}

void SettingsDatabase::WriteChanges() {
  // IMMEDIATE takes the write lock at once, so a conflict shows here and not halfway through.
  Execute(_connection.get(), "BEGIN IMMEDIATE");
  Statement put(_connection.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)");
  Statement remove(_connection.get(), "DELETE FROM settings WHERE key = ?");
  for (const std::string& key : _changedKeys) {
    // A key that was set to 1, then to 2, then deleted is one entry here and has no value, so its
    // row is removed. That is harmless if the row was never written.
    const Value* value = Find(key);
    Statement& statement = value ? put : remove;
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
    statement.Run();
  }
  Execute(_connection.get(), "COMMIT");
}

}  // namespace engine
