#include "app/ContentCheck.h"

#include "combat/SkillLogic.h"
#include "data/tables/SkillContentRules.h"

namespace riftguard {

std::vector<ContentViolation> ValidateGameContent(std::string_view animDataJson) {
  return ValidateContent(SkillLogic::ContentRules(), animDataJson);
}

std::vector<ContentViolation> ValidateGameContent() { return ValidateContent(SkillLogic::ContentRules()); }

}  // namespace riftguard
