#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One clip an animator can be in. Models are sprites for now, so a state is
// only a name and a clip length for timing.
struct AnimatorState {
  std::string name;
  float length = 1.f;  // seconds
  bool loop = true;
};

// The states a model can play; the first is the one it starts in.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;

  // First state with this name.
  std::optional<std::size_t> FindState(std::string_view stateName) const;
};

}  // namespace engine
