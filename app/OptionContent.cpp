/*
 * Loads the tables once ahead of the run, only to see whether the options name things that exist.
 * CheckOptionsAgainstContent first looks for the asset folder, then starts a headless application
 * on a scratch folder, lets ContentProblem compare the options with the tables, and takes
 * everything down again. The order of the clean-up matters, since the log sinks, the attached host
 * and the tables are shared with the run that follows.
 */
#include "app/OptionContent.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/ContentFailures.h"
#include "base/DLog.h"
#include "base/ExitCode.h"
#include "base/GameHost.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"
#include "engine/core/files/FileSystem.h"

namespace riftguard {
namespace {

// The level table is keyed by hero and level together, so each hero is tried in turn; one match is
// enough.
bool SomeHeroHasLevel(std::int32_t level) {
  for (const HeroData& hero : TableDataClassCode::HeroDataTable())
    if (TableDataClassCode::HeroLevelTable().Contains(TableKey(hero.Id, level))) return true;
  return false;
}

// The first problem of the loaded tables with the options, or "".
std::string ContentProblem(const Options& o) {
  const auto& stages = TableDataClassCode::StageDataTable();
  if (o.stage && !stages.Empty() && !stages.Contains(*o.stage))
    return "stage " + std::to_string(*o.stage) + " is not in the stage table";
  if (o.heroLevel && !TableDataClassCode::HeroLevelTable().Empty() && !SomeHeroHasLevel(*o.heroLevel))
    return "no hero has level " + std::to_string(*o.heroLevel) + " in the hero level table";
  const auto& skills = TableDataClassCode::SkillDataTable();
  if (!skills.Empty()) {
    const auto unknown = [&](const char* option, std::int32_t id) {
      return std::string(option) + " names skill " + std::to_string(id) + ", which the skill table lacks";
    };
    if (o.loadout.bigMove && !skills.Contains(*o.loadout.bigMove)) return unknown("--big-move", *o.loadout.bigMove);
    // Passive 0 means none and is not looked up. In the same way an empty equip list passes, as
    // its loop has nothing to go through.
    if (o.loadout.passive && *o.loadout.passive != 0 && !skills.Contains(*o.loadout.passive))
      return unknown("--passive", *o.loadout.passive);
    if (o.loadout.equip)
      for (const std::int32_t id : *o.loadout.equip)
        if (!skills.Contains(id)) return unknown("--equip", id);
    if (o.showcase != 0 && !skills.Contains(o.showcase)) return unknown("--showcase", o.showcase);
  }
  const auto& guide = TableDataClassCode::GuideTable();
  // The key joins guide and step, so a plain --guide 3 is checked as step 1 of guide 3.
  if (o.guideStart && !guide.Empty() && !guide.Contains(TableKey(o.guideStart->first, o.guideStart->second)))
    return "--guide " + TableKey(o.guideStart->first, o.guideStart->second) + " is no step of the guide table";
  return "";
}

}  // namespace

OptionRefusal CheckOptionsAgainstContent(const Options& options) {
  const std::string assets = options.AssetFolder();
  std::error_code error;
  if (!std::filesystem::is_directory(assets, error))
    return {kExitBadUsage, "the asset folder '" + assets + "' is not there (see --assets)"};
  // Every option that ContentProblem looks at has to be listed here too, or it would go unchecked
  // when given alone.
  const bool namesContent = options.stage || options.heroLevel || !options.loadout.Empty() || options.showcase != 0 ||
                            options.guideStart;
  if (!namesContent) return {};

  // The tables, read as the run will read them, in a scratch folder of their
  // own; what fails to load now is the run's to report.
  const std::optional<std::filesystem::path> scratch = engine::FileSystem::FreshTempFolder("rg-options-");
  // With no scratch folder the check is skipped and the options pass.
  if (!scratch) return {};
  std::string problem;
  {
    // Both logs are silenced, so that a table that fails to load is not reported here and then
    // again by the run.
    DLog::SetSink([](LogLevel, const std::string&) {});
    engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    engine::HeadlessPlatform platform;
    engine::ApplicationConfig config;
    config.assetRoot = assets;
    config.dataDirectory = scratch->string();
    config.draw = false;
    engine::Application app(platform, config);
    GameHost::Attach(&app);
    TableDataClassCode::InitTablesData();
    problem = ContentProblem(options);
    // The host must let go of app before the block ends, because app is a local and is destroyed
    // there. The problem text is a string of its own, so it outlives the reset of the tables.
    GameHost::Attach(nullptr);
    TableDataClassCode::Reset();
    ContentFailures::Clear();
    DLog::SetSink(nullptr);
    engine::SetLogSink(nullptr);
  }
  // Done after the block, when the application that was given this folder is gone. The error code
  // keeps a failed removal from throwing, and its value is not looked at.
  std::filesystem::remove_all(*scratch, error);
  if (!problem.empty()) return {kExitBadUsage, problem};
  return {};
}

}  // namespace riftguard
