#pragma once
#include <string>

#include "engine/core/render/Sprite.h"
#include "engine/core/ui/Graphic.h"

namespace engine {

enum class ImageFillMethod { None, Horizontal, Radial360 };
enum class HorizontalFillOrigin { Left, Right };
// What a radial fill sweeps over: the whole rectangle, the ellipse inscribed
// in it, or a band of that ellipse (dials and countdown rings).
enum class RadialFillShape { Rectangle, Disc, Ring };

// A sprite, or a solid rectangle when the sprite has no texture, stretched
// over the object's rectangle. Filled images show only a share of themselves
// (cooldown sweeps, health bars).
class Image : public Graphic {
 public:
  Sprite sprite;
  // Fits the sprite inside the rectangle, centred, at the aspect of its
  // pixel rectangle. The core does not know whole-image sizes, so a sprite
  // without a rectangle keeps stretching.
  bool preserveAspect = false;
  ImageFillMethod fillMethod = ImageFillMethod::None;
  HorizontalFillOrigin fillOrigin = HorizontalFillOrigin::Left;
  bool fillClockwise = true;  // Radial360 sweeps from the top
  RadialFillShape radialShape = RadialFillShape::Rectangle;
  float ringThickness = 0.25f;  // Ring: the band's width as a share of the radius

  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1

  // Where in worldRect the picture goes.
  Rect DrawnRect(const Rect& worldRect) const;
  // The triangles for a rectangle in canvas units; none when nothing shows.
  DrawCommand BuildCommand(const Rect& worldRect, Color drawColor) const;
  void Populate(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context) const override;

 private:
  float m_fillAmount = 1.f;
};

}  // namespace engine
