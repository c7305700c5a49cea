/*
 * Builds the array's health panel once, then keeps it current by polling. The builder makes the
 * shapes and gives the component handles to the slider, label and flash image. From then on
 * LateUpdate reads the array and copies its state into whichever of the three still exist, so
 * nothing has to tell the panel about damage.
 */
#include "views/battle_ui/ArrayHealthPanel.h"

#include <cmath>
#include <string>

#include "combat/GameController.h"
#include "combat/TeleportationArray.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "ui/widget/UiFactory.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"

namespace riftguard {
namespace {

const engine::Color kArrayPanelPill{0.05f, 0.06f, 0.1f, 0.7f};  // the HUD's panels
const engine::Color kArrayBlue{0.25f, 0.55f, 0.95f, 1.f};  // the array's range ring on the field
const engine::Color kHitRed{0.95f, 0.25f, 0.2f, 1.f};

}  // namespace

// Searches the world only while the handle is empty. Without a GameController there is no search,
// so callers must accept null.
TeleportationArray* ArrayHealthPanel::Array() {
  if (TeleportationArray* cached = m_array.Get()) return cached;
  if (!GameController::Instance()) return nullptr;
  m_array = engine::Handle<TeleportationArray>(GetWorld().FindObjectOfType<TeleportationArray>());
  return m_array.Get();
}

void ArrayHealthPanel::LateUpdate() {
  const TeleportationArray* array = Array();
  if (!array) return;
  if (engine::Slider* s = bar.Get(); s && s->Value() != array->BarFill()) s->SetValueWithoutNotify(array->BarFill());
  // Rounded up so that a sliver of health does not read as 0: 0.3 of 100 shows "1/100", while a
  // negative value shows "0/100".
  const std::string text = std::to_string(static_cast<int>(std::ceil(std::max(0.f, array->Hp())))) + "/" +
                           std::to_string(static_cast<int>(array->MaxHp()));
  if (engine::Text* t = label.Get(); t && t->text != text) t->text = text;
  if (engine::Image* f = flash.Get()) f->color.a = 0.8f * array->LookHitFlash();
}

ArrayHealthPanel& BuildArrayHealthPanel(engine::World& world, engine::Transform& root) {
  // The pivot is the top centre, so the panel spans 170 to 470 right of the middle, 20 units past
  // the experience panel's edge at 150.
  engine::RectTransform& panel = ui::Box(world, "ArrayPanel", root, {0.5f, 1.f}, {320.f, -118.f}, {300.f, 66.f});
  ui::Panel(panel, kArrayPanelPill);
  // Made before the icon and the bar, so the red lies behind them.
  engine::RectTransform& hit = ui::Fill(world, "HitFlash", panel);
  engine::Image& flash = ui::Panel(hit, kHitRed);
  flash.color.a = 0.f;
  // The array's mark: its blue ring round a bright core.
  engine::RectTransform& ring = ui::Box(world, "ArrayIcon", panel, {0.f, 0.5f}, {16.f, 0.f}, {44.f, 44.f});
  screen::Rounded(ring, kArrayBlue, 22.f);
  screen::Rounded(ui::Fill(world, "Core", ring, 10.f), {0.85f, 0.95f, 1.f, 1.f}, 12.f);
  engine::Slider& slider = ui::Bar(world, "ArraySlider", panel, {1.f, 0.5f}, {-14.f, 0.f}, {212.f, 40.f}, kArrayBlue);
  engine::Text& text = screen::Label(ui::Fill(world, "Text", slider.GetTransform()), "", 26);
  auto& view = panel.GetGameObject().AddComponent<ArrayHealthPanel>();
  view.bar = engine::Handle<engine::Slider>(&slider);
  view.label = engine::Handle<engine::Text>(&text);
  view.flash = engine::Handle<engine::Image>(&flash);
  return view;
}

}  // namespace riftguard
