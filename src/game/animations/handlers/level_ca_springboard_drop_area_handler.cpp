/*
 * Plays a jump from a diving board in stages: the run-up on the board, a flight along an arc, then
 * the splash and landing. The run-up starts as an ordinary entry, but the character is released
 * from the board at once, so the later stages hang on animation and tween callbacks rather than on
 * this handler's end event. Fly moves the body by tween while the animator plays its own clips
 * alongside.
 */
#include "game/animations/handlers/level_ca_springboard_drop_area_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/tween.h"
#include "game/animations/handlers/ca_entries.h"
#include "game/core/utils/destroy_timer.h"
#include "game/level/characters/level_character.h"
#include "game/level/water/level_water_area.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCASpringboardDropAreaHandler, LevelCADropAreaHandlerBase, _waterArea, _landingPoint,
                   _springBoard, _particleSystemPrefab);

namespace {
constexpr std::string_view kBoardBounce = "Bounce";
constexpr int kSplashSortingOrder = 2;

void Splash(const ParticleSystem& prefab, Vector2 at) {
  ParticleSystem& splash = Instantiate(prefab, {.position = at, .rotation = 0});
  splash.SetSortingOrder(kSplashSortingOrder);
  // The splash removes itself once the longest particle lifetime has passed, so nobody has to keep
  // a reference to it.
  splash.GetObject().AddComponent<DestroyTimer>().SetDuration(splash.GetSettings().lifetime.max);
}
}  // namespace

LevelCASpringboardDropAreaHandler::LevelCASpringboardDropAreaHandler()
    : DropAreaHandler(
          {.folder = "Springboard",
           .entries = {Once("Jump_To_Water_1_Start"), Once("Jump_To_Water_2_Start"), Once("Jump_To_Water_3_Start")}}) {}

void LevelCASpringboardDropAreaHandler::OnAnimationPostBegin(ICATarget& target, const LevelCAConfig& config,
                                                             TrackEntry& entry) {
  DropAreaHandler::OnAnimationPostBegin(target, config, entry);
  auto* character = dynamic_cast<LevelCharacter*>(&target);
  if (!character) return;
  const LevelCAConfigs jumps = GetAnimations();
  const auto own = std::ranges::find(jumps, config.name, &LevelCAConfig::name);
  if (own == jumps.end()) return;
  // Clip names count from 1 and list positions from 0. Jump_To_Water_2_Start sits at position 1,
  // so jump is 2 and Fly goes on with CA/Springboard/Jump_To_Water_2_Loop. Entries must therefore
  // stay in the order of their numbers.
  const int jump = static_cast<int>(own - jumps.begin()) + 1;

  // The character leaves the area and drops this object's handlers before it flies, so that it no
  // longer belongs to the board while in the air.
  character->ReleaseCurrentDropAreaIfExists();
  character->SetMoving(true);
  character->RemoveCAHandlersAndUpdateGame(GetObject(), true);
  if (_springBoard) _springBoard->SetAnimation(0, kBoardBounce, false);

  // The run-up may outlive the board, or be cut short by another play: then there is no flight.
  const int play = character->ContexualAnimationCounter;
  // The counter is captured by value: if it read 7 here and another play has made it 8 by the end
  // of the run-up, the callback does nothing.
  entry.OnComplete.Add(*character, [this, handler = Ref(this), character = Ref(character), play, jump] {
    if (handler && character && character->ContexualAnimationCounter == play) Fly(*character, jump);
  });
}

void LevelCASpringboardDropAreaHandler::Fly(LevelCharacter& character, int jump) const {
  const Vector2 start = character.GetObject().GetPosition();
  const Vector2 end = (_landingPoint ? *_landingPoint : _waterArea->GetObject()).GetPosition();
  SceneObject& body = character.GetObject();
  const std::string jumpName = fmt::format("CA/{}/Jump_To_Water_{}", GetFolderName(), jump);
  LevelCharacterAnimator& animator = character.GetAnimator();
  // Played once despite its name, so that it completes and can hand over to the closing clip.
  animator.SetAnimation(jumpName + "_Loop", false)->OnComplete.Add(character, [&animator, jumpName] {
    animator.SetAnimation(jumpName + "_End", false);
  });

  Tween::Value(body, 0, 1, kFlightSeconds)
      .OnUpdate(body,
                [&body, start, end](float t) {
                  const float along = std::clamp(t, 0.0f, 1.0f);
                  // The last term is zero at both ends and greatest halfway. From (0, 4) to (6, 0)
                  // at t = 0.5, the straight line gives (3, 2) and the arc adds 15 * 0.25 = 3.75,
                  // so the body is at (3, 5.75).
                  body.SetPosition(Vector2(start.x + along * (end.x - start.x),
                                           start.y + along * (end.y - start.y) + kArcHeight * (t - t * t)));
                })
      .OnComplete(character, [&character, splash = _particleSystemPrefab, water = _waterArea] {
        if (splash) Splash(*splash, character.GetObject().GetPosition());
        // Without the water the character lands wherever it is, as any dropped thing does.
        water ? character.LandNow(*water, true) : character.PerformBasicDrop(false);
      });
}

}  // namespace game
