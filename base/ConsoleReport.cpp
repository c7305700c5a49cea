/*
 * Turns a log line into the English one for standard error. Colour tags are removed first, because
 * an error arrives wrapped in them and the table is matched against the line's opening words. The
 * matching opening is swapped for its English text and the rest of the line stays; a line that
 * matches nothing passes through with only its tags gone.
 */
#include "base/ConsoleReport.h"

#include <array>
#include <cstdio>
#include <utility>

namespace riftguard {
namespace {

// The fixed texts of the game's error lines, by their opening words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kEnglish{{
    {"资源加载内容出错：", "could not load the content "},
    {"关卡没有波次，无法进行：", "the stage has no waves and cannot be played: stage "},
    {"波次数据错误：", "a wave cannot spawn its monsters: wave "},
    {"游戏进度保存失败，下次保存时重试", "the progress could not be saved; the next save point tries again"},
    {"技能表中没有该技能：", "the skill table has no skill "},
    {"技能等级表中没有该等级：", "the skill level table has no entry "},
    {"特效配置格式错误：", "a malformed effect setting: "},
    {"未找到特效挂点", "no anchor for the effect "},
    {"技能逻辑重复登记：", "a skill behaviour is registered twice: skill "},
    {"未找到对应的技能逻辑：", "no behaviour for skill "},
    {"未找到召唤兽数据：", "no data for beast "},
    {"镜像缺少英雄数据：", "the mirror image has no data for hero "},
    {"无法生成技能描述：", "cannot describe a skill: "},
    {"存档中没有当前英雄：", "the save has no current hero "},
    {"英雄等级表中没有该等级：", "the hero level table has no entry "},
    {"未找到对应的BUFF逻辑：", "no behaviour for buff "},
    {"未找到怪物数据：", "no data for monster "},
    {"未找到英雄数据：", "no data for hero "},
    {"计时器创建时没有TimerMgr，计时器不会运行", "a timer was made without a timer service; it will not run"},
    {"对象池的模板对象已被销毁", "the template of an object pool was destroyed"},
    {"计时器回调出错", "a timer callback failed"},
    {"场景中未挂载背景音乐控制器脚本", "the scene has no background music controller"},
    {"未找到背景音乐文件：", "no background music file "},
    {"音效文件未找到：", "no sound file "},
    {"抽卡失败：", "the draw failed: "},
    {"引导表中未找到数据：", "the guide table has no step "},
    {"没有获得该技能，无法装备", "a skill not owned cannot be equipped"},
    {"技能位置未解锁，不能装备", "the skill slot is locked; nothing was equipped"},
}};

std::string WithoutColourTags(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    // Near the end substr returns fewer characters, which simply compare unequal, so no length
    // check is needed.
    if (text.substr(at, 7) == "<color=" || text.substr(at, 8) == "</color>") {
      const std::size_t end = text.find('>', at);
      // A tag that is never closed by '>' ends the text: everything from its '<' on is dropped.
      if (end == std::string_view::npos) break;
      at = end + 1;
      continue;
    }
    out += text[at++];
  }
  return out;
}

}  // namespace

std::string EnglishLogText(std::string_view text) {
  const std::string plain = WithoutColourTags(text);
  // "<color=red>未找到怪物数据：17</color>" loses its tags and comes out as "no data for monster 17". The
  // first fitting entry wins, so an entry whose opening words extend another's has to stand before
  // it.
  for (const auto& [chinese, english] : kEnglish)
    if (plain.starts_with(chinese)) return std::string(english) + plain.substr(chinese.size());
  return plain;
}

void ReportOnStderr(const std::string& text) {
  std::fprintf(stderr, "riftguard: %s\n", EnglishLogText(text).c_str());
  std::fflush(stderr);
}

bool IsReported(LogLevel level) { return level == LogLevel::Error || level == LogLevel::warning; }

}  // namespace riftguard
