#pragma once
#include <string>

#include "engine/core/text/TextLayout.h"
#include "engine/core/ui/Text.h"

namespace riftguard {

// A label that, with bestFit on, tries font sizes from maxSize down to
// minSize and keeps the first at which every character shows (the minimum
// when none does), and reports how many lines it drew.
class BestFitText : public engine::Text {
 public:
  // Lines shown by the last rebuild.
  int VisibleLines() const { return m_visibleLines; }
  // The font size of the last rebuild.
  int FittedFontSize() const { return m_fittedSize; }

  // Fits the text now, as drawing does.
  void Rebuild() const;

  void Populate(engine::DrawList& out, const engine::Rect& worldRect,
                const engine::GraphicDrawContext& context) const override;

 private:
  // What the fit depends on; the fit is only searched again when it changes.
  struct FitKey {
    std::string text;
    std::string font;
    glm::vec2 box{0.f};
    int fontSize = 0, minSize = 0, maxSize = 0;
    bool bestFit = false, richText = false, wrap = false, overflowVertical = false;
    float lineSpacing = 0.f;
    engine::TextAlignment alignment = engine::TextAlignment::UpperLeft;
    const engine::ITextMetrics* metrics = nullptr;
    friend bool operator==(const FitKey&, const FitKey&) = default;
  };
  FitKey CurrentKey() const;
  int SearchSize() const;

  mutable FitKey m_key;
  mutable bool m_hasFit = false;
  mutable int m_fittedSize = 0;
  mutable int m_visibleLines = 0;
};

}  // namespace riftguard
