#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/maker/textures/plane_type.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}  // namespace engine

namespace game {

class CShape;

/// The round blob of paint that a wall or floor texture becomes when it is dragged out of the maker's menu. It wobbles
/// after the finger and shows the texture on every surface of its kind, inside itself; let go on a surface, it grows
/// over the room and leaves the texture there for good.
class LevelMakerTexturePaintTool : public Component,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler {
  ENGINE_TYPE(LevelMakerTexturePaintTool);

 public:
  static constexpr std::string_view kPrefabPath = "LevelMaker/TexturePaintTool";
  /// The tool of each kind of surface, made when it is first asked for.
  static inline PerRun<OrderedMap<PlaneType, Ref<LevelMakerTexturePaintTool>>> Instances;

  static Ref<LevelMakerTexturePaintTool> GetTool(PlaneType planeType);

  PlaneType GetPlaneType() const { return _planeType; }
  SceneObject& GetCircleMask() const { return *_circleMask; }
  Vector2 GetCircleMaskDeformVector() const { return _circleMaskDeformVector; }

  /// Every surface of the tool's kind shows it in front, within the blob.
  void SetTexture(const Shared<Texture>& texture, std::string basePath);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  static constexpr float kMaxDeform = 0.5f;
  static constexpr float kDeformDamping = 0.5f;
  static constexpr float kCoveringScale = 30;
  static constexpr float kCoveringSeconds = 0.5f;
  /// Above the view, out of the way between drags.
  static constexpr Vector3 kParkedPosition{0, 10, 0};

  void OnCreate() override;

  Routine FollowPointer(int pointerId);
  Vector2 GetPointerWorldPosition(int pointerId) const;
  void SetDeformVector(Vector2 deform);
  void UpdateCircleMaskDeformVector();
  void ResetTool();

  // Settings
  PlaneType _planeType = PlaneType::None;
  Ref<CShape> _cShape;
  Ref<SceneObject> _circleMask;
  /// Optional: the ring around the blob, which trails as the mask does.
  Ref<Renderer> _rim;

  Shared<Material> _circleMaskMaterial;
  Shared<Material> _rimMaterial;
  Ref<Camera> _camera;
  RoutineHandle _followRoutine;
  Vector2 _lastMousePosition;
  Shared<Texture> _texture;
  float _circleMaskStartScale = 1;
  Vector2 _circleMaskDeformVector;
  std::string _textureBasePath;
};

}  // namespace game
