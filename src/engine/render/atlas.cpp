/*
 * Reads sprite sheets and finds their sprites by path, which is the sheet's name, a slash and the
 * sprite's id. LoadAsset turns a sheet's JSON into entries, each sharing ownership of the page it
 * lies on. Find and List ask Resources for atlases and then search their entries.
 */
#include "engine/render/atlas.h"

#include "engine/core/per_run.h"
#include "engine/render/surface.h"
#include "engine/scene/content.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {

/// Pages by file while anything holds them. An atlas that is read again, after it was let go of, shares those that are
/// still drawn, so that no page is decoded and held twice.
PerRun<std::unordered_map<std::string, std::weak_ptr<Surface>>> livePages;

std::shared_ptr<Surface> GetPage(const std::string& file, Vector2Int size) {
  // A file not seen before gets an empty entry here, which locks to null below.
  std::weak_ptr<Surface>& known = livePages[file];
  std::shared_ptr<Surface> page = known.lock();
  // A page of another size is not shared. The new one takes its place in the map, and holders of
  // the old one keep theirs.
  if (!page || page->GetSize() != size) {
    page = std::make_shared<Surface>(file, size);
    known = page;
  }
  return page;
}

Atlas::Entry ReadEntry(const DataReader& data, const std::vector<std::shared_ptr<Surface>>& pages) {
  Atlas::Entry entry;
  // A negative index becomes a huge one in the cast, so the single check below covers both ends.
  const auto page = static_cast<size_t>(data["page"].AsInteger());
  if (page >= pages.size()) data.Fail("there is no such page");
  entry.page = pages[page];

  const DataReader rect = data["rect"];
  const int height = rect[3].As<int>();
  // The data measures y from the opposite edge of the page: on a page 256 high, a rect at 10 with
  // a height of 20 starts at 226.
  entry.texels = {rect[0].As<int>(), entry.page->GetSize().y - rect[1].As<int>() - height, rect[2].As<int>(), height};
  entry.size = data["size"].As<Vector2Int>();
  entry.pivot = data["pivot"].As<Vector2>();
  const Vector4 border = data.GetOr("border", Vector4());
  entry.border = {border.x, border.y, border.z, border.w};
  entry.outline = data.GetOr("outline", entry.outline);
  entry.ink = data.GetOr("ink", entry.ink);
  // An absent or empty list is accepted and leaves the ink empty. Any other length than eight is
  // an error.
  if (!entry.ink.empty() && entry.ink.size() != 8) data["ink"].Fail("the ink's bounds are eight numbers");
  entry.inside = data.GetOr("inside", entry.inside);
  if (!entry.inside.empty() && entry.inside.size() != 4) data["inside"].Fail("the opaque inside is four numbers");
  entry.isOpaque = data.GetOr("opaque", false);
  entry.tiles = data.GetOr("tile", false);
  return entry;
}

}  // namespace

Shared<Atlas> Atlas::LoadAsset(std::string_view sheet) {
  const std::string file = fmt::format("atlas/{}.json", sheet);
  // A missing sheet is null and not an error, since Find also tries parts of a path that name no
  // sheet.
  if (!Content::Exists(file)) return nullptr;
  const DataDocument document = Content::ReadDocument(file);

  std::vector<std::shared_ptr<Surface>> pages;
  const DataReader pageList = document.GetRoot()["pages"];
  for (size_t i = 0; i < pageList.GetSize(); ++i) {
    // Pages must stay in the order of the list, because sprites refer to them by index.
    pages.push_back(GetPage(pageList[i]["file"].AsText(), pageList[i]["size"].As<Vector2Int>()));
  }
  auto atlas = MakeShared<Atlas>();
  document.GetRoot()["sprites"].ForEachMember(
      [&](const std::string& id, const DataReader& data) { atlas->_entries.emplace(id, ReadEntry(data, pages)); });
  return atlas;
}

// Tries the longest sheet name first: "ui/icons/close" is sought as "close" in "ui/icons", then as
// "icons/close" in "ui". The loop ends at a slash in first place, before slash - 1 could wrap
// around. The result points into the atlas and lasts no longer than it does.
const Atlas::Entry* Atlas::Find(std::string_view path) {
  // Both the sheet and the id may hold slashes.
  for (size_t slash = path.rfind('/'); slash != path.npos && slash > 0; slash = path.rfind('/', slash - 1)) {
    const Shared<Atlas> atlas = Resources::LoadOrThrow<Atlas>(path.substr(0, slash));
    if (!atlas) continue;
    const auto found = atlas->_entries.find(path.substr(slash + 1));
    if (found != atlas->_entries.end()) return &found->second;
  }
  return nullptr;
}

std::vector<std::string> Atlas::List(std::string_view folder) {
  std::string prefix(folder);
  // The closing slash keeps the folder "ui" from matching a sheet named "uix".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

  std::vector<std::string> paths;
  for (const std::string& sheet : Content::ListNames("atlas", "", ".json")) {
    const std::string sheetPrefix = sheet + '/';
    // Passes over sheets that cannot match without loading them. For "ui/icons/", both the sheet
    // "ui" and the sheet "ui/icons/small" may hold matches, so the test runs both ways.
    if (!sheetPrefix.starts_with(prefix) && !prefix.starts_with(sheetPrefix)) continue;
    const Shared<Atlas> atlas = Resources::Load<Atlas>(sheet);
    if (!atlas) continue;
    for (const auto& [id, entry] : atlas->_entries) {
      // A sheet above the folder also holds sprites outside it, so each path is tested.
      if (std::string path = sheetPrefix + id; path.starts_with(prefix)) paths.push_back(std::move(path));
    }
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace engine
