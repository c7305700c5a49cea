#pragma once
#include "engine/core/audio/IAudioDevice.h"
#include "engine/core/resources/ResourceAssets.h"

namespace engine {

// Turns a loaded audio resource into a playable clip on the device: encoded
// bytes as they are, generated samples as a 16-bit WAV. Null, with an error
// logged, when the asset holds neither or the device cannot read it.
AudioClipPtr LoadClipAsset(IAudioDevice& device, const AudioClipAsset& asset);

}  // namespace engine
