/*
 * Runs ValidateContent with the rules from SkillLogic::ContentRules(), so both overloads check
 * against the same rules and differ only in where the animation and icon data come from.
 */
#include "app/ContentCheck.h"

#include "combat/SkillLogic.h"
#include "data/tables/SkillContentRules.h"

namespace riftguard {

std::vector<ContentViolation> ValidateGameContent(std::string_view animDataJson,
                                                  std::optional<std::string_view> iconMapJson) {
  return ValidateContent(SkillLogic::ContentRules(), animDataJson, iconMapJson);
}

std::vector<ContentViolation> ValidateGameContent() { return ValidateContent(SkillLogic::ContentRules()); }

}  // namespace riftguard
