/*
 * Turns the text string into draw commands in three stages: runs parsed from the string, a layout
 * of those runs in the rectangle, and one command per placed run. The first two stages share a
 * one-entry cache that const methods refresh on demand. Changes to the public fields are noticed
 * by comparison at the next use, so no setter or dirty flag is needed.
 */
#include "engine/core/ui/Text.h"

#include "engine/core/object/World.h"
#include "engine/core/text/HeadlessTextMetrics.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {
namespace {

bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
  return a.font == b.font && a.size == b.size && a.width == b.width && a.height == b.height &&
         a.alignment == b.alignment && a.wrap == b.wrap && a.overflowVertical == b.overflowVertical &&
         a.lineSpacing == b.lineSpacing;
}

}  // namespace

const ITextMetrics& Text::Metrics() const {
  // A single static instance keeps the fallback's address stable, which the cached layout is
  // checked against.
  static const HeadlessTextMetrics kFallback;
  const ITextMetrics* metrics = GetWorld().Service<ITextMetrics>();
  return metrics ? *metrics : kFallback;
}

const std::vector<TextRun>& Text::Runs() const {
  if (!m_cache.hasRuns || m_cache.source != text || m_cache.rich != richText) {
    m_cache.source = text;
    m_cache.rich = richText;
    m_cache.runs = richText ? ParseRichText(text) : std::vector<TextRun>{TextRun{text, {}, false, false}};
    // Plain empty text would otherwise leave one empty run.
    if (!richText && text.empty()) m_cache.runs.clear();
    m_cache.hasRuns = true;
    // The layout check in LayoutAtSize does not compare the text, so new runs must invalidate the
    // layout here.
    m_cache.hasLayout = false;
  }
  return m_cache.runs;
}

TextLayoutSettings Text::Settings(float size) const {
  TextLayoutSettings settings;
  const RectTransform* rect = GetRectTransform();
  const glm::vec2 box = rect ? rect->Size() : glm::vec2(0.f);
  settings.font = font;
  settings.size = size;
  settings.width = box.x;
  settings.height = box.y;
  settings.alignment = alignment;
  settings.wrap = wrap;
  settings.overflowVertical = overflowVertical;
  settings.lineSpacing = lineSpacing;
  return settings;
}

int Text::ResolvedFontSize() const {
  if (!bestFit) return fontSize;
  return BestFitSize(Metrics(), Runs(), Settings(static_cast<float>(maxSize)), minSize, maxSize);
}

TextLayout Text::LayoutAtSize(float size) const {
  // Has to come before the cache test below, because fetching the runs may clear hasLayout.
  const std::vector<TextRun>& runs = Runs();
  const TextLayoutSettings settings = Settings(size);
  const ITextMetrics& metrics = Metrics();
  if (!m_cache.hasLayout || m_cache.metrics != &metrics || !SameSettings(m_cache.settings, settings)) {
    // Only the latest layout is kept, so asking for two sizes in turn lays the text out each time.
    m_cache.layout = LayoutText(metrics, runs, settings);
    m_cache.settings = settings;
    m_cache.metrics = &metrics;
    m_cache.hasLayout = true;
  }
  return m_cache.layout;
}

float Text::PreferredWidth() const {
  // Measured at fontSize even when bestFit is on, so the preferred size does not depend on the
  // fitted one.
  return PreferredSize(Metrics(), Runs(), Settings(static_cast<float>(fontSize))).x;
}

float Text::PreferredHeight() const {
  return PreferredSize(Metrics(), Runs(), Settings(static_cast<float>(fontSize))).y;
}

float Text::PreferredLayoutSize(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? PreferredWidth() : PreferredHeight();
}

void Text::Populate(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context) const {
  PopulateAtSize(out, worldRect, context, ResolvedFontSize());
}

void Text::PopulateAtSize(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context, int size) const {
  const TextLayout layout = LayoutAtSize(static_cast<float>(size));
  const Color plain = DrawColor(context);
  for (const TextLine& line : layout.lines) {
    for (const PlacedGlyphRun& run : line.runs) {
      TextCommand command;
      command.text = run.text;
      command.font = font;
      // Glyph size follows the vertical scale alone; the horizontal scale affects only where runs
      // are placed.
      command.size = static_cast<float>(size) * context.scale.y;
      if (run.color) {
        command.color = *run.color * materialTint;
        // Alphas multiply: an opaque run with widget alpha 0.5 and context alpha 0.5 is drawn at
        // 0.25, before the tint's share.
        command.color.a *= color.a * context.alpha;
      } else {
        command.color = plain;
      }
      // Layout offsets are in local units: a run at 10 with scale 2 in a rectangle starting at 100
      // lands at 120.
      command.position = {worldRect.x + run.x * context.scale.x, worldRect.y + line.baselineY * context.scale.y};
      Submit(out, std::move(command), context);
    }
  }
}

}  // namespace engine
