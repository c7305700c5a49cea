#pragma once
#include <string>
#include <string_view>

#include "engine/core/audio/AudioClip.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace riftguard {

// Plays one background track at a time on the module root. A new track
// fades the old one out over `duration` and itself in over `duration`;
// switching music off fades out over `pauseDelay` and pauses. Fades run on
// unscaled time, so they go on while the battle is paused.
class BGMController : public engine::Component {
 public:
  enum class State : int { Paused = 0, Playing = 1 };

  static constexpr std::string_view BG_MUSIC_VOLUME = "BG_MUSIC_VOLUME";
  static inline BGMController* instance = nullptr;
  // The last track asked for, playing or still loading.
  static inline std::string currentBGMName;
  // A global factor on the music volume, applied at the next volume change.
  static inline float multi = 1.f;

  engine::Handle<engine::AudioSource> audioSource;
  State state = State::Playing;
  engine::AudioClipPtr switchClip;  // waits to replace the current clip
  float duration = 1.f;             // fade time in seconds
  float deltaVolume = 1.f;          // the fade factor, 0..1
  float pauseDelay = 0.3f;          // fade-out time when paused
  float musicVolume = 1.f;          // the initial music volume
  float targetVolume = 1.f;

  // Switches to "Audio/Music/" + name; asking again for the current track
  // does nothing. Logs when no controller exists.
  static void PlayBGM(std::string_view pBgmName);
  // Music off (fades out, then pauses) and back on.
  static void PauseBGM();
  static void PlayBGM();
  static float Volume();
  // Sets targetVolume and the volume at once.
  static void SetVolume(float volume);
  static void SetMultiply(float f) { multi = f; }
  // Follows slow motion: the battle passes its time scale when at most 1.
  static void SetPitch(float f);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnClipLoaded(const std::string& name, engine::AudioClipPtr clip);
  void Play(engine::AudioClipPtr clip);
  // Puts a clip into the source, stopping what it played.
  void Load(engine::AudioClipPtr clip);
  void ApplyVolume();

  bool m_sourcePaused = false;  // paused by the fade, to be resumed where it stopped
};

}  // namespace riftguard
