#pragma once
#include "base/LanguageType.h"

namespace engine {
class World;
}

namespace riftguard {

// --page: opens that page (0-based) of the screens gallery once the gallery
// has been built.
void OpenGalleryPageLater(engine::World& world, int page);

// --switch-lang: a live switch once the scene has settled, to look at every
// label following it (the choice is not kept).
void SwitchLanguageLater(engine::World& world, LanguageType language);

}  // namespace riftguard
