#pragma once
#include <string_view>

namespace riftguard {

// Names of the game's sound effects, loaded from "Audio/Sound/" + name.
struct SoundType {
  static constexpr std::string_view Click = "click";
  static constexpr std::string_view LeveUp = "leveup";
};

// Names of the background music tracks, loaded from "Audio/Music/" + name.
struct BGMType {
  static constexpr std::string_view Main = "music_main";
  static constexpr std::string_view Battle = "music_battle";
};

}  // namespace riftguard
