#include "features/hub/hub_resume_banners_controller.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/sprite_image.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
#include "features/hub/hub_resume_game_banner.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/media/texture_component.h"
#include "framework/storage/remote_assets_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace mivo {
namespace {

/// The hub over Home in a build with no service, with a catalogue of one game whose pictures the test serves.
class HubResumeBannersTest : public GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    _url = _server.Serve("/cover.png", Texture(Vector2Int(6, 1), Color(1, 0, 0)).EncodePng());
    auto game = MakeShared<LibraryGame>();
    game->id = 77;
    game->coverPhotoUrl = _url;
    game->regularUrl = _url;
    auto catalogue = MakeShared<LibraryData>();
    catalogue->games.push_back(game);
    LibraryDataManager::Instance->CurrentLibraryData = catalogue;
  }

  void GoHome() {
    LoadScene("Home");
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(HubCanvas::Instance); }));
    ASSERT_TRUE(WaitUntil([] { return !Picture("Slot1").GetTextureName().empty(); }));
  }

  static TextureComponent& Picture(std::string_view slot) {
    return *Find<TextureComponent>(fmt::format("{}/Card/Banner", slot));
  }
  static HubResumeGameBanner& Banner(std::string_view slot) {
    return *Find<HubResumeGameBanner>(fmt::format("{}/Card/Banner", slot));
  }
  int Shown() const { return LibraryManager::GetTextureOutsideOfSceneRefCount(_textureName); }

  LoopbackServer _server;
  std::string _url;
  std::string _textureName;
};

TEST_F(HubResumeBannersTest, WithoutAServiceOneDefaultBannerShowsALibraryGameAndLeadsToItsTab) {
  GoHome();
  EXPECT_TRUE(Find("Slot1")->IsActiveSelf());
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf()) << "only the first banner, with the default card";
  EXPECT_TRUE(Banner("Slot1").IsDefaultCard());
  EXPECT_EQ(Banner("Slot1").ImageUrl(), _url);
  EXPECT_EQ(Find<SpriteImage>("Slot1/Card/Banner/Badge")->GetSprite()->GetName(), "badge_play");
  EXPECT_EQ(Picture("Slot1").GetTextureImage()->GetSprite()->GetTexture()->GetWidth(), 6);

  Tap("Slot1/Card/Banner");
  ASSERT_TRUE(AdvanceUntil([] { return HubCanvas::Instance->GetHubButtons()->LibraryToggle()->IsOn(); }, 1s));
}

TEST_F(HubResumeBannersTest, APictureThatTwoViewsShareStaysWhileOneIsReleased) {
  GoHome();
  _textureName = Picture("Slot1").GetTextureName();
  SceneObject& canvas = Spawn(R"({ "name": "Other", "canvas": {} })");
  TextureComponent& other = *Spawn(R"({ "from": "MivoCore/Media/RemotePicture" })", {.parent = canvas})
                                 .GetComponent<TextureComponent>();
  other.LoadTexture(_url, 0);
  ASSERT_TRUE(WaitUntil([&] { return other.GetTextureName() == _textureName; }));
  EXPECT_EQ(Shown(), 2);

  Find("Slot1")->SetActive(false);
  EXPECT_EQ(Shown(), 1) << "the other view still shows it";
  EXPECT_TRUE(Picture("Slot1").GetTextureName().empty());
  EXPECT_FALSE(Picture("Slot1").GetTextureImage()->GetSprite());

  Find("Slot1")->SetActive(true);
  ASSERT_TRUE(WaitUntil([&] { return Shown() == 2; })) << "shown again, the banner loads its picture anew";

  // Released and then gone with the hub, the banner lets the picture go once.
  Find("Slot1")->SetActive(false);
  HubCanvas::Instance->GetObject().Destroy();
  Step();
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(other.GetTextureImage()->GetSprite());
}

}  // namespace
}  // namespace mivo
