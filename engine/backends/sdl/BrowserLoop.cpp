#include "engine/backends/sdl/BrowserLoop.h"

#include <emscripten.h>
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::unique_ptr<BrowserLoop> g_loop;

// What the persistent folder holds: size and write time per file.
using FolderState = std::map<std::string, std::pair<std::uintmax_t, std::int64_t>>;
FolderState g_persisted;

FolderState ReadFolder(const std::string& root) {
  FolderState state;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const auto size = it->file_size(error);
    const auto written = it->last_write_time(error).time_since_epoch().count();
    state[it->path().string()] = {size, static_cast<std::int64_t>(written)};
  }
  return state;
}

// Copies the folder to IndexedDB when anything in it changed since the
// last copy. One copy runs at a time; a change during it asks for another.
void PersistIfChanged() {
  if (!g_loop || g_loop->persistentDirectory.empty()) return;
  FolderState now = ReadFolder(g_loop->persistentDirectory);
  if (now == g_persisted) return;
  g_persisted = std::move(now);
  EM_ASM({
    const storage = Module.rgStorage || (Module.rgStorage = {busy: false, again: false});
    const run = () => {
      storage.busy = true;
      FS.syncfs(false, (error) => {
        storage.busy = false;
        if (error) {
          console.error("the save could not be kept in the browser's storage", error);
          if (Module.onStorageFailed) Module.onStorageFailed(false);
        }
        if (Module.onStorageSynced) Module.onStorageSynced(error);
        if (storage.again) { storage.again = false; run(); }
      });
    };
    if (storage.busy) storage.again = true; else run();
  });
}

EM_JS(void, TellPageScene, (const char* name), {
  if (Module.onSceneChanged) Module.onSceneChanged(UTF8ToString(name));
});

// The page shows what it needs to by scene (and its tests wait on it).
void TellScene() {
  static std::string told;
  if (!g_loop->scene) return;
  const std::string now = g_loop->scene();
  if (now == told) return;
  told = now;
  TellPageScene(now.c_str());
}

EM_JS(void, TellPageLanguage, (const char* code), {
  if (Module.onLanguageChanged) Module.onLanguageChanged(UTF8ToString(code));
});

void TellLanguage() {
  static std::string told;
  if (!g_loop->language) return;
  const std::string now = g_loop->language();
  if (now.empty() || now == told) return;
  told = now;
  TellPageLanguage(now.c_str());
}

// A page being closed runs no more callbacks, and the browser may drop an
// IndexedDB write that is still open when it goes. So the files are also
// mirrored into localStorage, which writes at once; the page reads the
// mirror back at start where it is newer than what IndexedDB kept. The
// IndexedDB write is still started. 0 when neither could be written.
EM_JS(int, WriteStorageNow, (const char* folder), {
  const root = UTF8ToString(folder);
  let written = 0;
  const db = IDBFS.dbs[root];
  const store = db ? db.transaction([IDBFS.DB_STORE_NAME], "readwrite").objectStore(IDBFS.DB_STORE_NAME) : null;
  const walk = (path) => {
    for (const name of FS.readdir(path)) {
      if (name === "." || name === "..") continue;
      const full = path + "/" + name;
      IDBFS.loadLocalEntry(full, (error, entry) => {
        if (error) return;
        if (store) store.put(entry, full);
        if (FS.isDir(entry.mode)) {
          walk(full);
          return;
        }
        const bytes = FS.readFile(full);
        let text = "";
        for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
        try {
          localStorage.setItem("riftguard-file:" + full, JSON.stringify({ time: entry.timestamp.getTime(), data: btoa(text) }));
          written = 1;
        } catch (e) {
          console.error("the save could not be mirrored in localStorage", e);
          if (Module.onStorageFailed) Module.onStorageFailed(false);
        }
      });
    }
  };
  walk(root);
  return store || written ? 1 : 0;
});

void PersistNow() {
  if (!g_loop || g_loop->persistentDirectory.empty()) return;
  g_persisted = ReadFolder(g_loop->persistentDirectory);
  if (!WriteStorageNow(g_loop->persistentDirectory.c_str())) PersistIfChanged();
}

void Tick(void*) {
  if (!g_loop->frame()) {
    emscripten_cancel_main_loop();
    if (g_loop->finish) g_loop->finish();
    PersistIfChanged();
    return;
  }
  PersistIfChanged();
  TellScene();
  TellLanguage();
}

}  // namespace

void RunBrowserLoop(BrowserLoop loop) {
  g_loop = std::make_unique<BrowserLoop>(std::move(loop));
  if (!g_loop->persistentDirectory.empty()) g_persisted = ReadFolder(g_loop->persistentDirectory);
  // 0: one frame per display refresh, paced by the browser.
  emscripten_set_main_loop_arg(&Tick, nullptr, 0, 1);
  __builtin_unreachable();
}

}  // namespace engine

// Called by the page.
extern "C" {

// pagehide and visibilitychange: save now, the tab may never run again.
EMSCRIPTEN_KEEPALIVE void rg_browser_suspend(int hidden) {
  if (!engine::g_loop || !engine::g_loop->suspend) return;
  engine::g_loop->suspend(hidden != 0);
  if (hidden) engine::PersistNow();
  else engine::PersistIfChanged();
}

// The page could not keep the files (1: storage is blocked, nothing will be
// kept; 0: a write failed, e.g. the storage is full).
EMSCRIPTEN_KEEPALIVE void rg_browser_storage_failed(int blocked) {
  if (engine::g_loop && engine::g_loop->storageFailed) engine::g_loop->storageFailed(blocked != 0);
}

// The page's letterboxed area changed: the game's window takes this size in points.
EMSCRIPTEN_KEEPALIVE void rg_browser_resize(int width, int height) {
  SDL_Window* window = SDL_GetWindowFromID(1);
  if (window && width > 0 && height > 0) SDL_SetWindowSize(window, width, height);
}
}
