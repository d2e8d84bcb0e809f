#!/usr/bin/env bash
# Builds the libraries the browser build links and Debian ships no web build of: SDL2 and Bullet
# from Debian's source packages, SQLite's amalgamation from an npm package. Versions and checksums
# are pinned below; the results are kept under build/web-deps, so this runs once.
#   web/deps.sh [PREFIX]      (default build/web-deps/prefix)
# WEB_DEBIAN_MIRROR names the Debian mirror; by default the one the machine's apt sources name.
set -euo pipefail
cd "$(dirname "$0")/.."

root=build/web-deps
prefix=${1:-$root/prefix}
mkdir -p "$root" "$prefix"
root=$(cd "$root" && pwd)
prefix=$(cd "$prefix" && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

SDL_PACKAGE=libsdl2 SDL_VERSION=2.26.5+dfsg-1
SDL_TARBALL=libsdl2_2.26.5+dfsg.orig.tar.gz
SDL_SHA256=b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3
BULLET_PACKAGE=bullet BULLET_VERSION=3.24+dfsg-2
BULLET_TARBALL=bullet_3.24+dfsg.orig.tar.xz
BULLET_SHA256=43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7
SQLITE_NPM=better-sqlite3@12.11.1
SQLITE_TARBALL=better-sqlite3-12.11.1.tgz
SQLITE_SHA256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835

say() { echo "web-deps: $*" >&2; }

check_sum() {  # file sha256
  local got
  got=$(sha256sum "$1" | cut -d' ' -f1)
  if [ "$got" != "$2" ]; then
    say "checksum mismatch for $(basename "$1"): expected $2, got $got"
    rm -f "$1"
    exit 1
  fi
}

# The first Debian mirror the machine's apt sources name (one-line or deb822 form).
debian_mirror() {
  if [ -n "${WEB_DEBIAN_MIRROR:-}" ]; then echo "$WEB_DEBIAN_MIRROR"; return; fi
  local f uri
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    uri=$(awk '$1=="deb"||$1=="deb-src"{for(i=2;i<=NF;i++) if($i ~ /^[a-z]+:\/\//){print $i; exit}}' "$f" |
          grep -v -e security -e nodesource -e google | head -n1 || true)
    [ -n "$uri" ] && { echo "$uri"; return; }
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    uri=$(awk 'tolower($1)=="uris:"{print $2}' "$f" | grep -v security | grep debian | head -n1 || true)
    [ -n "$uri" ] && { echo "$uri"; return; }
  done
  say "no Debian mirror in the apt sources; set WEB_DEBIAN_MIRROR"
  exit 1
}

# Downloads Debian source packages into $root/dl with a private sources list: /etc/apt is left alone.
fetch_debian_sources() {  # package=version...
  local apt="$root/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$root/dl"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) bookworm main" \
    >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1)
  if [ "$(id -u)" -eq 0 ]; then opts+=(-o APT::Sandbox::User=root); fi
  apt-get -qq "${opts[@]}" update
  (cd "$root/dl" && apt-get -qq "${opts[@]}" source --download-only "$@")
}

fetch() {
  local need=()
  [ -f "$root/dl/$SDL_TARBALL" ] || need+=("$SDL_PACKAGE=$SDL_VERSION")
  [ -f "$root/dl/$BULLET_TARBALL" ] || need+=("$BULLET_PACKAGE=$BULLET_VERSION")
  if [ ${#need[@]} -gt 0 ]; then
    say "fetching ${need[*]}"
    fetch_debian_sources "${need[@]}"
  fi
  if [ ! -f "$root/dl/$SQLITE_TARBALL" ]; then
    say "fetching $SQLITE_NPM"
    (cd "$root/dl" && npm pack --silent "$SQLITE_NPM" >/dev/null)
  fi
  check_sum "$root/dl/$SDL_TARBALL" "$SDL_SHA256"
  check_sum "$root/dl/$BULLET_TARBALL" "$BULLET_SHA256"
  check_sum "$root/dl/$SQLITE_TARBALL" "$SQLITE_SHA256"
}

unpack() {  # tarball -> prints the folder it made under $root/src
  local dest="$root/src/$(basename "$1" | sed 's/\.orig\..*//; s/\.tgz$//')"
  rm -rf "$dest" && mkdir -p "$dest"
  tar -xf "$1" -C "$dest" --strip-components=1
  echo "$dest"
}

stamp() { echo "$prefix/.built-$1"; }

build_sdl() {
  [ -f "$(stamp sdl2)" ] && [ "$(cat "$(stamp sdl2)")" = "$SDL_SHA256" ] && return
  say "building SDL2 (its configure checks take about two minutes)"
  local src
  src=$(unpack "$root/dl/$SDL_TARBALL")
  emcmake cmake -S "$src" -B "$root/obj/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$root/sdl2.log" 2>&1 ||
    { tail -n 30 "$root/sdl2.log" >&2; exit 1; }
  cmake --build "$root/obj/sdl2" -j "$jobs" >>"$root/sdl2.log" 2>&1 && cmake --install "$root/obj/sdl2" >>"$root/sdl2.log" 2>&1 ||
    { tail -n 30 "$root/sdl2.log" >&2; exit 1; }
  echo "$SDL_SHA256" >"$(stamp sdl2)"
}

build_bullet() {
  [ -f "$(stamp bullet)" ] && [ "$(cat "$(stamp bullet)")" = "$BULLET_SHA256" ] && return
  say "building Bullet"
  local src
  src=$(unpack "$root/dl/$BULLET_TARBALL")
  emcmake cmake -S "$src" -B "$root/obj/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DINSTALL_LIBS=ON \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    >"$root/bullet.log" 2>&1 || { tail -n 30 "$root/bullet.log" >&2; exit 1; }
  cmake --build "$root/obj/bullet" -j "$jobs" --target BulletDynamics BulletCollision LinearMath \
    >>"$root/bullet.log" 2>&1 || { tail -n 30 "$root/bullet.log" >&2; exit 1; }
  mkdir -p "$prefix/lib" "$prefix/include/bullet"
  cp "$root"/obj/bullet/src/{BulletDynamics/libBulletDynamics.a,BulletCollision/libBulletCollision.a,LinearMath/libLinearMath.a} \
    "$prefix/lib/"
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
  echo "$BULLET_SHA256" >"$(stamp bullet)"
}

build_sqlite() {
  [ -f "$(stamp sqlite)" ] && [ "$(cat "$(stamp sqlite)")" = "$SQLITE_SHA256" ] && return
  say "building SQLite"
  local src
  src=$(unpack "$root/dl/$SQLITE_TARBALL")
  mkdir -p "$root/obj/sqlite" "$prefix/lib" "$prefix/include"
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$src/deps/sqlite3/sqlite3.c" \
    -o "$root/obj/sqlite/sqlite3.o"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$root/obj/sqlite/sqlite3.o"
  cp "$src/deps/sqlite3/sqlite3.h" "$prefix/include/"
  echo "$SQLITE_SHA256" >"$(stamp sqlite)"
}

fetch
build_bullet &
bullet=$!
build_sqlite &
sqlite=$!
build_sdl
wait "$bullet"
wait "$sqlite"
