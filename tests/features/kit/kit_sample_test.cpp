/*
 * Walks through the kit's sample screen as a player would: open, tap stars, leave, return, empty
 * the row and close. The feature supplies the template path, Open turns that template into a view
 * and waits for it, and the test then reads which objects are active. The star count lives in
 * StoredSettings, which is how it outlasts a closed view.
 */
#include "engine/storage/stored_settings.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/addressables/addressables_feature_view_base.h"
#include "features/kit/core/afc_fallback_handler.h"
#include "support/game_test.h"

namespace mivo {

/// A feature whose screen is the kit's sample card, as the app ships it.
class KitSampleFeature : public AddressablesFeatureBase {
  ENGINE_TYPE(KitSampleFeature);

 public:
  std::string GetFeatureCloudResponseKey() const override { return "KitSample"; }
  std::string GetFeatureKey() const override { return "AF_KitSample"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::None; }
  std::string GetFallbackResourcesPath() const override { return "MivoCore/Kit/Sample"; }

  using AddressablesFeatureBase::TryInstantiateViewImplement;
};

REGISTER_COMPONENT(KitSampleFeature, AddressablesFeatureBase);

namespace {

class KitSampleTest : public GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    Spawn(R"({"components": {"EventSystem": {}}})");
    _feature = SceneObject::Create("KitSampleManager").AddComponent<KitSampleFeature>();
  }

  Ref<AddressablesFeatureViewBase> Open() {
    _feature->TryInstantiateViewImplement(
        Templates::Load<AddressablesFeatureViewBase>(_feature->GetFallbackResourcesPath()), false, {});
    // The view may arrive after the call returns, so the wait comes first; the extra step gives
    // its handlers a frame to start before a test looks.
    WaitUntil([this] { return static_cast<bool>(_feature->CurrentView()); });
    Step();
    return _feature->CurrentView();
  }

  /// Which places of the row show a star, as a text of 0 and 1.
  static std::string Row() {
    std::string row;
    // Places are read from 1 to 5, so three stars give 11100. IsActiveSelf looks at each star's
    // own flag, not at its parents.
    for (int slot = 1; slot <= 5; ++slot) row += Find(fmt::format("Row/Slot{}/Star", slot))->IsActiveSelf() ? '1' : '0';
    return row;
  }
  static bool IsHeartShown() { return Find("Reward/Heart")->IsActiveSelf(); }

  Ref<KitSampleFeature> _feature;
};

TEST_F(KitSampleTest, StarsFillTheRowAndStayForTheNextVisit) {
  Ref<AddressablesFeatureViewBase> view = Open();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->HasComponent<AFCFallbackHandler>());
  EXPECT_EQ(Row(), "00000");
  EXPECT_FALSE(IsHeartShown());

  for (int tap = 0; tap < 3; ++tap) Tap("Panel/Star");
  EXPECT_EQ(Row(), "11100");
  EXPECT_EQ(StoredSettings::GetInt("afc_kit_sample_stars"), 3) << "under the templates' own prefix";

  Back();
  Step();
  EXPECT_FALSE(view) << "the back key closes it";

  // The new view starts from the stored 3, and two more taps fill all five places, which brings up
  // the heart.
  view = Open();
  EXPECT_EQ(Row(), "11100");
  Tap("Panel/Star");
  Tap("Panel/Star");
  EXPECT_EQ(Row(), "11111");
  EXPECT_TRUE(IsHeartShown());

  Tap("Reward/Heart");
  EXPECT_EQ(Row(), "00000") << "the heart empties the row";
  EXPECT_FALSE(IsHeartShown());
  // Emptying the row removes the key instead of storing 0.
  EXPECT_FALSE(StoredSettings::Has("afc_kit_sample_stars"));

  Tap("Panel/Close");
  Step();
  EXPECT_FALSE(view);
}

}  // namespace
}  // namespace mivo
