#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One bundle as a catalogue lists it: a file beside the catalogue that holds baked templates, atlas pages and sounds.
struct RemoteBundleEntry {
  std::string name;
  /// A plain file name, so that its address stays beside the catalogue.
  std::string file;
  int64_t size = 0;
  /// Of the whole file, in lower-case hexadecimal.
  std::string sha256;
  std::vector<std::string> labels;
  /// Names of the bundles that must be there before this one.
  std::vector<std::string> dependencies;
  /// Key and template path, in the order of the catalogue.
  std::vector<std::pair<std::string, std::string>> assets;
};

/// What a content server offers. Its JSON:
///
///     { "bundles": [ { "name": "hub", "file": "hub.bundle", "size": 5120, "sha256": "...", "labels": ["ActionBar"],
///                      "dependencies": ["shared"], "assets": { "ActionBar": "Remote/Hub/HubCanvas" } } ] }
///
/// A key names an asset, or a label, which stands for the first asset of the first bundle that carries it.
class RemoteCatalogue {
 public:
  /// The name of the one catalogue that a server offers, as its update check reports it.
  static constexpr std::string_view kName = "catalogue";
  static constexpr std::string_view kFile = "catalogue.json";
  /// Beside the catalogue: the SHA-256 of its file, so that a check for updates is small.
  static constexpr std::string_view kHashFile = "catalogue.hash";

  /// Throws `DataError` when it is malformed, or names a file, hash, path or dependency that cannot be used.
  static RemoteCatalogue Parse(std::string_view text);
  std::string Write() const;

  const std::vector<RemoteBundleEntry>& GetBundles() const { return _bundles; }
  void Add(RemoteBundleEntry bundle) { _bundles.push_back(std::move(bundle)); }
  const RemoteBundleEntry* FindBundle(std::string_view name) const;

  struct Asset {
    const RemoteBundleEntry* bundle;
    std::string path;
  };
  std::optional<Asset> FindAsset(std::string_view key) const;

  /// The bundles that the keys (assets or labels) need, each once, every dependency before what needs it.
  /// A key that names nothing adds nothing.
  std::vector<const RemoteBundleEntry*> Resolve(const std::vector<std::string>& keys) const;
  /// The bundle after what it needs.
  std::vector<const RemoteBundleEntry*> WithDependencies(const RemoteBundleEntry& bundle) const;

 private:
  void AddWithDependencies(const RemoteBundleEntry& bundle, std::vector<const RemoteBundleEntry*>& order,
                           std::vector<const RemoteBundleEntry*>& visiting) const;

  std::vector<RemoteBundleEntry> _bundles;
};

/// The file format of a bundle: a first line "TAVRO BUNDLE 1", a line of JSON that lists each file's path and size,
/// then the files' bytes one after another.
namespace RemoteBundle {

using Files = std::vector<std::pair<std::string, std::string>>;

std::string Pack(const Files& files);
/// Throws `DataError` when the bytes are not a whole bundle, or hold a path that `IsAllowedPath` refuses.
Files Unpack(std::string_view bytes);

/// What a bundle may hold: templates, atlas sheets and pages, and sounds, under the folder "Remote" of each, by paths
/// that stay there.
bool IsAllowedPath(std::string_view path);

}  // namespace RemoteBundle

}  // namespace engine
