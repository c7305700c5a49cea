#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// One step of a tutorial guide. A row of the table "Guide", keyed by Id "_" Step.
struct Guide {
  using Key = std::string;
  static constexpr std::string_view kTableName = "Guide";

  std::int32_t Id = 0;          // guide id
  std::int32_t Step = 0;        // from 1
  std::string ViewName;         // view in which the step takes place
  std::int32_t Type = 0;        // kind of step
  std::string Value;            // parameter parts separated by ";"
  std::string TargetName;       // scene object pointed at; empty: none
  std::int32_t IsForce = 0;     // 1: blocks all other input
  std::int32_t IsSave = 0;      // 1: saves the guide progress
  std::int32_t DialogueID = 0;  // text id; 0: no dialogue
  std::int32_t Finger = 0;      // 1: shows the finger
  std::int32_t Aperture = 0;    // 1: shows the highlight ring
  std::int32_t GuideTipID = 0;  // text id of the tip

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&Guide::Id,         &Guide::Step,       &Guide::ViewName, &Guide::Type,
                      &Guide::Value,      &Guide::TargetName, &Guide::IsForce,  &Guide::IsSave,
                      &Guide::DialogueID, &Guide::Finger,     &Guide::Aperture, &Guide::GuideTipID};
  }

  // The parts of Value; they point into this record.
  std::vector<std::string_view> ValueParts() const { return SplitCell(Value, ';'); }
};

}  // namespace riftguard
