// Starts the game on this page: options from the query string, saves on
// the browser's storage, the canvas fitted to the screen, and the prompt
// to turn a phone sideways.
"use strict";
(function () {
  const query = new URLSearchParams(location.search);
  const dataDir = "/data";

  // Query options become the program's own: ?lang=en&stage=3&seed=7&auto ...
  const valued = ["lang", "stage", "seed", "hero-level", "equip", "big-move", "passive", "view", "scene", "frames", "showcase", "page"];
  const flags = ["auto", "debug"];
  const args = ["--assets", "/assets", "--data-dir", dataDir];
  for (const name of valued) if (query.has(name)) args.push("--" + name, query.get(name));
  for (const name of flags) if (query.has(name) && query.get(name) !== "0") args.push("--" + name);

  // The page's own texts, in the address's language (?lang), else the one the
  // player last chose in the game, which the game tells the page whenever it
  // changes (kept here for the page's next start, before the game runs).
  const texts = {
    cn: { loading: "加载中…", rotate: "请将手机横过来游戏", failed: "无法加载游戏", busy: "游戏已在另一个标签页中打开" },
    tc: { loading: "載入中…", rotate: "請將手機橫過來遊戲", failed: "無法載入遊戲", busy: "遊戲已在另一個分頁中開啟" },
    jp: { loading: "読み込み中…", rotate: "スマートフォンを横向きにしてください", failed: "ゲームを読み込めません",
      busy: "ゲームは別のタブで開いています" },
    en: { loading: "Loading…", rotate: "Turn your phone sideways to play", failed: "The game could not load",
      busy: "Riftguard is already open in another tab" },
  };
  const htmlLang = { cn: "zh-Hans", tc: "zh-Hant", jp: "ja", en: "en" };
  const chosenKey = "riftguard-language";
  function storedLanguage() {
    try { return localStorage.getItem(chosenKey); } catch (e) { return null; }
  }
  let lang = [query.get("lang"), storedLanguage(), "cn"].find((code) => code && texts[code]) || "en";
  let statusText = "loading";  // which of the texts the status line shows
  function showStatus(which) {
    statusText = which;
    document.getElementById("status").textContent = texts[lang][which];
  }
  function showLanguage(code) {
    if (!texts[code]) return;
    lang = code;
    document.documentElement.lang = htmlLang[code];
    document.getElementById("rotate-text").textContent = texts[code].rotate;
    showStatus(statusText);
  }
  showLanguage(lang);

  const canvas = document.getElementById("canvas");
  const fill = document.getElementById("fill");
  const status = document.getElementById("status");
  const loading = document.getElementById("loading");
  const rotate = document.getElementById("rotate");

  // The game's window is never smaller than this many points; a phone's
  // screen is, so the canvas is drawn larger and scaled down.
  const minWidth = 960, minHeight = 540;
  // Shapes beyond these get bars: a tablet's 4:3 to a tall phone's 19.5:9.
  const narrowest = 4 / 3, widest = 19.5 / 9;

  // The canvas is laid out in points and shrunk by a CSS scale to fit the
  // screen. SDL sizes its pixels as points times the device's pixel ratio,
  // which for a scaled-down canvas is more pixels than the screen shows
  // (3214x1485 on a 2340x1081 phone): it reads the ratio through this getter,
  // which folds the CSS scale in, so the canvas gets the shown size's pixels.
  const ratioProperty = Object.getOwnPropertyDescriptor(window, "devicePixelRatio") ||
                        Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), "devicePixelRatio");
  const deviceRatio = () => (ratioProperty && ratioProperty.get ? ratioProperty.get.call(window) : 1) || 1;
  let shownScale = 1;
  try {
    Object.defineProperty(window, "devicePixelRatio", { configurable: true, get: () => deviceRatio() * shownScale });
  } catch (e) { /* a browser that keeps it fixed draws at points times its ratio */ }

  function layout() {
    const w = window.innerWidth, h = window.innerHeight;
    const portrait = h > w;
    rotate.classList.toggle("hidden", !portrait);
    // Letterbox to the allowed shapes; upright phones get the landscape
    // picture across their width under the prompt.
    let boxW = w, boxH = h;
    const aspect = boxW / boxH;
    if (aspect > widest) boxW = Math.round(boxH * widest);
    else if (aspect < narrowest) boxH = Math.round(boxW / narrowest);
    const scale = Math.min(1, boxW / minWidth, boxH / minHeight);
    shownScale = scale;
    const points = { width: Math.round(boxW / scale), height: Math.round(boxH / scale) };
    canvas.style.width = `${points.width}px`;
    canvas.style.height = `${points.height}px`;
    canvas.style.transform = `translate(${Math.round((w - boxW) / 2)}px, ${Math.round((h - boxH) / 2)}px) scale(${scale})`;
    return points;
  }

  let started = false;
  const first = layout();
  args.push("--window", `${first.width}x${first.height}`);
  window.addEventListener("resize", () => {
    const points = layout();
    if (started && Module._rg_browser_resize) Module._rg_browser_resize(points.width, points.height);
  });

  // Sound may only start after the player touches the page.
  function resumeAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, resumeAudio, { capture: true });

  // A closed or hidden tab never reaches the game's quit path: save now.
  function suspend(hidden) {
    if (started && Module._rg_browser_suspend) Module._rg_browser_suspend(hidden ? 1 : 0);
  }
  document.addEventListener("visibilitychange", () => suspend(document.visibilityState === "hidden"));
  window.addEventListener("pagehide", () => suspend(true));

  // Where the browser blocks storage (cookies off), touching localStorage
  // or IndexedDB throws: the game still starts, and says nothing is kept.
  let storageBlocked = false;
  function storageUsable() {
    try {
      const probe = "riftguard-probe";
      localStorage.setItem(probe, "1");
      localStorage.removeItem(probe);
      return typeof indexedDB !== "undefined" && indexedDB !== null;
    } catch (e) {
      return false;
    }
  }
  // Once the game shows a screen, its toast tells the player.
  function tellStorageBlocked(scene) {
    if (!storageBlocked || document.body.dataset.storage || (scene !== "Start" && scene !== "Game")) return;
    Module.onStorageFailed(true);
  }

  // A tab closed mid-write may have left newer copies in localStorage
  // (written when the page was hidden); those win over IndexedDB's.
  function restoreMirror() {
    const prefix = "riftguard-file:";
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key.startsWith(prefix)) continue;
      const file = key.slice(prefix.length);
      if (!file.startsWith(dataDir + "/") || file.includes("/../")) continue;
      try {
        const { time, data } = JSON.parse(localStorage.getItem(key));
        let kept = 0;
        try { kept = FS.stat(file).mtime.getTime(); } catch (e) { kept = -1; }
        if (time <= kept) continue;
        const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
        FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
        FS.writeFile(file, bytes);
        FS.utime(file, time, time);
      } catch (e) {
        console.error("a mirrored save could not be read back", key, e);
      }
    }
  }

  let totalDependencies = 0;
  window.Module = {
    arguments: args,
    canvas: canvas,
    preRun: [function () {
      // Saves and preferences live in IndexedDB; read them before main runs.
      FS.mkdir(dataDir);
      storageBlocked = !storageUsable();
      if (storageBlocked) {
        console.warn("the browser blocks storage: progress will not be kept");
        return;  // the folder stays in memory only
      }
      FS.mount(IDBFS, {}, dataDir);
      Module.addRunDependency("storage");
      try {
        FS.syncfs(true, (error) => {
          try {
            if (error) console.error("the browser's storage could not be read", error);
            restoreMirror();
          } catch (e) {
            console.error("the mirrored saves could not be read", e);
          } finally {
            Module.removeRunDependency("storage");
          }
        });
      } catch (e) {
        console.error("the browser's storage could not be opened", e);
        storageBlocked = true;
        Module.removeRunDependency("storage");
      }
    }],
    onRuntimeInitialized: function () {
      started = true;
      loading.classList.add("hidden");
      window.riftguardReady = true;
    },
    setStatus: function (text) {
      // Emscripten reports "Downloading data... (loaded/total)".
      const m = text && text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = `${Math.round(100 * Number(m[1]) / Number(m[3]))}%`;
    },
    monitorRunDependencies: function (left) {
      totalDependencies = Math.max(totalDependencies, left);
      if (left === 0) fill.style.width = "100%";
    },
    onAbort: function () {
      showStatus("failed");
      loading.classList.remove("hidden");
    },
    onSceneChanged: (name) => { document.body.dataset.scene = name; tellStorageBlocked(name); },
    // The storage refused the files (blocked: it keeps nothing); the game's toast tells the player.
    onStorageFailed: (blocked) => {
      if (storageBlocked && !blocked) return;  // told once: nothing is kept at all
      document.body.dataset.storage = blocked ? "blocked" : "failed";
      if (Module._rg_browser_storage_failed) Module._rg_browser_storage_failed(blocked ? 1 : 0);
    },
    onLanguageChanged: (code) => {
      try { localStorage.setItem(chosenKey, code); } catch (e) { /* private mode: this visit only */ }
      showLanguage(code);
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  // Without Web Locks, a lock of the page's own: the playing tab keeps a
  // heartbeat in localStorage; another tab waits while it is fresh, and takes
  // it over once it stops (the tab closed) or is given up on leaving.
  function startWhenAloneByHeartbeat(start, wait) {
    const key = "riftguard-lock", me = `${Date.now()}-${Math.random()}`, beat = 1000, stale = 4 * beat;
    const held = () => {
      try {
        const lock = JSON.parse(localStorage.getItem(key) || "null");
        return lock && lock.owner !== me && Date.now() - lock.time < stale;
      } catch (e) {
        return false;  // no storage to share: nothing to guard either
      }
    };
    const take = () => {
      try { localStorage.setItem(key, JSON.stringify({ owner: me, time: Date.now() })); } catch (e) { /* blocked */ }
    };
    const play = () => {
      take();
      setInterval(take, beat);
      window.addEventListener("pagehide", () => {
        try { localStorage.removeItem(key); } catch (e) { /* blocked */ }
      });
      start();
    };
    if (!held()) {
      play();
      return;
    }
    wait();
    const poll = setInterval(() => {
      if (held()) return;
      clearInterval(poll);
      play();
    }, beat);
  }

  // One game per browser: every tab would play on its own copy of the save
  // and the last to write would win. A second tab waits for the first to close.
  function startWhenAlone(start) {
    const wait = () => {
      showStatus("busy");
      document.body.dataset.waiting = "another-tab";
    };
    const go = () => {
      delete document.body.dataset.waiting;
      showStatus("loading");
      start();
    };
    if (!navigator.locks) {
      startWhenAloneByHeartbeat(go, wait);
      return;
    }
    const forever = () => new Promise(() => {});  // held for the page's life
    navigator.locks.request("riftguard-save", { ifAvailable: true }, (lock) => {
      if (lock) {
        start();
        return forever();
      }
      wait();
      navigator.locks.request("riftguard-save", () => {
        go();
        return forever();
      });
      return null;
    });
  }
  startWhenAlone(() => {
    const script = document.createElement("script");
    script.src = "riftguard_web.js";
    script.onerror = () => Module.onAbort();
    document.body.appendChild(script);
  });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("offline play is off:", error));
  }
})();
