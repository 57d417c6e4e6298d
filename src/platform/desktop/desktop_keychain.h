#pragma once

#include "engine/core/collections.h"
#include "engine/device/device.h"
#include "engine/device/keychain.h"

namespace platform {

class PhoneFolder;

/// A keychain as one JSON file for each app, in a folder that only its owner can open.
class DesktopKeychain : public engine::Keychain {
 public:
  DesktopKeychain(const engine::Device& device, const PhoneFolder& phone) : _device(device), _phone(phone) {}

  std::optional<std::string> Get(std::string_view key) const override;
  std::optional<std::string> GetFromApp(std::string_view key, std::string_view package) const override;
  bool Set(std::string_view key, std::string_view value, Packages peers) override;
  bool Delete(std::string_view key, Packages peers) override;
  bool CanRead() const override;
  void Clear() override;
  void Import(std::string package, engine::Callback<engine::KeychainImport> onDone) override;

 private:
  using Entries = engine::OrderedMap<std::string, std::string>;

  const std::string& GetOwnPackage() const;
  /// None when the app has no readable entries, or is not ours to read.
  std::optional<Entries> Load(std::string_view package) const;
  bool Store(std::string_view package, const Entries& entries) const;
  /// No value deletes the key.
  bool Change(std::string_view key, std::optional<std::string_view> value, Packages peers) const;
  engine::KeychainImport ImportNow(std::string_view package) const;

  const engine::Device& _device;
  const PhoneFolder& _phone;
};

}  // namespace platform
