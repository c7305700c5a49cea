#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace riftguard {

class RoundedImage;

// What surrounds the picture: a frame in the rank's colour round a dark
// ground of the property's hue, the ground alone (where the frame is drawn
// apart, as on the battle's skill buttons), or nothing.
enum class IconFrame { Rank, Ground, None };

// What an icon tile shows.
struct IconLook {
  static constexpr std::int32_t kNone = -1;
  IconLook() = default;
  IconLook(std::string iconName, std::int32_t rankOf = kNone, std::int32_t propertyOf = kNone,
           std::string letterOf = {})
      : icon(std::move(iconName)), rank(rankOf), property(propertyOf), letter(std::move(letterOf)) {}

  std::string icon;                // a game icon name: a skill's Icon cell, "iconProperty_1", "Gold"
  std::int32_t rank = kNone;       // common, rare, epic, legendary: the frame's colour
  std::int32_t property = kNone;   // physics, lightning, botany: the picture's and the ground's tint
  std::string letter;              // what the tile shows when the icon has no picture
};

// The game's icons wherever they are shown, so a card reads at a glance: the
// picture from the icon set, tinted by the property over a dark ground of
// the same hue, inside a frame in the rank's colour. A name without a
// picture shows the letter on a tile of the property's colour instead (the
// look from before the icons). Unframed tiles are the picture alone (gold,
// doors, the settings' cog), tinted by the icon map or the ink. Without a
// picture the picture image stays, clear and without a sprite, so images
// that copy it (the cooldown sweep) keep working.
class IconTile : public engine::Component {
 public:
  engine::Handle<RoundedImage> frame;  // null on an unframed tile
  engine::Handle<RoundedImage> ground;
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::Text> letter;

  void Show(const IconLook& look);
  // Whether the last Show found a picture (else the letter shows).
  bool ShowsPicture() const { return m_showsPicture; }
  const IconLook& Look() const { return m_look; }

 private:
  IconLook m_look;
  bool m_showsPicture = false;
};

// The current hero's portrait: its Head icon, framed by its rank.
IconLook HeroPortraitLook(std::string letter);

// Makes `rect` (of side `size` in canvas units, used for the corners and
// the frame) an icon tile showing `look`. The one way screens build icons.
IconTile& BuildIconTile(engine::World& world, engine::RectTransform& rect, float size, const IconLook& look = {},
                        IconFrame frame = IconFrame::Rank);

// A button's icon at its left, unframed, its label moved right and fitted
// to the room left.
void PutIconBeside(engine::World& world, engine::Button& button, std::string_view icon, float size);

}  // namespace riftguard
