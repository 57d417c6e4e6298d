#pragma once

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "support/tiny_picture.h"

namespace mivo {

/// A feature screen against the cloud stand-in: the baked remote screens are on offer, an event system takes taps,
/// and a server of its own hands out the pictures that a test's data names.
class FeatureScreenTest : public CloudTest {
 protected:
  void OnLaunched() override {
    CloudTest::OnLaunched();
    Spawn(R"({"components": {"EventSystem": {}}})");
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
  }

  /// Waits until the device may use the cloud and tells the features that its changes are known, so they ask.
  void ComeOnline() {
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
  }

  /// The address of a small picture served at that path.
  std::string ServePicture(const std::string& path) { return _pictures.Serve(path, testing_support::kTinyPicture); }

 private:
  testing_support::LoopbackServer _pictures;
};

}  // namespace mivo
