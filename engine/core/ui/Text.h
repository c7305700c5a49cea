#pragma once
#include <string>
#include <vector>

#include "engine/core/text/ITextMetrics.h"
#include "engine/core/text/TextLayout.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/LayoutElement.h"

namespace engine {

// Text laid out in the object's rectangle. Layout itself is the text
// library's; the widget feeds it the rectangle and its settings, measuring
// with the world's ITextMetrics service (headless metrics when there is
// none). Rich-text colours replace the widget colour's rgb; its alpha, the
// material tint and canvas groups still apply. Bold and italic runs are
// drawn plain: draw commands carry no style.
class Text : public Graphic, public ILayoutElement {
 public:
  std::string text;
  std::string font;  // resource path; "" lets the backend use its default
  int fontSize = 32;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool richText = true;
  bool wrap = true;
  bool overflowVertical = false;  // false: lines below the rectangle are cut
  float lineSpacing = 1.f;
  // Shrinks from maxSize towards minSize until every character shows.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  // The size the text is drawn at: fontSize, or the best fit.
  int ResolvedFontSize() const;
  TextLayout Layout() const { return LayoutAtSize(static_cast<float>(ResolvedFontSize())); }
  TextLayout LayoutAtSize(float size) const;
  int LineCount(float size) const { return LayoutAtSize(size).lineCount; }
  int VisibleCharacters(float size) const { return LayoutAtSize(size).visibleCharacters; }

  // At fontSize: the unwrapped width, and the height wrapped at the
  // rectangle's current width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  float PreferredLayoutSize(RectAxis axis) const override;

  void Populate(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context) const override;

  const ITextMetrics& Metrics() const;

 protected:
  // Draws the text laid out at `size` (widgets that pick their own size).
  void PopulateAtSize(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context, int size) const;

 private:
  const std::vector<TextRun>& Runs() const;
  TextLayoutSettings Settings(float size) const;

  // Text is laid out every frame it is drawn; most frames nothing changed.
  struct Cache {
    std::string source;
    bool rich = false;
    std::vector<TextRun> runs;
    bool hasRuns = false;
    TextLayoutSettings settings;
    const ITextMetrics* metrics = nullptr;
    TextLayout layout;
    bool hasLayout = false;
  };
  mutable Cache m_cache;
};

}  // namespace engine
