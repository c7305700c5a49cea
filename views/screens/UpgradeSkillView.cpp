/*
 * Builds and runs the sheet on which a skill is upgraded, and holds the refusal messages, button
 * look and route to the college that other skill cells use too. BuildUpgradeSkillView creates the
 * widgets and stores their handles in the view; Init then fills them for one skill id from the
 * saved data and the skill table. A purchase goes through UpgradeSkill, and its outcome either
 * brings up a message or plays the burst and runs Init again. Update also runs Init when the saved
 * gold differs from the amount last shown. The way to the college is a routine on the control
 * center that steps back twice before it shows the college.
 */
#include "views/screens/UpgradeSkillView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <algorithm>
#include <string>

#include "services/audio/AudioController.h"
#include "services/audio/SoundType.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/time/Routine.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/screens/CollegeView.h"
#include "views/screens/GoldCounter.h"
#include "views/screens/GoldListener.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "meta/SkillFigures.h"
#include "views/screens/SkillScreenParts.h"
#include "views/screens/TalentSkillCell.h"
#include "views/screens/TipsView.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideSign.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"

namespace riftguard {
namespace {

// An unset handle is skipped, so Init can fill a view that lacks some of its labels.
void SetText(engine::Handle<engine::Text>& handle, const std::string& text) {
  if (engine::Text* label = handle.Get()) label->text = text;
}

}  // namespace

// Tells the player why a purchase did not go through. A skill that is not owned is only logged, as
// its buttons lead to the college instead; the other refusals appear as a floating message.
void ShowUpgradeRefusal(SkillUpgradeOutcome outcome) {
  switch (outcome) {
    case SkillUpgradeOutcome::Upgraded:
      return;
    case SkillUpgradeOutcome::NotOwned:
      DLog::L("the skill is not owned: there is nothing to upgrade");
      return;
    case SkillUpgradeOutcome::LastLevel:
      TipsView::ShowTipsView(screen::LocalText(text::kMaxLevel));
      return;
    case SkillUpgradeOutcome::AtHeroLevel:
      TipsView::ShowTipsView(screen::LocalText(text::kPastHeroLevel));
      return;
    case SkillUpgradeOutcome::ShortOfPieces:
      TipsView::ShowTipsView(screen::LocalText(text::kNotEnoughPieces));
      return;
    case SkillUpgradeOutcome::ShortOfGold:
      // Only a lack of gold makes this extra offer. If the gold then arrives while the upgrade
      // view is open, its Update notices the new amount.
      OfferGoldVideo();
      TipsView::ShowTipsView(screen::LocalText(text::kNotEnoughGold));
      return;
  }
}

// Gives the reason as a caption. An empty result means there is no reason to print, and
// ShowUpgradeReadiness takes it as ready, so NotOwned looks the same as Upgraded here and callers
// have to handle ownership themselves.
std::string UpgradeRefusalText(SkillUpgradeOutcome outcome) {
  switch (outcome) {
    case SkillUpgradeOutcome::Upgraded:
    case SkillUpgradeOutcome::NotOwned:
      return "";
    case SkillUpgradeOutcome::LastLevel:
      return screen::LocalText(text::kMaxLevel);
    case SkillUpgradeOutcome::AtHeroLevel:
      return screen::LocalText(text::kPastHeroLevel);
    case SkillUpgradeOutcome::ShortOfPieces:
      return screen::LocalText(text::kNotEnoughPieces);
    case SkillUpgradeOutcome::ShortOfGold:
      return screen::LocalText(text::kNotEnoughGold);
  }
  // Reached only by a value outside the named outcomes, which is then treated as having no reason.
  return "";
}

// Paints the button by the refusal it would meet: the buy colour and the upgrade caption when
// there is none, grey with the reason as caption otherwise. It leaves interactable alone, so a
// grey button can still be pressed and then explains itself through ShowUpgradeRefusal.
void ShowUpgradeReadiness(engine::Button& button, SkillUpgradeOutcome refusal) {
  const std::string reason = UpgradeRefusalText(refusal);
  if (auto* face = button.GetGameObject().GetComponent<engine::Image>())
    face->color = reason.empty() ? screen::kBuy : engine::Color{0.36f, 0.38f, 0.42f, 1.f};
  if (engine::Text* caption = screen::ButtonLabel(button)) {
    // Taking the smaller value only ever lowers the limit: 22 becomes 16, while 14 stays 14.
    // Repeated calls therefore do no harm.
    caption->minSize = std::min(caption->minSize, 16);  // a reason is longer than "Upgrade"
    caption->text = reason.empty() ? screen::LocalText(text::kUpgrade) : reason;
    caption->color = reason.empty() ? screen::kInk : screen::kMutedInk;
  }
}

namespace {

// Each Back waits for the view it closed to be gone, as a second Back in
// the same frame would be ignored.
engine::Routine BackTwiceThenShow(engine::Handle<BaseViewControlCenter> center, engine::Handle<CollegeView> college) {
  // The two steps close the view that asked and the one beneath it, so that the college does not
  // open on top of them.
  for (int step = 0; step < 2; ++step) {
    BaseViewControlCenter* c = center.Get();
    // Never past the home screen.
    if (!c || c->viewsPool.empty()) break;
    c->Back(true);
    // The wait is capped at 30 frames for each step, so a view that stays in Closing cannot hold
    // the routine for good.
    for (int frame = 0; frame < 30; ++frame) {
      BaseView* closed = c->LastView();
      if (!closed || closed->viewState != ViewState::Closing) break;
      co_await engine::NextFrame{};
      // The control center may disappear while the routine is suspended, so its pointer is fetched
      // again from the handle after each frame.
      c = center.Get();
      if (!c) co_return;
    }
  }
  // The college is shown even if the loop stopped early because the pool was empty; only a missing
  // control center or college prevents it.
  BaseViewControlCenter* c = center.Get();
  if (CollegeView* view = college.Get(); c && view) c->ShowTargetView(*view, false);
}

}  // namespace

// Starts the trip on the control center and not on the calling view, since that view is being
// closed on the way. Both pointers are turned into handles because the routine lives on over
// several frames. Without a control center or a college nothing happens.
void OpenCollegeFrom(BaseView& view, CollegeView* college) {
  BaseViewControlCenter* center = screen::FindControlCenter(view);
  if (!center || !college) return;
  center->StartRoutine(BackTwiceThenShow(engine::Handle<BaseViewControlCenter>(center),
                                         engine::Handle<CollegeView>(college)));
}

void UpgradeSkillView::OnStart() {
  if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(true);
  auto bind = [this](engine::Handle<engine::Button>& handle, void (UpgradeSkillView::*onClick)()) {
    // The handle is kept next to its token so that OnDestroy can remove each listener from the
    // right button, and skip a button that has already gone.
    if (engine::Button* button = handle.Get()) m_tokens.emplace_back(handle, BindClick(*button, *this, onClick));
  };
  bind(upgradeBtn, &UpgradeSkillView::OnUpgradeClick);
  bind(goCollegeBtn, &UpgradeSkillView::GoToCollege);
  bind(closeBtn, &UpgradeSkillView::OnCloseClick);
  if (engine::GameObject* animation = upgradeAnimation.Get()) animation->SetActive(false);
}

void UpgradeSkillView::OnDestroy() {
  for (auto& [handle, token] : m_tokens)
    if (engine::Button* button = handle.Get()) button->RemoveListener(token);
  m_tokens.clear();
}

// Fills the whole view for one skill. It can be called again at any time, and is, after a purchase
// and after a change of gold, so every part it shows is set anew on each call.
void UpgradeSkillView::Init(std::int32_t skillID) {
  m_skillID = skillID;
  if (UISkill* card = uiSkill.Get()) card->InitBySkillData(skillID, 0);
  // A skill the hero carries by default may not be owned yet: it shows at
  // level 1 with no pieces and can only be won in the college.
  const SkillUpgradePrice price = SkillUpgradePriceOf(skillID);
  curSkillLv = price.level;
  // As there is no price without a next level, 0 makes the button inactive and puts the maximum
  // level text in place of the number.
  upgradeNeedGold = price.hasNextLevel ? price.needGold : 0;
  if (engine::Button* button = upgradeBtn.Get()) {
    button->interactable = upgradeNeedGold > 0 && price.owned;
    // The tutorial's press goes through whatever is short: its button stays lit.
    const GuideController* guide = GuideController::Instance();
    // Passing Upgraded means "no refusal" and lights the button while the guide is open. Otherwise
    // the skill's actual refusal decides the look.
    ShowUpgradeReadiness(*button, guide && guide->isOpenGuide ? SkillUpgradeOutcome::Upgraded : UpgradeRefusal(skillID));
  }
  // Update compares the saved gold with this value. If it were not stored here, the first
  // difference would make Update call Init on every frame.
  m_shownGold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  SetText(upgradeRequiredGoldText,
          upgradeNeedGold > 0 ? std::to_string(upgradeNeedGold) : screen::LocalText(text::kMaxLevel));

  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillID);
  // An id without a row in the table falls back to property 0, for the colour here and for the
  // icon below.
  if (engine::Image* image = propertyIcon.Get()) image->color = PropertyColor(skill ? skill->Property : 0);
  if (IconTile* mark = propertyMark.Get()) mark->Show({PropertyIconName(skill ? skill->Property : 0)});
  const SkillFigures figures = SkillFiguresOf(skillID, curSkillLv);
  SetText(mpText, figures.mp);
  SetText(damageText, figures.damage);
  SetText(addDamageText, figures.addDamage);
  SetText(rangTipText, figures.rangeTip);
  SetText(rangText, figures.range);
  SetText(cdText, figures.cd);
  SetText(addCDText, figures.addCd);

  std::vector<std::int32_t> talents;
  // Talents are found by scanning the whole table for rows of the talent type that name this skill
  // in PreID. Their order in the table decides which cell they land in.
  for (const SkillData& row : TableDataClassCode::SkillDataTable())
    if (row.PreID == skillID && static_cast<SkillType>(row.Type) == SkillType::SkillTalent) talents.push_back(row.Id);
  // Every cell is set, including those without a talent: with one talent and two cells the second
  // gets id 0, which hides it and clears what the previous skill left there. Talents beyond the
  // number of cells are not shown.
  for (std::size_t i = 0; i < talentSkillCell.size(); ++i)
    if (TalentSkillCell* cell = talentSkillCell[i].Get()) cell->Init(i < talents.size() ? talents[i] : 0);

  // The college is offered when pieces are what is missing: 3 of 10 pieces shows the button, 10 of
  // 10 hides it, and so does an owned skill at its last level, whatever its pieces.
  const bool short_ = !price.owned || (price.hasNextLevel && price.pieces < price.needPieces);
  if (engine::Button* button = goCollegeBtn.Get()) button->GetGameObject().SetActive(short_);
}

// Tries the purchase and reports the outcome to the caller as well as to the player. guideClick is
// handed on to UpgradeSkill, which decides what a tutorial press may do.
SkillUpgradeOutcome UpgradeSkillView::UpgradeSkillClick(bool guideClick) {
  const SkillUpgradeOutcome outcome = UpgradeSkill(m_skillID, guideClick);
  if (outcome != SkillUpgradeOutcome::Upgraded) {
    ShowUpgradeRefusal(outcome);
    return outcome;
  }
  AudioController::PlaySoundFX(SoundType::LeveUp);
  m_burst.Play(upgradeAnimation.Get());
  // Redraws the level, price and talents, and stores the gold left after the purchase, so Update
  // does not fill the view a second time.
  Init(m_skillID);
  return outcome;
}

void UpgradeSkillView::GoToCollege() { OpenCollegeFrom(*this, collegeView.Get()); }

// Back acts on the control center's current view, so it is used only when that is this one. In any
// other case it would close something else, and the view hides itself directly.
void UpgradeSkillView::OnCloseClick() {
  if (BaseViewControlCenter* center = screen::FindControlCenter(*this); center && center->currentView.Get() == this)
    center->Back(false);
  else
    PresentView(false);
}

// Keeps the burst moving and watches the gold. A change leads to a single refill, because Init
// records the new amount; while the skill id is 0 there is nothing to refill.
void UpgradeSkillView::Update() {
  m_burst.Advance(upgradeAnimation.Get(), GetWorld().GetTime().UnscaledDeltaTime());
  // Gold won by a video while the view is open may lift the refusal.
  if (m_skillID != 0 && PlayerDataClass::GetValueByKey<std::int32_t>(S::gold) != m_shownGold) Init(m_skillID);
}

namespace {

using engine::RectTransform;
using engine::TextAlignment;
using skillscreen::FitLabel;

template <class T>
engine::Handle<T> HandleOf(T& object) {
  return engine::Handle<T>(&object);
}

// The big card on the left: icon, name, rank and property, level, pieces
// and the description.
UISkill& BigCard(engine::World& world, engine::Transform& parent, UpgradeSkillView& view) {
  RectTransform& root = ui::Box(world, "SkillCard", parent, {0.f, 1.f}, {40.f, -150.f}, {520.f, 640.f});
  auto& card = root.GetGameObject().AddComponent<UISkill>();
  card.rankBg = HandleOf<engine::Image>(screen::Rounded(root, RankColor(0), 30.f));
  // The inset of 6 leaves the rank colour of the root visible as a thin frame round the body, and
  // the corner radius drops from 30 to 26 to go with it.
  RectTransform& body = ui::Fill(world, "Body", root, 6.f);
  card.skillBg = HandleOf<engine::Image>(screen::Rounded(body, CardBackColor(0), 26.f));

  // The burst shares its centre with the icon: it runs from 10 to 270 below the top edge and the
  // icon from 30 to 250, so it stands out by 20 on each side. The radius of 130 is half its size,
  // which makes it a disc.
  RectTransform& burst = ui::Box(world, "LevelUpBurst", body, {0.5f, 1.f}, {0.f, -10.f}, {260.f, 260.f});
  screen::Rounded(burst, {1.f, 0.85f, 0.35f, 0.8f}, 130.f);
  view.upgradeAnimation = HandleOf(burst.GetGameObject());
  RectTransform& icon = ui::Box(world, "Icon", body, {0.5f, 1.f}, {0.f, -30.f}, {220.f, 220.f});
  AddSkillIcon(world, card, icon, 220.f);
  card.showsUpgradeIcon = true;
  RectTransform& property = ui::Box(world, "PropertyIcon", icon, {1.f, 1.f}, {16.f, 16.f}, {64.f, 64.f});
  view.propertyIcon = HandleOf<engine::Image>(screen::Rounded(property, PropertyColor(0), 32.f));
  view.propertyMark =
      HandleOf(BuildIconTile(world, ui::Fill(world, "Mark", property, 10.f), 44.f, {}, IconFrame::None));

  card.skillNameText = HandleOf(FitLabel(world, "Name", body, {0.5f, 1.f}, {0.f, -258.f}, {480.f, 70.f}, "", 46,
                                         screen::kInk, TextAlignment::MiddleCenter));
  RectTransform& badges = ui::Box(world, "Badges", body, {0.5f, 1.f}, {0.f, -334.f}, {480.f, 50.f});
  // Makes one pill with a fitted label and hands both back through the reference parameters, so a
  // caller can store them straight into the card's handles.
  auto badge = [&](const std::string& name, float x, float width, engine::Handle<engine::Image>& image,
                   engine::Handle<engine::Text>& label) {
    RectTransform& rect = ui::Box(world, name, badges, {0.5f, 0.5f}, {x, 0.f}, {width, 46.f});
    image = HandleOf<engine::Image>(screen::Rounded(rect, RankColor(0), 23.f));
    label = HandleOf(FitLabel(world, "Text", rect, {0.5f, 0.5f}, {0.f, 0.f}, {width - 14.f, 44.f}, "", 26,
                              screen::kInk, TextAlignment::MiddleCenter));
  };
  // The rank pill is the widest: "Legendary" and "レジェンド" keep their size.
  badge("Rank", -168.f, 156.f, card.skillRankBg, card.skillRankText);
  // The card keeps only the label of this pill. The image is held locally, just long enough to
  // replace the rank colour that the helper gives to each pill.
  engine::Handle<engine::Image> propertyBadge;
  badge("Property", -4.f, 140.f, propertyBadge, card.skillPropertyText);
  if (engine::Image* image = propertyBadge.Get()) image->color = screen::kNeutral;
  RectTransform& level = ui::Box(world, "Level", badges, {0.5f, 0.5f}, {160.f, 0.f}, {130.f, 46.f});
  screen::Rounded(level, {0.f, 0.f, 0.f, 0.35f}, 23.f);
  // Formatting the level text with an empty argument leaves just its wording as a caption. The
  // number has a label of its own beside it, so it can have another size and colour.
  screen::LabelBox(world, "Caption", level, {0.f, 0.5f}, {8.f, 0.f}, {60.f, 44.f},
                   Util::FormatText(screen::LocalText(Config::LevelLangID), {""}), 24, screen::kMutedInk,
                   TextAlignment::MiddleRight);
  card.lvText = HandleOf(screen::LabelBox(world, "Value", level, {0.f, 0.5f}, {72.f, 0.f}, {60.f, 44.f}, "", 30,
                                          screen::kGold, TextAlignment::MiddleLeft));

  RectTransform& pieces = ui::Box(world, "Pieces", body, {0.5f, 1.f}, {0.f, -398.f}, {440.f, 40.f});
  screen::Rounded(pieces, {0.f, 0.f, 0.f, 0.5f}, 20.f);
  RectTransform& enough = ui::Fill(world, "Enough", pieces);
  screen::Rounded(enough, screen::kBuy, 20.f);
  card.pieceEnoughPanel = HandleOf(enough.GetGameObject());
  engine::Image& fill = ui::Panel(ui::Fill(world, "Fill", pieces, 4.f), skillscreen::kPiecesFill);
  fill.fillMethod = engine::ImageFillMethod::Horizontal;
  card.pieceImg = HandleOf(fill);
  card.pieceText = HandleOf(screen::LabelBox(world, "Count", pieces, {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 40.f}, "",
                                             26, screen::kInk));
  engine::Text& description = screen::LabelBox(world, "Description", body, {0.5f, 0.f}, {0.f, 20.f},
                                               {460.f, 160.f}, "", 28, screen::kInk, TextAlignment::UpperLeft);
  // The text may shrink from 28 to 18 to fit its box of 460 by 160.
  description.bestFit = true;
  description.maxSize = 28;
  description.minSize = 18;
  description.lineSpacing = 1.1f;
  card.skillDesText = HandleOf(description);
  return card;
}

}  // namespace

// Creates the view under the parent and returns it hidden. The college may be null: the view still
// works, but its college button then leads nowhere.
UpgradeSkillView& BuildUpgradeSkillView(engine::World& world, engine::Transform& parent, CollegeView* college) {
  RectTransform& root = ui::Fill(world, std::string(UpgradeSkillView::kObjectName), parent);
  engine::GameObject& object = root.GetGameObject();
  // The object stays inactive while its parts are made and the handles are stored, and is switched
  // on only when the view is complete.
  object.SetActive(false);
  RectTransform& sheet = screen::ModalSheet(world, root, {1400.f, 860.f});
  auto& view = object.AddComponent<UpgradeSkillView>();
  view.collegeView = engine::Handle<CollegeView>(college);

  screen::LabelBox(world, "Title", sheet, {0.f, 1.f}, {60.f, -30.f}, {420.f, 90.f},
                   screen::LocalText(text::kUpgrade), 60, screen::kGold, TextAlignment::MiddleLeft);
  BuildGoldCounter(world, sheet, {0.5f, 1.f}, {0.f, 60.f}, "UpgradeSkillGold");
  view.closeBtn = HandleOf(screen::Button(world, "UpgradeSkillCloseBtn", sheet, {1.f, 1.f}, {30.f, 30.f},
                                          {110.f, 110.f}, "×", 56, screen::kDanger));
  // BigCard also sets the view's burst, property icon and property mark, so the view component has
  // to exist before this call.
  view.uiSkill = HandleOf(BigCard(world, sheet, view));

  // The figures with the gains of the next level.
  RectTransform& figures = ui::Box(world, "Figures", sheet, {1.f, 1.f}, {-40.f, -150.f}, {760.f, 330.f});
  const float width = 760.f;
  // The rows follow each other in steps of 86. Only damage and cooldown keep the handle of their
  // gain label; Init has no gain to write for energy or range.
  auto energy = skillscreen::FigureRow(world, figures, "Energy", 0.f, width, screen::LocalText(text::kEnergy));
  view.mpText = energy.value;
  auto damage = skillscreen::FigureRow(world, figures, "Damage", -86.f, width, screen::LocalText(text::kDamage));
  view.damageText = damage.value;
  view.addDamageText = damage.gain;
  auto range = skillscreen::FigureRow(world, figures, "Range", -172.f, width, screen::LocalText(text::kRange));
  view.rangText = range.value;
  // The shape's name stands beside the figure: "Circle 1.5".
  if (engine::Text* value = range.value.Get()) {
    auto& rect = static_cast<RectTransform&>(value->GetTransform());
    // The move of 150 makes room for the shape label of width 140 that is added below.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(150.f, 0.f));
    rect.SetSizeDelta({width * 0.26f, 56.f});
  }
  // The shape label hangs under the row made above, which is looked up by name. The result of Find
  // is used without a check, so the name here has to stay the same as the one given to FigureRow.
  view.rangTipText = HandleOf(FitLabel(world, "Shape", *figures.GetTransform().Find("Range"), {0.f, 0.5f},
                                       {width * 0.42f, 0.f}, {140.f, 56.f}, "", 30, screen::kMutedInk,
                                       TextAlignment::MiddleLeft));
  auto cooldown = skillscreen::FigureRow(world, figures, "Cooldown", -258.f, width, screen::LocalText(text::kCooldown));
  view.cdText = cooldown.value;
  view.addCDText = cooldown.gain;

  // The two talents of the skill.
  screen::LabelBox(world, "TalentsCaption", sheet, {1.f, 1.f}, {-40.f, -494.f}, {760.f, 44.f},
                   screen::LocalText(text::kTalent), 30, screen::kMutedInk, TextAlignment::MiddleLeft);
  // With k = 0 the offset is -430 and with k = 1 it is -40. At a width of 370 the cells lie 20
  // apart and together fill the 760 of the column.
  for (int k = 0; k < 2; ++k) {
    TalentSkillCell& cell = skillscreen::BuildTalentCell(world, sheet, "Talent" + std::to_string(k + 1), {1.f, 1.f},
                                                         {-40.f - 390.f * static_cast<float>(1 - k), -546.f},
                                                         {370.f, 110.f});
    // The order of insertion matters, as Init gives the first talent to the first cell.
    view.talentSkillCell.emplace_back(&cell);
  }

  // The purchase, and the way to more pieces.
  view.upgradeBtn = HandleOf(skillscreen::PriceButton(world, "UpgradeSkillBtn", sheet, {1.f, 0.f}, {-40.f, 40.f},
                                                      {360.f, 140.f}, text::kUpgrade, view.upgradeRequiredGoldText));
  view.upgradeBtn.Get()->GetGameObject().AddComponent<GuideSign>();
  // The upgrade button takes up 40 to 400 from the right edge, so an offset of 420 leaves a gap of
  // 20 between the two.
  view.goCollegeBtn = HandleOf(screen::Button(world, "GoCollegeBtn", sheet, {1.f, 0.f}, {-420.f, 40.f},
                                              {360.f, 140.f}, screen::LocalText(text::kGoCollege), 36,
                                              screen::kVideo));
  if (engine::Text* label = screen::ButtonLabel(*view.goCollegeBtn.Get())) {
    // The caption is translated and may be long, so it can shrink from 36 to 22 to stay inside the
    // button.
    label->bestFit = true;
    label->maxSize = 36;
    label->minSize = 22;
  }
  object.SetActive(true);
  // Comes last, once the handles are set and the object is active, so that the caller gets a
  // finished view that is not yet on show.
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
