/*
 * Checks, from one table, that each path builder puts a name behind its own folder and adds no
 * file extension.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/PathUtil.h"

namespace riftguard {
namespace {

struct PathCase {
  // A plain function pointer, so builders can sit in the table only if they share this signature.
  std::string (*build)(std::string_view);
  std::string expected;
};

TEST(PathUtil, EachBuilderPutsTheNameInItsFolder) {
  const PathCase cases[] = {
      {PathUtil::GetModelPath, "Prefab/Model/AdUI"},
      {PathUtil::GetTemplatePath, "Prefab/AdUI"},
      {PathUtil::GetViewPath, "Prefab/View/AdUI"},
      {PathUtil::GetCommonEffectPath, "Prefab/Effect/Common/AdUI"},
      {PathUtil::GetSkillEffectPath, "Prefab/Effect/Skill/AdUI"},
      {PathUtil::GetBuffEffectPath, "Prefab/Effect/Buff/AdUI"},
      {PathUtil::GetHeadPath, "Texture/Head/AdUI"},
      {PathUtil::GetSkillIconUIPath, "Texture/Skill/AdUI"},
      {PathUtil::GetSkillRankUIPath, "Texture/UI/Battle/AdUI"},
      {PathUtil::GetSkillPropertyUIPath, "Texture/UI/Character/AdUI"},
      {PathUtil::GetSkillRankBgUIPath, "Texture/UI/Roguelike/AdUI"},
      {PathUtil::GetSkillRankTipUIPath, "Texture/UI/UpgradeSkill/AdUI"},
  };
  // The same name goes through each builder, so a row differs only in its folder, and two builders
  // that were swapped would show up.
  for (const PathCase& c : cases) EXPECT_EQ(c.build("AdUI"), c.expected);
}

}  // namespace
}  // namespace riftguard
