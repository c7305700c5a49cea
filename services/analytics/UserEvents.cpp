/*
 * Records analytics calls for the current user by appending one JSON object per line to a local
 * file. The user id is shared state read at each write, so it has to be set before the first event
 * that should carry it.
 */
#include "services/analytics/UserEvents.h"

#include <nlohmann/json.hpp>

#include "engine/core/time/Clock.h"
#include "data/save/DateText.h"
#include "base/DLog.h"
#include "base/GameHost.h"

namespace riftguard {
namespace {

std::string& Id() {
  static std::string id;
  return id;
}

void Write(std::string_view call, std::string_view properties) {
  // Without an attached host there is no clock or data folder to use, so the event is dropped.
  if (!GameHost::IsAttached()) return;
  nlohmann::json line;
  line["time"] = ToDateText(engine::ToCalendar(GameHost::Time().UtcNowSeconds()));
  line["user"] = Id();
  line["call"] = call;
  // With exceptions off, bad text gives a discarded value, which is not an object. Valid JSON of
  // another kind, such as [1], also ends up under "raw".
  nlohmann::json parsed = nlohmann::json::parse(properties, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    line["properties"] = std::move(parsed);
  } else {
    DLog::Error("analytics properties are not a JSON object: " + std::string(properties));
    line["raw"] = properties;
  }
  const auto path = GameHost::Files().DataPath(UserEvents::kFileName);
  // dump() without an indent escapes line breaks inside strings, so one event stays on one line.
  if (!GameHost::Files().Append(path, line.dump() + '\n')) DLog::Error("could not write " + path.string());
}

}  // namespace

void UserEvents::SetUserId(const std::string& id) { Id() = id; }
const std::string& UserEvents::UserId() { return Id(); }
void UserEvents::InitUser(std::string_view properties) { Write("InitUser", properties); }
void UserEvents::UpdateUser(std::string_view properties) { Write("UpdateUser", properties); }

std::string UserEvents::CurrentStage(int stage) { return "{\"CurrentStage\":" + std::to_string(stage) + "}"; }

}  // namespace riftguard
