/*
 * Runs the content check inside a temporary headless application: the tables load with that
 * application attached as the game's host, each violation is printed as it is met, and the tally
 * picks the exit code, 0 for none and 1 otherwise.
 */
#include "app/Validate.h"

#include <cstdio>
#include <filesystem>

#include "app/ContentCheck.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "base/GameHost.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

int ValidateContentAt(const std::string& assetRoot) {
  engine::HeadlessPlatform platform;
  engine::ApplicationConfig config;
  config.assetRoot = assetRoot;
  // Nothing is saved; keep the player's own data folder out of it.
  const auto scratch = std::filesystem::temp_directory_path() / "riftguard-validate";
  config.dataDirectory = scratch.string();
  int violationCount = 0;
  {
    // This block ends the application before its data folder is deleted below.
    engine::Application app(platform, config);
    GameHost::Attach(&app);
    TableDataClassCode::InitTablesData();
    for (const ContentViolation& v : ValidateGameContent()) {
      std::printf("Table %s, key %s, column %s: %s\n", v.table.c_str(), v.key.c_str(), v.column.c_str(),
                  v.message.c_str());
      ++violationCount;
    }
    // Detached while the application still exists, so the host never points at a destroyed one.
    GameHost::Attach(nullptr);
  }
  std::filesystem::remove_all(scratch);
  std::printf("content: %d violations\n", violationCount);
  return violationCount == 0 ? 0 : 1;
}

}  // namespace riftguard
