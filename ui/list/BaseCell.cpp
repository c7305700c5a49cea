/*
 * Keeps a cell's selected flag, its highlight image and its callbacks in step. A click goes
 * through OnClicked to SetIsSelected, which reports a real change and then updates the highlight.
 * Copies do not inherit callbacks, so the owner must set them through Init or directly.
 */
#include "ui/list/BaseCell.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"

namespace riftguard {

BaseCell::BaseCell(const BaseCell& other) : engine::Component(other), m_isSelected(other.m_isSelected) {
  const engine::Image* image = other.highLightImage.Get();
  if (!image) return;
  const engine::Transform* root = &other.GetTransform();
  std::vector<std::size_t> path;
  // Walks up from the image to the cell. An image on the cell's own object gives an empty path,
  // which OnCreate resolves to that object.
  for (const engine::Transform* t = &image->GetTransform(); t != root; t = t->Parent()) {
    if (!t) return;  // the highlight lies outside the cell: a copy goes without it
    path.push_back(t->SiblingIndex());
  }
  std::reverse(path.begin(), path.end());
  m_highlightPath = std::move(path);
  m_copiedHighlight = true;
}

void BaseCell::OnCreate() {
  if (m_copiedHighlight) {
    engine::Transform* t = &GetTransform();
    for (std::size_t index : m_highlightPath) t = t ? t->GetChild(index) : nullptr;
    highLightImage = engine::Handle<engine::Image>(t ? t->GetGameObject().GetComponent<engine::Image>() : nullptr);
    m_copiedHighlight = false;
  }
  ShowHighlight();
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) {
    const engine::Handle<BaseCell> self(this);
    button->AddListener([self] {
      if (BaseCell* cell = self.Get()) cell->OnClicked();
    });
  }
}

void BaseCell::SetIsSelected(bool selected) {
  if (selected != m_isSelected) {
    m_isSelected = selected;
    if (m_onValueChanged) m_onValueChanged(*this);
  }
  ShowHighlight();
}

void BaseCell::ShowHighlight() {
  if (engine::Image* image = highLightImage.Get()) image->SetEnabled(m_isSelected);
}

void BaseCell::Init(std::function<void(BaseCell&)> onValueChanged) {
  // A reused cell may still hold an old callback, which must not hear the reset.
  m_onValueChanged = nullptr;
  SetIsSelected(false);
  m_onValueChanged = std::move(onValueChanged);
}

void BaseCell::OnClicked() {
  // Clicking a selected cell does not deselect it.
  if (!m_isSelected) SetIsSelected(true);
  if (onSelectedChanged) onSelectedChanged();
}

}  // namespace riftguard
