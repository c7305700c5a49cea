/*
 * Checks that an image's size can be read from its leading bytes alone, for PNG and JPEG, and that
 * anything else gives nullopt. The inputs are byte strings put together by the support helpers, so
 * no image files are needed. One test runs a table of whole and malformed headers; the other cuts
 * good headers short at successive lengths to show that a partial size is not reported.
 */
#include "engine/core/resources/ImageHeader.h"

#include <gtest/gtest.h>

#include "tests/engine/core/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using test::JpegApp0;
using test::JpegHeader;
using test::JpegSegment;
using test::PngHeader;

struct SizeCase {
  const char* name;
  // A std::string rather than a char pointer, because headers contain zero bytes that would end a
  // C string.
  std::string bytes;
  std::optional<ImageSize> expected;
};

TEST(ImageHeaderTest, ReadsTheSizeFromPngAndJpegHeaders) {
  const std::string huffmanTable = JpegSegment(0xC4, std::string(20, '\x01'));
  // The JPEG rows make the reader walk from segment to segment: it has to step over the ones
  // before the frame header, but give up at a scan (DA) or at bytes that are no marker. The PNG
  // width 0x80000000 is one more than a 32-bit int can hold.
  const SizeCase cases[] = {
      {"png", PngHeader(640, 480), ImageSize{640, 480}},
      {"png 1x1", PngHeader(1, 1), ImageSize{1, 1}},
      {"png wider than 16 bits", PngHeader(70000, 3), ImageSize{70000, 3}},
      {"png followed by data", PngHeader(32, 16) + std::string(100, '\0'), ImageSize{32, 16}},
      {"jpeg baseline", JpegHeader(800, 600), ImageSize{800, 600}},
      {"jpeg progressive", JpegHeader(123, 45, 0xC2), ImageSize{123, 45}},
      {"jpeg without app segment", JpegHeader(7, 9, 0xC0, ""), ImageSize{7, 9}},
      // C4 sits in the start-of-frame range but is a Huffman table.
      {"jpeg huffman table first", JpegHeader(64, 32, 0xC0, JpegApp0() + huffmanTable), ImageSize{64, 32}},
      {"jpeg fill bytes before a marker", JpegHeader(5, 6, 0xC0, std::string("\xFF\xFF", 2) + JpegApp0()),
       ImageSize{5, 6}},
      {"png of zero width", PngHeader(0, 10), std::nullopt},
      {"png width over int range", PngHeader(0x80000000u, 1), std::nullopt},
      {"png whose first chunk is not IHDR", [] {
         std::string bytes = PngHeader(4, 4);
         // Bytes 12 to 15 hold the first chunk's type, after the 8-byte signature and the 4-byte
         // chunk length.
         bytes.replace(12, 4, "IDAT");
         return bytes;
       }(), std::nullopt},
      {"jpeg with height defined later", JpegHeader(10, 0), std::nullopt},
      {"jpeg scan before any frame", std::string("\xFF\xD8", 2) + JpegSegment(0xDA, "xx") + JpegHeader(3, 3),
       std::nullopt},
      {"jpeg garbage between segments", std::string("\xFF\xD8", 2) + "junk" + JpegHeader(3, 3), std::nullopt},
      {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadImageSize(c.bytes), c.expected);
  }
}

TEST(ImageHeaderTest, EveryTruncatedHeaderGivesNothing) {
  const std::string png = PngHeader(640, 480);
  // A PNG's height ends at byte 24: signature 8, chunk length 4, type 4, width 4, height 4.
  for (std::size_t length = 0; length < 24; ++length) {
    SCOPED_TRACE("png bytes kept: " + std::to_string(length));
    EXPECT_EQ(ReadImageSize(std::string_view(png).substr(0, length)), std::nullopt);
  }
  const std::string jpeg = JpegHeader(800, 600);
  const std::size_t sizeEnd = jpeg.find(std::string("\xFF\xC0", 2)) + 9;  // marker, length, precision, height, width
  for (std::size_t length = 0; length < sizeEnd; ++length) {
    SCOPED_TRACE("jpeg bytes kept: " + std::to_string(length));
    EXPECT_EQ(ReadImageSize(std::string_view(jpeg).substr(0, length)), std::nullopt);
  }
  // The bound is exact: with the last width byte present the size is readable, though the rest of
  // the segment is still cut off. The parentheses keep the macro from splitting its arguments at
  // the comma in the braces.
  EXPECT_EQ(ReadImageSize(std::string_view(jpeg).substr(0, sizeEnd)), (ImageSize{800, 600}));
}

}  // namespace
}  // namespace engine
