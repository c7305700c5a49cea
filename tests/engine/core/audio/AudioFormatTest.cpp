/*
 * Checks that ParseAudioFormat reads encoding, rate, channels and length from WAV and Ogg Vorbis
 * bytes, and gives no value for malformed ones. The sounds are built in memory by the helpers in
 * AudioTestBytes.h, so a case states just the header fields it bends. Two parameterised suites
 * draw on a table of readable and a table of broken inputs. A last test cuts good files at every
 * length short of the whole.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/audio/AudioFormat.h"
#include "tests/engine/core/audio/AudioTestBytes.h"

namespace engine {
namespace {

using namespace engine::test;

// The expected seconds are frames divided by rate, so 11025 frames at 22050 Hz give 0.5.
struct ValidCase {
  std::string name;
  std::string bytes;
  AudioEncoding encoding;
  int frequency;
  int channels;
  double seconds;
};

// Lets gtest print a case by its name instead of dumping the raw sound bytes.
std::ostream& operator<<(std::ostream& out, const ValidCase& c) { return out << c.name; }

class ReadableAudioTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ReadableAudioTest, ReportsFormatAndLength) {
  const ValidCase& c = GetParam();
  const std::optional<AudioFormat> format = ParseAudioFormat(c.bytes);
  // Stops the test here, because the lines below dereference the optional.
  ASSERT_TRUE(format.has_value());
  EXPECT_EQ(format->encoding, c.encoding);
  EXPECT_EQ(format->frequency, c.frequency);
  EXPECT_EQ(format->channels, c.channels);
  EXPECT_DOUBLE_EQ(format->LengthSeconds(), c.seconds);
}

// The length must come from the stream's own last finished page: 24000 / 48000 = 0.5 s. Taking the
// first extra page would give 96000 / 48000 = 2 s, and the second has an all-ones granule, which
// is no position.
std::string OggWithTrailingPages() {
  std::string bytes = OggVorbis(2, 48000, 24000);
  bytes += OggPage(0, 96000, kSerial + 1, 0, std::string(30, 'x'));        // another stream muxed in
  bytes += OggPage(0, ~std::uint64_t{0}, kSerial, 3, std::string(30, 'y'));  // no packet ends here
  return bytes;
}

// The extra page is 27 header bytes, 2 lacing bytes and 400 of body, 429 in all, of which 214 are
// kept. Its granule of 88200 is therefore still readable and would give 2 s, but the page is
// incomplete and must not count.
std::string OggCutMidPage() {
  std::string page = OggPage(0, 88200, kSerial, 3, std::string(400, 'z'));
  return OggVorbis(1, 44100, 44100) + page.substr(0, page.size() / 2);
}

// WAV lengths are data bytes / block size / rate. The float case has 8-byte blocks, so 64000 bytes
// are 8000 frames, or 0.25 s at 32000 Hz. The cut-off case declares 0xffffffff bytes but holds
// 500, which is 250 frames at 1000 Hz. The three-byte LIST body is padded to four, so a parser
// that forgets the pad byte misses the fmt chunk after it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadableAudioTest,
    ::testing::Values(
        ValidCase{"WavMono16", Wav(1, 44100, 16, 44100), AudioEncoding::Wav, 44100, 1, 1.0},
        ValidCase{"WavStereo8HalfSecond", Wav(2, 22050, 8, 11025), AudioEncoding::Wav, 22050, 2, 0.5},
        ValidCase{"WavOddChunkBeforeFmt",
                  Riff(Chunk("LIST", "abc") + Chunk("fmt ", FmtBody(1, 1, 8000, 16)) +
                       Chunk("data", std::string(4000, '\0'))),
                  AudioEncoding::Wav, 8000, 1, 0.25},
        ValidCase{"WavFloatWithExtraFmtBytes",
                  Riff(Chunk("fmt ", FmtBody(3, 2, 32000, 32) + std::string(2, '\0')) +
                       Chunk("data", std::string(32000 * 8 / 4, '\0'))),
                  AudioEncoding::Wav, 32000, 2, 0.25},
        ValidCase{"WavCutOffDataCountsWhatIsThere",
                  Riff(Chunk("fmt ", FmtBody(1, 1, 1000, 16)) + Chunk("data", std::string(500, '\0'), 0xffffffffu)),
                  AudioEncoding::Wav, 1000, 1, 0.25},
        ValidCase{"OggStereo", OggVorbis(2, 44100, 22050), AudioEncoding::OggVorbis, 44100, 2, 0.5},
        ValidCase{"OggIgnoresOtherStreamsAndOpenPages", OggWithTrailingPages(), AudioEncoding::OggVorbis, 48000, 2,
                  0.5},
        ValidCase{"OggCutMidPageUsesLastWholePage", OggCutMidPage(), AudioEncoding::OggVorbis, 44100, 1, 1.0},
        ValidCase{"OggHeadersOnly",
                  OggPage(kFirstPage, 0, kSerial, 0, VorbisIdHeader(1, 22050)), AudioEncoding::OggVorbis, 22050, 1,
                  0.0}),
    [](const auto& testInfo) { return testInfo.param.name; });

struct BrokenCase {
  std::string name;
  std::string bytes;
};

std::ostream& operator<<(std::ostream& out, const BrokenCase& c) { return out << c.name; }

class MalformedAudioTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(MalformedAudioTest, IsRejected) { EXPECT_FALSE(ParseAudioFormat(GetParam().bytes).has_value()); }

// Overwrites one byte of the 30-byte identification packet, so the index must stay below 30.
// Offset 0 is the packet type, 6 the last letter of "vorbis", 11 the channel count and 29 the
// framing bit.
std::string IdWith(std::size_t at, char value) {
  std::string id = VorbisIdHeader(2, 44100);
  id[at] = value;
  return OggPage(kFirstPage, 0, kSerial, 0, id);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedAudioTest,
    ::testing::Values(
        BrokenCase{"Empty", ""},
        BrokenCase{"UnknownMagic", "ID3\x03 not a sound we read"},
        BrokenCase{"RiffOnly", "RIFF"},
        BrokenCase{"NotWave", Riff("").replace(8, 4, "AVI ")},
        BrokenCase{"NoFmt", Riff(Chunk("data", std::string(100, '\0')))},
        BrokenCase{"NoData", Riff(Chunk("fmt ", FmtBody(1, 1, 44100, 16)))},
        BrokenCase{"DataBeforeFmt",
                   Riff(Chunk("data", std::string(100, '\0')) + Chunk("fmt ", FmtBody(1, 1, 44100, 16)))},
        BrokenCase{"FmtTooShort", Riff(Chunk("fmt ", FmtBody(1, 1, 44100, 16).substr(0, 14)) + Chunk("data", "ab"))},
        BrokenCase{"ZeroChannels", Riff(Chunk("fmt ", FmtBody(1, 0, 44100, 16)) + Chunk("data", "ab"))},
        BrokenCase{"ZeroRate", Riff(Chunk("fmt ", FmtBody(1, 1, 0, 16)) + Chunk("data", "ab"))},
        BrokenCase{"ZeroBlockSize", Riff(Chunk("fmt ", FmtBody(1, 1, 44100, 0)) + Chunk("data", "ab"))},
        BrokenCase{"CompressedWav", Riff(Chunk("fmt ", FmtBody(2, 1, 44100, 4)) + Chunk("data", "ab"))},
        BrokenCase{"ChunkOverrunsFile",
                   Riff(Chunk("LIST", "abcd", 0x7fffffffu) + Chunk("fmt ", FmtBody(1, 1, 44100, 16)))},
        BrokenCase{"OggNotFirstPage", OggPage(0, 0, kSerial, 0, VorbisIdHeader(2, 44100))},
        BrokenCase{"OggWrongPacketType", IdWith(0, '\x05')},
        BrokenCase{"OggNotVorbis", IdWith(6, 'x')},
        BrokenCase{"OggZeroChannels", IdWith(11, '\0')},
        BrokenCase{"OggNoFramingBit", IdWith(29, '\0')},
        BrokenCase{"OggZeroRate", OggPage(kFirstPage, 0, kSerial, 0, VorbisIdHeader(2, 0))},
        BrokenCase{"OggIdPacketTooShort", OggPage(kFirstPage, 0, kSerial, 0, VorbisIdHeader(2, 44100).substr(0, 20))},
        BrokenCase{"OggBadVersionByte", OggVorbis(2, 44100, 100).replace(4, 1, "\x01")}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Every cut of a good file either parses or is refused; the sanitizers
// catch any read past the end.
TEST(AudioFormatTest, EveryTruncationIsSafe) {
  // The WAV is 12 + 24 + 8 + 160 = 204 bytes long, so its cuts run from 0 to 203 bytes.
  for (const std::string& whole : {Wav(2, 8000, 16, 40), OggVorbis(2, 44100, 500)}) {
    for (std::size_t n = 0; n < whole.size(); ++n) {
      const std::string cut = whole.substr(0, n);  // its own allocation, so overreads are caught
      const std::optional<AudioFormat> format = ParseAudioFormat(cut);
      // A cut inside the samples can still parse, but its rate must then come from a complete
      // header.
      if (format) {
        EXPECT_GT(format->frequency, 0) << n;
      }
    }
  }
  // The RIFF header takes 12 bytes, the fmt chunk 24 and the data header 8, so 43 bytes lack the
  // last byte of the data size.
  EXPECT_FALSE(ParseAudioFormat(Wav(1, 8000, 16, 10).substr(0, 43)).has_value());  // inside the data header
}

}  // namespace
}  // namespace engine
