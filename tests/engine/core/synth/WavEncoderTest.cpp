/*
 * Encodes samples as WAV and reads them back, through the engine's parser for the format and byte
 * by byte for the values. The second half loads clip assets on a null audio device and checks that
 * the length comes out right whether an asset holds raw samples or an encoded file, and that an
 * unusable asset gives no clip.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/audio/AudioFormat.h"
#include "engine/core/audio/NullAudioDevice.h"
#include "engine/core/synth/ClipFromAsset.h"
#include "engine/core/synth/WavEncoder.h"

namespace engine {
namespace {

// Reads one 16-bit sample, low byte first, from right after a 44-byte header. The casts to
// unsigned char keep a byte such as 0xFF from turning into -1 and spoiling the combined value. The
// index is not checked, so it must lie within the data.
std::int16_t SampleAt(const std::string& wav, std::size_t index) {
  constexpr std::size_t kHeader = 44;
  const auto low = static_cast<unsigned char>(wav[kHeader + 2 * index]);
  const auto high = static_cast<unsigned char>(wav[kHeader + 2 * index + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

TEST(WavEncoderTest, WritesAMonoPcmFileOurParserReads) {
  const std::vector<float> samples(3000, 0.25f);
  const std::string wav = EncodeWav(samples, 12000);
  const std::optional<AudioFormat> format = ParseWav(wav);
  ASSERT_TRUE(format.has_value());
  EXPECT_EQ(format->channels, 1);
  EXPECT_EQ(format->frequency, 12000);
  EXPECT_EQ(format->frames, 3000u);
  EXPECT_DOUBLE_EQ(format->LengthSeconds(), 0.25);
}

TEST(WavEncoderTest, ScalesAndClampsSamples) {
  const std::string wav = EncodeWav(std::vector<float>{0.f, 1.f, -1.f, 0.5f, 3.f, -3.f}, 8000);
  // The scale is 32767 both ways, so -1 gives -32767 and not -32768. 0.5 gives 16383.5, which
  // rounds to 16384, and 3 and -3 are held at the ends.
  const std::vector<std::int16_t> expected{0, 32767, -32767, 16384, 32767, -32767};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(SampleAt(wav, i), expected[i]) << i;
}

struct AssetCase {
  const char* name;
  AudioClipAsset asset;
  float length;  // negative: no clip
};

class LoadClipAssetTest : public ::testing::TestWithParam<AssetCase> {};

TEST_P(LoadClipAssetTest, GivesAClipOfTheRightLength) {
  NullAudioDevice device;
  const AudioClipPtr clip = LoadClipAsset(device, GetParam().asset);
  if (GetParam().length < 0.f) {
    EXPECT_EQ(clip, nullptr);
    return;
  }
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, GetParam().asset.resourcePath);
  EXPECT_FLOAT_EQ(clip->length, GetParam().length);
}

// Raw samples with their rate and no file bytes: 11025 samples at 22050 Hz last 0.5 s.
AudioClipAsset Generated(std::size_t count, int rate) {
  return AudioClipAsset{"Audio/Tone", {}, {}, std::make_shared<const std::vector<float>>(count, 0.1f), rate};
}

// The asset's own rate stays 0 here, so the length can only come from the WAV bytes: 800 / 8000 =
// 0.1 s.
AudioClipAsset Encoded(std::size_t count, int rate) {
  return AudioClipAsset{"Audio/File", "File.wav", EncodeWav(std::vector<float>(count), rate), nullptr, 0};
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Assets, LoadClipAssetTest,
    ::testing::Values(AssetCase{"generated", Generated(11025, 22050), 0.5f},
                      AssetCase{"encoded", Encoded(800, 8000), 0.1f},
                      AssetCase{"noRate", Generated(100, 0), -1.f},
                      AssetCase{"empty", AudioClipAsset{"Audio/Nothing", {}, {}, nullptr, 0}, -1.f}),
    [](const ::testing::TestParamInfo<AssetCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
