#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/app/Log.h"
#include "engine/core/physics/PhysicsWorld.h"

namespace engine {

// Readable ids in gtest failure messages.
inline void PrintTo(ColliderId id, std::ostream* out) { *out << "#" << id.value; }

// Collects engine warnings for the lifetime of the object.
class WarningCapture {
 public:
  WarningCapture() {
    SetLogSink([this](LogSeverity severity, std::string_view message) {
      if (severity == LogSeverity::Warning) m_warnings.emplace_back(message);
    });
  }
  ~WarningCapture() { SetLogSink(nullptr); }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  const std::vector<std::string>& Warnings() const { return m_warnings; }

 private:
  std::vector<std::string> m_warnings;
};

}  // namespace engine
