/*
 * Keeps the latest message in one process-wide string and writes it to the log; nothing is drawn
 * here.
 */
#include "screens/TipsView.h"

#include "shell/DLog.h"

namespace riftguard {
namespace {

std::string& Last() {
  static std::string text;
  return text;
}

}  // namespace

void TipsView::ShowTipsView(const std::string& text) {
  Last() = text;
  DLog::L(text);
}

const std::string& TipsView::LastText() { return Last(); }

}  // namespace riftguard
