#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/type.h"

namespace engine {

/// A class becomes a resource, and a `Shared` of it a setting given by path, by having
///
///     static Shared<T> LoadAsset(std::string_view path);   // null when there is none; throws when it is broken
///
/// and, if whole folders of it are loaded, `static std::vector<std::string> ListAssets(std::string_view folder)`.
template <class T>
concept Loadable = requires(std::string_view path) { T::LoadAsset(path); };

/// Settings in a file of their own, data/PATH.json, whose member "type" names the class. Derive from it and register
/// the class with `REGISTER_TYPE`.
class DataAsset : public Reflected {
  ENGINE_TYPE(DataAsset);

 public:
  static Shared<DataAsset> LoadAsset(std::string_view path);
  static std::vector<std::string> ListAssets(std::string_view folder);

  const std::string& GetPath() const { return _path; }
  /// The last name of its path.
  std::string GetName() const { return _path.substr(_path.rfind('/') + 1); }
  std::string Describe() const override { return _path; }

 protected:
  /// When its settings have been read.
  virtual void OnLoaded() {}

 private:
  std::string _path;
};

/// The text of text/PATH.json or text/PATH.txt.
struct TextAsset {
  static Shared<TextAsset> LoadAsset(std::string_view path);
  static std::vector<std::string> ListAssets(std::string_view folder);

  /// The last name of its path.
  std::string name;
  std::string text;
};

namespace detail {

using AssetLoader = std::shared_ptr<void> (*)(std::string_view path);
std::shared_ptr<void> LoadAsset(const std::type_info& type, std::string_view path, AssetLoader load);
void ReportBrokenAsset(const std::exception& error);
void ReportMissingAsset(const std::type_info& type, std::string_view path);
[[noreturn]] void FailMissingAsset(const DataReader& data, const std::type_info& type);
void UnloadAssets();

}  // namespace detail

/// Assets by type and path. The same path gives the same object while something holds it; a scene change lets go of
/// those that only the cache holds (docs/engine/scenes.md).
namespace Resources {

/// Null when there is none. Throws when it is broken.
template <Loadable T>
Shared<T> LoadOrThrow(std::string_view path) {
  using Loaded = typename decltype(T::LoadAsset(path))::element_type;
  const auto load = [](std::string_view name) -> std::shared_ptr<void> { return T::LoadAsset(name); };
  auto asset = std::static_pointer_cast<Loaded>(detail::LoadAsset(typeid(Loaded), path, load));
  return std::dynamic_pointer_cast<T>(std::move(asset));
}

/// Null when there is none, which is not an error. A broken one is logged once.
template <Loadable T>
Shared<T> TryLoad(std::string_view path) {
  try {
    return LoadOrThrow<T>(path);
  } catch (const std::exception& error) {
    detail::ReportBrokenAsset(error);
    return nullptr;
  }
}

/// Null when it is missing or broken, which is logged once.
template <Loadable T>
Shared<T> Load(std::string_view path) {
  Shared<T> asset = TryLoad<T>(path);
  if (!asset) detail::ReportMissingAsset(typeid(T), path);
  return asset;
}

/// Those of this type in the folder and below it, in a stable order.
template <Loadable T>
std::vector<Shared<T>> LoadAll(std::string_view folder) {
  std::vector<Shared<T>> assets;
  for (const std::string& path : T::ListAssets(folder)) {
    if (Shared<T> asset = TryLoad<T>(path)) assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace Resources

template <Loadable T>
struct Codec<Shared<T>> {
  static void Read(const DataReader& data, Shared<T>& asset) {
    if (data.IsNull()) return asset.reset();
    asset = Resources::LoadOrThrow<T>(data.AsText());
    if (!asset) detail::FailMissingAsset(data, typeid(T));
  }
};

}  // namespace engine
