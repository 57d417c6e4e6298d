/*
 * Exercises two toy cameras through taps: one prints photos that are stored as picture files and
 * zoom up, the other prints simple toy photos. A tap makes the camera's LevelSpawner create an
 * instance, and the tests read those instances back, together with their sprites, texture paths
 * and files. Time must be advanced after a tap, since landing, zooming and clean-up take effect
 * over later frames. Revisit then shows what survives a saved visit.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/storage/file_manager.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/photos/level_camera_item.h"
#include "game/content/photos/level_screen_camera_item.h"
#include "game/level/level_utils.h"
#include "support/level_test.h"

namespace game {
namespace {

class CamerasTest : public LevelTest {
 protected:
  void EnterWithCameras() {
    Enter(R"({"from": "Furniture/CoffeeTable", "position": [4, -3]},
             {"from": "Toys/ScreenCamera", "position": [-2, -3.5]},
             {"from": "Toys/ToyCamera", "position": [-6, -3.5]})");
    // Discards the sounds made while entering, so that a later TakeSounds reports only what the
    // test itself caused.
    TakeSounds();
  }

  static std::vector<Ref<LevelCameraScreenPhoto>> ScreenPhotos() {
    std::vector<Ref<LevelCameraScreenPhoto>> photos;
    for (const Ref<LevelSpawn>& spawn : Find<LevelSpawner>("ScreenCamera")->GetInstances()) {
      // Skips instances that no longer exist, so indices count living photos only. The tests rely
      // on the order being oldest first.
      if (spawn) photos.push_back(spawn->GetComponent<LevelCameraScreenPhoto>());
    }
    return photos;
  }
  static int ToyPhotos() { return Find<LevelSpawner>("ToyCamera")->GetInstancesCount(); }
  static bool FileExists(const std::string& name) { return FileManager::instance->TextureExists(name); }
  static Shared<Sprite> PictureOf(LevelCameraScreenPhoto& photo) {
    return photo.GetObject().Find("Picture")->GetComponent<SpriteRenderer>()->GetSprite();
  }
};

TEST_F(CamerasTest, TheFirstScreenPhotoZoomsUpAfterLandingAndATouchPutsItBack) {
  EnterWithCameras();
  Tap("ScreenCamera");
  EXPECT_THAT(TakeSounds(), ::testing::Contains(::testing::StartsWith("Camera_")));
  Advance(1s);
  ASSERT_EQ(ScreenPhotos().size(), 1u);
  // The vector is a temporary, but the reference is to the photo component itself, so it stays
  // usable for as long as that photo lives.
  LevelCameraScreenPhoto& first = *ScreenPhotos()[0];
  EXPECT_TRUE(first.IsZoomedIn());
  EXPECT_TRUE(PictureOf(first));
  EXPECT_TRUE(FileExists(first.GetTexturePath()));

  // Touches a point away from the photo and the camera, to show that a touch elsewhere is enough
  // to put the photo back.
  Tap(Vector2(100, 100));
  Advance(0.3s);
  EXPECT_FALSE(first.IsZoomedIn());
  // The shape has to be on again after the zoom, or the photo could not be touched on the floor.
  EXPECT_TRUE(first.GetMyCShape()->IsEnabled());
  EXPECT_NEAR(first.GetObject().GetLocalScale().x, 1, 1e-4);

  Tap("ScreenCamera");
  Advance(1s);
  ASSERT_EQ(ScreenPhotos().size(), 2u);
  // Only the first photo zooms by itself. The second stays down, and has a file of its own.
  EXPECT_FALSE(ScreenPhotos()[1]->IsZoomedIn());
  EXPECT_NE(ScreenPhotos()[1]->GetTexturePath(), first.GetTexturePath());
}

TEST_F(CamerasTest, AScreenCameraFilmsOnlyWhileItsScreenIsInView) {
  // Counts the cameras that have a render target, which is how filming shows from outside.
  const auto filming = [] {
    return std::ranges::count_if(Camera::GetAll(),
                                 [](const Ref<Camera>& camera) { return camera->GetTarget() != nullptr; });
  };
  Enter(R"({"from": "Toys/ScreenCamera", "position": [-2, -3.5]})");
  Advance(0.1s);
  EXPECT_EQ(filming(), 1);
  // Out there its lens still sees its body, but nobody sees its screen.
  Find<LevelSpawner>("ScreenCamera")->GetObject().SetPosition({80, -3.5});
  Advance(0.1s);
  EXPECT_EQ(filming(), 0);
}

TEST_F(CamerasTest, APhotoZoomedOffATableGoesBackOntoIt) {
  EnterWithCameras();
  Tap("ScreenCamera");
  Advance(1s);
  Tap(Vector2(100, 100));
  Advance(0.5s);
  const Ref<LevelCameraScreenPhoto> photo = ScreenPhotos()[0];
  Drop(photo->GetObject().GetPath(), {4, -2.0});
  // The parent and the sorting order are noted before zooming, since the zoom takes the photo off
  // the table and both must come back exactly.
  const Ref<SceneObject> table = photo->GetObject().GetParent();
  ASSERT_TRUE(table);
  const int order = photo->GetSortingOrder();

  // Called directly because the automatic zoom belongs to the first landing, which has already
  // happened.
  photo->ZoomIn();
  Advance(0.2s);
  EXPECT_FALSE(photo->GetObject().GetParent());
  Tap(Vector2(100, 100));
  Advance(0.2s);
  EXPECT_EQ(photo->GetObject().GetParent(), table);
  EXPECT_EQ(photo->GetSortingOrder(), order);
}

TEST_F(CamerasTest, AScreenPhotoKeepsItsPictureAcrossVisitsAndLeavesNoFileWhenThrownAway) {
  EnterWithCameras();
  Tap("ScreenCamera");
  Tap("ScreenCamera");  // in the same moment: each keeps a picture of its own
  Advance(1s);
  ASSERT_EQ(ScreenPhotos().size(), 2u);
  // Paths are copied as strings before Revisit, as the photo objects they come from do not outlast
  // the visit.
  const std::string first = ScreenPhotos()[0]->GetTexturePath();
  const std::string second = ScreenPhotos()[1]->GetTexturePath();
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.starts_with(LevelScreenCameraItem::IMAGES_DIRECTORY));

  Revisit();
  ASSERT_EQ(ScreenPhotos().size(), 2u);
  EXPECT_EQ(ScreenPhotos()[0]->GetTexturePath(), first);
  EXPECT_TRUE(PictureOf(*ScreenPhotos()[0]));

  LevelUtils::DestroyLevelItem(ScreenPhotos()[0], false);
  Advance(0.1s);
  // Throwing one photo away must remove its own file and leave the other photo's file alone.
  EXPECT_FALSE(FileExists(first));
  EXPECT_TRUE(FileExists(second));
}

TEST_F(CamerasTest, TheSixteenthScreenPhotoTakesTheOldestAndItsFileAway) {
  EnterWithCameras();
  // A tap while the first photo is up only puts it back.
  for (int i = 0; i < 20 && ScreenPhotos().size() < 15; ++i) {
    // The loop allows 20 taps for 15 photos, because a tap spent on putting the first photo back
    // yields no new one.
    Tap("ScreenCamera");
    Advance(0.1s);
  }
  Advance(1s);
  // Even one that is up goes, and takes its file along.
  ScreenPhotos()[0]->ZoomIn();
  Advance(0.2s);
  // The path is taken now, while the photo can still be asked. The Ref on the next line does not
  // keep the photo alive: it tests false once the photo is destroyed.
  const std::string oldest = ScreenPhotos()[0]->GetTexturePath();
  const Ref<LevelCameraScreenPhoto> first = ScreenPhotos()[0];
  Tap("ScreenCamera");
  Advance(1s);
  // Fifteen plus one new photo less the oldest gives fifteen again.
  EXPECT_EQ(ScreenPhotos().size(), 15u);
  EXPECT_FALSE(first);
  EXPECT_FALSE(FileExists(oldest));
}

// A name is accepted when the photos folder is followed by a plain file name. Rejected are the
// bare folder, a path that climbs out with "..", a path into a subfolder such as "a/b", and a name
// from another folder.
TEST_F(CamerasTest, ASavedPictureNameFromOutsideThePhotosFolderIsNotRead) {
  EXPECT_TRUE(LevelScreenCameraItem::IsPhotoTextureName(
      "/PersistantData/Levels/Regular/ScreenCameraItem/Images/LevelScreenCameraItem_Photo_1"));
  for (const std::string_view name : {"/PersistantData/Levels/Regular/ScreenCameraItem/Images/",
                                      "/PersistantData/Levels/Regular/ScreenCameraItem/Images/../../Level_Attic",
                                      "/PersistantData/Levels/Regular/ScreenCameraItem/Images/a/b", "Avatars/Thumb"}) {
    EXPECT_FALSE(LevelScreenCameraItem::IsPhotoTextureName(name)) << name;
  }
}

TEST_F(CamerasTest, AToyCameraPrintsSevenPhotosAtMostAndTheirPicturesAreKept) {
  EnterWithCameras();
  // Eight taps are one more than the limit of seven. The pause between them lets each print get
  // under way.
  for (int i = 0; i < 8; ++i) {
    Tap("ToyCamera");
    Advance(0.4s);
  }
  Settle();
  EXPECT_EQ(ToyPhotos(), 7);
  const Ref<LevelSpawn> first = Find<LevelSpawner>("ToyCamera")->GetInstances()[0];
  // Sprites are compared by name, since the spawned object after Revisit is a different one.
  const std::string picture =
      first->GetObject().Find("Picture")->GetComponent<SpriteRenderer>()->GetSprite()->GetName();

  Revisit();
  const Ref<LevelSpawn> restored = Find<LevelSpawner>("ToyCamera")->GetInstances()[0];
  EXPECT_EQ(restored->GetObject().Find("Picture")->GetComponent<SpriteRenderer>()->GetSprite()->GetName(), picture);
}

}  // namespace
}  // namespace game
