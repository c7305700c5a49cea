/*
 * Gives gtest cases a headless app whose assets sit in a temporary folder, and collects log text
 * in `logged`. The constructor creates the folder and installs the log sink; the destructor undoes
 * both, so no files or callbacks outlive a test.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/object/World.h"
#include "base/DLog.h"
#include "base/ModuleRoot.h"
#include "base/TimerMgr.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempPath.h"

namespace riftguard::testing {

// A headless game with its own asset folder and the game's log captured.
class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture()
      : assets(UniqueTempPath("rg-shell-assets")),
        app(assets, "shell") {
    std::filesystem::create_directories(assets);
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
  }
  // The sink captures this, so it is removed here, before `logged` is destroyed along with the
  // other members.
  ~ShellFixture() override {
    DLog::SetSink(nullptr);
    std::filesystem::remove_all(assets);
  }

  void WriteAsset(const std::string& relativePath, const std::string& content) {
    const std::filesystem::path file = assets / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the content is written out before
    // the method returns.
    std::ofstream(file, std::ios::binary) << content;
  }

  // The module template as the shell registers it: the root first, then
  // its long-lived services.
  void RegisterModuleTemplate() {
    app.App().Resources().RegisterTemplate(
        std::string(ModuleRoot::kTemplatePath),
        [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
          engine::GameObject& module = world.CreateGameObject("ModuleTemplate", parent);
          module.AddComponent<ModuleRoot>();
          module.AddComponent<TimerMgr>();
          return module;
        });
  }

  engine::World& World() { return app.World(); }

  // Must stay declared before app: members are built in declaration order, and app's constructor
  // takes this path.
  std::filesystem::path assets;
  HeadlessApp app;
  std::vector<std::string> logged;
};

}  // namespace riftguard::testing
