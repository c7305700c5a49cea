#pragma once
#include <array>
#include <vector>

#include "engine/core/ui/UiEvent.h"
#include "base/LanguageType.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Toggle;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class BackButton;

// The settings: sound, music and vibration switches, fullscreen, the
// master, music and effect volumes and the language, all kept in the
// preferences; the privacy policy link and the settings banner. In the main
// scene it has a close button; in battle it holds the battle still while
// open and offers continue and give up.
class SettingView : public BaseView {
 public:
  static constexpr const char* kObjectName = "SettingUI";
  static constexpr const char* kCloseKey = "Escape";
  static constexpr std::array<LanguageType, 4> kLanguages{LanguageType::CN, LanguageType::EN, LanguageType::TR,
                                                          LanguageType::JP};

  // A switch and the two pictures it swaps.
  struct Switch {
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::GameObject> offPicture;
    engine::Handle<engine::GameObject> onPicture;
  };

  Switch voiceToggle;
  Switch musicToggle;
  Switch vibrateToggle;
  Switch fullscreenToggle;
  engine::Handle<engine::Slider> masterSlider;
  engine::Handle<engine::Slider> musicSlider;
  engine::Handle<engine::Slider> effectSlider;
  std::array<engine::Handle<engine::Button>, 4> languageBtns;  // in kLanguages order
  engine::Handle<engine::Button> giveUpBtn;
  engine::Handle<engine::Button> continueBtn;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Button> urlBtn;
  // Set once built and hidden: building does not count as opening.
  bool ready = false;

  // Opens the view over the scene's current view.
  void Open();
  bool IsOpen() const;

  void OnContinueClick();
  void OnGiveUpClick();
  void OnCloseClick();
  void OnUrlClick();
  void OnLanguageClick(LanguageType type);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static bool InBattle();
  void ShowSwitch(Switch& item, bool on);
  void ShowLanguage();
  void Bind(engine::Handle<engine::Button>& button, void (SettingView::*onClick)());
  void BindSwitch(Switch& item, void (*apply)(bool));
  void BindSlider(engine::Handle<engine::Slider>& slider, void (*apply)(float));
  void ReleaseBattle();

  engine::Handle<BackButton> m_back;
  std::vector<std::pair<engine::Handle<engine::Button>, engine::ListenerToken>> m_buttonTokens;
  std::vector<std::pair<engine::Handle<engine::Toggle>, engine::ListenerToken>> m_toggleTokens;
  std::vector<std::pair<engine::Handle<engine::Slider>, engine::ListenerToken>> m_sliderTokens;
  bool m_holdsBattle = false;
};

// Builds the settings (hidden) under `parent`, the scene's canvas with its
// view control centre.
SettingView& BuildSettingView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
