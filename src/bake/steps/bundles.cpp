#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/baker.h"
#include "engine/core/json.h"
#include "engine/crypto/crypto.h"
#include "engine/scene/content.h"
#include "engine/scene/remote_catalogue.h"
#include "engine/scene/scene_file.h"

namespace bake {
namespace {

using engine::Json;
using engine::RemoteBundle::Files;

/// Where the files that a content server offers go: the catalogue, its hash and the bundles, side by side.
constexpr std::string_view kServedFolder = "bundles/";
constexpr std::string_view kRecipe = "bundles.json";

std::vector<std::string> TextsOf(const Json& recipe, const char* member) {
  return recipe.contains(member) ? recipe.at(member).get<std::vector<std::string>>() : std::vector<std::string>{};
}

/// The baked files under each of the paths that the recipe lists, in the order of the paths.
Files Gather(const Json& recipe) {
  Files files;
  for (const std::string& prefix : TextsOf(recipe, "contents")) {
    const std::string folder = prefix.substr(0, prefix.rfind('/'));
    for (const std::string& path : engine::Content::List(folder)) {
      if (!path.starts_with(prefix) || std::ranges::any_of(files, [&](const auto& file) { return file.first == path; }))
        continue;
      if (!engine::RemoteBundle::IsAllowedPath(path))
        throw engine::DataError(fmt::format("a bundle cannot hold {}", path));
      files.emplace_back(path, engine::Content::Read(path).value());
    }
  }
  return files;
}

void Pack(Baker& baker) {
  const std::shared_ptr<Json> recipes = engine::ParseJsonFile(baker.ReadSource(std::string(kRecipe)), kRecipe);
  engine::RemoteCatalogue catalogue;
  for (const Json& recipe : recipes->at("bundles")) {
    const std::string name = recipe.at("name").get<std::string>();
    const Files files = Gather(recipe);
    if (files.empty()) throw engine::DataError(fmt::format("the bundle \"{}\" holds nothing", name));
    engine::RemoteBundleEntry entry{.name = name,
                                    .file = name + ".bundle",
                                    .labels = TextsOf(recipe, "labels"),
                                    .dependencies = TextsOf(recipe, "dependencies")};
    if (recipe.contains("assets")) {
      for (const auto& [key, path] : recipe.at("assets").items()) {
        const std::string file = engine::detail::TemplateFileOf(path.get<std::string>());
        if (std::ranges::none_of(files, [&](const auto& packed) { return packed.first == file; }))
          throw engine::DataError(fmt::format("the bundle \"{}\" does not hold {}", name, file));
        entry.assets.emplace_back(key, path.get<std::string>());
      }
    }
    std::string bytes = engine::RemoteBundle::Pack(files);
    entry.size = std::ssize(bytes);
    entry.sha256 = engine::Crypto::ToHex(engine::Crypto::Sha256(bytes));
    baker.Write(fmt::format("{}{}", kServedFolder, entry.file), std::move(bytes));
    catalogue.Add(std::move(entry));
  }
  std::string text = catalogue.Write();
  // What the loader will make of it is checked here, not on a phone.
  engine::RemoteCatalogue::Parse(text);
  baker.Write(fmt::format("{}{}", kServedFolder, engine::RemoteCatalogue::kHashFile),
              engine::Crypto::ToHex(engine::Crypto::Sha256(text)));
  baker.Write(fmt::format("{}{}", kServedFolder, engine::RemoteCatalogue::kFile), std::move(text));
}

/// Packs what the content server offers, when the assets describe bundles.
void PackBundles(Baker& baker) {
  baker.ForEachSource(kRecipe, {}, [&](const std::string&) { Pack(baker); });
}

const Step kStep("bundles", Stage::Index, &PackBundles);

}  // namespace
}  // namespace bake
