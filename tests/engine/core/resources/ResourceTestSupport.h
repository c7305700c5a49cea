#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app/Log.h"
#include "engine/core/files/FileSystem.h"

namespace engine::test {

// An asset root of its own per test, inside a folder that is removed
// afterwards; paths that climb out of the root still land in that folder.
class AssetFolder {
 public:
  AssetFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("rg-assets-") + test->test_suite_name() + "-" + test->name() + "-" +
                       std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    m_folder = std::filesystem::temp_directory_path() / name;
    m_root = m_folder / "Assets";
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_root);
  }
  ~AssetFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  const std::filesystem::path& Root() const { return m_root; }

  void Write(const std::string& relative, std::string_view bytes) const {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path m_folder;
  std::filesystem::path m_root;
};

// Collects engine log lines while it lives.
class LogCapture {
 public:
  LogCapture() {
    SetLogSink([this](LogSeverity severity, std::string_view message) {
      (severity == LogSeverity::Error ? m_errors : m_warnings).emplace_back(message);
    });
  }
  ~LogCapture() { SetLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Errors() const { return m_errors; }
  const std::vector<std::string>& Warnings() const { return m_warnings; }  // and info lines

 private:
  std::vector<std::string> m_errors;
  std::vector<std::string> m_warnings;
};

inline std::string BigEndian(unsigned value, int bytes) {
  std::string out;
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
  return out;
}

// Signature and IHDR chunk (with its CRC left zero: only the size is read).
inline std::string PngHeader(unsigned width, unsigned height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
         BigEndian(height, 4) + std::string("\x08\x06\x00\x00\x00", 5) + BigEndian(0, 4);
}

// A JPEG segment: marker, then a length that counts itself.
inline std::string JpegSegment(unsigned char marker, std::string_view payload) {
  return std::string{'\xFF', static_cast<char>(marker)} + BigEndian(static_cast<unsigned>(payload.size()) + 2, 2) +
         std::string(payload);
}

inline std::string JpegApp0() { return JpegSegment(0xE0, std::string("JFIF\0\x01\x02\x00\x00\x01\x00\x01\x00\x00", 14)); }

// Start of image, the given segments, a start-of-frame with three
// components, and the start of the scan.
inline std::string JpegHeader(unsigned width, unsigned height, unsigned char frameMarker = 0xC0,
                              const std::string& before = JpegApp0()) {
  const std::string frame = std::string("\x08", 1) + BigEndian(height, 2) + BigEndian(width, 2) +
                            std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return std::string("\xFF\xD8", 2) + before + JpegSegment(frameMarker, frame) +
         JpegSegment(0xDA, std::string("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10));
}

}  // namespace engine::test
