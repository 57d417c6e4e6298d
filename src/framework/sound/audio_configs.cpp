/*
 * Registers the clip path table with its paths field.
 */
#include "framework/sound/audio_configs.h"

namespace mivo {

REGISTER_TYPE(AudioClipPaths, DataAsset, paths);

}  // namespace mivo
