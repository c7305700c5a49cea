// Loads the page in headless Chromium (real time: the frame loop barely
// moves under virtual time) and checks what a player would:
//   a touch on Challenge starts a battle and its HUD is drawn;
//   gold won in a battle is still there after a reload;
//   an upright phone is asked to turn sideways;
//   the page starts again with no network (its service worker's cache).
// Screenshots go to the output folder, in English and Chinese.
// Usage: node browser_smoke.js <page folder> <screenshot folder>
"use strict";
const fs = require("fs");
const path = require("path");
const { launchChromium, Session, Page, sleep } = require("./cdp.js");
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
const challenge = { x: 0.151, y: 0.51 };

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

  try {
    for (const [name, size] of [["2340x1080", landscape], ["a phone's 851x393 at 2.75 pixels each", phone]]) {
      await check(`${name}: a fresh browser gets the default save, and a touch on Challenge starts a battle`, async () => {
        const fresh = await Page.open(browser, size);
        await fresh.send("Storage.clearDataForOrigin", { origin: new URL(base).origin, storageTypes: "all" });
        await fresh.navigate(`${base}?lang=en`);
        await fresh.waitFor(scene("Start"), 90, "the home screen");
        await sleep(2500);
        const gold = await fresh.evaluate(savedGold);
        if (gold !== 0) throw new Error(`the default save has 0 gold, this one ${gold}`);
        if (size === landscape) await fresh.screenshot(path.join(out, "home-en-2340x1080.png"));
        await fresh.tap(size.width * challenge.x, size.height * challenge.y);
        await fresh.waitFor(scene("Game"), 30, "the battle after the touch");
        await sleep(4000);
        await fresh.screenshot(path.join(out, size === landscape ? "battle-en-2340x1080.png" : "battle-en-phone.png"));
        await fresh.send("Page.close").catch(() => {});
      });
    }

    const page = await Page.open(browser, landscape);
    await check("gold won in a battle is kept across a reload", async () => {
      await page.navigate(`${base}?lang=en&stage=1&auto`);
      await page.waitFor(scene("Game"), 60, "the battle");
      // The automatic player wins stage 1 and presses continue on the result.
      await page.waitFor(scene("Start"), 300, "the victory and the way home");
      await sleep(1000);
      await page.send("Page.reload", {});
      await sleep(500);
      await page.waitFor("window.riftguardReady === true", 90, "the game after the reload");
      const gold = await page.evaluate(savedGold);
      if (!(gold > 0)) throw new Error(`the save after the reload has ${gold} gold`);
      console.log(`     gold after the reload: ${gold}`);
    });

    for (const lang of ["en", "cn"]) {
      await check(`${lang}: the home screen and an upright phone's prompt`, async () => {
        const wide = await Page.open(browser, landscape);
        await wide.navigate(`${base}?lang=${lang}`);
        await wide.waitFor(scene("Start"), 90, "the home screen");
        await sleep(2500);
        if (lang !== "en") await wide.screenshot(path.join(out, `home-${lang}-2340x1080.png`));
        const upright = await Page.open(browser, portrait);
        await upright.navigate(`${base}?lang=${lang}&stage=1`);
        await upright.waitFor(scene("Game"), 90, "the battle");
        await sleep(2500);
        const shown = await upright.evaluate(`!document.getElementById("rotate").classList.contains("hidden")`);
        if (!shown) throw new Error("no prompt to turn the phone");
        await upright.screenshot(path.join(out, `rotate-${lang}-1080x2340.png`));
        await wide.send("Page.close").catch(() => {});
        await upright.send("Page.close").catch(() => {});
      });
    }

    await check("the page installs its files and starts again offline", async () => {
      const offline = await Page.open(browser, landscape);
      await offline.navigate(`${base}?lang=en`);
      await offline.waitFor(scene("Start"), 90, "the home screen");
      await offline.waitFor(`caches.keys().then(async (k) => k.length > 0 &&
        (await (await caches.open(k[0])).keys()).some((r) => r.url.endsWith("riftguard_web.data")))`, 30, "the offline cache");
      server.close();
      if (server.closeAllConnections) server.closeAllConnections();
      await offline.send("Network.enable");
      await offline.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      await offline.send("Page.reload", {});
      await sleep(500);
      await offline.waitFor(scene("Start"), 90, "the home screen without a network");
    });
  } finally {
    browser.close();
    await new Promise((resolve) => {
      chrome.child.once("exit", resolve);
      chrome.child.kill();
    });
    server.close(() => {});
    fs.rmSync(chrome.profile, { recursive: true, force: true, maxRetries: 5 });
  }
  const passed = results.filter(Boolean).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
