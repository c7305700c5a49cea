#!/usr/bin/env bash
# Builds the browser's SDL2, SDL2_ttf, SDL2_mixer, SDL2_image and freetype
# from Debian's source packages with emscripten, once, into a cache folder
# keyed by the package versions. Prints the install prefix on the last line.
#
# Emscripten's own ports would download at link time, so the libraries come
# from apt (whose signed indexes check every source tarball) and are linked
# by full path. apt gets a private deb-src list, so /etc/apt stays untouched.
set -euo pipefail

# Debian's emcc runs whichever python3 comes first on the PATH; a version
# manager's shim there costs more than the compile. Its sanity check would run
# on every call too (the frozen cache keeps no note that it passed).
export EMSDK_PYTHON="${EMSDK_PYTHON:-/usr/bin/python3}" EMCC_SKIP_SANITY_CHECK=1

cache="${RG_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riftguard-web}"
jobs="${RG_WEB_JOBS:-$(nproc)}"
packages=(freetype libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image)

apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
# The cache is the user's own, so apt downloads as the user (as root it would
# try its _apt user, who cannot enter root's home, and warn for each file).
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")

# The index is refreshed once a day at most; a machine without network
# still builds from a cache it already has.
stamp="$apt_dir/lists/.updated"
if [[ ! -f "$stamp" ]] || [[ -n "$(find "$stamp" -mmin +1440 2>/dev/null)" ]]; then
  if apt-get "${apt_opts[@]}" update -qq >"$apt_dir/update.log" 2>&1; then
    touch "$stamp"
  elif [[ ! -f "$stamp" ]]; then
    echo "error: could not read Debian's source index (no network?); see $apt_dir/update.log" >&2
    exit 1
  fi
fi

version_of() {
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}
key=""
declare -A versions
for p in "${packages[@]}"; do
  v="$(version_of "$p")"
  if [[ -z "$v" ]]; then
    echo "error: Debian's source index does not list $p" >&2
    exit 1
  fi
  versions[$p]="$v"
  key+="$p=$v;"
done
emver="$(emcc --version | head -1 | sed 's/.* \([0-9][0-9.]*\).*/\1/')"
key+="emscripten=$emver;recipe=1"
hash="$(printf '%s' "$key" | sha256sum | cut -c1-16)"
prefix="$cache/libs-$hash"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

echo "Building the browser libraries ($key) into $prefix" >&2
src="$cache/src-$hash"
rm -rf "$src" "$prefix"
mkdir -p "$src" "$prefix"
for p in "${packages[@]}"; do
  (cd "$src" && apt-get "${apt_opts[@]}" source -qq --download-only "$p=${versions[$p]}" >&2)
  # dpkg-source checks each tarball against the .dsc, whose hashes apt
  # checked against the signed index.
  (cd "$src" && dpkg-source -x -q "$(ls "${p}"_*.dsc | head -1)" "$p" >/dev/null 2>"$p.extract.log") ||
    { cat "$src/$p.extract.log" >&2; exit 1; }
done

build_one() {
  local name="$1"
  shift
  local dir="$src/build-$name"
  local started=$SECONDS
  if ! emcmake cmake -S "$src/$name" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" >"$dir.log" 2>&1 ||
    ! cmake --build "$dir" --parallel "$jobs" >>"$dir.log" 2>&1 ||
    ! cmake --install "$dir" >>"$dir.log" 2>&1; then
    tail -30 "$dir.log" >&2
    echo "error: building $name for the browser failed; see $dir.log" >&2
    exit 1
  fi
  echo "  $name ($((SECONDS - started)) s)" >&2
}

build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_TEST=OFF
build_one libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_one libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
build_one libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON

printf '%s\n' "$key" >"$prefix/.complete"
rm -rf "$src"
echo "$prefix"
