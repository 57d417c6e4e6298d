/*
 * Builds a room as heavy as a busy one in play and times its frames on the offscreen device. The
 * services come first, then the camera, the backdrop, a hundred sprites and eight avatars, each
 * dressed from the skins of one rig and coloured through materials of its own. Everything is
 * picked and placed by index, so each run shows the same room.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "platform/gl/offscreen_device.h"
#include "platform/image/sdl_image_codec.h"

namespace {

using namespace engine;
using platform::OffscreenDevice;

constexpr int kAvatars = 8;
constexpr int kItems = 100;
constexpr std::string_view kWorn[] = {"Body_Whites",  "Body_Shad",     "Ear_Shad",      "Body_Other", "Eyes",
                                      "Mouth",        "Eyebrows",      "Hair_Front",    "Hair_Back",  "Hat_A",
                                      "Shirt_Casual", "Bottom_Casual", "Jacket_Casual", "Legs_Socks", "Legs_Shoes"};

/// Any spot of the view below the given height.
Vector2 Scatter(int index, float top) {
  // Steps by a fraction and wraps it, which spreads neighbouring indices apart without a random
  // generator. Index 2 gives 1.236, wrapped to 0.236, so x is about -4.2.
  return {Lerp(-8.0f, 8.0f, Repeat(index * 0.618f, 1)), Lerp(-4.8f, top, Repeat(index * 0.414f, 1))};
}

void Wear(SkeletonRenderer& avatar, Skin& outfit, const Skin& skin, Color color) {
  outfit.Add(skin);
  const bool isHair = skin.GetName().starts_with("Hair");
  // The eyebrows are not caught by this, as their name goes on differently after "Eye"; they get
  // the single colour.
  const bool isGradient = isHair || skin.GetName().starts_with("Eyes");
  for (const Shared<Material>& source : skin.GetMaterials()) {
    // The source belongs to the rig's skin, which other avatars may wear too, so the colour goes
    // to a copy that replaces it for this avatar alone.
    const Shared<Material> own = source->Clone();
    own->SetShader(isGradient ? Shader::SkeletonGradient : Shader::SkeletonSingleColor);
    own->SetKeyword("VRELCOLOR_OVERLAY", isHair);
    // Covers both shaders; with top and bottom alike, the gradient comes out as one colour.
    for (const char* name : {"_SingleColor", "_TopColor", "_BottomColor"}) own->SetColor(name, color);
    avatar.GetMaterialOverrides()[source] = own;
  }
}

void AddAvatar(int index) {
  const Shared<Rig> rig = Resources::Load<Rig>("Avatar");
  SkeletonRenderer& avatar = SceneObject::Create("Avatar").AddComponent<SkeletonRenderer>();
  avatar.SetRig(rig);
  avatar.GetObject().SetPosition(Scatter(index, -1));

  const auto outfit = MakeShared<Skin>("Outfit");
  for (const std::string_view category : kWorn) {
    std::vector<std::string> choices;
    for (const auto& [name, skin] : rig->GetSkins()) {
      // Skins ending in "-p" are no choice of their own; they are worn below, along with the skin
      // whose name they extend.
      if (name.starts_with(category) && !name.ends_with("-p")) choices.push_back(name);
    }
    // Takes turns among the choices: with three of them, avatar 4 wears the second. Every prefix
    // in the list needs at least one matching skin.
    const std::string& name = choices.at(index % choices.size());
    const Color color(0.9f, 0.8f - index * 0.04f, 0.6f);
    Wear(avatar, *outfit, *rig->FindSkin(name), name.starts_with("Eyes") ? Color::White() : color);
    if (const auto iris = rig->FindSkin(name + "-p")) Wear(avatar, *outfit, *iris, {0.3f, 0.5f, 0.9f});
  }
  avatar.SetSkin(outfit);
  avatar.SetAnimation(0, "Idle_Stand_1", true);
}

SpriteRenderer& AddSprite(Shared<Sprite> sprite, Vector2 position) {
  SpriteRenderer& renderer = SceneObject::Create("Thing").AddComponent<SpriteRenderer>();
  renderer.SetSprite(std::move(sprite));
  renderer.GetObject().SetPosition(position);
  return renderer;
}

/// A backdrop, with dressed avatars among things from many sheets. It should stay within 12 ms and 40 draw calls.
void CrowdedRoom(benchmark::State& state) {
  App app({.contentFolders = {Content::BesideProgram()}, .screenSize = {1280, 720}, .seed = 1});
  Services::Provide<ImageCodec, platform::SdlImageCodec>();
  Services::Provide<RenderDevice, OffscreenDevice>(OffscreenDevice::Frames::All);
  SceneObject::Create("Camera").AddComponent<Camera>();

  const Image wall({2048, 1024}, {255, 246, 229, 255});
  const auto backdrop = MakeShared<Texture>(std::make_shared<Surface>(wall), wall.GetRect(), wall.GetSize(), true);
  AddSprite(Sprite::Create(backdrop), {}).SetSortingOrder(-1);
  const std::vector<Shared<Sprite>> things = Resources::LoadAll<Sprite>("Level");
  // A stride of 37 picks things far apart in the list. The places go on from index 8, after those
  // of the avatars.
  for (int i = 0; i < kItems; ++i) AddSprite(things.at(i * 37 % things.size()), Scatter(kAvatars + i, 4));
  for (int i = 0; i < kAvatars; ++i) AddAvatar(i);

  // Keeps the work of the first frame out of the timing.
  app.Step();
  for ([[maybe_unused]] auto _ : state) app.Step();
  state.counters["draw_calls"] = Graphics::GetStatistics().drawCalls;
}
// Processor time is summed over all threads, so a renderer that spreads its work is counted in
// full; the real time is the one to hold against the 12 ms.
BENCHMARK(CrowdedRoom)->MeasureProcessCPUTime()->UseRealTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
