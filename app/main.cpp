#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"

namespace {

std::atomic<bool> g_quitSignal{false};

void OnQuitSignal(int) { g_quitSignal = true; }

// SIGINT and SIGTERM take the normal quit path, so the game saves.
void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

std::string DefaultAssetRoot() { return "assets"; }

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const riftguard::ParseResult parsed = riftguard::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", parsed.error.c_str());
    return 2;
  }
  const riftguard::Options& options = parsed.options;
  if (options.help) {
    std::fputs(riftguard::UsageText().c_str(), stdout);
    return 0;
  }

  std::unique_ptr<engine::IPlatform> platform;
  if (options.headless) {
    platform = std::make_unique<engine::HeadlessPlatform>();
  } else {
    std::fprintf(stderr, "riftguard: the windowed backend is not part of this build; run with --headless\n");
    return 1;
  }

  InstallQuitSignals();
  engine::ApplicationConfig config;
  config.dataDirectory = options.dataDir;
  config.assetRoot = options.assetsDir.empty() ? DefaultAssetRoot() : options.assetsDir;
  engine::Application app(*platform, config);
  app.SetExternalQuitCheck([] { return g_quitSignal.load(); });

  engine::World& world = app.GetWorld();
  world.RegisterScene(riftguard::kDemoSceneName, riftguard::BuildDemoScene);
  const std::string scene = options.scene.empty() ? riftguard::kDemoSceneName : options.scene;
  if (!world.HasScene(scene)) {
    std::fprintf(stderr, "riftguard: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  world.LoadSceneAsync(scene);
  const int code = app.Run(options.frames);
  if (!options.screenshot.empty() && !platform->SaveScreenshot(options.screenshot)) {
    engine::LogError("could not write the screenshot " + options.screenshot);
    return 1;
  }
  return code;
}
