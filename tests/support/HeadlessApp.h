#pragma once
#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "app/FloorHooks.h"
#include "base/GameHost.h"
#include "tests/support/TempPath.h"

namespace riftguard::testing {

// A headless application attached as the game's host, with its own empty
// data folder and the given asset root; both are removed afterwards.
class HeadlessApp {
 public:
  // `draw` false: frames build no drawing (long battles run much faster).
  explicit HeadlessApp(std::filesystem::path assetRoot = "assets", const std::string& name = "app",
                       const engine::HeadlessConfig& platformConfig = FixedStart(), bool draw = true)
      : m_dataDir(UniqueTempPath("rg-test-" + name)),
        m_platform(platformConfig) {
    std::filesystem::remove_all(m_dataDir);
    engine::ApplicationConfig config;
    config.dataDirectory = m_dataDir.string();
    config.assetRoot = assetRoot.string();
    config.draw = draw;
    m_app = std::make_unique<engine::Application>(m_platform, config);
    GameHost::Attach(m_app.get());
    ConnectFloors();  // the program's own wiring
  }
  ~HeadlessApp() {
    m_app.reset();
    GameHost::Attach(nullptr);
    std::filesystem::remove_all(m_dataDir);
  }
  HeadlessApp(const HeadlessApp&) = delete;

  // Tests start at 2025-01-01 00:00:00 UTC so dates are reproducible.
  static engine::HeadlessConfig FixedStart() {
    engine::HeadlessConfig config;
    config.startUnixSeconds = 1735689600;
    return config;
  }
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  engine::Application& App() { return *m_app; }
  engine::World& World() { return m_app->GetWorld(); }
  engine::HeadlessPlatform& Platform() { return m_platform; }
  const std::filesystem::path& DataDir() const { return m_dataDir; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) m_app->RunFrame();
  }

 private:
  std::filesystem::path m_dataDir;
  engine::HeadlessPlatform m_platform;
  std::unique_ptr<engine::Application> m_app;
};

}  // namespace riftguard::testing
