/*
 * Builds the settings sheet in code and hands its controls to the SettingView component.
 * BuildSettingView lays out a title, a column of switches, a column of volumes, a language row, a
 * credits line and a bottom bar; the row helpers create the objects of one row and return the
 * handles the view keeps. The functions here read no preference and set no click handler, as the
 * view works with the handles later. The tree is filled while its root is inactive, then activated
 * and primed hidden, and the view is marked ready last.
 */
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/LocalAdScreen.h"
#include "views/screens/SettingView.h"
#include "ui/view/BackButton.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::RectTransform;
using engine::World;

// Two columns of 600 with a margin of 70 at each side take 1340 of the 1400, which leaves 60
// between them. A wider column needs a wider sheet.
constexpr glm::vec2 kSheetSize{1400.f, 900.f};
constexpr glm::vec2 kSwitchSize{150.f, 70.f};
constexpr float kColumnWidth = 600.f;
// Rows are 80 high, so a step of 100 leaves 20 between them; four rows take 3 * 100 + 80 = 380 of
// a column's 420.
constexpr float kRowStep = 100.f;
const engine::Color kTrack{0.06f, 0.07f, 0.11f, 1.f};
const engine::Color kKnob{0.92f, 0.93f, 0.96f, 1.f};

// A caption on the left of a column row.
engine::Text& Caption(World& world, engine::Transform& row, std::int32_t textId, float width) {
  engine::Text& label = screen::LabelBox(world, "Caption", row, {0.f, 0.5f}, {0.f, 0.f}, {width, 64.f},
                                         screen::Localized(textId), 40, screen::kInk,
                                         engine::TextAlignment::MiddleLeft);
  label.bestFit = true;  // the longer languages shrink rather than run into the control
  // Between 24 and 40 the text takes the largest size that fits; 40 is also the size given above,
  // so a short caption keeps it.
  label.minSize = 24;
  label.maxSize = 40;
  return label;
}

// Places a row by its index, counted down from the column's top, hence the negative offset: index
// 2 lies at -200. Rows with the same index in the two columns line up, because both columns start
// at the same height.
RectTransform& Row(World& world, engine::Transform& column, const char* name, int index) {
  return ui::Box(world, name, column, {0.f, 1.f}, {0.f, -index * kRowStep}, {kColumnWidth, 80.f});
}

// A switch: a dark track with its knob left (off) under a green one with its knob right (on).
SettingView::Switch SwitchRow(World& world, engine::Transform& column, const char* name, int index, std::int32_t textId) {
  RectTransform& row = Row(world, column, name, index);
  // The caption gets what the switch leaves: 600 - 150 - 20 = 430, with the 20 as a gap.
  Caption(world, row, textId, kColumnWidth - kSwitchSize.x - 20.f);
  RectTransform& track = ui::Box(world, "Switch", row, {1.f, 0.5f}, {0.f, 0.f}, kSwitchSize);
  // The Toggle goes onto the track's own object, so the track is the graphic that has to take the
  // touches.
  screen::Rounded(track, kTrack, kSwitchSize.y * 0.5f).raycastTarget = true;
  auto& toggle = track.GetGameObject().AddComponent<engine::Toggle>();
  // 70 - 14 = 56, which leaves 7 above and below the knob. The same 7 is its distance from the
  // left end when off and from the right end when on, and half of 56 as corner radius makes it a
  // circle.
  const float knob = kSwitchSize.y - 14.f;
  RectTransform& off = ui::Fill(world, "Off", track);
  screen::Rounded(ui::Box(world, "Knob", off, {0.f, 0.5f}, {7.f, 0.f}, {knob, knob}), screen::kMutedInk, knob * 0.5f);
  // Created after the off picture and of the same size, so it covers that one while both are
  // active. The Toggle is told of neither; their handles go to the view, which does the swapping.
  RectTransform& on = ui::Fill(world, "On", track);
  screen::Rounded(on, screen::kBuy, kSwitchSize.y * 0.5f);
  screen::Rounded(ui::Box(world, "Knob", on, {1.f, 0.5f}, {-7.f, 0.f}, {knob, knob}), kKnob, knob * 0.5f);
  SettingView::Switch item;
  item.toggle = engine::Handle<engine::Toggle>(&toggle);
  item.offPicture = engine::Handle<engine::GameObject>(&off.GetGameObject());
  item.onPicture = engine::Handle<engine::GameObject>(&on.GetGameObject());
  return item;
}

// A volume: its caption and a draggable bar with a knob at the value.
engine::Handle<engine::Slider> VolumeRow(World& world, engine::Transform& column, const char* name, int index,
                                         std::int32_t textId) {
  constexpr glm::vec2 kBar{300.f, 30.f};
  RectTransform& row = Row(world, column, name, index);
  // 600 - 300 - 40 = 260 for the caption; the 40 covers the bar's shift of 14 from the row's edge
  // and the knob's overhang at zero.
  Caption(world, row, textId, kColumnWidth - kBar.x - 40.f);
  RectTransform& track = ui::Box(world, "Volume", row, {1.f, 0.5f}, {-14.f, 0.f}, kBar);
  screen::Rounded(track, kTrack, kBar.y * 0.5f).raycastTarget = true;
  // Inset by 4 on each side, the fill is 30 - 8 = 22 high, and its radius of 11 keeps the ends
  // round like the track's.
  RectTransform& fill = ui::Fill(world, "Fill", track, 4.f);
  screen::Rounded(fill, screen::kXp, (kBar.y - 8.f) * 0.5f);
  // The knob moves inside an area as long as the whole bar, so its centre can reach both ends and
  // half of it then sticks out.
  RectTransform& handleArea = ui::Fill(world, "HandleArea", track);
  RectTransform& handle = ui::Box(world, "Handle", handleArea, {0.f, 0.5f}, {0.f, 0.f}, {46.f, 46.f});
  // The knob overhangs the bar: taking it by any part starts a drag.
  screen::Rounded(handle, kKnob, 23.f).raycastTarget = true;
  auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
  // Both rects are set before the value, so that the slider already knows what to move when the
  // value arrives.
  slider.fillRect = engine::Handle<RectTransform>(&fill);
  slider.handleRect = engine::Handle<RectTransform>(&handle);
  // Starts full without raising the change event, so building a row cannot be taken for a volume
  // change.
  slider.SetValueWithoutNotify(1.f);
  return engine::Handle<engine::Slider>(&slider);
}

engine::Handle<engine::Button> ButtonOf(engine::Button& button) { return engine::Handle<engine::Button>(&button); }

}  // namespace

SettingView& BuildSettingView(World& world, engine::Transform& parent) {
  RectTransform& root = ui::Fill(world, SettingView::kObjectName, parent);
  engine::GameObject& object = root.GetGameObject();
  // Kept inactive while it is filled: the view added below must not start or be enabled before its
  // handles are set.
  object.SetActive(false);
  RectTransform& sheet = screen::ModalSheet(world, root, kSheetSize);
  screen::KeepClearOfBanner(sheet, LocalAdScreen::kBannerHeight);  // the settings show a banner
  auto& view = object.AddComponent<SettingView>();

  screen::LabelBox(world, "Title", sheet, {0.5f, 1.f}, {0.f, -70.f}, {800.f, 90.f}, screen::Localized(text::kSettings),
                   60, screen::kGold);

  // Spans 70 to 670 across the sheet, and the volume column 730 to 1330. Both start 150 below the
  // top, so their rows share the same heights.
  RectTransform& left = ui::Box(world, "Switches", sheet, {0.f, 1.f}, {70.f, -150.f}, {kColumnWidth, 420.f});
  view.voiceToggle = SwitchRow(world, left, "SoundRow", 0, text::kSound);
  view.musicToggle = SwitchRow(world, left, "MusicRow", 1, text::kMusic);
  view.vibrateToggle = SwitchRow(world, left, "VibrateRow", 2, text::kVibration);
  view.fullscreenToggle = SwitchRow(world, left, "FullscreenRow", 3, text::kFullscreen);

  RectTransform& right = ui::Box(world, "Volumes", sheet, {1.f, 1.f}, {-70.f, -150.f}, {kColumnWidth, 420.f});
  view.masterSlider = VolumeRow(world, right, "MasterRow", 0, text::kMasterVolume);
  view.musicSlider = VolumeRow(world, right, "MusicVolumeRow", 1, text::kMusicVolume);
  view.effectSlider = VolumeRow(world, right, "EffectRow", 2, text::kEffectVolume);

  // The language row across the sheet: each language named in its own words.
  RectTransform& languages = ui::Box(world, "Languages", sheet, {0.5f, 1.f}, {0.f, -600.f}, {1260.f, 90.f});
  // The caption ends at 220, short of the first language button at 240.
  screen::LabelBox(world, "Caption", languages, {0.f, 0.5f}, {0.f, 0.f}, {220.f, 70.f},
                   screen::Localized(text::kLanguage), 40, screen::kInk, engine::TextAlignment::MiddleLeft)
      .bestFit = true;
  for (std::size_t i = 0; i < SettingView::kLanguages.size(); ++i) {
    // One index ties together kLanguages, the text ids and languageBtns, so the language names
    // must have consecutive ids in the order of kLanguages. The last button starts at 240 + 3 *
    // 255 = 1005 and ends at 1245, inside the row's 1260; a fifth would not fit.
    const auto id = text::kLanguageNames + static_cast<std::int32_t>(i);
    engine::Button& button =
        screen::Button(world, "Language" + std::to_string(i), languages, {0.f, 0.5f},
                       {240.f + static_cast<float>(i) * 255.f, 0.f}, {240.f, 84.f}, screen::Localized(id), 36,
                       screen::kNeutral);
    // RoundedImage is the button's look; SettingView colours the chosen one.
    view.languageBtns[i] = ButtonOf(button);
  }

  // Whose icons these are, as their licence asks.
  engine::Text& credits = screen::LabelBox(world, "IconCredits", sheet, {0.5f, 0.f}, {0.f, 172.f}, {1260.f, 44.f},
                                           screen::Localized(text::kIconCredits), 26, screen::kMutedInk);
  credits.bestFit = true;
  credits.minSize = 16;
  credits.maxSize = 26;

  // The bottom bar: the privacy link left, the way out right.
  RectTransform& bar = ui::Box(world, "Buttons", sheet, {0.5f, 0.f}, {0.f, 60.f}, {1260.f, 100.f});
  engine::Button& url = screen::Button(world, "PrivacyButton", bar, {0.f, 0.5f}, {0.f, 0.f}, {360.f, 90.f},
                                       screen::Localized(text::kPrivacyPolicy), 34, {0.16f, 0.19f, 0.27f, 1.f});
  view.urlBtn = ButtonOf(url);
  if (engine::Text* label = screen::ButtonLabel(url)) label->color = screen::kXp;  // reads as a link
  // Close and Continue have the same place and size at the bar's right end, so the view has to
  // show one of them at a time.
  engine::Button& close = screen::Button(world, "CloseButton", bar, {1.f, 0.5f}, {0.f, 0.f}, {320.f, 96.f},
                                         screen::Localized(text::kClose), 40, screen::kNeutral);
  close.GetGameObject().AddComponent<BackButton>();
  view.closeBtn = ButtonOf(close);
  // 350 to the left is the 320 of Continue plus a gap of 30, so the two battle buttons stand side
  // by side.
  engine::Button& giveUp = screen::Button(world, "GiveUpButton", bar, {1.f, 0.5f}, {-350.f, 0.f}, {320.f, 96.f},
                                          screen::Localized(text::kGiveUp), 40, screen::kDanger);
  view.giveUpBtn = ButtonOf(giveUp);
  engine::Button& keepOn = screen::Button(world, "ContinueButton", bar, {1.f, 0.5f}, {0.f, 0.f}, {320.f, 96.f},
                                          screen::Localized(text::kContinue), 40, screen::kBuy);
  view.continueBtn = ButtonOf(keepOn);
  for (engine::Button* button : {&url, &close, &giveUp, &keepOn})
    if (engine::Text* label = screen::ButtonLabel(*button)) {
      // Each label's own font size becomes its upper limit, so the privacy link stays at 34 at
      // most and the others at 40, while long translations may shrink to 22.
      label->bestFit = true;
      label->minSize = 22;
      label->maxSize = label->fontSize;
    }

  // Activation lets the view start with all its handles in place, and PrimeHidden leaves it hidden
  // again. ready has to follow both, or this first activation would pass for the player opening
  // the settings.
  object.SetActive(true);
  screen::PrimeHidden(view);
  view.ready = true;
  return view;
}

}  // namespace riftguard
