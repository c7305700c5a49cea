#pragma once
#include <string>

#include "app/Options.h"

namespace riftguard {

struct OptionRefusal {
  int code = 0;       // 0: the options fit the content
  std::string error;  // one line
};

// Checks the options that name content (the asset folder, a stage, a hero
// level, skills, a guide step) against the tables under the asset folder,
// once and before any mode runs, so every mode refuses them alike (exit 2).
// Against tables that are missing nothing can be checked: the run itself
// reports them.
OptionRefusal CheckOptionsAgainstContent(const Options& options);

}  // namespace riftguard
