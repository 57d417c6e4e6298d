#pragma once

// What a scene change lets go of: the templates, base documents and assets that only the scenes that were left used.
// A second visit reads them again. docs/engine/scenes.md tells what stays.
namespace engine::detail {

/// From here on, the templates that are asked for are in use by the scene that is being loaded.
void BeginSceneContent();
/// Once the scenes that were left are gone and the new one has started, lets go of the templates that neither the new
/// scene, the one before it, nor anything that stays has asked for or refers to, then of the base documents that
/// neither of the two scenes read, and then of the assets that nothing but the resource cache holds.
void ReleaseUnusedContent();

/// Only the assets.
void ReleaseUnusedAssets();

/// While data that is not a template is read: the templates that it refers to stay for the run, as it may be kept.
class ReadingData {
 public:
  ReadingData();
  ~ReadingData();
  ReadingData(const ReadingData&) = delete;
  ReadingData& operator=(const ReadingData&) = delete;
};

}  // namespace engine::detail
