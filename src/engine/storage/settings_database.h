#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

/// The file behind `StoredSettings`. All values are held in memory; `Commit` writes the changed ones.
class SettingsDatabase {
 public:
  using Value = std::variant<int, float, std::string>;

  /// Opens or creates the file. A damaged one is reported, set aside and replaced by an empty one; any other
  /// failure throws `StorageError`.
  explicit SettingsDatabase(std::string path);

  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  /// Writes every change or none. A failure is logged, and the changes wait for the next commit.
  bool Commit();
  /// Commits if something changed since the last attempt, so that a full disk is not tried again every frame.
  void CommitNewChanges();

 private:
  void Open();
  void Load();
  void SetAside(std::string_view reason);
  void MarkChanged(std::string_view key);
  void WriteChanges();

  std::string _path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string> _changedKeys;
  bool _hasNewChanges = false;
};

}  // namespace engine
