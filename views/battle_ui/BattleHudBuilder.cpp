/*
 * Lays out the whole battle HUD in code on one canvas and wires it to the GameController. Each
 * helper builds one region, stores handles to the parts that change in the BattleHudView, and
 * leaves most of the live texts empty for later writing. Input goes the other way: button
 * callbacks call the controller or the hero, and the controller gets two callbacks for showing and
 * hiding the skill card. Callbacks hold handles and check them, so a destroyed target turns them
 * into no-ops. Siblings made later are drawn over earlier ones, so the order of the build calls is
 * part of the layout.
 */
#include "views/battle_ui/BattleHudBuilder.h"

#include <string>

#include "combat/GameController.h"
#include "views/battle_ui/ArrayHealthPanel.h"
#include "views/battle_ui/BattleHudView.h"
#include "views/battle_ui/DesktopControls.h"
#include "views/battle_ui/HudFieldClearance.h"
#include "views/battle_ui/OffscreenMarkers.h"
#include "views/battle_ui/SkillButtonBuilder.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/battle_ui/SkillUI.h"
#include "views/kit/UISkill.h"
#include "views/screens/BattleScreens.h"
#include "views/kit/RoundedImage.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/SettingView.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/IconTile.h"
#include "data/tables/IconMap.h"
#include "combat/Skill.h"
#include "base/Util.h"
#include "ui/view/BaseViewControlCenter.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "services/localization/LanguageRefresher.h"
#include "services/localization/LocalizeAdditionSetter.h"
#include "services/localization/LocalizeDictionary.h"
#include "base/UiLayout.h"
#include "ui/widget/UiFactory.h"
#include "views/guide/GuideSign.h"

namespace riftguard {
namespace {

using engine::Color;
using engine::Handle;
using engine::RectTransform;
using engine::World;

// Ids in the language table. Each is used twice for its label: to fetch the first text and,
// through Follow, to keep that text in the current language. Both uses must name the same id.
constexpr std::int32_t kBigMoveTextId = 422;
constexpr std::int32_t kCallNextWaveTextId = 434;
constexpr std::int32_t kPausedTextId = 881;
constexpr std::int32_t kResumeHintTextId = 882;
constexpr std::int32_t kSpaceKeyTextId = 883;  // the big move's key, as the player's keyboard names it
// The key hints index DesktopControls::kSkillKeys with the same count, so raising this needs as
// many entries there.
constexpr std::size_t kMaxSkillButtons = 5;  // the column holds up to five equipped skills

const Color kHpColor{0.36f, 0.85f, 0.4f, 1.f};
const Color kMpColor{0.3f, 0.6f, 1.f, 1.f};
const Color kAngerColor{1.f, 0.55f, 0.15f, 1.f};
// ArrayHealthPanel.cpp repeats this value as kArrayPanelPill; change both together or that panel
// will stand out from its neighbours.
const Color kPill{0.05f, 0.06f, 0.1f, 0.7f};
const Color kGold{1.f, 0.85f, 0.35f, 1.f};

// Keeps a HUD label in the language: a table id keeps its text, any other
// label its font and, when code writes a table text into it, that text.
engine::Text& Follow(engine::Text& label, std::int32_t textId = 0) {
  // An id of 0 marks a label whose text is written by code. The label is returned so that a call
  // can be wrapped round the builder that makes it.
  screen::FollowLanguage(label, textId);
  return label;
}

// Label with its text box 1.5 font sizes tall.
engine::Text& Caption(World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                      glm::vec2 offset, float width, int fontSize, Color color = Color::White()) {
  RectTransform& rect = ui::Box(world, name, parent, anchor, offset, {width, fontSize * 1.5f});
  return Follow(ui::Label(rect, "", fontSize, color));
}

// Fills the view's portrait, name and bar handles. The portrait shows "?" and the other texts are
// blank until something writes the hero's data into them.
void BuildHeroPanel(World& world, engine::Transform& canvas, BattleHudView& view) {
  RectTransform& panel = ui::Box(world, "HeroPanel", canvas, {0.f, 1.f}, {24.f, -20.f}, {700.f, 190.f});
  ui::Panel(panel, kPill);
  // The portrait ends 144 units below the panel's top and the name strip begins at 190 - 4 - 40 =
  // 146, so the two sizes cannot grow without overlapping.
  RectTransform& portrait = ui::Box(world, "Icon", panel, {0.f, 1.f}, {14.f, -14.f}, {130.f, 130.f});
  view.portraitInitial = BuildIconTile(world, portrait, 130.f, HeroPortraitLook("?")).letter;
  // Long and translated names shrink to the portrait's width.
  engine::Text& name = Follow(ui::Label(ui::Box(world, "Name", panel, {0.f, 0.f}, {14.f, 4.f}, {130.f, 40.f}), "", 26, kGold));
  name.bestFit = true;
  name.minSize = 14;
  name.maxSize = 26;
  view.portraitName = Handle<engine::Text>(&name);

  // The last two parameters are the view's own handles, passed by reference and filled here. The
  // font size follows the bar's height, truncated: 48 gives 29, 40 gives 24 and 46 gives 28, which
  // leaves each bar at least 1.5 font sizes tall.
  auto bar = [&](const char* barName, float y, float height, Color fill, Handle<engine::Slider>& slider,
                 Handle<engine::Text>& text) {
    engine::Slider& s = ui::Bar(world, barName, panel, {0.f, 1.f}, {160.f, y}, {520.f, height}, fill);
    slider = Handle<engine::Slider>(&s);
    engine::Text& label = Follow(ui::Label(ui::Fill(world, "Text", s.GetTransform()), "", static_cast<int>(height * 0.62f)));
    text = Handle<engine::Text>(&label);
  };
  // Made before the anger bar so that it lies behind it. It is larger than the bar by 8 units at
  // each side and 6 above and below, so only a glowing border shows.
  RectTransform& angerGlow = ui::Box(world, "AngerMaxBg", panel, {0.f, 1.f}, {152.f, -118.f}, {536.f, 58.f});
  ui::Panel(angerGlow, {1.f, 0.8f, 0.2f, 0.55f});
  view.angerMaxBg = Handle<engine::GameObject>(&angerGlow.GetGameObject());
  bar("HpSlider", -16.f, 48.f, kHpColor, view.hpSlider, view.hpText);
  bar("MpSlider", -72.f, 40.f, kMpColor, view.mpSlider, view.mpText);
  bar("AngerSlider", -124.f, 46.f, kAngerColor, view.angerSlider, view.angerText);
}

// Builds the wave and experience panels in the top middle and the stage and gold panels at the top
// right. The icons are fixed; the four texts are handed to the view empty.
void BuildCounters(World& world, engine::Transform& canvas, BattleHudView& view) {
  RectTransform& wave = ui::Box(world, "WavePanel", canvas, {0.5f, 1.f}, {0.f, -20.f}, {460.f, 90.f});
  ui::Panel(wave, kPill);
  view.waveText = Handle<engine::Text>(&Follow(ui::Label(ui::Fill(world, "WaveText", wave), "", 52)));
  RectTransform& xp = ui::Box(world, "XpPanel", canvas, {0.5f, 1.f}, {0.f, -118.f}, {300.f, 66.f});
  ui::Panel(xp, kPill);
  // The same cyan coin as the roguelike choice's experience.
  RectTransform& gem = ui::Box(world, "XpIcon", xp, {0.f, 0.5f}, {16.f, 0.f}, {44.f, 44.f});
  BuildIconTile(world, gem, 44.f, {std::string(screen_icons::kRunXp)}, IconFrame::None);
  // The text box takes 210 units from the right, inset by 16, so it starts 74 units into the 300
  // wide panel, clear of the icon that ends at 60.
  view.xpText = Handle<engine::Text>(&Caption(world, "XpText", xp, {1.f, 0.5f}, {-16.f, 0.f}, 210.f, 40));

  // The stage and the player's gold top right, left of the time speed button.
  RectTransform& stage = ui::Box(world, "StagePanel", canvas, {1.f, 1.f}, {-470.f, -24.f}, {240.f, 80.f});
  ui::Panel(stage, kPill);
  engine::Text& stageLabel = Follow(ui::Label(ui::Fill(world, "StageText", stage, 10.f), "", 40));
  stageLabel.bestFit = true;
  stageLabel.minSize = 22;
  stageLabel.maxSize = 40;
  view.stageText = Handle<engine::Text>(&stageLabel);
  // Offsets count from the canvas's right edge to each box's right edge: the time speed button
  // covers 28 to 198, this panel 216 to 456 and the stage panel 470 to 710. Widening one means
  // moving those to its left.
  RectTransform& gold = ui::Box(world, "GoldPanel", canvas, {1.f, 1.f}, {-216.f, -24.f}, {240.f, 80.f});
  ui::Panel(gold, kPill);
  RectTransform& coin = ui::Box(world, "GoldIcon", gold, {0.f, 0.5f}, {16.f, 0.f}, {44.f, 44.f});
  BuildIconTile(world, coin, 44.f, {std::string(screen_icons::kGold)}, IconFrame::None);
  view.goldText = Handle<engine::Text>(&Caption(world, "GoldText", gold, {1.f, 0.5f}, {-16.f, 0.f}, 160.f, 44, kGold));
}

// Builds the button with both of its faces. They fill the same rectangle and would overlap if
// shown together, so the view gets a handle to each as well as to the button.
void BuildTimeSpeed(World& world, engine::Transform& canvas, BattleHudView& view, GameController& controller) {
  RectTransform& root = ui::Box(world, "TimeSpeedBtn", canvas, {1.f, 1.f}, {-28.f, -24.f}, {170.f, 96.f});
  // Added directly and not through ui::Panel, whose image does not catch pointers.
  root.GetGameObject().AddComponent<engine::Image>().color = {0.2f, 0.32f, 0.5f, 0.95f};
  engine::Button& button = root.GetGameObject().AddComponent<engine::Button>();
  // The button's children as the battle names them: normal speed first, double second.
  view.oneSpeedObj = Handle<engine::GameObject>(
      &ui::Label(ui::Fill(world, "One", root), "▶ x1", 44).GetGameObject());
  view.twoSpeedObj = Handle<engine::GameObject>(
      &ui::Label(ui::Fill(world, "Two", root), "▶▶ x2", 44, kGold).GetGameObject());
  view.timeSpeedBtn = Handle<engine::GameObject>(&button.GetGameObject());
  // Captures a handle and not the reference, so a click after the controller is gone does nothing.
  button.onClick.AddListener([c = Handle<GameController>(&controller)] {
    if (GameController* gc = c.Get()) gc->OnTimeSpeedButton();
  });
}

// Builds the big move button with its frame, its key hint and the veil that carries the countdown
// text. The hint and the veil start hidden.
void BuildBigMove(World& world, engine::Transform& canvas, BattleHudView& view, GameController& controller) {
  RectTransform& panel = ui::Box(world, "BigMovePanel", canvas, {1.f, 0.f}, {-40.f, 40.f}, {210.f, 210.f});
  ui::Panel(panel, {1.f, 0.7f, 0.2f, 0.35f});
  engine::Button& button = ui::LabelButton(world, "BigMoveBtn", panel, {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 180.f},
                                           LanguageManager::GetLanguage(kBigMoveTextId), 40, {0.85f, 0.35f, 0.1f, 1.f});
  // Found by the child name that ui::LabelButton gives its label. If that name changed, the lookup
  // would fail silently and the label would no longer follow the language.
  if (engine::Transform* label = button.GetTransform().Find("Label"))
    if (auto* text = label->GetGameObject().GetComponent<engine::Text>()) Follow(*text, kBigMoveTextId);
  view.bigMovePanel = Handle<engine::GameObject>(&panel.GetGameObject());
  view.bigMoveBtn = Handle<engine::Button>(&button);
  button.GetGameObject().AddComponent<GuideSign>();
  // The box hangs from its top edge, 34 units above the panel's top. Being 44 tall, it overlaps
  // the panel by 10.
  RectTransform& keyHint = ui::Box(world, "KeyHint", panel, {0.5f, 1.f}, {0.f, 34.f}, {130.f, 44.f});
  ui::Panel(keyHint, kPill);
  engine::Text& keyName =
      Follow(ui::Label(ui::Fill(world, "Text", keyHint, 4.f), LanguageManager::GetLanguage(kSpaceKeyTextId), 28),
             kSpaceKeyTextId);
  keyName.bestFit = true;
  keyName.minSize = 16;
  keyName.maxSize = 28;
  keyHint.GetGameObject().SetActive(false);
  view.bigMoveKeyHint = Handle<engine::GameObject>(&keyHint.GetGameObject());
  // The same size and centre as the button and made after it, so it covers the button exactly. Its
  // panel catches no pointers.
  RectTransform& veil = ui::Box(world, "DownVeil", panel, {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 180.f});
  ui::Panel(veil, {0.08f, 0.08f, 0.1f, 0.72f});
  view.bigMoveDownText =
      Handle<engine::Text>(&Follow(ui::Label(ui::Fill(world, "Text", veil), "", 72, {0.85f, 0.85f, 0.88f, 1.f})));
  view.bigMoveDownVeil = Handle<engine::GameObject>(&veil.GetGameObject());
  veil.GetGameObject().SetActive(false);
  // The hero is looked up at each click, not captured, so the callback acts on whichever hero the
  // controller holds then, and does nothing when it holds none.
  button.onClick.AddListener([c = Handle<GameController>(&controller)] {
    GameController* gc = c.Get();
    if (Hero* hero = gc ? gc->hero.Get() : nullptr) hero->BigMoveSkillAttack();
  });
}

// A round countdown: a dark disc with a ring that sweeps clockwise from the top.
engine::Image& Dial(World& world, const std::string& name, RectTransform& holder, Color fill) {
  constexpr float kRingThickness = 0.28f;
  // Half the width as corner radius makes a circle only if the holder is square and already sized:
  // 130 by 130 gives a radius of 65.
  screen::Rounded(holder, kPill, holder.Size().x * 0.5f);
  RectTransform& track = ui::Fill(world, "Track", holder, 8.f);
  // A faint ring under the coloured one, showing wherever that one is not filled. Both need the
  // same inset, fill method, shape and thickness to line up.
  engine::Image& trackRing = ui::Panel(track, {1.f, 1.f, 1.f, 0.12f});
  trackRing.fillMethod = engine::ImageFillMethod::Radial360;
  trackRing.radialShape = engine::RadialFillShape::Ring;
  trackRing.ringThickness = kRingThickness;
  engine::Image& ring = ui::Panel(ui::Fill(world, name, holder, 8.f), fill);
  ring.fillMethod = engine::ImageFillMethod::Radial360;
  ring.radialShape = engine::RadialFillShape::Ring;
  ring.ringThickness = kRingThickness;
  // Returns the coloured ring, the part whose fill the caller changes; the disc and the track stay
  // as built.
  return ring;
}

// Builds three separate pieces: the wave dial, the hint for calling the next wave and the relive
// countdown. For each the view gets the enclosing object, and for the dials also the ring to fill.
void BuildCountdowns(World& world, engine::Transform& canvas, BattleHudView& view) {
  // Bottom left, where no gate is at any screen shape. The guide shows the
  // countdown when it tells of calling the next wave.
  RectTransform& holder = ui::Box(world, "WaveCallBtn", canvas, {0.f, 0.f}, {40.f, 40.f}, {130.f, 130.f});
  holder.GetGameObject().AddComponent<GuideSign>();
  engine::Image& img = Dial(world, "CountDownImg", holder, {0.45f, 0.8f, 1.f, 1.f});
  view.countDownImg = Handle<engine::Image>(&img);
  view.countDownParent = Handle<engine::GameObject>(&holder.GetGameObject());

  // Above the countdown, clear of the bottom gate.
  RectTransform& hint = ui::Box(world, "DoubleClickObj", canvas, {0.f, 0.f}, {40.f, 190.f}, {520.f, 72.f});
  ui::Panel(hint, kPill);
  engine::Text& callNext =
      ui::Label(ui::Fill(world, "Text", hint), "⇊ " + LanguageManager::GetLanguage(kCallNextWaveTextId), 40, kGold);
  // The sign stands both in the first text and in this prefix. Keep the two strings alike, or the
  // label may change its look when its text is written again.
  callNext.GetGameObject().AddComponent<LocalizeAdditionSetter>().prefix = "⇊ ";
  Follow(callNext, kCallNextWaveTextId);
  callNext.bestFit = true;
  callNext.minSize = 22;
  callNext.maxSize = 40;
  view.doubleClickObj = Handle<engine::GameObject>(&hint.GetGameObject());

  // The relive countdown: the seconds in words beside a dial that empties as the hero's return nears.
  RectTransform& relive = ui::Box(world, "Rebirth", canvas, {0.5f, 0.5f}, {0.f, 220.f}, {700.f, 112.f});
  // A radius of 56 is half the height, which gives fully round ends. The 96 unit dial then sits 8
  // units in from the left, top and bottom, and the words start 8 units after it, at 112.
  screen::Rounded(relive, kPill, 56.f);
  RectTransform& dial = ui::Box(world, "RebirthDial", relive, {0.f, 0.5f}, {8.f, 0.f}, {96.f, 96.f});
  view.rebirthDial = Handle<engine::Image>(&Dial(world, "Fill", dial, kGold));
  RectTransform& words = ui::Box(world, "RebirthText", relive, {0.f, 0.5f}, {112.f, 0.f}, {570.f, 100.f});
  engine::Text& rebirthLabel = Follow(ui::Label(words, "", 56));
  rebirthLabel.bestFit = true;
  rebirthLabel.minSize = 28;
  rebirthLabel.maxSize = 56;
  view.rebirthText = Handle<engine::Text>(&rebirthLabel);
  view.rebirthParent = Handle<engine::GameObject>(&relive.GetGameObject());
}

// Under the time speed button: opens the settings, which hold the battle.
void BuildSettingsButton(World& world, engine::Transform& canvas, SettingView& settings) {
  // Shares the right inset and width of the time speed button, which ends 24 + 96 = 120 units
  // down, so this one starts 12 units below it.
  engine::Button& button = screen::Button(world, "SettingButton", canvas, {1.f, 1.f}, {-28.f, -132.f}, {170.f, 76.f},
                                          screen::Localized(text::kSettings), 34, {0.2f, 0.32f, 0.5f, 0.95f});
  PutIconBeside(world, button, screen_icons::kSetting, 44.f);
  if (engine::Text* label = screen::ButtonLabel(button)) label->minSize = 18;
  button.AddListener([view = Handle<SettingView>(&settings)] {
    if (SettingView* v = view.Get()) v->Open();
  });
}

// Over everything while the pause key holds the battle.
engine::GameObject& BuildPausePanel(World& world, engine::Transform& canvas) {
  // Returned hidden; the caller gives it to DesktopControls. It fills the canvas, so while it is
  // shown it lies across the whole HUD.
  RectTransform& panel = ui::Fill(world, "PausePanel", canvas);
  ui::Panel(panel, {0.f, 0.f, 0.f, 0.55f}).raycastTarget = true;  // the battle under it takes no taps
  // The title covers 20 units below the middle to 140 above it, and the hint 25 to 95 below,
  // leaving a gap of 5. The 160 unit box also holds the 96 font at 1.5 times its size.
  engine::Text& title = ui::Label(ui::Box(world, "Title", panel, {0.5f, 0.5f}, {0.f, 60.f}, {900.f, 160.f}),
                                  LanguageManager::GetLanguage(kPausedTextId), 96, kGold);
  Follow(title, kPausedTextId);
  title.bestFit = true;
  title.minSize = 48;
  title.maxSize = 96;
  Follow(ui::Label(ui::Box(world, "Hint", panel, {0.5f, 0.5f}, {0.f, -60.f}, {900.f, 70.f}),
                   LanguageManager::GetLanguage(kResumeHintTextId), 44),
         kResumeHintTextId);
  panel.GetGameObject().SetActive(false);
  return panel.GetGameObject();
}

// The card a long press on a skill button shows, with the live skill's
// description (its strengtheners included).
void BuildSkillDetail(World& world, engine::Transform& canvas, GameController& controller) {
  // One card is built and reused for every skill. The two callbacks stored in the controller hold
  // it by handle, so they do nothing once the card is gone.
  UISkill& card = BuildSkillDetailCard(world, canvas);
  card.GetGameObject().SetActive(false);
  const Handle<UISkill> detail(&card);
  controller.showSkillDetail = [detail](const Skill& skill, glm::vec2 position) {
    UISkill* c = detail.Get();
    if (!c) return;
    c->GetGameObject().SetActive(true);
    // Left of the button column, clear of the finger.
    auto& rect = static_cast<RectTransform&>(c->GetTransform());
    // The anchors and pivot are set first because the position below is measured with them: from
    // the parent's bottom left corner to the middle of the card's right edge. The position passed
    // in must use that same origin.
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetPivot({1.f, 0.5f});
    // Puts the card's right edge one button size and 60 more units left of the given x, so the
    // card extends away from the column whatever its own width.
    rect.SetAnchoredPosition({position.x - kSkillButtonSize - 60.f, position.y});
    c->InitBySkillData(skill.skillID, skill.skilllevel);
    // Written after InitBySkillData so that the text made from the live skill is the one that
    // stays, not one based on id and level alone.
    if (engine::Text* text = c->skillDesText.Get()) text->text = Util::GetSkillDescription(skill);
  };
  controller.hideSkillDetail = [detail] {
    if (UISkill* c = detail.Get()) c->GetGameObject().SetActive(false);
  };
}

}  // namespace

// Creates the canvas and everything on it, and returns the view on the canvas object. The
// controller's teleportTarget has to be set before this call for the array to get its GuideSign;
// an empty one is skipped.
BattleHudView& BuildBattleHud(World& world, GameController& controller) {
  engine::GameObject& canvasObject = world.CreateGameObjectWith<RectTransform>("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  canvas.matchByAspect = true;  // the field camera frames the world by the same rule
  BattleHudView& view = canvasObject.AddComponent<BattleHudView>();
  view.controller = Handle<GameController>(&controller);
  engine::Transform& root = canvasObject.GetTransform();

  if (engine::Transform* array = controller.teleportTarget.Get()) array->GetGameObject().AddComponent<GuideSign>();
  BuildHeroPanel(world, root, view);
  BuildCounters(world, root, view);
  // The result is not needed: the panel finds the array and refreshes itself, without the view.
  BuildArrayHealthPanel(world, root);
  BuildTimeSpeed(world, root, view, controller);
  BuildBigMove(world, root, view, controller);
  BuildCountdowns(world, root, view);
  BuildOffscreenMarkers(world, root);  // under the buttons
  // A box of no size at the right edge, 40 units above the middle. It serves only as a common
  // origin for the skill buttons, which are anchored to its centre.
  RectTransform& skills = ui::Box(world, "SkillPanel", root, {1.f, 0.5f}, {0.f, 40.f}, {0.f, 0.f});
  view.skillPanel = Handle<engine::GameObject>(&skills.GetGameObject());
  // One zone shared by all the skill buttons, so it is made once before the loop.
  engine::GameObject& cancel = BuildCancelZone(world, &root);
  // The full set is made up front and hidden, named "Skill1" to "Skill5". The order in skillUIs is
  // the slot order that the key hints below rely on; only the first button gets a GuideSign.
  for (std::size_t i = 0; i < kMaxSkillButtons; ++i) {
    SkillUI& button = BuildSkillButton(world, &skills);
    button.GetGameObject().SetName("Skill" + std::to_string(i + 1));
    if (i == 0) button.GetGameObject().AddComponent<GuideSign>();
    auto& rect = static_cast<RectTransform&>(button.GetTransform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    button.cancelPanel = Handle<engine::GameObject>(&cancel);
    button.GetGameObject().SetActive(false);
    view.skillUIs.emplace_back(&button);
  }
  // Pairs slot and key by index: the button named "Skill1" shows kSkillKeys[0]. A button without a
  // hint label is skipped.
  for (std::size_t i = 0; i < view.skillUIs.size(); ++i)
    if (engine::Text* key = view.skillUIs[i]->keyHintTxt.Get()) key->text = DesktopControls::kSkillKeys[i];
  BuildSkillDetail(world, root, controller);
  // Settings are built last, to open over everything; their button is part
  // of the HUD, covered (and out of reach) while a view holds the battle.
  SettingView& settings = BuildSettingView(world, root);
  BuildSettingsButton(world, root, settings);
  // The views of the battle (roguelike choice, relive, result) open over it.
  canvasObject.AddComponent<BaseViewControlCenter>();
  const BattleScreens screens = BuildBattleScreens(world, root, controller);
  // Added after the pieces it refers to, since it takes handles to the view, the roguelike choice,
  // the pause panel and the settings. The key hint is the same object the view holds.
  auto& desk = canvasObject.AddComponent<DesktopControls>();
  desk.hud = Handle<BattleHudView>(&view);
  desk.roguelike = Handle<SelectedRogueLikeView>(screens.roguelike);
  desk.pausePanel = Handle<engine::GameObject>(&BuildPausePanel(world, root));
  desk.bigMoveKeyHint = view.bigMoveKeyHint;
  desk.settings = Handle<SettingView>(&settings);
  // Over the choice, the offers and the pause panel.
  settings.GetTransform().SetAsLastSibling();
  // Signs are first characters of names: they follow the names' language.
  canvasObject.AddComponent<LanguageRefresher>().refresh = [hud = Handle<BattleHudView>(&view)] {
    BattleHudView* v = hud.Get();
    if (!v) return;
    // The battle keeps the wave counter's text and writes it every frame.
    const LanguageManager* languages = LanguageManager::Instance;
    // The counter's text has no table id here, so it is translated from the previous language to
    // the current one. Without a translation the old text stays.
    if (GameController* c = v->controller.Get(); c && languages)
      if (auto wave = LocalizeDictionary::Translate(c->hud.waveText, languages->previousLanguage, languages->languageType))
        c->hud.waveText = *wave;
    // Takes the sign from the name label as it stands at this moment; an empty name falls back to
    // "?".
    if (engine::Text* initial = v->portraitInitial.Get(); initial && v->portraitName.Get())
      initial->text = v->portraitName->text.empty() ? "?" : SkillSign(v->portraitName->text);
    // Looks the name up by id in the current language, as the button keeps only the sign. Buttons
    // with no skill are left alone.
    for (const auto& handle : v->skillUIs)
      if (SkillUI* button = handle.Get(); button && button->GetSkill())
        if (engine::Text* sign = button->iconSign.Get())
          sign->text = SkillSign(LanguageManager::GetLanguage(button->GetSkill()->nameID));
  };
  KeepFieldClearOfHud(world, canvas);
  return view;
}

}  // namespace riftguard
