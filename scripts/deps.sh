# Shared by ./run and ./test: makes sure this machine has what the build needs.
# As root it installs missing Debian packages itself; as another user it prints the exact command
# and stops. npm packages go into the project folder, which needs no privileges.

THORNVALE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages of the web build (./run) and of the tests (./test).
# Node.js and npm count as present when the commands are there, whoever installed them.
DEPS_RUN=(cmake ninja-build g++ nlohmann-json3-dev emscripten nodejs npm)
DEPS_TEST=("${DEPS_RUN[@]}" libgtest-dev libgmock-dev libbenchmark-dev libssl-dev openssl clang libclang-rt-14-dev chromium graphviz)
# The charts of the balance simulator (tools/thornvale plot).
DEPS_PLOT=(gnuplot-nox)

step() { printf '\n== %s\n' "$*"; }

ensure_debian() {
  local missing=() p
  for p in "$@"; do
    case "$p" in
      nodejs) command -v node >/dev/null && continue ;;
      npm) command -v npm >/dev/null && continue ;;
      chromium) command -v chromium >/dev/null && continue ;;
    esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}"
    echo "Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  step "Installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null || {
    echo "apt-get install failed for: ${missing[*]}"
    exit 1
  }
}

# npm ci when node_modules is missing or older than the lock file.
ensure_npm() {
  local dir="$1"
  [ -f "$dir/package-lock.json" ] || return 0
  if [ ! -d "$dir/node_modules" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    step "Installing npm packages in ${dir#$THORNVALE_ROOT/}"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) || { echo "npm ci failed in $dir"; exit 1; }
  fi
}

# Every emcc/em++ call needs this (Debian's emscripten finds its node modules through it).
export NODE_PATH=/usr/share/nodejs

build_web() {
  step "Building the web game"
  (cd "$THORNVALE_ROOT" && cmake --preset web >/dev/null && cmake --build --preset web) || return 1
  # Built beside the served folder and swapped in whole: a ./run that serves it meanwhile never
  # hands out a half-written site.
  (cd "$THORNVALE_ROOT/platform/web/shell" && npx vite build --logLevel warn --outDir dist.next &&
    rm -rf dist.old && { [ ! -d dist ] || mv dist dist.old; } && mv dist.next dist && rm -rf dist.old) || return 1
  # The same site as a development build (debug console on), for the browser tests that use it.
  (cd "$THORNVALE_ROOT/platform/web/shell" && VITE_DEVELOPMENT_BUILD=true npx vite build --logLevel warn \
    --outDir "$THORNVALE_ROOT/build/web-development" --emptyOutDir) || return 1
}
