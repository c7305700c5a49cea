#pragma once
#include <string>

namespace riftguard {

// A short message that floats up over every view and fades ("not enough
// energy", "not enough experience").
class TipsView {
 public:
  static void ShowTipsView(const std::string& text);
  // The last text shown, for tests and headless runs.
  static const std::string& LastText();
};

}  // namespace riftguard
