/*
 * Runs the settings screen: sound, music, vibration, fullscreen, volumes, language and the privacy
 * link, plus continue and give up during a battle. OnStart wires the widgets to setters once, and
 * each OnEnable reads the current values back into them without notifying, so that showing a
 * setting never applies it again. During a battle, enabling the view also takes one pause claim,
 * tracked by m_holdsBattle. ReleaseBattle gives it back from whichever comes first: continue, give
 * up, disabling or destruction.
 */
#include "views/screens/SettingView.h"

#include <string>

#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "services/audio/SoundSettings.h"
#include "combat/GameController.h"
#include "engine/core/app/Platform.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "services/localization/LanguageChoice.h"
#include "services/localization/LanguageManager.h"
#include "views/kit/ScreenKit.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "ui/view/BackButton.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {
namespace {

const engine::Color kChosen{0.2f, 0.58f, 0.36f, 1.f};
const engine::Color kNotChosen{0.26f, 0.36f, 0.56f, 1.f};

// Without an attached host the request is dropped, and IsFullscreen answers false.
void SetFullscreen(bool on) {
  if (GameHost::IsAttached()) GameHost::App().Platform().SetFullscreen(on);
}

bool IsFullscreen() { return GameHost::IsAttached() && GameHost::App().Platform().IsFullscreen(); }

}  // namespace

bool SettingView::InBattle() { return GameController::Instance() != nullptr; }

void SettingView::Open() {
  if (BaseViewControlCenter* center = screen::FindControlCenter(*this))
    center->ShowTargetView(*this, false);
  else
    PresentView(true);
  GetTransform().SetAsLastSibling();  // over whatever the scene opened since
}

// A view that is playing its closing animation is still active but counts as closed, so Update no
// longer reacts to the close key.
bool SettingView::IsOpen() const { return GetGameObject().ActiveInHierarchy() && viewState != ViewState::Closing; }

void SettingView::OnStart() {
  if (engine::Button* close = closeBtn.Get()) {
    // An existing BackButton is reused, because a second one on the same object could handle a
    // press twice.
    auto* back = close->GetGameObject().GetComponent<BackButton>();
    m_back = engine::Handle<BackButton>(back ? back : &close->GetGameObject().AddComponent<BackButton>());
  }
  Bind(closeBtn, &SettingView::OnCloseClick);
  Bind(continueBtn, &SettingView::OnContinueClick);
  Bind(giveUpBtn, &SettingView::OnGiveUpClick);
  Bind(urlBtn, &SettingView::OnUrlClick);
  // Button i stands for kLanguages[i], here and in ShowLanguage, so both lists must keep the same
  // order.
  for (std::size_t i = 0; i < languageBtns.size(); ++i)
    if (engine::Button* button = languageBtns[i].Get()) {
      const engine::Handle<SettingView> self(this);
      const LanguageType type = kLanguages[i];
      m_buttonTokens.emplace_back(languageBtns[i], button->AddListener([self, type] {
        if (SettingView* view = self.Get()) view->OnLanguageClick(type);
      }));
    }
  BindSwitch(voiceToggle, &SoundSettings::SetSoundOn);
  BindSwitch(musicToggle, &SoundSettings::SetMusicOn);
  BindSwitch(vibrateToggle, &SoundSettings::SetVibrateOn);
  BindSwitch(fullscreenToggle, &SetFullscreen);
  BindSlider(masterSlider, &SoundSettings::SetMasterVolume);
  BindSlider(musicSlider, &SoundSettings::SetMusicVolume);
  BindSlider(effectSlider, &SoundSettings::SetEffectVolume);
}

// Gives up the battle claim, then removes each listener from the widgets that still exist; a
// handle to a destroyed widget yields null and is passed over.
void SettingView::OnDestroy() {
  ReleaseBattle();
  for (auto& [handle, token] : m_buttonTokens)
    if (engine::Button* button = handle.Get()) button->RemoveListener(token);
  for (auto& [handle, token] : m_toggleTokens)
    if (engine::Toggle* toggle = handle.Get()) toggle->onValueChanged.RemoveListener(token);
  for (auto& [handle, token] : m_sliderTokens)
    if (engine::Slider* slider = handle.Get()) slider->onValueChanged.RemoveListener(token);
  m_buttonTokens.clear();
  m_toggleTokens.clear();
  m_sliderTokens.clear();
}

void SettingView::Bind(engine::Handle<engine::Button>& button, void (SettingView::*onClick)()) {
  if (engine::Button* b = button.Get()) m_buttonTokens.emplace_back(button, BindClick(*b, *this, onClick));
}

// Joins a switch to its setter. A change first updates the pictures, then applies the value;
// ShowSwitch sets the toggle without notifying, so this listener doesn't trigger itself.
void SettingView::BindSwitch(Switch& item, void (*apply)(bool)) {
  engine::Toggle* toggle = item.toggle.Get();
  if (!toggle) return;
  const engine::Handle<SettingView> self(this);
  Switch* shown = &item;  // a member of this view, alive as long as it is
  m_toggleTokens.emplace_back(item.toggle, toggle->onValueChanged.AddListener([self, shown, apply](bool on) {
    SettingView* view = self.Get();
    if (!view) return;
    view->ShowSwitch(*shown, on);
    apply(on);
  }));
}

void SettingView::BindSlider(engine::Handle<engine::Slider>& slider, void (*apply)(float)) {
  // This listener touches only the setter and not the view, so it needs no handle to check.
  if (engine::Slider* s = slider.Get())
    m_sliderTokens.emplace_back(slider, s->onValueChanged.AddListener([apply](float value) { apply(value); }));
}

void SettingView::OnEnable() {
  // Until the view is ready, being enabled has no effect: no pause, no banner and no values read.
  if (!ready) return;
  const bool battle = InBattle();
  // The flag keeps it to one claim, however often the view is enabled before it is released.
  if (battle && !m_holdsBattle) {
    GameController::Instance()->Pause(PauseOwner::Settings);
    m_holdsBattle = true;
  }
  // A battle offers continue and give up in place of the close button; outside a battle it is the
  // other way round.
  if (engine::Button* b = giveUpBtn.Get()) b->GetGameObject().SetActive(battle);
  if (engine::Button* b = continueBtn.Get()) b->GetGameObject().SetActive(battle);
  if (engine::Button* b = closeBtn.Get()) b->GetGameObject().SetActive(!battle);
  ShowSwitch(voiceToggle, SoundSettings::SoundOn());
  ShowSwitch(musicToggle, SoundSettings::MusicOn());
  ShowSwitch(vibrateToggle, SoundSettings::VibrateOn());
  ShowSwitch(fullscreenToggle, IsFullscreen());
  if (engine::Slider* s = masterSlider.Get()) s->SetValueWithoutNotify(SoundSettings::MasterVolume());
  if (engine::Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(SoundSettings::MusicVolume());
  if (engine::Slider* s = effectSlider.Get()) s->SetValueWithoutNotify(SoundSettings::EffectVolume());
  ShowLanguage();
  SDKManager::PlayBannerAd(std::string(AdPositionID::SPACE_BANNER_SETTING));
}

void SettingView::Update() {
  if (!ready || !IsOpen()) return;
  // F11 or Alt+Enter change the window behind the switch's back.
  if (const engine::Toggle* toggle = fullscreenToggle.toggle.Get(); toggle && toggle->IsOn() != IsFullscreen())
    ShowSwitch(fullscreenToggle, IsFullscreen());
  // In battle the desktop controls own the key (it also continues the battle).
  const engine::Input* input = GetWorld().Service<engine::Input>();
  // OnCloseClick runs only on the frame the key goes down, so holding it doesn't repeat the close.
  if (!InBattle() && input && input->GetKeyDown(kCloseKey)) OnCloseClick();
}

void SettingView::OnDisable() {
  if (!ready) return;
  SDKManager::DisposeBannerAd();
  // However the view went, its claim on the battle goes with it.
  ReleaseBattle();
  // The preferences are saved once as the view goes, not at every step of a dragged slider.
  if (GameHost::IsAttached()) GameHost::Preferences().Save();
}

// Brings the toggle and its two pictures to the same state; exactly one picture is active, and
// missing parts are skipped.
void SettingView::ShowSwitch(Switch& item, bool on) {
  if (engine::Toggle* toggle = item.toggle.Get()) toggle->SetIsOnWithoutNotify(on);
  if (engine::GameObject* off = item.offPicture.Get()) off->SetActive(!on);
  if (engine::GameObject* shown = item.onPicture.Get()) shown->SetActive(on);
}

void SettingView::ShowLanguage() {
  // Without a language manager the CN button is marked as chosen.
  const LanguageType now = LanguageManager::Instance ? LanguageManager::Instance->languageType : LanguageType::CN;
  for (std::size_t i = 0; i < languageBtns.size(); ++i)
    if (engine::Button* button = languageBtns[i].Get())
      if (auto* look = button->GetGameObject().GetComponent<engine::Image>())
        look->color = kLanguages[i] == now ? kChosen : kNotChosen;
}

// Safe to call repeatedly: the flag drops before Resume, so later calls return at once. After
// continue, for example, the call from OnDisable does nothing.
void SettingView::ReleaseBattle() {
  if (!m_holdsBattle) return;
  m_holdsBattle = false;
  // Only this view's own claim: a choice or an offer below it still holds the battle.
  if (GameController* controller = GameController::Instance()) controller->Resume(PauseOwner::Settings);
}

void SettingView::OnCloseClick() {
  // Continue and give up come through here too. During a battle the close button is hidden, but
  // its BackButton is still called directly.
  if (BackButton* back = m_back.Get()) back->OnClick();
}

void SettingView::OnContinueClick() {
  OnCloseClick();
  // Released here at once, so the battle doesn't depend on when the closing view gets disabled.
  ReleaseBattle();
}

void SettingView::OnGiveUpClick() {
  OnCloseClick();
  // The pause claim is gone before the game over mode starts, and a battle that is already over
  // isn't ended a second time.
  ReleaseBattle();
  if (GameController* controller = GameController::Instance(); controller && !controller->isGameOver)
    controller->StartGameOverMode(false, true);
}

void SettingView::OnUrlClick() {
  const std::string url(Config::PrivacyPolicyUrl);
  DLog::L("opening the privacy policy " + url, LogLevel::Detail);
  // With no host attached the || stops before OpenUrl; that case and a failed open both end in the
  // warning.
  if (!GameHost::IsAttached() || !GameHost::App().Platform().OpenUrl(url))
    DLog::L("no browser to open " + url, LogLevel::warning);
}

void SettingView::OnLanguageClick(LanguageType type) {
  ChooseLanguage(type);
  // Redrawn after the choice, because the marking is read from the language manager and not from
  // the pressed button.
  ShowLanguage();
}

}  // namespace riftguard
