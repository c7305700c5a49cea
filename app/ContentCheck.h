#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/ContentValidator.h"

namespace riftguard {

// The content check of the loaded tables with what the battle's skill
// behaviours declare they need of them (see combat/behaviours).
std::vector<ContentViolation> ValidateGameContent(std::string_view animDataJson,
                                                  std::optional<std::string_view> iconMapJson = std::nullopt);
// The same, reading "Data/ANIMDATA" and "Data/IconMap" through the resource loader.
std::vector<ContentViolation> ValidateGameContent();

}  // namespace riftguard
