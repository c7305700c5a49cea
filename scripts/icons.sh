#!/usr/bin/env bash
# Fetches the pinned icon set (tools/icons/package-lock.json: the npm package
# @iconify-json/game-icons at the version and hash written there) into
# tools/icons/node_modules, once, and writes the icons the game names
# (assets/Data/IconMap.json) to assets/Icons. Both folders are generated and
# git-ignored. Installs Debian's npm when there is no npm at all.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tools="$root/tools/icons"

if ! command -v npm >/dev/null || ! command -v node >/dev/null; then
  "$root/scripts/deps.sh" npm nodejs
fi

version="$(node -p "require('$tools/package-lock.json').packages['node_modules/@iconify-json/game-icons'].version")"
installed="$tools/node_modules/@iconify-json/game-icons/package.json"
if [[ ! -f "$installed" ]] || [[ "$(node -p "require('$installed').version")" != "$version" ]]; then
  echo "Fetching the icon set @iconify-json/game-icons $version"
  # npm ci checks the tarball against the lock file's integrity hash.
  (cd "$tools" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

node "$tools/pick_icons.js"
