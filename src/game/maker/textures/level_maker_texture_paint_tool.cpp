/*
 * Moves a round mask after the pointer and, on release, gives the carried texture to the surfaces
 * of its kind that the mask touches. `GetTool` keeps one tool per plane type, and `SetTexture`
 * stores the texture and previews it on the front planes. `OnBeginDrag` starts the follow routine
 * and `OnEndDrag` stops it. If a surface was touched, a tween enlarges the mask and its completion
 * applies the texture and parks the tool; otherwise the tool is parked at once.
 */
#include "game/maker/textures/level_maker_texture_paint_tool.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/utils/edge_scrolling.h"
#include "game/maker/textures/level_maker_textured_plane.h"

namespace game {

REGISTER_COMPONENT(LevelMakerTexturePaintTool, Component, _planeType, _cShape, _circleMask, _rim);

void LevelMakerTexturePaintTool::OnCreate() {
  _camera = CameraGetter::GetMainCamera();
  _circleMaskMaterial = _circleMask->GetComponent<Renderer>()->GetMaterial();
  // The covering tween leaves the mask enlarged, and `ResetTool` needs this value to undo that.
  _circleMaskStartScale = _circleMask->GetLocalScale().x;
  if (_rim) _rimMaterial = _rim->GetMaterial();
}

Ref<LevelMakerTexturePaintTool> LevelMakerTexturePaintTool::GetTool(PlaneType planeType) {
  // An entry whose tool is gone counts as missing, and the new tool replaces it below.
  if (const Ref<LevelMakerTexturePaintTool>* tool = Instances.Find(planeType); tool && *tool) return *tool;
  const Ref<LevelMakerTexturePaintTool> prefab =
      Templates::Load<LevelMakerTexturePaintTool>(fmt::format("{}{}", kPrefabPath, ToString(planeType)));
  if (!prefab) return nullptr;
  const Ref<LevelMakerTexturePaintTool> tool = &Instantiate(*prefab, {.position = Vector2(kParkedPosition)});
  (*Instances)[planeType] = tool;
  return tool;
}

void LevelMakerTexturePaintTool::SetTexture(const Shared<Texture>& texture, std::string basePath) {
  for (const Ref<LevelMakerTexturedPlane>& plane : *LevelMakerTexturedPlane::List) {
    if (plane->GetPlaneType() != _planeType) continue;
    plane->SetFrontActive(true);
    plane->SetTextureToFront(texture);
  }
  _texture = texture;
  _textureBasePath = std::move(basePath);
}

void LevelMakerTexturePaintTool::OnBeginDrag(const PointerEvent& event) {
  RestartRoutine(_followRoutine, FollowPointer(event.pointerId));
  SetDeformVector({});
}

void LevelMakerTexturePaintTool::OnEndDrag(const PointerEvent&) {
  SetDeformVector({});
  _followRoutine.Stop();
  // The routine has been moving the object, so the shape is brought up to date before the touch
  // tests.
  _cShape->UpdateTransformDataIfNeeded(true);

  std::vector<Ref<LevelMakerTexturedPlane>> touched;
  for (const Ref<LevelMakerTexturedPlane>& plane : *LevelMakerTexturedPlane::List) {
    if (plane->GetPlaneType() != _planeType) continue;
    CShape& shape = plane->GetCShape();
    shape.UpdateTransformDataIfNeeded();
    if (shape.IsTouching(*_cShape)) {
      touched.push_back(plane);
    } else {
      // Surfaces that were missed lose their preview at once. The touched ones keep theirs, so the
      // growing mask has something to reveal.
      plane->SetFrontActive(false);
    }
  }
  if (touched.empty()) return ResetTool();

  // The texture of this drag: the next one may pick another before these surfaces are covered.
  Tween::Scale(_circleMask, kCoveringScale, kCoveringSeconds)
      .OnComplete(this, [this, touched, texture = _texture, basePath = _textureBasePath] {
        ResetTool();
        for (const Ref<LevelMakerTexturedPlane>& plane : touched) {
          // A surface can disappear during the half second of the tween.
          if (!plane) continue;
          plane->SetTexture(texture, basePath);
          plane->SetFrontActive(false);
        }
      });
}

Routine LevelMakerTexturePaintTool::FollowPointer(int pointerId) {
  while (true) {
    if (Input::FindPointer(pointerId)) {
      const Vector2 pointer = GetPointerWorldPosition(pointerId);
      GetObject().SetPosition(pointer);
      // This call and the deform below both need the pointer position of the previous frame, so
      // `_lastMousePosition` is updated last.
      WenzoUtils::MoveCameraIfPointerOnScreenEdge(Input::PointerPosition(pointerId).x, pointer.x, _lastMousePosition.x);
      // The blob trails behind a quick movement, and settles when the finger rests.
      Vector2 deform = _circleMaskDeformVector * kDeformDamping + (pointer - _lastMousePosition);
      // Half of the old deform remains each frame. A steady 0.3 units per frame gives 0.3, then
      // 0.45, then 0.525, which is cut to 0.5; at rest it halves every frame.
      if (LengthSquared(deform) > kMaxDeform * kMaxDeform) deform = Normalized(deform) * kMaxDeform;
      SetDeformVector(deform);
      _lastMousePosition = pointer;
    }
    co_await NextFrame();
  }
}

Vector2 LevelMakerTexturePaintTool::GetPointerWorldPosition(int pointerId) const {
  return _camera->ScreenToWorld(Input::PointerPosition(pointerId));
}

void LevelMakerTexturePaintTool::SetDeformVector(Vector2 deform) {
  _circleMaskDeformVector = deform;
  UpdateCircleMaskDeformVector();
}

void LevelMakerTexturePaintTool::UpdateCircleMaskDeformVector() {
  const Vector4 deform(_circleMaskDeformVector, 0, 0);
  _circleMaskMaterial->SetVector("_DeformVector", deform);
  if (_rimMaterial) _rimMaterial->SetVector("_DeformVector", deform);
}

void LevelMakerTexturePaintTool::ResetTool() {
  _circleMask->SetLocalScale(_circleMaskStartScale);
  GetObject().SetPosition3D(kParkedPosition);
}

}  // namespace game
