// The browser's frame rate on a phone's page: headless Chromium shows the
// page as an 851x393 screen at 2.75 pixels each, the automatic player fights
// stage 3, and the frames the game draws in a few seconds are counted. Also
// reports the canvas's pixels against the screen's and the bytes the cold
// load moved. Prints the figures; fails only when the page cannot run.
//   node bench/web/phone_fps.js <page folder> [seconds]
"use strict";
const path = require("path");
const tests = path.join(__dirname, "..", "..", "web", "tests");
const { launchChromium, closeChromium, Session, Page, sleep } = require(path.join(tests, "cdp.js"));
const { serve } = require(path.join(tests, "serve.js"));

const root = process.argv[2];
const seconds = Number(process.argv[3] || 5);
const phone = { width: 851, height: 393, scale: 2.75 };

async function main() {
  const server = await serve(root);
  const chrome = await launchChromium(phone);
  const browser = await Session.open(chrome.url);
  let failed = false;
  try {
    const tab = await Page.open(browser, phone);
    let bytes = 0;
    browser.on((message) => {
      if (message.sessionId === tab.sessionId && message.method === "Network.loadingFinished")
        bytes += message.params.encodedDataLength;
    });
    await tab.send("Network.enable");
    await tab.send("Network.setCacheDisabled", { cacheDisabled: true });
    await tab.navigate(`http://127.0.0.1:${server.address().port}/index.html?lang=en&stage=3&auto&seed=1&hero-level=20`);
    await tab.waitFor(`document.body.dataset.scene === "Game"`, 120, "the battle");
    const loaded = bytes;
    await sleep(2000);  // past the battle's first frames
    // The game's frames are the iterations of Emscripten's main loop.
    const gameFrames = `(typeof Browser !== "undefined" && Browser.mainLoop ? Browser.mainLoop.currentFrameNumber : -1)`;
    const counted = await tab.evaluate(`new Promise((resolve) => {
      const start = performance.now(), first = ${gameFrames};
      setTimeout(() => resolve({ frames: ${gameFrames} - first, ms: performance.now() - start }), ${seconds * 1000});
    })`);
    const crashed = tab.console.filter((line) => line.startsWith("exception:"));
    if (crashed.length) throw new Error(`the game stopped: ${crashed[0].slice(0, 300)}`);
    if (!(counted.frames > 0)) throw new Error("the game drew no frames");
    // The screen's pixels from the phone it shows, not from the page's
    // devicePixelRatio, which the page folds its canvas scale into.
    const screen = await tab.evaluate(`({ canvas: [document.getElementById("canvas").width, document.getElementById("canvas").height],
      screen: [Math.round(screen.width * ${phone.scale}), Math.round(screen.height * ${phone.scale})] })`);
    const fps = (counted.frames * 1000) / counted.ms;
    console.log(`phone page (851x393 at 2.75): ${fps.toFixed(1)} game frames a second over ${(counted.ms / 1000).toFixed(1)} s`);
    console.log(`  canvas ${screen.canvas.join("x")} pixels for a screen of ${screen.screen.join("x")}`);
    console.log(`  a cold load moved ${loaded} bytes`);
    await tab.close();
  } catch (error) {
    failed = true;
    console.log(`the phone page could not run: ${error.message}`);
  } finally {
    server.close(() => {});
    await closeChromium(chrome, browser);
  }
  process.exit(failed ? 1 : 0);
}

main();
