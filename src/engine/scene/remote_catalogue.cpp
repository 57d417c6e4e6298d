/*
 * Reads, checks, writes and searches the catalogue of bundles, and packs and unpacks the bundles
 * themselves. `Parse` refuses a catalogue with repeated names or unlisted dependencies, so a
 * search on a parsed one finds every dependency. `Resolve` and `WithDependencies` both walk the
 * dependencies through `AddWithDependencies`. The entries they return are pointers into the
 * catalogue's own list, which `Add` or a replaced catalogue makes invalid. `Unpack` accepts just
 * those paths that `IsAllowedPath` permits.
 */
#include "engine/scene/remote_catalogue.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/collections.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace engine {

namespace {

// `Pack` writes this and `Unpack` demands it byte for byte, line break included.
constexpr std::string_view kBundleHeader = "TAVRO BUNDLE 1\n";
/// Each kind of file that a bundle holds keeps to a folder of its own, so that it can neither replace nor outrank a
/// shipped file: a sheet "atlas/items/food.json" would otherwise be searched before "atlas/items.json".
constexpr std::string_view kKinds[][2] = {
    {"templates/Remote/", ".json"}, {"atlas/Remote/", ".json"}, {"atlas/Remote/", ".png"}, {"sounds/Remote/", ".wav"}};

[[noreturn]] void Fail(std::string_view what) { throw DataError(fmt::format("Remote catalogue: {}", what)); }

// A slash is not among the permitted characters and a leading dot is refused, so "hub.bundle"
// passes while "../hub.bundle" and "a/b" do not.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
}

// Upper case is refused because hashes are later compared as text. The hash also becomes a file
// name in the cache, which 64 such characters can do without naming a folder.
bool IsSha256(std::string_view text) {
  return text.size() == 64 &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Looks at whole path parts, so "a..b" passes but "a/../b" does not, and "a//b" fails for its
// empty part. Backslashes are refused because Windows takes them as separators, and a zero
// character because C functions would end the path there.
bool StaysInside(std::string_view path) {
  return !path.empty() && !path.starts_with('/') && !path.ends_with('/') && path.find('\0') == path.npos &&
         path.find('\\') == path.npos && !Contains(Split(path, '/'), "..") && !Contains(Split(path, '/'), ".") &&
         !Contains(Split(path, '/'), "");
}

// A missing member gives an empty list. An element that is not text throws, which `Parse` turns
// into a `DataError`.
std::vector<std::string> ReadTexts(const Json& bundle, const char* member) {
  std::vector<std::string> texts;
  if (!bundle.contains(member)) return texts;
  for (const Json& text : bundle.at(member)) texts.push_back(text.get<std::string>());
  return texts;
}

RemoteBundleEntry ReadBundle(const Json& json) {
  RemoteBundleEntry bundle{.name = json.at("name").get<std::string>(),
                           .file = json.at("file").get<std::string>(),
                           .size = json.at("size").get<int64_t>(),
                           .sha256 = json.at("sha256").get<std::string>(),
                           .labels = ReadTexts(json, "labels"),
                           .dependencies = ReadTexts(json, "dependencies")};
  if (bundle.name.empty()) Fail("a bundle has no name");
  if (!IsPlainFileName(bundle.file)) Fail(fmt::format("the file of \"{}\" is not a plain name", bundle.name));
  if (!IsSha256(bundle.sha256)) Fail(fmt::format("the hash of \"{}\" is not SHA-256", bundle.name));
  if (bundle.size < 0) Fail(fmt::format("the size of \"{}\" is negative", bundle.name));
  if (json.contains("assets")) {
    for (const auto& [key, path] : json.at("assets").items()) {
      // `get_ref` throws when the path is not text, instead of converting it.
      const std::string& text = path.get_ref<const std::string&>();
      if (!StaysInside(text)) Fail(fmt::format("the asset \"{}\" of \"{}\" leaves its folder", key, bundle.name));
      bundle.assets.emplace_back(key, text);
    }
  }
  return bundle;
}

}  // namespace

RemoteCatalogue RemoteCatalogue::Parse(std::string_view text) {
  const std::shared_ptr<Json> json = ParseJson(text, kFile);
  RemoteCatalogue catalogue;
  // The JSON library's own errors for missing members or wrong types become `DataError` here, so
  // that callers have one kind to catch.
  try {
    for (const Json& bundle : json->at("bundles")) catalogue._bundles.push_back(ReadBundle(bundle));
  } catch (const nlohmann::json::exception& error) {
    Fail(error.what());
  }
  // All names are gathered before any dependency is checked, so a bundle may depend on one listed
  // after it.
  std::set<std::string, std::less<>> names;
  for (const RemoteBundleEntry& bundle : catalogue._bundles) {
    if (!names.insert(bundle.name).second) Fail(fmt::format("\"{}\" is listed twice", bundle.name));
  }
  for (const RemoteBundleEntry& bundle : catalogue._bundles) {
    for (const std::string& dependency : bundle.dependencies) {
      if (!names.contains(dependency))
        Fail(fmt::format("\"{}\" needs \"{}\", which is not listed", bundle.name, dependency));
    }
  }
  return catalogue;
}

// `Add` takes entries unchecked, so the rules on names, hashes and paths are applied when the text
// is parsed again.
std::string RemoteCatalogue::Write() const {
  Json bundles = Json::array();
  for (const RemoteBundleEntry& bundle : _bundles) {
    // Starts as an object, since a default value would be written as null for a bundle without
    // assets.
    Json assets = Json::object();
    for (const auto& [key, path] : bundle.assets) assets[key] = path;
    bundles.push_back({{"name", bundle.name},
                       {"file", bundle.file},
                       {"size", bundle.size},
                       {"sha256", bundle.sha256},
                       {"labels", bundle.labels},
                       {"dependencies", bundle.dependencies},
                       {"assets", std::move(assets)}});
  }
  return WriteJson(Json{{"bundles", std::move(bundles)}}, 2);
}

const RemoteBundleEntry* RemoteCatalogue::FindBundle(std::string_view name) const {
  const auto found = std::ranges::find(_bundles, name, &RemoteBundleEntry::name);
  return found == _bundles.end() ? nullptr : &*found;
}

// Asset keys in all bundles are tried before any label, so an asset "hub" in the last bundle wins
// over a label "hub" on the first. A bundle that carries the label but has no assets is passed
// over.
std::optional<RemoteCatalogue::Asset> RemoteCatalogue::FindAsset(std::string_view key) const {
  for (const RemoteBundleEntry& bundle : _bundles) {
    for (const auto& [name, path] : bundle.assets) {
      if (name == key) return Asset{&bundle, path};
    }
  }
  for (const RemoteBundleEntry& bundle : _bundles) {
    if (Contains(bundle.labels, key) && !bundle.assets.empty()) return Asset{&bundle, bundle.assets.front().second};
  }
  return std::nullopt;
}

// Takes every bundle that has the key as an asset or label, where `FindAsset` stops at one.
// Repeated keys do no harm, as a bundle already in the order is skipped.
std::vector<const RemoteBundleEntry*> RemoteCatalogue::Resolve(const std::vector<std::string>& keys) const {
  std::vector<const RemoteBundleEntry*> order;
  std::vector<const RemoteBundleEntry*> visiting;
  for (const std::string& key : keys) {
    for (const RemoteBundleEntry& bundle : _bundles) {
      const bool hasKey = std::ranges::any_of(bundle.assets, [&](const auto& asset) { return asset.first == key; });
      if (hasKey || Contains(bundle.labels, key)) AddWithDependencies(bundle, order, visiting);
    }
  }
  return order;
}

// The bundle must be an element of this catalogue, not a copy, because the walk compares
// addresses.
std::vector<const RemoteBundleEntry*> RemoteCatalogue::WithDependencies(const RemoteBundleEntry& bundle) const {
  std::vector<const RemoteBundleEntry*> order;
  std::vector<const RemoteBundleEntry*> visiting;
  AddWithDependencies(bundle, order, visiting);
  return order;
}

// Goes depth first and adds a bundle after its dependencies. If A needs B and B needs A, starting
// at A visits B, finds A still being visited, and gives B, A.
void RemoteCatalogue::AddWithDependencies(const RemoteBundleEntry& bundle, std::vector<const RemoteBundleEntry*>& order,
                                          std::vector<const RemoteBundleEntry*>& visiting) const {
  // A cycle is cut where it closes, so that each bundle still comes once.
  if (Contains(order, &bundle) || Contains(visiting, &bundle)) return;
  visiting.push_back(&bundle);
  for (const std::string& dependency : bundle.dependencies) {
    // A catalogue put together with `Add` can name a dependency that it does not list, and that
    // one is skipped.
    if (const RemoteBundleEntry* needed = FindBundle(dependency)) AddWithDependencies(*needed, order, visiting);
  }
  visiting.pop_back();
  order.push_back(&bundle);
}

bool RemoteBundle::IsAllowedPath(std::string_view path) {
  if (!StaysInside(path)) return false;
  return std::ranges::any_of(kKinds, [&](const auto& kind) {
    // The length check demands a name between folder and ending: "sounds/Remote/.wav" has 18
    // characters, which is just 14 + 4, and is refused.
    return path.starts_with(kind[0]) && path.ends_with(kind[1]) && path.size() > kind[0].size() + kind[1].size();
  });
}

// The bytes must follow in the order of the index, as no offsets are stored. The index has to stay
// on one line, because `Unpack` ends it at the first line break. Paths are not checked here.
std::string RemoteBundle::Pack(const Files& files) {
  Json index = Json::array();
  std::string bytes;
  for (const auto& [path, content] : files) {
    index.push_back({{"path", path}, {"size", content.size()}});
    bytes += content;
  }
  return fmt::format("{}{}\n{}", kBundleHeader, WriteJson(index), bytes);
}

RemoteBundle::Files RemoteBundle::Unpack(std::string_view bytes) {
  if (!bytes.starts_with(kBundleHeader)) throw DataError("Remote bundle: it does not begin as a bundle");
  bytes.remove_prefix(kBundleHeader.size());
  const size_t lineEnd = bytes.find('\n');
  if (lineEnd == bytes.npos) throw DataError("Remote bundle: its index is cut off");
  const std::shared_ptr<Json> index = ParseJson(bytes.substr(0, lineEnd), "bundle index");
  bytes.remove_prefix(lineEnd + 1);

  Files files;
  try {
    for (const Json& entry : *index) {
      std::string path = entry.at("path").get<std::string>();
      const uint64_t size = entry.at("size").get<uint64_t>();
      if (!IsAllowedPath(path)) throw DataError(fmt::format("Remote bundle: it may not hold \"{}\"", path));
      // Compares with the bytes that remain and adds nothing up, so a huge size cannot overflow
      // its way past the check.
      if (size > bytes.size()) throw DataError(fmt::format("Remote bundle: \"{}\" is cut off", path));
      if (std::ranges::any_of(files, [&](const auto& file) { return file.first == path; }))
        throw DataError(fmt::format("Remote bundle: \"{}\" is held twice", path));
      files.emplace_back(std::move(path), std::string(bytes.substr(0, size)));
      // The next file starts where this one ended. Sizes 3 and 5 over 8 bytes leave 5, then 0.
      bytes.remove_prefix(size);
    }
  } catch (const nlohmann::json::exception& error) {
    throw DataError(fmt::format("Remote bundle: {}", error.what()));
  }
  // The sizes must account for every byte, so an index that lists too little is refused as well.
  if (!bytes.empty()) throw DataError("Remote bundle: bytes are left over after its files");
  return files;
}

}  // namespace engine
