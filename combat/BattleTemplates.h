#pragma once
#include <string>
#include <string_view>

namespace engine {
class ResourceStore;
struct AnimatorController;
}  // namespace engine

namespace riftguard {

// Registers the battle's code-built templates under their resource paths:
// every unit model named by the hero and unit tables, every skill, buff and
// shared effect named by the skill and buff tables, and the hit material.
// The tables must be loaded first.
void RegisterBattleTemplates(engine::ResourceStore& store);

// The animation controller a model name uses (models of one family share
// one), e.g. "Monster_1011" -> "Monster_1010".
std::string ControllerNameOfModel(std::string_view modelName);

// Seconds of the battle's action clips; the timing the logic waits for.
float ClipLengthOfState(std::string_view stateName);

}  // namespace riftguard
