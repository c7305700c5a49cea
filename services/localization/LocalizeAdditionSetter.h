#pragma once
#include <string>
#include <vector>

#include "engine/core/object/Component.h"

namespace riftguard {

// What a localized label shows around its table text: a fixed prefix and
// suffix (an arrow, a colon) and the values of the text's {0}, {1}
// placeholders. UIMultilingual on the same object composes them at every
// language switch.
class LocalizeAdditionSetter : public engine::Component {
 public:
  std::string prefix;
  std::string suffix;
  std::vector<std::string> arguments;

  std::string Compose(const std::string& localized) const;
  bool UsesFrameUpdates() const override { return false; }
};

}  // namespace riftguard
