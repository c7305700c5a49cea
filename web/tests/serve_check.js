// Checks the page's server: malformed and escaping paths are refused while it
// keeps serving, precompressed copies go to browsers that accept them with
// the right headers, and it can listen on every network.
//   node web/tests/serve_check.js
"use strict";
const assert = require("assert");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { serve, addresses } = require("./serve.js");
const { precompress } = require("./precompress.js");

function get(port, pathname, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: "127.0.0.1", port, path: pathname, headers }, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on("error", reject);
    request.end();
  });
}

async function main() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), "rg-serve-"));
  const root = path.join(top, "web");
  fs.mkdirSync(root);
  // A sibling whose name starts with the served folder's.
  fs.mkdirSync(path.join(top, "web-secret"));
  fs.writeFileSync(path.join(top, "web-secret", "key.txt"), "secret");
  const page = "<!doctype html><title>page</title>" + "<p>riftguard</p>".repeat(200);
  fs.writeFileSync(path.join(root, "index.html"), page);
  fs.writeFileSync(path.join(root, "icon.png"), Buffer.from([137, 80, 78, 71]));
  precompress(root);

  const failures = [];
  const check = async (name, test) => {
    try {
      await test();
      console.log(`  ok: ${name}`);
    } catch (error) {
      failures.push(name);
      console.log(`  FAILED: ${name}: ${error.message}`);
    }
  };

  const server = await serve(root, 0, "0.0.0.0");
  const port = server.address().port;
  try {
    const refusals = [
      { path: "/%E0%A4%A", status: 400 },
      { path: "/%00index.html", status: 400 },
      { path: "/..%2Fweb-secret%2Fkey.txt", status: 403 },
      { path: "/..%2F..%2Fetc%2Fpasswd", status: 403 },
    ];
    for (const r of refusals) {
      await check(`GET ${r.path} answers ${r.status} and the server goes on`, async () => {
        const refused = await get(port, r.path);
        assert.strictEqual(refused.status, r.status);
        assert.ok(!refused.body.toString().includes("secret"));
        assert.strictEqual((await get(port, "/index.html")).status, 200);
      });
    }
    const encodings = [
      { accept: "gzip, deflate, br", encoding: "br", decode: zlib.brotliDecompressSync },
      { accept: "gzip", encoding: "gzip", decode: zlib.gunzipSync },
      { accept: "br;q=0, gzip", encoding: "gzip", decode: zlib.gunzipSync },
      { accept: "", encoding: undefined, decode: (b) => b },
    ];
    for (const e of encodings) {
      await check(`Accept-Encoding "${e.accept}" gets ${e.encoding || "the plain file"}`, async () => {
        const r = await get(port, "/", { "Accept-Encoding": e.accept });
        assert.strictEqual(r.status, 200);
        assert.strictEqual(r.headers["content-encoding"], e.encoding);
        assert.strictEqual(r.headers["content-type"], "text/html; charset=utf-8");
        assert.strictEqual(r.headers["vary"], "Accept-Encoding");
        assert.strictEqual(Number(r.headers["content-length"]), r.body.length);
        assert.strictEqual(e.decode(r.body).toString(), page);
      });
    }
    await check("a picture without compressed copies is sent as it is", async () => {
      const r = await get(port, "/icon.png", { "Accept-Encoding": "br, gzip" });
      assert.strictEqual(r.status, 200);
      assert.strictEqual(r.headers["content-encoding"], undefined);
      assert.strictEqual(r.headers["content-type"], "image/png");
    });
    await check("a missing file answers 404", async () => assert.strictEqual((await get(port, "/none.js")).status, 404));
    await check("listening on every network prints the machine's addresses", async () => {
      const at = addresses("0.0.0.0", port);
      assert.ok(at.length > 0 && at.every((a) => a.startsWith("http://") && a.endsWith(`:${port}/index.html`)));
      assert.deepStrictEqual(addresses("127.0.0.1", port), [`http://127.0.0.1:${port}/index.html`]);
    });
  } finally {
    server.close();
    fs.rmSync(top, { recursive: true, force: true });
  }
  if (failures.length) {
    console.log(`serve_check: ${failures.length} failed`);
    process.exit(1);
  }
  console.log("serve_check: all passed");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
