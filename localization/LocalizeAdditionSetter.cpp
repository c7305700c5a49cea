/*
 * Joins prefix, table text and suffix; the text is formatted only when there are arguments.
 */
#include "localization/LocalizeAdditionSetter.h"

#include "skills/Util.h"

namespace riftguard {

std::string LocalizeAdditionSetter::Compose(const std::string& localized) const {
  return prefix + (arguments.empty() ? localized : Util::FormatText(localized, arguments)) + suffix;
}

}  // namespace riftguard
