#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riftguard {

// One animation state of a model's animation controller.
struct AnimData {
  std::int32_t id = 0;        // index of the clip in the controller's clip list
  std::int32_t nameHash = 0;  // the host's short-name hash of the state
  std::string name;           // the state's name, e.g. "walk" or "dead"
};

// The animation timing document "Data/ANIMDATA": one JSON object whose
// members are the models' animation controllers, each a list of states.
// Only the controllers below are read; other members are ignored.
class AnimDataClass {
 public:
  static constexpr std::string_view kResourcePath = "Data/ANIMDATA";
  static constexpr std::array<std::string_view, 8> kControllerNames = {
      "Creature_101",       "Creature_102",      "Hero_1", "Monster_1010", "Monster_1020", "Monster_2010",
      "Transformation_103", "Transformation_104"};

  // Reads a document; a malformed one is logged under sourceName (with the
  // byte where JSON parsing failed, or the entry that has a wrong type) and
  // gives nothing. A state lacking a field keeps that field's default.
  static std::optional<AnimDataClass> FromJson(std::string_view text, std::string_view sourceName = kResourcePath);
  // Loads and reads kResourcePath through the resource loader, which logs a
  // missing one.
  static std::optional<AnimDataClass> Load();

  // The states of one of the controllers above, in document order; nullptr
  // for any other name and for a controller the document leaves out.
  const std::vector<AnimData>* GetAnimDataList(std::string_view name) const;

 private:
  std::map<std::string, std::vector<AnimData>, std::less<>> m_lists;
};

}  // namespace riftguard
