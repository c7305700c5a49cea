/*
 * Loads an asset's sound into the device under the asset's own resource path, where encoded bytes
 * win over generated samples if it has both.
 */
#include "engine/core/synth/ClipFromAsset.h"

#include "engine/core/app/Log.h"
#include "engine/core/synth/WavEncoder.h"

namespace engine {

AudioClipPtr LoadClipAsset(IAudioDevice& device, const AudioClipAsset& asset) {
  if (!asset.bytes.empty()) return device.LoadClip(asset.resourcePath, asset.bytes);
  if (asset.samples && asset.sampleRate > 0)
    return device.LoadClip(asset.resourcePath, EncodeWav(*asset.samples, asset.sampleRate));
  LogError("audio resource " + asset.resourcePath + " holds no sound");
  return nullptr;
}

}  // namespace engine
