/*
 * Puts a door on the home screen that starts an endless run, or tells what unlocks it while the
 * save is not far enough. Refresh turns the save into what is seen: it stores the answer in m_open
 * and sets words, colour and swirl from it. OnClick refreshes before it acts, so a tap goes by the
 * current save. The builder leaves onEnter empty for the owner to set.
 */
#include "views/screens/EndlessEntry.h"

#include <string>

#include "base/Config.h"
#include "base/Util.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/TipsView.h"

namespace riftguard {
namespace {

using engine::RectTransform;

const engine::Color kRiftFace{0.36f, 0.2f, 0.56f, 1.f};
const engine::Color kLockedFace{0.3f, 0.31f, 0.36f, 1.f};
// From the outer ring to the core; the builder makes one disc for each colour.
const engine::Color kSwirl[] = {{0.55f, 0.3f, 0.85f, 1.f}, {0.12f, 0.05f, 0.22f, 1.f}, {0.8f, 0.6f, 1.f, 1.f}};

// The words sit right of the swirl, or take the whole door while it is hidden.
void PlaceWords(engine::Text* label, bool besideSwirl, float y) {
  if (!label) return;
  auto& rect = static_cast<RectTransform&>(label->GetTransform());
  // The labels are stretched across the door, so the negative width is what is left free: of 520
  // they keep 370 beside the swirl and 480 without it.
  rect.SetSizeDelta({besideSwirl ? -150.f : -40.f, -8.f});
  rect.SetAnchoredPosition({besideSwirl ? 60.f : 0.f, y});
}

// Shared by the door's label and the tip, so both name the same stage.
std::string LockedText() {
  return Util::FormatText(screen::LocalText(text::kEndlessLocked), {std::to_string(Config::EndlessUnlockStage)});
}

}  // namespace

// The comparison is strict: with an unlock stage of 7, a saved chapter of 7 still keeps the door
// locked and 8 opens it.
bool EndlessEntry::IsOpen() {
  return PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) > Config::EndlessUnlockStage;
}

// Sets both looks in full, so it can be called again at any time, whichever way the state changed.
// Missing widgets are skipped.
void EndlessEntry::Refresh() {
  m_open = IsOpen();
  const auto best = PlayerDataClass::GetValueByKey<std::int32_t>(S::endless_best_wave);
  if (engine::Text* label = detailText.Get())
    label->text = m_open ? Util::FormatText(screen::LocalText(text::kEndlessBest), {std::to_string(best)}) : LockedText();
  if (RoundedImage* image = face.Get()) image->color = m_open ? kRiftFace : kLockedFace;
  if (engine::GameObject* swirl = portal.Get()) swirl->SetActive(m_open);
  PlaceWords(titleText.Get(), m_open, -4.f);
  PlaceWords(detailText.Get(), m_open, 6.f);
}

// Open() may hold an older answer, so the save is read again before the tap is judged.
void EndlessEntry::OnClick() {
  Refresh();
  if (!m_open) {
    TipsView::ShowTipsView(LockedText());
    return;
  }
  // Calling an empty std::function would throw, so a door without an owner does nothing.
  if (onEnter) onEnter();
}

// Binds only if the handle is already set, which is why the builder keeps the object inactive
// until then.
void EndlessEntry::OnCreate() {
  if (engine::Button* b = button.Get()) m_clickToken = BindClick(*b, *this, &EndlessEntry::OnClick);
}

void EndlessEntry::OnDestroy() {
  if (engine::Button* b = button.Get()) b->RemoveListener(m_clickToken);
}

EndlessEntry& BuildEndlessEntry(engine::World& world, engine::Transform& parent) {
  engine::Button& door = screen::Button(world, "EndlessBtn", parent, {0.f, 0.f}, {30.f, 30.f}, {520.f, 130.f}, "", 30,
                                        kRiftFace);
  engine::GameObject& object = door.GetGameObject();
  object.SetActive(false);  // wakes once its widgets are set
  auto& entry = object.AddComponent<EndlessEntry>();
  entry.button = engine::Handle<engine::Button>(&door);
  // The button's own image, so Refresh recolours the whole door.
  entry.face = engine::Handle<RoundedImage>(object.GetComponent<RoundedImage>());

  // The rift: rings that narrow to a bright core, left of the words.
  RectTransform& swirl = ui::Box(world, "Portal", door.GetTransform(), {0.f, 0.5f}, {70.f, 0.f}, {100.f, 100.f});
  float size = 100.f;
  RectTransform* ring = &swirl;
  // The discs measure 100, 62 and about 38, each inside the one before; a radius of half the size
  // keeps them round.
  for (const engine::Color& color : kSwirl) {
    screen::Rounded(*ring, color, size * 0.5f);
    size *= 0.62f;
    ring = &ui::Box(world, "Ring", *ring, {0.5f, 0.5f}, {0.f, 0.f}, {size, size});
  }
  entry.portal = engine::Handle<engine::GameObject>(&swirl.GetGameObject());

  if (engine::Text* title = screen::ButtonLabel(door)) {
    auto& rect = static_cast<RectTransform&>(title->GetTransform());
    // The title takes the upper half of the door and the detail line below takes the lower half.
    rect.SetAnchors({0.f, 0.5f}, {1.f, 1.f});
    rect.SetSizeDelta({-150.f, -8.f});
    rect.SetAnchoredPosition({60.f, -4.f});
    title->text = screen::LocalText(text::kEndlessRift);
    title->fontSize = 44;
    title->bestFit = true;
    title->minSize = 26;
    title->maxSize = 44;
    screen::FollowLanguage(*title, text::kEndlessRift);
    entry.titleText = engine::Handle<engine::Text>(title);
  }
  engine::Text& detail = screen::LabelBox(world, "Detail", door.GetTransform(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, "",
                                          30, screen::kGold);
  auto& detailRect = static_cast<RectTransform&>(detail.GetTransform());
  detailRect.SetAnchors({0.f, 0.f}, {1.f, 0.5f});
  detailRect.SetSizeDelta({-150.f, -8.f});
  detailRect.SetAnchoredPosition({60.f, 6.f});
  detail.bestFit = true;
  detail.minSize = 18;
  detail.maxSize = 30;
  detail.wrap = true;
  entry.detailText = engine::Handle<engine::Text>(&detail);

  object.SetActive(true);
  // Replaces the open-door look set above with what the save says, before anyone sees the door.
  entry.Refresh();
  return entry;
}

}  // namespace riftguard
