// Writes a gzip (`.gz`) and a brotli (`.br`) copy beside each of the page's
// files, so that serve.js can send them compressed without compressing on
// every request. Prints what a browser then downloads.
//   node web/tests/precompress.js PAGE_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

// Text and the program compress well; icons and pictures are left alone.
const packed = new Set([".html", ".js", ".wasm", ".data", ".webmanifest", ".svg", ".json"]);

function precompress(folder) {
  let plain = 0, gzipped = 0, brotli = 0;
  for (const name of fs.readdirSync(folder)) {
    const file = path.join(folder, name);
    if (!fs.statSync(file).isFile() || !packed.has(path.extname(name))) continue;
    const body = fs.readFileSync(file);
    const gz = zlib.gzipSync(body, { level: 9 });
    const br = zlib.brotliCompressSync(body, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    });
    fs.writeFileSync(file + ".gz", gz);
    fs.writeFileSync(file + ".br", br);
    plain += body.length;
    gzipped += gz.length;
    brotli += br.length;
  }
  return { plain, gzipped, brotli };
}

module.exports = { precompress };

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder) {
    console.error("usage: node precompress.js PAGE_FOLDER");
    process.exit(2);
  }
  const { plain, gzipped, brotli } = precompress(folder);
  console.log(`  precompressed: ${plain} bytes, ${gzipped} as gzip, ${brotli} as brotli`);
}
