// Loads the page in headless Chromium (real time: the frame loop barely
// moves under virtual time) and checks what a player would:
//   a fresh browser gets the default save, and a touch on Challenge starts
//   a battle whose HUD is drawn (on a big and on a dense phone screen);
//   gold won in a battle is still there after a reload, and after the tab
//   is closed right after a battle is won;
//   a second tab waits while the first one plays, also in a browser
//   without Web Locks;
//   where storage is blocked the game still starts and says progress will
//   not be kept; a failed write of the storage shows the could-not-be-saved
//   toast;
//   an upright phone is asked to turn sideways;
//   the page's own texts follow the language chosen in the game;
//   the page starts again with no network (its service worker's cache).
// Screenshots go to the output folder, in English and Chinese.
// Usage: node browser_smoke.js <page folder> <screenshot folder>
"use strict";
const fs = require("fs");
const path = require("path");
const { launchChromium, closeChromium, Session, Page, sleep } = require("./cdp.js");
const { serve } = require("./serve.js");

const root = process.argv[2];
const out = process.argv[3] || ".";
fs.mkdirSync(out, { recursive: true });

const landscape = { width: 2340, height: 1080 };
const portrait = { width: 1080, height: 2340 };
// The same screen as a phone's browser sees it: fewer, denser CSS pixels,
// so the page scales the game's canvas down.
const phone = { width: 851, height: 393, scale: 2.75 };
// Where the home screen puts Challenge for the first stage, as a share of the screen.
const challenge = { x: 0.151, y: 0.445 };

const savedGold = `JSON.parse(new TextDecoder().decode(FS.readFile("/data/PLAYER_DATA.txt"))).gold`;

async function main() {
  const server = await serve(root);
  const base = `http://127.0.0.1:${server.address().port}/index.html`;
  const chrome = await launchChromium(landscape);
  const browser = await Session.open(chrome.url);
  const results = [];
  async function check(name, body) {
    const started = Date.now();
    try {
      await body();
      results.push(true);
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      results.push(false);
      console.log(`FAIL ${name}: ${error.message}`);
    }
  }
  const scene = (name) => `document.body.dataset.scene === ${JSON.stringify(name)}`;
  // Opens a tab; it is closed after the check whatever happens, so the next
  // tab gets the game (one tab plays at a time).
  async function withTab(size, body) {
    const tab = await Page.open(browser, size);
    try {
      return await body(tab);
    } finally {
      await tab.close();
    }
  }
  let goldAfterReload = 0;

  try {
    for (const [name, size, lang] of [["2340x1080", landscape, "en"], ["2340x1080", landscape, "cn"],
      ["a phone's 851x393 at 2.75 pixels each", phone, "en"]]) {
      const shot = size === landscape ? `${lang}-2340x1080` : `${lang}-phone`;
      await check(`${name} (${lang}): a fresh browser gets the default save, and a touch on Challenge starts a battle`,
        () => withTab(size, async (tab) => {
          await tab.send("Storage.clearDataForOrigin", { origin: new URL(base).origin, storageTypes: "all" });
          await tab.navigate(`${base}?lang=${lang}`);
          await tab.waitFor(scene("Start"), 90, "the home screen");
          await sleep(2500);
          const gold = await tab.evaluate(savedGold);
          if (gold !== 0) throw new Error(`the default save has 0 gold, this one ${gold}`);
          if (size === landscape) await tab.screenshot(path.join(out, `home-${shot}.png`));
          await tab.tap(size.width * challenge.x, size.height * challenge.y);
          await tab.waitFor(scene("Game"), 30, "the battle after the touch");
          await sleep(4000);
          await tab.screenshot(path.join(out, `battle-${shot}.png`));
        }));
    }

    await check("gold won in a battle is kept across a reload", () => withTab(landscape, async (tab) => {
      await tab.navigate(`${base}?lang=en&stage=1&auto`);
      await tab.waitFor(scene("Game"), 60, "the battle");
      // The automatic player wins stage 1 and presses continue on the result.
      await tab.waitFor(scene("Start"), 300, "the victory and the way home");
      await sleep(1000);
      await tab.send("Page.reload", {});
      await sleep(500);
      await tab.waitFor("window.riftguardReady === true", 90, "the game after the reload");
      goldAfterReload = await tab.evaluate(savedGold);
      if (!(goldAfterReload > 0)) throw new Error(`the save after the reload has ${goldAfterReload} gold`);
      console.log(`     gold after the reload: ${goldAfterReload}`);
    }));

    await check("gold won is kept when the tab is closed right after the battle", async () => {
      await withTab(landscape, async (tab) => {
        await tab.navigate(`${base}?lang=en&stage=1&auto`);
        await tab.waitFor(scene("Game"), 60, "the battle");
        await tab.waitFor(scene("Start"), 300, "the victory and the way home");
        // The game keeps the win in memory until it is paused or closed:
        // closing at once leaves it to the page's closing handlers.
      });
      await withTab(landscape, async (tab) => {
        await tab.navigate(`${base}?lang=en`);
        await tab.waitFor("window.riftguardReady === true", 90, "the game in a new tab");
        const gold = await tab.evaluate(savedGold);
        if (!(gold > goldAfterReload)) {
          throw new Error(`the save had ${goldAfterReload} gold before this win, the new tab reads ${gold}`);
        }
        console.log(`     gold in a new tab: ${gold}`);
      });
    });

    await check("a second tab waits while the first plays, and starts when it closes", async () => {
      const first = await Page.open(browser, landscape);
      let closed = false;
      try {
        await first.navigate(`${base}?lang=en`);
        await first.waitFor(scene("Start"), 90, "the home screen in the first tab");
        await withTab(landscape, async (second) => {
          await second.navigate(`${base}?lang=en`);
          await second.waitFor(`document.body.dataset.waiting === "another-tab"`, 30, "the second tab to wait");
          const text = await second.evaluate(`document.getElementById("status").textContent`);
          if (!/another tab/.test(text)) throw new Error(`the waiting tab says "${text}"`);
          await sleep(2000);
          if (await second.evaluate("window.riftguardReady === true")) throw new Error("the second tab started anyway");
          await first.close();
          closed = true;
          await second.waitFor(scene("Start"), 90, "the home screen in the second tab");
        });
      } finally {
        if (!closed) await first.close();
      }
    });

    // Before a page's own scripts run: what a browser without these features gives.
    const blockStorage = `for (const name of ["localStorage", "indexedDB"])
      Object.defineProperty(window, name, { get() { throw new DOMException("storage is blocked", "SecurityError"); } });`;
    const noWebLocks = `Object.defineProperty(Navigator.prototype, "locks", { get() { return undefined; } });`;
    const openWith = async (size, script) => {
      const tab = await Page.open(browser, size);
      await tab.send("Page.addScriptToEvaluateOnNewDocument", { source: script });
      return tab;
    };

    // It never left its loading screen: the storage dependency was never removed.
    await check("where storage is blocked the game starts and says progress will not be kept", async () => {
      const tab = await openWith(landscape, blockStorage);
      try {
        await tab.navigate(`${base}?lang=en`);
        await tab.waitFor(scene("Start"), 90, "the home screen with storage blocked");
        await tab.waitFor(`document.body.dataset.storage === "blocked"`, 10, "the notice that nothing is kept");
        await sleep(400);
        await tab.screenshot(path.join(out, "storage-blocked-en-2340x1080.png"));
      } finally {
        await tab.close();
      }
    });

    // A failed IndexedDB sync or a full localStorage was only logged to the console.
    await check("a full storage shows the could-not-be-saved toast", () => withTab(landscape, async (tab) => {
      await tab.navigate(`${base}?lang=en`);
      await tab.waitFor(scene("Start"), 90, "the home screen");
      await sleep(1500);
      await tab.evaluate(`Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };
        FS.syncfs = function (populate, callback) { (callback || populate)(new Error("the storage is full")); };
        Module._rg_browser_suspend(1); Module._rg_browser_suspend(0); true`);
      await tab.waitFor(`document.body.dataset.storage === "failed"`, 10, "the toast of a failed save");
      await sleep(300);
      await tab.screenshot(path.join(out, "storage-full-en-2340x1080.png"));
    }));

    // Without navigator.locks two tabs each played their own copy and the last save won.
    await check("without Web Locks a second tab waits while the first plays, and starts when it closes", async () => {
      const first = await openWith(landscape, noWebLocks);
      let closed = false;
      try {
        await first.navigate(`${base}?lang=en`);
        await first.waitFor(scene("Start"), 90, "the home screen in the first tab");
        const second = await openWith(landscape, noWebLocks);
        try {
          await second.navigate(`${base}?lang=en`);
          await second.waitFor(`document.body.dataset.waiting === "another-tab"`, 30, "the second tab to wait");
          await sleep(6000);  // longer than a heartbeat may be late
          if (await second.evaluate("window.riftguardReady === true")) throw new Error("the second tab started anyway");
          await first.close();
          closed = true;
          await second.waitFor(scene("Start"), 90, "the home screen in the second tab");
        } finally {
          await second.close();
        }
      } finally {
        if (!closed) await first.close();
      }
    });

    for (const lang of ["en", "cn"]) {
      await check(`${lang}: an upright phone is asked to turn sideways`, () => withTab(portrait, async (tab) => {
        await tab.navigate(`${base}?lang=${lang}&stage=1`);
        await tab.waitFor(scene("Game"), 90, "the battle");
        await sleep(2500);
        const shown = await tab.evaluate(`!document.getElementById("rotate").classList.contains("hidden")`);
        if (!shown) throw new Error("no prompt to turn the phone");
        await tab.screenshot(path.join(out, `rotate-${lang}-1080x2340.png`));
      }));
    }

    // Where the battle puts Settings, and the settings put English and Continue, as shares of the screen.
    const battleSettings = { x: 0.952, y: 0.157 }, english = { x: 0.493, y: 0.643 }, carryOn = { x: 0.700, y: 0.777 };
    await check("the page's own texts follow the language chosen in the game, also on the next visit",
      () => withTab(landscape, async (tab) => {
        await tab.send("Storage.clearDataForOrigin", { origin: new URL(base).origin, storageTypes: "all" });
        await tab.navigate(`${base}?stage=1`);
        await tab.waitFor(scene("Game"), 90, "the battle");
        await sleep(2500);
        const pageLanguage = () => tab.evaluate(`[document.documentElement.lang,
          document.getElementById("rotate-text").textContent]`);
        const [before] = await pageLanguage();
        if (before !== "zh-Hans") throw new Error(`a fresh page is in Chinese, this one in ${before}`);
        await tab.tap(landscape.width * battleSettings.x, landscape.height * battleSettings.y);
        await sleep(1500);
        await tab.tap(landscape.width * english.x, landscape.height * english.y);
        await sleep(1000);
        await tab.screenshot(path.join(out, "language-chosen-2340x1080.png"));
        await tab.tap(landscape.width * carryOn.x, landscape.height * carryOn.y);
        const [chosen, rotateText] = await pageLanguage();
        if (chosen !== "en" || rotateText !== "Turn your phone sideways to play")
          throw new Error(`after choosing English the page says ${chosen}: "${rotateText}"`);
        await tab.waitFor(`localStorage.getItem("riftguard-language") === "en"`, 10, "the choice kept for the next visit");
        await tab.navigate(`${base}?stage=1`);
        const [again] = await pageLanguage();  // before the game has started
        if (again !== "en") throw new Error(`the next visit starts in ${again}`);
      }));

    await check("the page installs its files and starts again offline", () => withTab(landscape, async (tab) => {
      await tab.navigate(`${base}?lang=en`);
      await tab.waitFor(scene("Start"), 90, "the home screen");
      await tab.waitFor(`caches.keys().then(async (k) => k.length > 0 &&
        (await (await caches.open(k[0])).keys()).some((r) => r.url.endsWith("riftguard_web.data")))`, 30, "the offline cache");
      server.close();
      if (server.closeAllConnections) server.closeAllConnections();
      await tab.send("Network.enable");
      await tab.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      await tab.send("Page.reload", {});
      await sleep(500);
      await tab.waitFor(scene("Start"), 90, "the home screen without a network");
    }));
  } finally {
    server.close(() => {});
    await closeChromium(chrome, browser);
  }
  const passed = results.filter(Boolean).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
