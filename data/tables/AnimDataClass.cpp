/*
 * Reads the animation timing document into one list of states per known controller and hands those
 * lists out by name. Load fetches the text and passes it to FromJson, which parses it and checks
 * each entry with ReadState and ReadInt32. The first bad entry rejects the whole document, so a
 * caller gets either a complete object or nothing, and FromJson logs the reason in one place.
 */
#include "data/tables/AnimDataClass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/files/JsonText.h"
#include "base/DLog.h"
#include "base/ResLoader.h"

namespace riftguard {
namespace {

using Json = nlohmann::json;

// A 32-bit integer as the document writes it: a JSON integer in range, or a
// float with a whole value (some writers emit 3.0).
std::optional<std::int32_t> ReadInt32(const Json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Tested before the signed case, which would also accept unsigned values and could misread one
  // above the 64-bit signed range.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // Written as a negated range test so that NaN, for which each comparison is false, is refused
    // as well. The range has to be checked before the cast, since converting an out-of-range
    // double is undefined. So 3.0 gives 3, while 3.5 fails because trunc makes it 3.
    if (!(number >= kMin && number <= kMax) || std::trunc(number) != number) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

// Fills one state; describes the first bad field in error.
bool ReadState(const Json& entry, AnimData& state, std::string& error) {
  if (!entry.is_object()) {
    error = "is not an object";
    return false;
  }
  // Pairs each field name with the member it fills, so another 32-bit field needs only one more
  // entry here.
  constexpr std::pair<const char*, std::int32_t AnimData::*> kNumbers[] = {{"id", &AnimData::id},
                                                                           {"nameHash", &AnimData::nameHash}};
  for (const auto& [field, member] : kNumbers) {
    const auto found = entry.find(field);
    // Absent and null are treated alike: the state keeps its default.
    if (found == entry.end() || found->is_null()) continue;
    const std::optional<std::int32_t> number = ReadInt32(*found);
    if (!number) {
      error = std::string("field ") + field + " is not a 32-bit integer";
      return false;
    }
    state.*member = *number;
  }
  const auto name = entry.find("name");
  if (name != entry.end() && !name->is_null()) {
    if (!name->is_string()) {
      error = "field name is not a text";
      return false;
    }
    state.name = name->get<std::string>();
  }
  return true;
}

}  // namespace

std::optional<AnimDataClass> AnimDataClass::FromJson(std::string_view text, std::string_view sourceName) {
  // Logs the message and returns nullopt, so each failure below can be a single return statement.
  const auto fail = [&](const std::string& what) {
    DLog::Error(std::string(sourceName) + ": " + what);
    return std::nullopt;
  };
  std::string parseError;
  const std::optional<Json> document = engine::ParseJson(text, parseError);
  if (!document) return fail(parseError);
  if (!document->is_object()) return fail("the document is not a JSON object");

  AnimDataClass data;
  for (const std::string_view controller : kControllerNames) {
    const auto member = document->find(controller);
    // A controller skipped here gets no map entry and GetAnimDataList gives nullptr for it. An
    // empty list [] does get an entry, and the caller sees a pointer to an empty vector.
    if (member == document->end() || member->is_null()) continue;
    // get_ptr gives nullptr when the value is not an array, so this is the type check and the
    // access in one.
    const auto* entries = member->get_ptr<const Json::array_t*>();
    if (!entries) return fail(std::string(controller) + " is not a list");
    std::vector<AnimData> states;
    states.reserve(entries->size());
    for (const Json& entry : *entries) {
      AnimData state;
      std::string error;
      // States are added only after they pass, so states.size() is the zero-based index of the
      // entry being read: a bad third entry is reported as "entry 2".
      if (!ReadState(entry, state, error))
        return fail(std::string(controller) + " entry " + std::to_string(states.size()) + " " + error);
      states.push_back(std::move(state));
    }
    data.m_lists.emplace(controller, std::move(states));
  }
  return data;
}

std::optional<AnimDataClass> AnimDataClass::Load() {
  const std::optional<std::string> text = ResLoader::Load<std::string>(kResourcePath);
  if (!text) return std::nullopt;
  return FromJson(*text, kResourcePath);
}

// The map's transparent comparison allows the lookup without building a std::string. The pointer
// refers into this object and must not be used after it is gone.
const std::vector<AnimData>* AnimDataClass::GetAnimDataList(std::string_view name) const {
  const auto found = m_lists.find(name);
  return found == m_lists.end() ? nullptr : &found->second;
}

}  // namespace riftguard
