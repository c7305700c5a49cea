#pragma once
#include "engine/core/object/Object.h"
#include "engine/core/ui/PointerEvents.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; a click flips it. `graphic` (a check mark) is enabled
// exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  Handle<Graphic> graphic;

  bool IsOn() const { return m_isOn; }
  // Notifies only on a change. Turning on a grouped toggle turns the
  // others of its group off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* Group() const { return m_group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { ShowState(); }

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool m_isOn = false;
  Handle<ToggleGroup> m_group;
};

}  // namespace engine
