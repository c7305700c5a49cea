// A small DevTools-protocol client for headless Chromium (Debian's node-ws).
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");

// Starts Chromium on its own profile; resolves with the browser's socket URL.
function launchChromium({ width, height }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "rg-chromium-"));
  const binary = process.env.CHROMIUM || "/usr/bin/chromium";
  const child = spawn(binary, [
    "--headless=new", "--enable-unsafe-swiftshader", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--mute-audio",
    "--autoplay-policy=no-user-gesture-required", `--window-size=${width},${height}`,
    "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1", `--user-data-dir=${profile}`,
    "about:blank",
  ], { stdio: ["ignore", "ignore", "pipe"] });
  return new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("Chromium did not open its DevTools port:\n" + text)), 30000);
    child.stderr.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve({ url: m[1], child, profile });
      }
    });
    child.on("exit", (code) => reject(new Error(`Chromium quit (${code}):\n${text}`)));
  });
}

class Session {
  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.pending = new Map();
    this.listeners = [];
    socket.on("message", (data) => {
      const message = JSON.parse(data);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    });
  }
  static open(url) {
    const socket = new WebSocket(url, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
    return new Promise((resolve, reject) => {
      socket.on("open", () => resolve(new Session(socket)));
      socket.on("error", reject);
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.socket.send(JSON.stringify(message));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
  on(listener) { this.listeners.push(listener); }
  close() { this.socket.close(); }
}

// One tab: its commands go through the browser's socket with its session id.
class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
    browser.on((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        this.console.push(message.params.args.map((a) => a.value !== undefined ? String(a.value) : a.description || "").join(" "));
      } else if (message.method === "Runtime.exceptionThrown") {
        this.console.push("exception: " + JSON.stringify(message.params.exceptionDetails.exception || message.params.exceptionDetails.text));
      }
    });
  }
  static async open(browser, { width, height, scale = 1 }) {
    const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await browser.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(browser, sessionId, targetId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: scale, mobile: true });
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    return page;
  }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  // As a player closes the tab: the page gets its pagehide, then goes.
  async close() {
    await this.browser.send("Target.closeTarget", { targetId: this.targetId }).catch(() => {});
  }
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error("page: " + JSON.stringify(result.exceptionDetails));
    return result.result.value;
  }
  async waitFor(expression, seconds, what) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await this.evaluate(expression).catch(() => false)) return;
      await sleep(250);
    }
    throw new Error(`timed out after ${seconds} s waiting for ${what}\n--- page console ---\n${this.console.slice(-40).join("\n")}`);
  }
  async navigate(url) {
    await this.send("Page.navigate", { url });
  }
  async tap(x, y) {
    const point = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await sleep(120);
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  async screenshot(file) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(file, Buffer.from(data, "base64"));
  }
}

function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

// Closes the session and the browser, waits for its exit and removes its
// profile. Chromium's helper processes can still be writing to the profile
// after the browser has exited: retry for a while, and a profile that still
// will not go is only a leftover temp folder, not a failed check.
async function closeChromium(chrome, browser) {
  browser.close();
  await new Promise((resolve) => {
    chrome.child.once("exit", resolve);
    chrome.child.kill();
  });
  try {
    fs.rmSync(chrome.profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 250 });
  } catch (error) {
    console.log(`note: the browser profile ${chrome.profile} could not be removed (${error.code})`);
  }
}

module.exports = { launchChromium, closeChromium, Session, Page, sleep };
