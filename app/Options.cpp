#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "base/LanguageType.h"

namespace riftguard {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

std::string SetRange(const std::string& text, const std::string& option, NumberRange& out) {
  const std::optional<NumberRange> range = ParseNumberRange(text);
  if (!range || range->Count() > 1000) return option + " needs a range like 1-14 (from 1, first not above last), not '" + text + "'";
  out = *range;
  return "";
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string UsageText() {
  return "Usage: riftguard [options]\n"
         "  --headless          run without a window or audio device, with a fixed frame time\n"
         "  --frames N          quit through the normal quit path (saving) after N frames\n"
         "  --data-dir DIR      where the save and preferences live (default: per-user data folder)\n"
         "  --assets DIR        the game's asset folder (default: ./assets)\n"
         "  --seed N            seed of the game's random generator, for reproducible runs\n"
         "  --scene NAME        start in this scene instead of the first one\n"
         "  --lang cn|en|tc|jp  display language\n"
         "  --switch-lang L     switch the language live a second after start (to look at labels following)\n"
         "  --view NAME         open a view of the starting scene once it has loaded: MainUI, HeroUI or\n"
         "                      SkillUI, UpgradeSkillUI, SelectSkillUI, CollegeUI, DrawResultUI, SettingUI,\n"
         "                      AdUI, or AdVideo (the prompt with its video playing; nothing is paid)\n"
         "                      (e.g. --scene Start --view HeroUI); an unknown name exits with 2\n"
         "  --guide G[_S]       start the tutorial at guide G, step S (default 1), e.g. 3_4; the save\n"
         "                      is not written\n"
         "  --debug             debug mode: the 0 key adds 1000 gold\n"
         "  --ads ok|fail|timeout|no-init  how the local ad source answers: videos and banners that\n"
         "                      play (default), fail to load, never load, or a source that never starts\n"
         "  --window WxH        window size in points, e.g. 1560x720 for a phone's 19.5:9 (default 1280x720)\n"
         "  --screenshot FILE   write the last frame as a PNG image (windowed backend)\n"
         "  --auto              the automatic player plays one stage; with --headless as fast as possible,\n"
         "                      printing one result line, else in the window\n"
         "  --stage N           the stage to play (starts the battle scene \"Game\"; default 1)\n"
         "  --hero-level L      the hero's level for that battle (default: the save's; a windowed battle\n"
         "                      with it does not write the save)\n"
         "  --big-move ID       fight that battle with this big move (like --hero-level, the save is kept)\n"
         "  --passive ID        ... with this passive skill (0: none)\n"
         "  --equip IDS         ... with these equipped skills, e.g. 1058;1064;1007\n"
         "  --showcase ID       open a battle that shows this skill at work on a crowd (fired by the\n"
         "                      automatic player; a talent or upgrade shows on its skill)\n"
         "  --page N            with --scene ScreensGallery: open that page (1 choice, 2 relive,\n"
         "                      3 victory, 4 defeat, 5 cards, 6 tip)\n"
         "  --validate          check the game's content (tables, texts, animation data) and exit\n"
         "  --input FILE        feed a headless run the timed touches, drags and keys of a script\n"
         "                      (JSON lines, see the README); it quits after the script's last frame\n"
         "  --record FILE       write what is played in the window as such a script, with the seed and\n"
         "                      the save it started from; frames then last exactly 1/60 s\n"
         "  --replay FILE       play a recording back headless and print its battle hash\n"
         "  --balance           play every stage, hero level and seed below headless, on all cores, and\n"
         "                      print the lowest level that wins each stage (per seed and the median)\n"
         "  --stages A-B        with --balance: the stages (default 1-14)\n"
         "  --levels A-B        ... the hero levels tried (default 1-20)\n"
         "  --seeds A-B         ... the seeds (default 1-3)\n"
         "  --jobs N            ... battles at once (default: one per core)\n"
         "  --results FILE      ... where every battle's result line goes, as JSON (default balance.json)\n"
         "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
  const std::map<std::string, Setter> valued = {
      {"--frames",
       [&](const std::string& v) -> std::string {
         std::int64_t n = 0;
         if (!ParseNumber(v, n) || n < 0) return "--frames needs a whole number of frames, not '" + v + "'";
         o.frames = n;
         return "";
       }},
      {"--data-dir",
       [&](const std::string& v) -> std::string {
         // An empty name would quietly fall back to the player's own folder.
         if (v.empty()) return "--data-dir needs a folder, not an empty name";
         o.dataDir = v;
         return "";
       }},
      {"--assets", [&](const std::string& v) { o.assetsDir = v; return std::string(); }},
      {"--seed",
       [&](const std::string& v) -> std::string {
         std::uint64_t n = 0;
         if (!ParseNumber(v, n)) return "--seed needs a non-negative whole number, not '" + v + "'";
         o.seed = n;
         return "";
       }},
      {"--scene", [&](const std::string& v) { o.scene = v; return std::string(); }},
      {"--ads",
       [&](const std::string& v) -> std::string {
         if (!ParseLocalAdOutcome(v, o.ads)) return "--ads must be ok, fail, timeout or no-init, not '" + v + "'";
         return "";
       }},
      {"--input",
       [&](const std::string& v) -> std::string {
         if (v.empty()) return "--input needs a file";
         o.inputFile = v;
         return "";
       }},
      {"--record",
       [&](const std::string& v) -> std::string {
         if (v.empty()) return "--record needs a file";
         o.recordFile = v;
         return "";
       }},
      {"--replay",
       [&](const std::string& v) -> std::string {
         if (v.empty()) return "--replay needs a file";
         o.replayFile = v;
         return "";
       }},
      {"--view", [&](const std::string& v) { o.view = v; return std::string(); }},
      {"--guide",
       [&](const std::string& v) -> std::string {
         const std::size_t cut = v.find('_');
         std::int32_t guide = 0, step = 1;
         if (!ParseNumber(v.substr(0, cut), guide) || guide < 1 ||
             (cut != std::string::npos && (!ParseNumber(v.substr(cut + 1), step) || step < 1)))
           return "--guide needs a guide, or a guide and step like 3_4, not '" + v + "'";
         o.guideStart = std::make_pair(guide, step);
         return "";
       }},
      {"--stage",
       [&](const std::string& v) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--stage needs a stage number from 1, not '" + v + "'";
         o.stage = n;
         return "";
       }},
      {"--hero-level",
       [&](const std::string& v) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--hero-level needs a level from 1, not '" + v + "'";
         o.heroLevel = n;
         return "";
       }},
      {"--big-move",
       [&](const std::string& v) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--big-move needs a skill id, not '" + v + "'";
         o.loadout.bigMove = n;
         return "";
       }},
      {"--passive",
       [&](const std::string& v) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 0) return "--passive needs a skill id or 0, not '" + v + "'";
         o.loadout.passive = n;
         return "";
       }},
      {"--equip",
       [&](const std::string& v) -> std::string {
         std::vector<std::int32_t> ids;
         if (!ParseSkillList(v, ids)) return "--equip needs skill ids separated by ';', not '" + v + "'";
         o.loadout.equip = ids;
         return "";
       }},
      {"--showcase",
       [&](const std::string& v) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1) return "--showcase needs a skill id, not '" + v + "'";
         o.showcase = n;
         return "";
       }},
      {"--page",
       [&](const std::string& v) -> std::string {
         std::int32_t n = 0;
         if (!ParseNumber(v, n) || n < 1 || n > 6) return "--page needs a page from 1 to 6, not '" + v + "'";
         o.galleryPage = n;
         return "";
       }},
      {"--lang",
       [&](const std::string& v) -> std::string {
         if (v != "cn" && v != "en" && v != "tc" && v != "jp") return "--lang must be cn, en, tc or jp, not '" + v + "'";
         o.language = v;
         return "";
       }},
      {"--switch-lang",
       [&](const std::string& v) -> std::string {
         if (!LanguageFromCode(v)) return "--switch-lang must be cn, en, tc or jp, not '" + v + "'";
         o.switchLanguage = v;
         return "";
       }},
      {"--window",
       [&](const std::string& v) -> std::string {
         const std::size_t x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 320 ||
             h < 240 || w > 8192 || h > 8192)
           return "--window needs a size like 1280x720 (320x240 to 8192x8192), not '" + v + "'";
         o.windowSize = std::make_pair(w, h);
         return "";
       }},
      {"--stages", [&](const std::string& v) { return SetRange(v, "--stages", o.balanceRun.stages); }},
      {"--levels", [&](const std::string& v) { return SetRange(v, "--levels", o.balanceRun.levels); }},
      {"--seeds", [&](const std::string& v) { return SetRange(v, "--seeds", o.balanceRun.seeds); }},
      {"--jobs",
       [&](const std::string& v) -> std::string {
         int n = 0;
         if (!ParseNumber(v, n) || n < 1 || n > 1024) return "--jobs needs a number of battles from 1, not '" + v + "'";
         o.balanceRun.jobs = n;
         return "";
       }},
      {"--results", [&](const std::string& v) { o.balanceRun.resultsPath = v; return std::string(); }},
      {"--screenshot",
       [&](const std::string& v) -> std::string {
         if (!EndsWith(v, ".png")) return "--screenshot needs a file name ending in .png, not '" + v + "'";
         o.screenshot = v;
         return "";
       }},
  };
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
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasValue = false;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasValue = true;
    }
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--help", &o.help}, {"-h", &o.help}, {"--validate", &o.validate},
        {"--auto", &o.autoPlay}, {"--debug", &o.debug}, {"--balance", &o.balance}};
    if (auto flag = flags.find(arg); flag != flags.end()) {
      if (hasValue) {
        result.error = arg + " takes no value";
        return result;
      }
      *flag->second = true;
      continue;
    }
    auto it = valued.find(arg);
    if (it == valued.end()) {
      result.error = "unknown option '" + args[i] + "' (see --help)";
      return result;
    }
    if (!hasValue) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return result;
      }
      value = args[++i];
    }
    if (std::string error = it->second(value); !error.empty()) {
      result.error = error;
      return result;
    }
    if (arg == "--assets" || arg == "--equip" || arg == "--big-move" || arg == "--passive") {
      o.battleArgs.push_back(arg);
      o.battleArgs.push_back(value);
    }
  }
  check();
  return result;
}

}  // namespace riftguard
