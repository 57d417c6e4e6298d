/*
 * Keeps an app's secrets as one JSON map per package, under that package's home in the phone
 * folder. Reads go through `Load`, which answers nothing for a foreign signature, a missing file
 * or bad JSON. Writes go through `Change`, which loads the whole map, alters one key and stores
 * the map again, first for the own package and then for peers. Nothing is cached, so a change made
 * by another app is seen at the next call.
 */
#include "platform/desktop/desktop_keychain.h"

#include "platform/desktop/phone_folder.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kFolder = "keychain";
constexpr std::string_view kFile = "entries.json";

}  // namespace

std::optional<std::string> DesktopKeychain::Get(std::string_view key) const { return GetFromApp(key, GetOwnPackage()); }

std::optional<std::string> DesktopKeychain::GetFromApp(std::string_view key, std::string_view package) const {
  const Entries entries = Load(package).value_or(Entries());
  const std::string* value = entries.Find(std::string(key));
  return value ? std::optional(*value) : std::nullopt;
}

bool DesktopKeychain::Set(std::string_view key, std::string_view value, Packages peers) {
  return Change(key, value, peers);
}

bool DesktopKeychain::Delete(std::string_view key, Packages peers) { return Change(key, std::nullopt, peers); }

bool DesktopKeychain::CanRead() const { return Load(GetOwnPackage()).has_value(); }

// Leaves a file with an empty map instead of deleting it, and touches only this app's copy; what
// peers hold stays.
void DesktopKeychain::Clear() { Store(GetOwnPackage(), {}); }

void DesktopKeychain::Import(std::string package, Callback<KeychainImport> onDone) {
  // The answer comes after this call has returned, so `package` is captured by copy. `this` is
  // only a pointer: the keychain must still exist by then.
  AnswerNextFrame([=, this] { onDone(ImportNow(package)); });
}

const std::string& DesktopKeychain::GetOwnPackage() const { return _device.GetApp().package; }

std::optional<DesktopKeychain::Entries> DesktopKeychain::Load(std::string_view package) const {
  // The own package passes without a signature check; another one must be signed alike.
  if (package != GetOwnPackage() && !_device.HasSameSignature(package)) return std::nullopt;
  const Folder folder = _phone.HomeOf(package).Subfolder(kFolder);
  if (!folder.HasFile(kFile)) return std::nullopt;
  try {
    return FromJson<Entries>(folder.Read(kFile));
  } catch (const std::runtime_error&) {
    // Without the reason, in which the parser would quote a secret.
    Log::Warning("The keychain of {} cannot be read", package);
    return std::nullopt;
  }
}

bool DesktopKeychain::Store(std::string_view package, const Entries& entries) const {
  try {
    const Folder folder = _phone.HomeOf(package).Subfolder(kFolder);
    folder.Create(FileAccess::OwnerOnly).Write(kFile, ToJson(entries), FileAccess::OwnerOnly);
    return true;
  } catch (const StorageError& error) {
    Log::Warning("The keychain of {} was not saved. {}", package, error.what());
    return false;
  }
}

bool DesktopKeychain::Change(std::string_view key, std::optional<std::string_view> value, Packages peers) const {
  const auto changeIn = [&](std::string_view package, Entries entries) {
    if (value) {
      entries[std::string(key)] = *value;
    } else {
      entries.Remove(std::string(key));
    }
    return Store(package, entries);
  };
  // The own copy decides the result: if it cannot be stored, no peer is touched, and a peer that
  // fails later still leaves the result true.
  if (!changeIn(GetOwnPackage(), Load(GetOwnPackage()).value_or(Entries()))) return false;
  for (const std::string& peer : peers) {
    if (!_device.HasSameSignature(peer)) continue;
    // A peer without entries gets all of ours: with only this one, it would pass for whole and never import the rest.
    auto entries = Load(peer);
    changeIn(peer, entries ? std::move(*entries) : Load(GetOwnPackage()).value_or(Entries()));
  }
  return true;
}

KeychainImport DesktopKeychain::ImportNow(std::string_view package) const {
  Entries entries = Load(package).value_or(Entries());
  // An unreadable, foreign or missing keychain looks the same as an empty one here, and our own
  // entries stay as they were.
  if (entries.empty()) return KeychainImport::Nothing;
  for (const auto& [key, value] : Load(GetOwnPackage()).value_or(Entries())) entries.Add(key, value);
  return Store(GetOwnPackage(), entries) ? KeychainImport::Imported : KeychainImport::ReadOnly;
}

}  // namespace platform
