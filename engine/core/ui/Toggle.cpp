/*
 * Holds an on/off state, shows it by enabling a graphic, and has its group turn the others off
 * when it goes on.
 */
#include "engine/core/ui/Toggle.h"

#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == m_isOn) return;
  // Stored before the group and listeners run, so a nested call with the same state returns at
  // once.
  m_isOn = on;
  ShowState();
  if (on)
    if (ToggleGroup* group = Group()) group->TurnOthersOff(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  m_group = Handle<ToggleGroup>(group);
  if (group && m_isOn) group->TurnOthersOff(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!IsInteractable()) return;
  const ToggleGroup* group = Group();
  // Blocks only clicks; SetIsOn(false) still works.
  if (m_isOn && group && !group->allowSwitchOff) return;
  SetIsOn(!m_isOn);
}

void Toggle::ShowState() {
  if (Graphic* check = graphic.Get()) check->SetEnabled(m_isOn);
}

}  // namespace engine
