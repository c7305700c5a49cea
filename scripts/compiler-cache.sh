# Sourced by the build scripts: compiles go through ccache when it is there,
# one cache for every build folder and checkout on this machine (CI builds in
# a fresh clone elsewhere), so a repeat run compiles only what changed.
# Sets compiler_cache to the CMake options that turn it on.
compiler_cache=()
if command -v ccache >/dev/null; then
  # Paths inside the checkout hash as relative ones, wherever it lies.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
