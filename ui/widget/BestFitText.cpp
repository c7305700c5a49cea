/*
 * Finds the font size for a label and draws the text at it. Drawing goes through Rebuild, which
 * gathers the inputs of the fit into a key and searches again only when that key differs from the
 * stored one. The results live in mutable members because drawing is const.
 */
#include "ui/widget/BestFitText.h"

#include <algorithm>

#include "engine/core/text/RichText.h"
#include "engine/core/text/Utf8.h"
#include "engine/core/ui/RectTransform.h"

namespace riftguard {

// An input that affects the fit must be copied here as well as declared in FitKey, or a change to
// it keeps the old size.
BestFitText::FitKey BestFitText::CurrentKey() const {
  FitKey key;
  key.text = text;
  key.font = font;
  const engine::RectTransform* rect = GetRectTransform();
  key.box = rect ? rect->Size() : glm::vec2(0.f);
  key.fontSize = fontSize;
  key.minSize = minSize;
  key.maxSize = maxSize;
  key.bestFit = bestFit;
  key.richText = richText;
  key.wrap = wrap;
  key.overflowVertical = overflowVertical;
  key.lineSpacing = lineSpacing;
  key.alignment = alignment;
  key.metrics = &Metrics();
  return key;
}

int BestFitText::SearchSize() const {
  if (!bestFit) return fontSize;
  // Markup is not shown, so only the characters it wraps must fit.
  const int length = engine::Utf16Length(richText ? engine::StripRichText(text) : text);
  // One layout per size, from the largest down, so the first match is the largest that fits. If
  // maxSize is below minSize, nothing is tried and minSize is returned.
  for (int size = maxSize; size >= minSize; --size)
    if (LayoutAtSize(static_cast<float>(size)).visibleCharacters >= length) return size;
  return minSize;
}

void BestFitText::Rebuild() const {
  const FitKey key = CurrentKey();
  if (!m_hasFit || !(key == m_key)) {
    m_fittedSize = SearchSize();
    m_key = key;
    m_hasFit = true;
  }
  // Laid out on every call, even when the size is reused.
  m_visibleLines = static_cast<int>(LayoutAtSize(static_cast<float>(m_fittedSize)).lines.size());
}

void BestFitText::Populate(engine::DrawList& out, const engine::Rect& worldRect,
                           const engine::GraphicDrawContext& context) const {
  Rebuild();
  PopulateAtSize(out, worldRect, context, m_fittedSize);
}

}  // namespace riftguard
