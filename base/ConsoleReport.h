#pragma once
#include <string>
#include <string_view>

#include "base/DLog.h"

namespace riftguard {

// Errors and warnings also go to standard error, one line each, in English:
// the log keeps its own lines (some of them fixed Chinese texts), and a
// script or a player running the program reads what went wrong here.

// The line in English: a known Chinese log text is put into English (its
// detail, an id or a path, stays), colour tags are dropped.
std::string EnglishLogText(std::string_view text);
// Writes "riftguard: <text in English>" to standard error.
void ReportOnStderr(const std::string& text);
// Errors and warnings are reported; other levels are not.
bool IsReported(LogLevel level);

}  // namespace riftguard
