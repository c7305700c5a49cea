/*
 * Fills the placeholders before adding prefix and suffix, so braces in those two stay literal.
 */
#include "services/localization/LocalizeAdditionSetter.h"

#include "base/Util.h"

namespace riftguard {

std::string LocalizeAdditionSetter::Compose(const std::string& localized) const {
  return prefix + (arguments.empty() ? localized : Util::FormatText(localized, arguments)) + suffix;
}

}  // namespace riftguard
