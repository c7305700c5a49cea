/*
 * Turns the command line into an Options value and builds the help text, both from one table. Each
 * row of OptionTable has either a switch to turn on or a function that checks a value and stores
 * it. ParseOptions goes through the arguments from left to right, finds each row with FindOption
 * and stops at the first error; only after the last argument does it look for options that do not
 * go together. UsageText sends the same rows through AppendHelp. Stages, levels and skills are
 * checked here for form and range, not against the game's tables.
 */
#include "app/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "app/DemoScene.h"
#include "app/GameScenes.h"
#include "base/LanguageType.h"
#include "base/SceneNames.h"
#include "engine/backends/headless/InputScriptFile.h"
#include "ui/UIGallery.h"
#include "views/battle_ui/ScreensGallery.h"

namespace riftguard {
namespace {

// The whole text has to be the number: "12" passes, while "", " 12", "+12", "12x" and a number too
// large for T fail. On failure out may still have been written ("12x" leaves 12 in it), so callers
// parse into a local and store it only after the check.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Shared by --stages, --levels and --seeds; option is only there for the message. A range of more
// than 1000 numbers is refused like a malformed one, and out then keeps its default.
std::string SetRange(const std::string& text, const std::string& option, NumberRange& out) {
  const std::optional<NumberRange> range = ParseNumberRange(text);
  if (!range || range->Count() > 1000) return option + " needs a range like 1-14 (from 1, first not above last), not '" + text + "'";
  out = *range;
  return "";
}

// The scenes --scene may name.
constexpr std::array<const char*, 6> kSceneNames = {kLoadingScene,  kStartScene,     kGameScene,
                                                    kDemoSceneName, kUIGalleryScene, kScreensGalleryScene};

// The array holds C strings, but name is a std::string, so find compares the text and not the
// pointers. Upper and lower case must match.
bool IsSceneName(const std::string& name) {
  return std::find(kSceneNames.begin(), kSceneNames.end(), name) != kSceneNames.end();
}

// Joins the names with commas and puts " or " before the last: three names would read "A, B or C".
// The error message of --scene uses it, so a scene added to the array shows up there by itself.
std::string SceneNameList() {
  std::string list;
  for (std::size_t i = 0; i < kSceneNames.size(); ++i)
    list += std::string(i == 0 ? "" : i + 1 == kSceneNames.size() ? " or " : ", ") + kSceneNames[i];
  return list;
}

// The length is compared first because the subtraction is unsigned: for "a" and ".png" it would
// wrap round to a huge position and compare would throw. The case counts, so "shot.PNG" does not
// end in ".png".
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One option: how --help lists it and how the parser takes it, so neither
// can know an option the other does not.
struct OptionRow {
  std::string_view name = "";
  std::string_view valueName = "";    // the value's name in --help; empty for a switch
  std::string help = "";              // its lines in --help, '\n' between them
  // A row sets either flag or read. ParseOptions looks at flag first and otherwise calls read
  // without a null test, so a row with neither would crash as soon as its option is given.
  bool Options::*flag = nullptr;      // a switch: what it turns on
  // A valued option: keeps the value, or returns the one-line error.
  std::string (*read)(const std::string& value, Options& o) = nullptr;
  bool passedToBattles = false;       // every battle of a --balance batch takes it as well
  std::string_view alias = "";        // a second spelling the parser takes; --help shows the name only
};

// "MainUI, HeroUI, ..., or AdVideo (...)" from the start views' own list.
std::string StartViewHelp() {
  // The views come from the same source that knows their names, so a view added there needs no
  // change here. The line break in the closing text is kept by AppendHelp, which starts a new help
  // line at it.
  const std::vector<StartViewListing> views = StartViewListings();
  std::string text = "open a view of the starting scene once it has loaded: ";
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (i > 0) text += ", ";
    if (i > 0 && i + 1 == views.size()) text += "or ";
    text += views[i].name;
    if (!views[i].note.empty()) text += " (" + std::string(views[i].note) + ")";
  }
  return text + "\n(e.g. --scene Start --view HeroUI); an unknown name exits with 2";
}

// Built on the first call and never changed afterwards, so the row pointers that FindOption gives
// out stay valid. The rows stand in the order of the help text. The readers capture nothing, since
// read is a plain function pointer; all they know comes in through the value and the Options.
const std::vector<OptionRow>& OptionTable() {
  static const std::vector<OptionRow> table = {
      {.name = "--headless",
       .help = "run without a window or audio device, with a fixed frame time",
       .flag = &Options::headless},
      {.name = "--frames",
       .valueName = "N",
       .help = "quit through the normal quit path (saving) after N frames",
       .read = [](const std::string& v, Options& o) -> std::string {
         // Parsed as 64 bits and then held against the limit, so a number just above it is still
         // read and refused by the comparison. Zero frames is accepted.
         std::int64_t n = 0;
         // More than a day of frames is a typo, not a run.
         if (!ParseNumber(v, n) || n < 0 || n > static_cast<std::int64_t>(engine::kScriptLastFrame))
           return "--frames needs a whole number of frames up to " + std::to_string(engine::kScriptLastFrame) +
                  ", not '" + v + "'";
         o.frames = n;
         return "";
       }},
      {.name = "--data-dir",
       .valueName = "DIR",
       .help = "where the save and preferences live (default: per-user data folder)",
       .read = [](const std::string& v, Options& o) -> std::string {
         // An empty name would quietly fall back to the player's own folder.
         if (v.empty()) return "--data-dir needs a folder, not an empty name";
         o.dataDir = v;
         return "";
       }},
      {.name = "--assets",
       .valueName = "DIR",
       .help = "the game's asset folder (default: ./assets)",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (v.empty()) return "--assets needs a folder, not an empty name";
         o.assetsDir = v;
         return "";
       },
       .passedToBattles = true},
      {.name = "--seed",
       .valueName = "N",
       .help = "seed of the game's random generator, for reproducible runs",
       .read = [](const std::string& v, Options& o) -> std::string {
         // The type is unsigned, so a minus sign already fails in ParseNumber, and the full 64-bit
         // range is open to seeds.
         std::uint64_t n = 0;
         if (!ParseNumber(v, n)) return "--seed needs a non-negative whole number, not '" + v + "'";
         o.seed = n;
         return "";
       }},
      {.name = "--scene",
       .valueName = "NAME",
       .help = "start in this scene instead of the first one",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (!IsSceneName(v)) return "--scene must be " + SceneNameList() + ", not '" + v + "'";
         o.scene = v;
         return "";
       }},
      {.name = "--lang",
       .valueName = "cn|en|tc|jp",
       .help = "display language",
       .read = [](const std::string& v, Options& o) -> std::string {
         // The codes are written out here, in the message and in the value name above, so a new
         // language has to be added in all three places.
         if (v != "cn" && v != "en" && v != "tc" && v != "jp")
           return "--lang must be cn, en, tc or jp, not '" + v + "'";
         o.language = v;
         return "";
       }},
      {.name = "--switch-lang",
       .valueName = "L",
       .help = "switch the language live a second after start (to look at labels following)",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (!LanguageFromCode(v)) return "--switch-lang must be cn, en, tc or jp, not '" + v + "'";
         o.switchLanguage = v;
         return "";
       }},
      {.name = "--view",
       .valueName = "NAME",
       .help = StartViewHelp(),
       .read = [](const std::string& v, Options& o) -> std::string {
         if (!IsStartView(v)) return "unknown view '" + v + "' (see --help)";
         o.view = v;
         return "";
       }},
      {.name = "--guide",
       .valueName = "G[_S]",
       .help = "start the tutorial at guide G, step S (default 1), e.g. 3_4; the save\n"
               "is not written",
       .read = [](const std::string& v, Options& o) -> std::string {
         // "3_4" is cut at position 1 into guide 3 and step 4. Without an underscore cut is npos,
         // substr takes the whole text and the step stays 1. "3_" is refused, because the empty
         // rest is no number, and so is "3_4_5".
         const std::size_t cut = v.find('_');
         std::int32_t guide = 0, step = 1;
         if (!ParseNumber(v.substr(0, cut), guide) || guide < 1 ||
             (cut != std::string::npos && (!ParseNumber(v.substr(cut + 1), step) || step < 1)))
           return "--guide needs a guide, or a guide and step like 3_4, not '" + v + "'";
         o.guideStart = std::make_pair(guide, step);
         return "";
       }},
      {.name = "--debug", .help = "debug mode: the 0 key adds 1000 gold", .flag = &Options::debug},
      {.name = "--ads",
       .valueName = "ok|fail|timeout|no-init",
       .help = "how the local ad source answers: videos and banners that\n"
               "play (default), fail to load, never load, or a source that never starts",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (!ParseLocalAdOutcome(v, o.ads)) return "--ads must be ok, fail, timeout or no-init, not '" + v + "'";
         return "";
       }},
      {.name = "--window",
       .valueName = "WxH",
       .help = "window size in points, e.g. 1560x720 for a phone's 19.5:9 (default 1280x720)",
       .read = [](const std::string& v, Options& o) -> std::string {
         // "1560x720" is cut at the first x, position 4, into 1560 and 720. A second x lands in
         // the height and makes it fail as a number. The limits also shut out zero and negative
         // sizes.
         const std::size_t x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 320 ||
             h < 240 || w > 8192 || h > 8192)
           return "--window needs a size like 1280x720 (320x240 to 8192x8192), not '" + v + "'";
         o.windowSize = std::make_pair(w, h);
         return "";
       }},
      {.name = "--screenshot",
       .valueName = "FILE",
       .help = "write the last frame as a PNG image (windowed backend)",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (!EndsWith(v, ".png")) return "--screenshot needs a file name ending in .png, not '" + v + "'";
         o.screenshot = v;
         return "";
       }},
      {.name = "--auto",
       .help = "the automatic player plays one stage; with --headless as fast as possible,\n"
               "printing one result line, else in the window",
       .flag = &Options::autoPlay},
      {.name = "--stage",
       .valueName = "N",
       .help = "the stage to play (starts the battle scene \"Game\"; default 1)",
       .read = [](const std::string& v, Options& o) -> std::string {
         // Only the lower bound can be checked here; whether the stage exists is for
         // CheckOptionsAgainstContent to find out once the tables are loaded.
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--stage needs a stage number from 1, not '" + v + "'";
         o.stage = n;
         return "";
       }},
      {.name = "--hero-level",
       .valueName = "L",
       .help = "the hero's level for that battle (default: the save's; a windowed battle\n"
               "with it does not write the save)",
       .read = [](const std::string& v, Options& o) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--hero-level needs a level from 1, not '" + v + "'";
         o.heroLevel = n;
         return "";
       }},
      {.name = "--big-move",
       .valueName = "ID",
       .help = "fight that battle with this big move (like --hero-level, the save is kept)",
       .read = [](const std::string& v, Options& o) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--big-move needs a skill id, not '" + v + "'";
         o.loadout.bigMove = n;
         return "";
       },
       .passedToBattles = true},
      {.name = "--passive",
       .valueName = "ID",
       .help = "... with this passive skill (0: none)",
       .read = [](const std::string& v, Options& o) -> std::string {
         // Zero is allowed, unlike for --big-move, and is stored as a choice of its own: "no
         // passive" is not the same as leaving the option out.
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 0) return "--passive needs a skill id or 0, not '" + v + "'";
         o.loadout.passive = n;
         return "";
       },
       .passedToBattles = true},
      {.name = "--equip",
       .valueName = "IDS",
       .help = "... with these equipped skills, e.g. 1058;1064;1007 (0: none)",
       .read = [](const std::string& v, Options& o) -> std::string {
         // For "0" the condition stops at its first test, so ids stays empty and the loadout gets
         // an empty list, which is different from no list at all. Commas are turned away before
         // ParseSkillList sees the text. "1058;1064;1007" fills three ids.
         std::vector<std::int32_t> ids;
         // ';' as in the save; 0 leaves every slot empty.
         if (v != "0" && (v.empty() || v.find(',') != std::string::npos || !ParseSkillList(v, ids)))
           return "--equip needs skill ids separated by ';' (or 0 for none), not '" + v + "'";
         o.loadout.equip = ids;
         return "";
       },
       .passedToBattles = true},
      {.name = "--showcase",
       .valueName = "ID",
       .help = "open a battle that shows this skill at work on a crowd (fired by the\n"
               "automatic player; a talent or upgrade shows on its skill)",
       .read = [](const std::string& v, Options& o) -> std::string {
         std::int32_t n = 0;
         // Ids start at 1 because a showcase of 0 stands for "not given" when the options are
         // checked against the tables.
         if (!ParseNumber(v, n) || n < 1) return "--showcase needs a skill id, not '" + v + "'";
         o.showcase = n;
         return "";
       }},
      {.name = "--page",
       .valueName = "N",
       .help = "with --scene ScreensGallery: open that page (1 choice, 2 relive,\n"
               "3 victory, 4 defeat, 5 cards, 6 tip)",
       .read = [](const std::string& v, Options& o) -> std::string {
         std::int32_t n = 0;
         // The upper bound has to keep step with the pages listed in the help above and with the
         // message.
         if (!ParseNumber(v, n) || n < 1 || n > 6) return "--page needs a page from 1 to 6, not '" + v + "'";
         o.galleryPage = n;
         return "";
       }},
      {.name = "--validate",
       .help = "check the game's content (tables, texts, animation data) and exit",
       .flag = &Options::validate},
      {.name = "--input",
       .valueName = "FILE",
       .help = "feed a headless run the timed touches, drags and keys of a script\n"
               "(JSON lines, see the README); it quits after the script's last frame",
       .read = [](const std::string& v, Options& o) -> std::string {
         // Only an empty name is refused here; the file itself is not opened while the options are
         // parsed. The same goes for --record, --replay and --results.
         if (v.empty()) return "--input needs a file";
         o.inputFile = v;
         return "";
       }},
      {.name = "--record",
       .valueName = "FILE",
       .help = "write what is played in the window as such a script, with the seed and\n"
               "the save it started from; frames then last exactly 1/60 s",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (v.empty()) return "--record needs a file";
         o.recordFile = v;
         return "";
       }},
      {.name = "--replay",
       .valueName = "FILE",
       .help = "play a recording back headless and print its battle hash",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (v.empty()) return "--replay needs a file";
         o.replayFile = v;
         return "";
       }},
      {.name = "--balance",
       .help = "play every stage, hero level and seed below headless, on all cores, and\n"
               "print the lowest level that wins each stage (per seed and the median)",
       .flag = &Options::balance},
      {.name = "--stages",
       .valueName = "A-B",
       .help = "with --balance: the stages (default 1-21)",
       .read = [](const std::string& v, Options& o) { return SetRange(v, "--stages", o.balanceRun.stages); }},
      {.name = "--levels",
       .valueName = "A-B",
       .help = "... the hero levels tried (default 1-20)",
       .read = [](const std::string& v, Options& o) { return SetRange(v, "--levels", o.balanceRun.levels); }},
      {.name = "--seeds",
       .valueName = "A-B",
       .help = "... the seeds (default 1-3)",
       .read = [](const std::string& v, Options& o) { return SetRange(v, "--seeds", o.balanceRun.seeds); }},
      {.name = "--jobs",
       .valueName = "N",
       .help = "... battles at once (default: one per core)",
       .read = [](const std::string& v, Options& o) -> std::string {
         int n = 0;
         // Zero is no way to ask for the default; one battle per core comes from leaving the
         // option out.
         if (!ParseNumber(v, n) || n < 1 || n > 1024) return "--jobs needs a number of battles from 1, not '" + v + "'";
         o.balanceRun.jobs = n;
         return "";
       }},
      {.name = "--shares",
       .help = "with --balance: for each standard loadout (or the one given with --equip,\n"
               "--big-move, --passive), the lowest win per stage and each skill's share of\n"
               "the damage there",
       .flag = &Options::shares},
      {.name = "--endless",
       .help = "the battle is the endless rift, from wave 1 or --stage N (a trial); with\n"
               "--balance the median wave reached per hero level",
       .flag = &Options::endless},
      {.name = "--no-picks",
       .help = "the automatic player buys no roguelike offer (to measure what picks are worth)",
       .flag = &Options::noPicks,
       .passedToBattles = true},
      {.name = "--results",
       .valueName = "FILE",
       .help = "... where every battle's result line goes, as JSON (default balance.json)",
       .read = [](const std::string& v, Options& o) -> std::string {
         if (v.empty()) return "--results needs a file";
         o.balanceRun.resultsPath = v;
         return "";
       }},
      {.name = "--help", .help = "show this text", .flag = &Options::help, .alias = "-h"},
  };
  return table;
}

// Looks for an exact spelling, so shortened names are not found; "-h" leads to the --help row by
// its alias. The test for an empty alias matters: without it an empty argument would equal the
// alias of the first row that has none and be taken for that option.
const OptionRow* FindOption(const std::string& spelling) {
  for (const OptionRow& row : OptionTable())
    if (row.name == spelling || (!row.alias.empty() && row.alias == spelling)) return &row;
  return nullptr;
}

constexpr std::size_t kHelpColumn = 22;  // where every option's text starts
constexpr std::size_t kHelpWidth = 98;   // a longer line wraps at its last space that fits

// "  --frames N          quit ...", its further lines under the first.
void AppendHelp(const OptionRow& row, std::string& out) {
  std::string lead = "  " + std::string(row.name);
  if (!row.valueName.empty()) lead += " " + std::string(row.valueName);
  // Pads the name to the column where the text starts, or by two spaces if the name is too long
  // for it. "  --frames N" has 12 characters and is filled up to 22; the --ads row has 31 and
  // grows to 33, so its first line starts further right than the others.
  lead.resize(std::max(lead.size() + 2, kHelpColumn), ' ');
  std::size_t from = 0;
  // Takes one piece between line breaks per round. The comparison is <=, so an empty help text
  // still prints its option's name; after the last piece from is one past the size and the loop
  // ends.
  while (from <= row.help.size()) {
    const std::size_t end = std::min(row.help.find('\n', from), row.help.size());
    std::string text = row.help.substr(from, end - from);
    from = end + 1;
    for (;;) {
      // The room depends on the current lead: 98 - 22 = 76 characters as a rule, but 65 on the
      // first line of --ads.
      const std::size_t room = kHelpWidth - lead.size();
      // A space at position room itself may be the cut, since the text before it then fills the
      // line exactly. If the text fits, or has no space early enough, cut is npos and the rest
      // goes out whole, even if it is too long.
      const std::size_t cut = text.size() > room ? text.rfind(' ', room) : std::string::npos;
      out += lead + text.substr(0, cut) + "\n";
      // From the second line on the lead is blank. It stays so for the pieces after a line break,
      // so the name is printed once.
      lead.assign(kHelpColumn, ' ');
      if (cut == std::string::npos) break;
      // Drops the space at the cut along with the printed part, so the next line does not start
      // with it. The text gets shorter each time, which is what ends this loop.
      text.erase(0, cut + 1);
    }
  }
}

}  // namespace

std::string UsageText() {
  std::string text = "Usage: riftguard [options]\n";
  for (const OptionRow& row : OptionTable()) AppendHelp(row, text);
  return text;
}

// On an error the result still holds the options read before it, so the caller has to look at
// error first. A valued option given twice keeps its last value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  // Rules about pairs of options, kept apart from the readers because an option may be followed by
  // the one it clashes with. The first rule that applies gives the message: --replay with --input
  // but no --headless is told about --headless, not about the clash. The last two rules hold for
  // the headless automatic player only; in the window --auto may be combined with --scene or
  // --view.
  const auto check = [&result]() {
    const Options& given = result.options;
    if (!given.inputFile.empty() && !given.headless) result.error = "--input needs --headless";
    else if (!given.recordFile.empty() && given.headless) result.error = "--record records the window; drop --headless";
    else if (!given.replayFile.empty() && (!given.inputFile.empty() || !given.recordFile.empty()))
      result.error = "--replay plays its own file; it takes neither --input nor --record";
    else if (!given.replayFile.empty() && !given.dataDir.empty())
      result.error = "--replay starts from the recorded save in a folder of its own; drop --data-dir";
    else if (!given.replayFile.empty() && (given.autoPlay || given.stage || given.heroLevel || !given.scene.empty()))
      result.error = "--replay starts the game as it was recorded; drop --auto, --stage, --hero-level and --scene";
    else if (given.autoPlay && given.headless && !given.inputFile.empty())
      result.error = "--input drives the game's own scenes; the headless automatic player takes no input";
    else if (given.autoPlay && given.headless &&
             (!given.scene.empty() || !given.view.empty() || given.guideStart || given.galleryPage ||
              !given.screenshot.empty()))
      result.error = "the headless automatic player fights one battle and shows no screen; "
                     "drop --scene, --view, --guide, --page and --screenshot";
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasValue = false;
    // Splits "--frames=10" into name and value at the first equals sign, so "--data-dir=a=b" keeps
    // "a=b" as the folder. The value is taken before arg is cut down. Arguments without two
    // leading dashes are left whole. An empty value, as in "--input=", still counts as given and
    // is left to the reader to refuse.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasValue = true;
    }
    const OptionRow* option = FindOption(arg);
    if (!option) {
      result.error = "unknown option '" + args[i] + "' (see --help)";
      return result;
    }
    if (option->flag) {
      // Any value is refused, even an empty one, so "--headless=0" is an error and does not
      // quietly turn the switch on.
      if (hasValue) {
        result.error = arg + " takes no value";
        return result;
      }
      o.*option->flag = true;
      if (option->passedToBattles) o.battleArgs.push_back(arg);
      continue;
    }
    // The next argument is used whatever it looks like, even with a leading dash, so "--passive
    // -5" reaches its reader and gets that option's own message. Raising i here keeps the loop
    // from reading the value again as an option.
    if (!hasValue) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return result;
      }
      value = args[++i];
    }
    if (std::string error = option->read(value, o); !error.empty()) {
      result.error = error;
      return result;
    }
    // Name and value are passed on as two entries, whichever way they were written: "--passive=7"
    // becomes "--passive" and "7". Only values that their reader has accepted get this far.
    if (option->passedToBattles) {
      o.battleArgs.push_back(arg);
      o.battleArgs.push_back(value);
    }
  }
  check();
  return result;
}

}  // namespace riftguard
