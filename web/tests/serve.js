// Serves a folder (the page's files, with the types browsers want) on
// 127.0.0.1, or on the host given. A file with a precompressed copy beside it
// (`.br`, `.gz`, written by precompress.js) is sent as that copy to a browser
// that accepts its encoding.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
  ".png": "image/png", ".json": "application/json",
};

// Best first: brotli packs the program and the data a fifth smaller than gzip.
const encodings = [{ name: "br", suffix: ".br" }, { name: "gzip", suffix: ".gz" }];

function accepted(header) {
  const names = new Set();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) names.add(name);
  }
  return names;
}

// The file a request names inside `base`, or an HTTP status when there is none to look for.
function resolve(base, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch (error) {
    return 400;  // a malformed escape, such as %E0%A4%A
  }
  if (decoded.includes("\0")) return 400;
  const file = path.resolve(base, "." + decoded);
  // Inside the folder, not merely beside it under a name it starts (web-secret next to web).
  const inside = path.relative(base, file);
  if (inside.startsWith("..") || path.isAbsolute(inside)) return 403;
  return file;
}

function send(request, response, file) {
  const type = types[path.extname(file)] || "application/octet-stream";
  const wanted = accepted(request.headers["accept-encoding"]);
  const candidates = encodings.filter((e) => wanted.has(e.name)).map((e) => ({ ...e, file: file + e.suffix }));
  candidates.push({ name: null, file });
  const tryNext = (i) => {
    const candidate = candidates[i];
    fs.stat(candidate.file, (error, stats) => {
      if (error || !stats.isFile()) {
        if (i + 1 < candidates.length) return tryNext(i + 1);
        response.writeHead(404).end("not found");
        return;
      }
      const headers = { "Content-Type": type, "Cache-Control": "no-cache", "Content-Length": stats.size, Vary: "Accept-Encoding" };
      if (candidate.name) headers["Content-Encoding"] = candidate.name;
      response.writeHead(200, headers);
      if (request.method === "HEAD") return response.end();
      const stream = fs.createReadStream(candidate.file);
      stream.on("error", () => response.destroy());
      stream.pipe(response);
    });
  };
  tryNext(0);
}

function serve(root, port = 0, host = "127.0.0.1") {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    let url;
    try {
      url = new URL(request.url, "http://localhost");
    } catch (error) {
      response.writeHead(400).end("bad request");
      return;
    }
    let file = resolve(base, url.pathname);
    if (typeof file === "number") {
      response.writeHead(file).end(file === 400 ? "bad request" : "forbidden");
      return;
    }
    fs.stat(file, (error, stats) => {
      if (!error && stats.isDirectory()) file = path.join(file, "index.html");
      send(request, response, file);
    });
  });
  return new Promise((resolve_) => server.listen(port, host, () => resolve_(server)));
}

// The addresses a browser can use for the host the server listens on.
function addresses(host, port) {
  const names = [];
  if (host === "0.0.0.0" || host === "::") {
    for (const list of Object.values(os.networkInterfaces()))
      for (const entry of list || []) if (entry.family === "IPv4" || entry.family === 4) names.push(entry.address);
  } else {
    names.push(host);
  }
  return names.map((name) => `http://${name}:${port}/index.html`);
}

module.exports = { serve, addresses };

if (require.main === module) {
  const root = process.argv[2] || ".";
  const port = Number(process.argv[3] || 8023);
  const host = process.argv[4] || "127.0.0.1";
  serve(root, port, host).then((server) => {
    const at = addresses(host, server.address().port);
    console.log(`Riftguard is served at ${at.join(" and ")} (Ctrl+C stops)`);
  });
}
