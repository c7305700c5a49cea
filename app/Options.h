#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/AdSettings.h"
#include "app/Balance.h"
#include "combat/TrialLoadout.h"

namespace riftguard {

// Command-line options of the riftguard program.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;  // quit through the normal path after N frames
  std::string dataDir;                 // empty: the per-user data folder
  std::string assetsDir;               // empty: ./assets
  std::optional<std::uint64_t> seed;
  std::string scene;                   // empty: the game's first scene
  std::string language;                // cn, en, tc or jp; empty: the build's setting
  std::string switchLanguage;          // --switch-lang: switched to live a second after start
  std::string screenshot;              // PNG written from the last frame
  std::optional<std::pair<int, int>> windowSize;  // --window WxH, in points
  bool validate = false;               // check the shipped content and exit
  bool autoPlay = false;               // --auto: the automatic player plays a stage (with --headless)
  std::optional<std::int32_t> stage;     // --stage N
  std::optional<std::int32_t> heroLevel; // --hero-level L
  TrialLoadout loadout;                  // --big-move, --passive, --equip
  std::int32_t showcase = 0;             // --showcase ID
  std::int32_t galleryPage = 0;          // --page N (1-based; 0: none)
  std::string view;                      // --view NAME: a view of the starting scene to open
  std::optional<std::pair<std::int32_t, std::int32_t>> guideStart;  // --guide G[_S]
  bool debug = false;                    // --debug: the debug switch (key 0 adds gold)
  LocalAdOutcome ads = LocalAdOutcome::Serve;  // --ads: how the local ad source answers
  std::string inputFile;                 // --input FILE: scripted input for a headless run
  std::string recordFile;                // --record FILE: write the window's input as a script
  std::string replayFile;                // --replay FILE: play a recording back headless
  bool balance = false;                  // --balance: play the stage, level and seed matrix
  BalanceOptions balanceRun;             // --stages, --levels, --seeds, --jobs, --results
  bool shares = false;                   // --shares: the damage-share report over the standard loadouts
  bool noPicks = false;                  // --no-picks: the automatic player buys no roguelike offer
  bool endless = false;                  // --endless: the endless rift instead of a stage
  // The options every battle of a batch takes over (assets and loadout).
  std::vector<std::string> battleArgs;
  bool help = false;

  // The asset folder the run reads.
  std::string AssetFolder() const { return assetsDir.empty() ? "assets" : assetsDir; }
};

struct ParseResult {
  Options options;
  std::string error;  // one line; empty when the options are good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace riftguard
