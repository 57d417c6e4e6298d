/*
 * Walks the descendants of each scene root and writes one JSON record per object into a single
 * document.
 */
#include "app/scene_dump.h"

#include "app/target.h"

namespace app {

using namespace engine;

namespace {

constexpr int kIndent = 1;

// A missing point becomes null, so the member is present either way.
void WritePoint(const DataWriter& out, std::optional<Vector2> point) {
  point ? out.Write(std::vector{point->x, point->y}) : out.SetNull();
}

void WriteObject(const DataWriter& out, const SceneObject& object) {
  std::vector<std::string> components;
  for (const auto& component : object.ViewComponents()) components.emplace_back(component->GetType().GetName());

  out.SetObject();
  out.AddMember("path").SetText(object.GetPath());
  out.AddMember("active").SetBool(object.IsActiveInHierarchy());
  WritePoint(out.AddMember("world"), object.GetPosition());
  // The search is the one a tap uses, but without the tap's checks: the point may lie off the
  // screen, and an inactive object gets one too. It is null when the object is outside the UI and
  // there is no main camera.
  WritePoint(out.AddMember("screen"), FindScreenPoint(object));
  out.AddMember("components").Write(components);
}

}  // namespace

std::string DumpScenes() {
  const auto json = NewJson();
  const DataWriter out(*json);
  out.SetObject();
  out.AddMember("scene").SetText(Scenes::GetActive().GetName());
  const DataWriter objects = out.AddMember("objects");
  objects.SetList();
  for (const Ref<SceneObject>& root : Scenes::GetAllRoots()) {
    for (const Ref<SceneObject>& object : root->GetSelfAndDescendants()) WriteObject(objects.AddElement(), *object);
  }
  return WriteJson(*json, kIndent) + "\n";
}

}  // namespace app
