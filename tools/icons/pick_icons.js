#!/usr/bin/env node
// Writes the icons the game names, and only those, as SVG files the game
// reads at run time (and the browser build packs with the other assets).
//   node tools/icons/pick_icons.js [--map assets/Data/IconMap.json] [--set icons.json] [--out assets/Icons]
// The map is the game's own (game icon name -> game-icons name); the set is
// the pinned @iconify-json/game-icons that scripts/icons.sh installs. Files in
// the output folder that no longer come from the map are removed. A name the
// set lacks fails the run, naming it.
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const args = { map: path.join(root, 'assets/Data/IconMap.json'),
               set: path.join(__dirname, 'node_modules/@iconify-json/game-icons/icons.json'),
               out: path.join(root, 'assets/Icons') };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (!(key in args) || i + 1 >= process.argv.length) {
    console.error(`pick_icons: unknown option ${process.argv[i]}`);
    process.exit(2);
  }
  args[key] = path.resolve(process.argv[i + 1]);
}

const map = JSON.parse(fs.readFileSync(args.map, 'utf8'));
const set = JSON.parse(fs.readFileSync(args.set, 'utf8'));
const wanted = new Set(Object.values(map.icons).map((entry) => entry.icon));

// An alias names another icon, perhaps turned or flipped.
function Resolve(name) {
  const icon = set.icons[name];
  if (icon) return { body: icon.body, width: icon.width, height: icon.height };
  const alias = set.aliases && set.aliases[name];
  if (!alias) return null;
  const parent = Resolve(alias.parent);
  return parent && { ...parent, hFlip: alias.hFlip, vFlip: alias.vFlip, rotate: alias.rotate };
}

function SvgOf(icon) {
  const width = icon.width || set.width || 512;
  const height = icon.height || set.height || 512;
  // The game tints the icons itself: they are drawn white. SDL_image's SVG
  // reader does not know currentColor.
  let body = icon.body.replace(/currentColor/g, '#fff');
  const turns = [];
  if (icon.rotate) turns.push(`rotate(${90 * icon.rotate} ${width / 2} ${height / 2})`);
  if (icon.hFlip) turns.push(`translate(${width} 0) scale(-1 1)`);
  if (icon.vFlip) turns.push(`translate(0 ${height}) scale(1 -1)`);
  if (turns.length) body = `<g transform="${turns.join(' ')}">${body}</g>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
         `viewBox="0 0 ${width} ${height}">${body}</svg>\n`;
}

const missing = [...wanted].filter((name) => !Resolve(name)).sort();
if (missing.length) {
  console.error(`pick_icons: the icon set has no ${missing.join(', ')} (named in ${args.map})`);
  process.exit(1);
}

fs.mkdirSync(args.out, { recursive: true });
let written = 0;
for (const name of [...wanted].sort()) {
  const file = path.join(args.out, `${name}.svg`);
  const text = SvgOf(Resolve(name));
  if (fs.existsSync(file) && fs.readFileSync(file, 'utf8') === text) continue;
  // Through a temporary name: two builds may pick at once.
  const temporary = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temporary, text);
  fs.renameSync(temporary, file);
  ++written;
}
let removed = 0;
for (const file of fs.readdirSync(args.out))
  if (file.endsWith('.svg') && !wanted.has(file.slice(0, -4))) {
    fs.unlinkSync(path.join(args.out, file));
    ++removed;
  }
console.log(`pick_icons: ${wanted.size} icons in ${path.relative(process.cwd(), args.out) || '.'}` +
            ` (${written} written, ${removed} removed)`);
