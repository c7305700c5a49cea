#pragma once
#include <functional>
#include <string>

namespace engine {

// The browser drives frames from its own animation callbacks, so the
// program cannot loop: main hands the loop over and returns.
struct BrowserLoop {
  // One frame; false once the game has quit.
  std::function<bool()> frame;
  // Runs once after the last frame (the quit path).
  std::function<void()> finish;
  // The page is hidden or closed (true) or shown again (false): a closed
  // tab never reaches the quit path, so this is where the game saves.
  std::function<void(bool hidden)> suspend;
  // The name of the scene on screen, told to the page when it changes.
  std::function<std::string()> scene;
  // The browser's storage refused the files (full, or blocked: the page may
  // keep nothing at all); the player is to be told, as a failed save is.
  std::function<void(bool blocked)> storageFailed;
  // The code of the language the game shows ("en"), told to the page when it
  // changes, so the page's own texts follow the player's choice.
  std::function<std::string()> language;
  // Files written here are copied to the browser's storage after the frame
  // that wrote them. Empty: nothing is kept.
  std::string persistentDirectory;
};

// Starts the loop and never returns to the caller (the browser's stack is
// unwound). Under node this runs the frames as fast as timers allow.
[[noreturn]] void RunBrowserLoop(BrowserLoop loop);

}  // namespace engine
