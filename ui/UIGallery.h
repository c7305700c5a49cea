#pragma once

namespace engine {
class World;
}

namespace riftguard {

// A developer scene that shows the interface widgets side by side: a pop-up
// opening and closing, a tab view, a back stack of three views, a virtual
// list and best-fit labels in the four languages.
inline constexpr const char* kUIGalleryScene = "UIGallery";

// Objects the gallery names, for tools and tests that drive it.
inline constexpr const char* kGalleryPopupView = "PopupView";
inline constexpr const char* kGalleryOpenPopupButton = "OpenPopupButton";
inline constexpr const char* kGalleryClosePopupButton = "ClosePopupButton";
inline constexpr const char* kGalleryTabView = "Tabs";
inline constexpr const char* kGalleryList = "ListContent";
inline constexpr const char* kGalleryListViewport = "ListViewport";
inline constexpr int kGalleryListItems = 1000;

void BuildUIGalleryScene(engine::World& world);

}  // namespace riftguard
