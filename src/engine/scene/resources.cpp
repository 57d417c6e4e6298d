/*
 * Reads data and text assets from the content and keeps one cache of assets of any type, keyed by
 * type and path. The templates in the header reach the cache through `detail::LoadAsset`, which
 * runs the type's own loader on a miss and stores what it returns. The cache holds a share in each
 * asset, so an asset stays until `UnloadAssets` clears it or `ReleaseUnusedAssets` finds no other
 * holder.
 */
#include "engine/scene/resources.h"

#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/unused_content.h"

namespace engine {

namespace {

using AssetKey = std::pair<std::type_index, std::string>;

PerRun<std::map<AssetKey, std::shared_ptr<void>>> assets;
// Keys whose loaders are running, innermost last: a loader may load further assets before it
// returns.
std::vector<AssetKey> assetsBeingLoaded;

// In order of preference: where both files exist, `TextAsset::LoadAsset` takes the .json one.
constexpr std::array<std::string_view, 2> kTextEndings{".json", ".txt"};

}  // namespace

REGISTER_TYPE(DataAsset, Reflected);

Shared<DataAsset> DataAsset::LoadAsset(std::string_view path) {
  const std::string file = fmt::format("data/{}.json", path);
  if (!Content::Exists(file)) return nullptr;
  DataDocument document = Content::ReadDocument(file);
  document.SetResolver(&detail::GetTemplateResolver());
  const detail::ReadingData reading;

  const DataReader typeName = document.GetRoot()["type"];
  const Type* type = Type::Find(typeName.AsText());
  // The static cast below relies on the `IsA` test, and an abstract type could not be created.
  if (!type || type->IsAbstract() || !type->IsA(StaticType())) typeName.Fail("unknown kind of data");

  Shared<DataAsset> asset(static_cast<DataAsset*>(type->Create().release()));
  asset->_path = path;
  document.GetRoot().ForEachMember([&](const std::string& name, const DataReader& value) {
    // "type" chose the class above and is not one of its settings.
    if (name != "type") type->ReadSetting(*asset, name, value);
  });
  asset->OnLoaded();
  return asset;
}

std::vector<std::string> DataAsset::ListAssets(std::string_view folder) {
  return Content::ListNames("data", folder, ".json");
}

Shared<TextAsset> TextAsset::LoadAsset(std::string_view path) {
  for (const std::string_view ending : kTextEndings) {
    if (auto text = Content::Read(fmt::format("text/{}{}", path, ending))) {
      // "ui/title" gets the name "title". Without a slash, `rfind` gives npos, which wraps to 0
      // when 1 is added, so the whole path is kept.
      return MakeShared<TextAsset>(TextAsset{std::string(path.substr(path.rfind('/') + 1)), std::move(*text)});
    }
  }
  return nullptr;
}

std::vector<std::string> TextAsset::ListAssets(std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string_view ending : kTextEndings) {
    std::ranges::move(Content::ListNames("text", folder, ending), std::back_inserter(names));
  }
  std::ranges::sort(names);
  return names;
}

std::shared_ptr<void> detail::LoadAsset(const std::type_info& type, std::string_view path, AssetLoader load) {
  AssetKey key(type, path);
  if (const auto found = assets.find(key); found != assets.end()) return found->second;
  // If A loads B and B loads A, A is on the stack but not yet in the cache, so this throws where
  // the loaders would otherwise recurse without end.
  if (Contains(assetsBeingLoaded, key)) throw DataError(fmt::format("\"{}\" refers to itself", path));

  struct Loading {
    explicit Loading(const AssetKey& asset) { assetsBeingLoaded.push_back(asset); }
    // Done in a destructor so that the key also goes when the loader throws.
    ~Loading() { assetsBeingLoaded.pop_back(); }
  } const loading(key);
  std::shared_ptr<void> asset = load(path);
  // Null is not stored, so a missing asset is looked for again at the next call.
  if (asset) assets.emplace(std::move(key), asset);
  return asset;
}

void detail::ReportBrokenAsset(const std::exception& error) { Log::ErrorOnce(Log::Explain(error)); }

void detail::ReportMissingAsset(const std::type_info& type, std::string_view path) {
  Log::ErrorOnce(fmt::format("There is no {} \"{}\"", ClassName(type), path));
}

void detail::FailMissingAsset(const DataReader& data, const std::type_info& type) {
  data.Fail(fmt::format("there is no {} \"{}\"", ClassName(type), data.AsText()));
}

void detail::UnloadAssets() { assets.clear(); }

void detail::ReleaseUnusedAssets() {
  // An asset that goes may have held the last hold on others, such as a sprite on its texture.
  for (bool hasReleased = true; hasReleased;) {
    hasReleased = false;
    for (auto entry = assets.begin(); entry != assets.end();) {
      // A count of 1 is the cache's own share.
      const bool isUnused = entry->second.use_count() == 1;
      entry = isUnused ? assets.erase(entry) : std::next(entry);
      hasReleased |= isUnused;
    }
  }
}

}  // namespace engine
