/*
 * Fills one card of a draw result and plays its reveal as a chain of scale tweens. Init writes the
 * skill's data, prepares burst and glow in the rank's colour and begins Landing. Each time the
 * face's scale tween ends, OnStepFinished picks the next step and Begin starts it, until Shown; a
 * rare rank adds Trembling before the flip. The steps share the face's one TScale, so a single
 * listener drives the whole chain.
 */
#include "views/screens/DrawItemCell.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Text.h"
#include "data/tables/SkillData.h"
#include "data/tables/TableDataClassCode.h"
#include "presentation/Palette.h"
#include "ui/tween/TColor.h"
#include "ui/tween/TScale.h"
#include "views/kit/IconTile.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ShapeGraphic.h"
#include "views/kit/SkillCardBuilder.h"

namespace riftguard {
namespace {

constexpr std::int32_t kTalentType = 4;
constexpr float kBurstTime = 0.45f;
constexpr float kRareBurstTime = 0.8f;

// Finds the tween or adds it in the cell's own group. As an object keeps one tween per type, a new
// motion replaces the settings of the one before it.
template <class T>
T& CellTween(engine::GameObject& object) {
  T* tween = object.GetComponent<T>();
  if (!tween) {
    tween = &object.AddComponent<T>();
    tween->group = DrawItemCell::kTweenGroup;
  }
  return *tween;
}

// Set the tween's from and to before calling this: SetPercent(0) puts the object at its start
// straight away.
void Restart(TBase& tween, float duration, AnimationCurve curve, TBase::TStyle style = TBase::TStyle::Once) {
  tween.duration = duration;
  tween.animationCurve = std::move(curve);
  tween.playStyle = style;
  tween.SetPercent(0.f);
  tween.Play(true);
}

void ScaleBetween(engine::GameObject& object, glm::vec2 from, glm::vec2 to, float duration, AnimationCurve curve,
                  TBase::TStyle style = TBase::TStyle::Once) {
  auto& scale = CellTween<TScale>(object);
  scale.from = {from, 1.f};
  scale.to = {to, 1.f};
  Restart(scale, duration, std::move(curve), style);
}

// Both ends are white, so only the alpha changes and the parts keep their own colours.
void FadeBetween(engine::GameObject& object, float from, float to, float duration) {
  auto& fade = CellTween<TColor>(object);
  fade.from = {1.f, 1.f, 1.f, from};
  fade.to = {1.f, 1.f, 1.f, to};
  Restart(fade, duration, AnimationCurve::Linear());
}

// Rises fast, then slows: a burst's growth.
AnimationCurve EaseOut() { return AnimationCurve({{0.f, 0.f, 2.f, 2.f}, {1.f, 1.f, 0.f, 0.f}}); }
// Past full size and back: a card landing face up.
AnimationCurve Overshoot() { return AnimationCurve({{0.f, 0.f, 2.f, 2.f}, {0.65f, 1.12f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}); }

// Rays and a ring in the rank's colour; a rare card's has a second crown of
// rays, turned between the first.
std::vector<ShapePart> BurstParts(engine::Color rank, bool rare) {
  std::vector<ShapePart> parts;
  if (rare) parts.push_back(Star("OuterRays", 12, 0.95f, 0.42f, palette::WithAlpha(rank, 0.45f), 15.f));
  parts.push_back(Star("Rays", 8, 0.8f, 0.3f, palette::WithAlpha(rank, 0.7f), 0.f));
  parts.push_back(Band("Ring", 0.62f, 0.7f, palette::WithAlpha(palette::Shade(rank, 1.4f), 0.9f)));
  parts.push_back(Disc("Flash", 0.36f, palette::WithAlpha(palette::Shade(rank, 1.6f), 0.55f)));
  return parts;
}

std::vector<ShapePart> GlowParts(engine::Color rank) {
  return {Disc("Halo", 0.8f, palette::WithAlpha(rank, 0.12f)), Disc("Heart", 0.6f, palette::WithAlpha(rank, 0.2f)),
          Star("Gleam", 4, 0.95f, 0.12f, palette::WithAlpha(palette::Shade(rank, 1.5f), 0.5f), 45.f)};
}

}  // namespace

// The listener sits on a tween of the face object, not on the cell, so it has to be taken off by
// hand.
void DrawItemCell::OnDestroy() {
  if (engine::GameObject* side = face.Get())
    if (auto* flip = side->GetComponent<TScale>()) flip->onTweenFinished.RemoveListener(m_flipToken);
}

void DrawItemCell::Init(std::int32_t skillID, std::int32_t pieceCount, bool isNew) {
  GetGameObject().SetActive(true);

  // An id missing from the table still gives a card: rank 0, the number as its name and no talent
  // badge.
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillID);
  m_rank = skill ? skill->Rank : 0;
  const std::string name = skill ? screen::LocalText(skill->Name) : std::to_string(skillID);
  if (engine::Text* text = nameText.Get()) text->text = name;
  // The letter text is only a fallback for a cell without an icon tile.
  if (IconTile* picture = icon.Get())
    picture->Show({skill ? skill->Icon : "", m_rank, skill ? skill->Property : 0, screen::FirstCharacter(name)});
  else if (engine::Text* text = glyphText.Get())
    text->text = screen::FirstCharacter(name);
  if (RoundedImage* image = tile.Get()) image->color = CardBackColor(m_rank);

  if (engine::Text* text = pieceCountText.Get()) {
    // A count of zero hides the whole pill, not just the text.
    if (engine::Transform* pill = text->GetTransform().Parent()) pill->GetGameObject().SetActive(pieceCount > 0);
    text->text = "x" + std::to_string(pieceCount);
  }
  const bool talent = skill && skill->Type == kTalentType;
  if (engine::GameObject* badge = newSkillImgObj.Get()) badge->SetActive(isNew && !talent);
  if (engine::GameObject* badge = newTalentImgObj.Get()) badge->SetActive(isNew && talent);

  const engine::Color rankColor = RankColor(m_rank);
  if (ShapeGraphic* shape = burst.Get()) {
    // Rebuilt on every fill, since a reused cell may now hold another rank. The burst stays hidden
    // until the Opening step.
    shape->parts = BurstParts(rankColor, IsRare(m_rank));
    shape->GetGameObject().SetActive(false);
  }
  if (ShapeGraphic* shape = glow.Get()) {
    shape->parts = GlowParts(rankColor);
    // Starts invisible; the Trembling step fades it in, and a common card's glow is switched off
    // altogether.
    shape->color.a = 0.f;
    shape->GetGameObject().SetActive(IsRare(m_rank));
  }
  // Bound once for all fills. A second listener would call OnStepFinished twice per tween and so
  // skip steps.
  if (engine::GameObject* side = face.Get(); side && !m_bound) {
    const engine::Handle<DrawItemCell> self(this);
    m_flipToken = CellTween<TScale>(*side).onTweenFinished.AddListener([self](bool) {
      if (DrawItemCell* cell = self.Get()) cell->OnStepFinished();
    });
    m_bound = true;
  }
  // Comes last, because the steps need m_rank, the shapes and the listener in place.
  Begin(Step::Landing);
}

void DrawItemCell::Begin(Step step) {
  m_step = step;
  engine::GameObject* side = face.Get();
  // Without a face no tween would ever finish, so the cell goes straight to Shown and Flipping
  // doesn't stay true for good.
  if (!side) {
    m_step = Step::Shown;
    return;
  }
  switch (step) {
    case Step::Landing:
      if (engine::GameObject* down = back.Get()) down->SetActive(true);
      if (engine::GameObject* up = front.Get()) up->SetActive(false);
      ScaleBetween(*side, glm::vec2(0.55f), glm::vec2(1.f), kLandTime, EaseOut());
      break;
    case Step::Trembling:
      // Held face down a moment, swelling, while its glow gathers behind it.
      if (ShapeGraphic* shape = glow.Get()) FadeBetween(shape->GetGameObject(), 0.f, 1.f, kRareHoldTime);
      // Half the hold for each way: 0.18 s out and 0.18 s back match the 0.36 s of the glow's
      // fade.
      ScaleBetween(*side, glm::vec2(1.f), glm::vec2(1.07f), kRareHoldTime * 0.5f, AnimationCurve::EaseInOut(),
                   TBase::TStyle::PingPongConce);
      break;
    case Step::Closing:
      // Narrows the card to zero width, as if seen edge on.
      ScaleBetween(*side, glm::vec2(1.f), glm::vec2(0.f, 1.04f), kTurnTime, AnimationCurve::EaseInOut());
      break;
    case Step::Opening:
      // The back goes while the width is still zero, so the change of sides is not seen.
      if (engine::GameObject* down = back.Get()) down->SetActive(false);
      PlayBurst();
      // The second half is slower, 0.09 * 1.6 = 0.144 s, which leaves time for the overshoot to
      // 1.12.
      ScaleBetween(*side, glm::vec2(0.f, 1.04f), glm::vec2(1.f), kTurnTime * 1.6f, Overshoot());
      break;
    case Step::Shown:
      // Sets the exact full size, whatever the last tween left.
      side->GetTransform().SetLocalScale(glm::vec3(1.f));
      if (engine::GameObject* up = front.Get()) up->SetActive(true);
      break;
  }
}

// A common card takes 0.12 + 0.09 + 0.144 = 0.354 s; a rare one adds 0.36 s of trembling, 0.714 s
// in all. Shown starts nothing, which ends the chain.
void DrawItemCell::OnStepFinished() {
  switch (m_step) {
    case Step::Landing: Begin(IsRare(m_rank) ? Step::Trembling : Step::Closing); break;
    case Step::Trembling: Begin(Step::Closing); break;
    case Step::Closing: Begin(Step::Opening); break;
    case Step::Opening: Begin(Step::Shown); break;
    case Step::Shown: break;
  }
}

void DrawItemCell::PlayBurst() {
  ShapeGraphic* shape = burst.Get();
  if (!shape) return;
  engine::GameObject& object = shape->GetGameObject();
  object.SetActive(true);
  const bool rare = IsRare(m_rank);
  const float seconds = rare ? kRareBurstTime : kBurstTime;
  ScaleBetween(object, glm::vec2(0.35f), glm::vec2(rare ? 2.3f : 1.35f), seconds, EaseOut());
  // Lasts as long as the growth, so the burst has faded out by the time it is widest.
  FadeBetween(object, 1.f, 0.f, seconds);
  // The glow pulses on a TScale of its own, so this endless tween doesn't reach the face's
  // listener.
  if (rare)
    if (ShapeGraphic* halo = glow.Get())
      ScaleBetween(halo->GetGameObject(), glm::vec2(0.94f), glm::vec2(1.1f), 0.7f, AnimationCurve::EaseInOut(),
                   TBase::TStyle::PingPong);
}

}  // namespace riftguard
