#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// How asking another app for its keychain ended.
enum class KeychainImport {
  Imported,
  /// The app has nothing to give, is gone, or is signed by someone else.
  Nothing,
  /// Its entries can be read, but could not be stored here.
  ReadOnly,
};

/// This app's secrets, as texts by key. Apps with the same signature pass their changes on to each other, so the
/// entries outlive any one of them. Apps with another signature can neither read nor change them.
class Keychain {
 public:
  using Packages = std::span<const std::string>;

  virtual ~Keychain() = default;

  /// None when it is absent or cannot be read.
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual std::optional<std::string> GetFromApp(std::string_view key, std::string_view package) const = 0;

  /// True when this app's own entries took the change. A peer that cannot take it is skipped.
  virtual bool Set(std::string_view key, std::string_view value, Packages peers) = 0;
  virtual bool Delete(std::string_view key, Packages peers) = 0;

  /// False when this app's entries are lost or damaged, or there never were any.
  virtual bool CanRead() const = 0;
  /// Removes this app's entries only.
  virtual void Clear() = 0;
  /// Copies the entries of another app. Always answers, in a later frame.
  virtual void Import(std::string package, Callback<KeychainImport> onDone) = 0;
};

}  // namespace engine
