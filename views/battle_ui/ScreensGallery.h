#pragma once

namespace engine {
class World;
}

namespace riftguard {

// A developer scene with the battle screens over a running stage 1: the
// roguelike choice, the relive offer, the victory and defeat results, the
// skill cards of the four ranks and a tip, picked with the numbered buttons
// at the bottom left (or ShowScreensGalleryPage).
inline constexpr const char* kScreensGalleryScene = "ScreensGallery";
inline constexpr int kScreensGalleryPages = 6;

void RegisterScreensGallery(engine::World& world);
// Opens page 0 (choice), 1 (relive), 2 (victory), 3 (defeat), 4 (cards) or
// 5 (tip) of the gallery in the world's active scene.
void ShowScreensGalleryPage(engine::World& world, int page);

}  // namespace riftguard
