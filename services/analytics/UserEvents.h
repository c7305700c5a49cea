#pragma once
#include <string>
#include <string_view>

namespace riftguard {

// The analytics user: who plays and the properties that describe them
// ("{\"CurrentStage\":3}"), written as one JSON object per line to
// "analytics.jsonl" in the data folder. Nothing is sent anywhere.
class UserEvents {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  UserEvents() = delete;

  static void SetUserId(const std::string& id);
  static const std::string& UserId();
  // Properties as a JSON object text; one that does not parse is logged
  // and written as text under "raw".
  static void InitUser(std::string_view properties);
  static void UpdateUser(std::string_view properties);

  // The properties text of a stage reached: {"CurrentStage":N}.
  static std::string CurrentStage(int stage);
};

}  // namespace riftguard
