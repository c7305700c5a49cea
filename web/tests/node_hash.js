// Headless battles give the same result in the browser's build (run here
// under node) as in the native build: same JSON line, same hash.
// Usage: node node_hash.js <native riftguard> <node riftguard.js> <assets> <stage>...
// "last" stands for the last stage of StageData.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [native, wasm, assets, ...wanted] = process.argv.slice(2);

function lastStage() {
  const rows = fs.readFileSync(path.join(assets, "Tables", "StageData.txt"), "utf8").split(/\r?\n/).slice(3);
  return Math.max(...rows.map((row) => Number(row.split("\t")[0])).filter(Number.isFinite));
}

function run(command, args, stage) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), `rg-hash-${stage}-`));
  try {
    const output = execFileSync(command, [...args, "--headless", "--auto", "--stage", String(stage), "--seed", "3",
      "--assets", assets, "--data-dir", dataDir], { encoding: "utf8", maxBuffer: 64 << 20, timeout: 600000 });
    const line = output.trim().split("\n").filter((l) => l.startsWith("{")).pop();
    return JSON.parse(line);
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

let passed = 0, failed = 0;
for (const name of wanted) {
  const stage = name === "last" ? lastStage() : Number(name);
  // Node 20's fetch cannot read a file path; the runtime then reads the wasm itself.
  const browser = run(process.execPath, ["--no-experimental-fetch", wasm], stage);
  const desk = run(native, [], stage);
  if (JSON.stringify(browser) === JSON.stringify(desk)) {
    ++passed;
    console.log(`ok   stage ${stage}: ${desk.result}, hash ${desk.hash}`);
  } else {
    ++failed;
    console.log(`FAIL stage ${stage}:\n  native  ${JSON.stringify(desk)}\n  browser ${JSON.stringify(browser)}`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
