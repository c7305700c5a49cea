#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/ui/Image.h"

namespace riftguard {

// Base of list cells: a selection flag with an optional highlight image. A
// cell binds the button on its own object to OnClicked when it is created,
// so copies made from a template click like the template.
class BaseCell : public engine::Component {
 public:
  BaseCell() = default;
  // A copy finds its highlight at the same place under its own object.
  BaseCell(const BaseCell& other);

  engine::Handle<engine::Image> highLightImage;  // shown while selected
  std::function<void()> onSelectedChanged;       // runs on every click

  bool IsSelected() const { return m_isSelected; }
  // Reports a change to the value-changed callback; the highlight follows.
  void SetIsSelected(bool selected);
  void SetSelected() { SetIsSelected(true); }
  // Clears the selection, then stores the callback, so the clearing is not
  // reported.
  void Init(std::function<void(BaseCell&)> onValueChanged);
  void OnClicked();

 protected:
  void OnCreate() override;

 private:
  void ShowHighlight();

  std::function<void(BaseCell&)> m_onValueChanged;
  bool m_isSelected = false;
  // Child indices from this object down to the highlight, kept by copies.
  std::vector<std::size_t> m_highlightPath;
  bool m_copiedHighlight = false;
};

}  // namespace riftguard
