# Front door: `make play` to play, `make test` to run every test.
.PHONY: play test fuzz sim bench screenshot stats deps build-dev build-game build-bench clean \
	web web-deps web-sim web-serve test-web

ARGS ?=
# Warnings fail the build in CI (`CI=true`, as .ci/run sets it); WERROR=ON asks for it anywhere.
WERROR ?= $(if $(filter true 1 yes,$(CI)),ON,OFF)

deps:
	@scripts/install-deps

build-dev: deps
	@cmake --preset dev -DBRAWL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset dev

# Only the game and the libraries it links, not the tests and benchmarks.
build-game: deps
	@cmake --preset release -DBRAWL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset release --target brawl

build-bench: deps
	@cmake --preset release -DBRAWL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset release --target benchmarks

play: build-game
	build/release/brawl play $(ARGS)

# Window tests need a display; without one they run under a virtual X server. Software GL draws
# on the calling thread, so the leak checker never has to stop the rasteriser's worker threads.
test: build-dev
	@export LP_NUM_THREADS=0; if [ -n "$$DISPLAY" ] || ! command -v xvfb-run >/dev/null; then \
		ctest --preset dev; \
	else \
		xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset dev; \
	fi

# The readers of outside data under many more mutated inputs than `make test` gives them.
FUZZ_ITERATIONS ?= 200000
fuzz: build-dev
	build/dev/fuzz_readers --iterations $(FUZZ_ITERATIONS) --seed $${FUZZ_SEED:-1} --assets assets

sim: build-game
	rm -rf build/sim-data && build/release/brawl --data-dir build/sim-data sim --levels 200 --seed 1 --autopilot --json $(ARGS)

# The README's picture of a level in play, taken by the game's own screenshot mode.
XVFB = $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24")
screenshot: build-game
	rm -rf build/screenshot-data
	$(XVFB) build/release/brawl --data-dir build/screenshot-data play --autopilot --size 540x960 \
		--screenshot docs/screenshot.png --after 2

# The README's frame-time figures: 540x960, the autopilot playing a four-fighter level (the sixth).
stats: build-game
	rm -rf build/stats-data
	build/release/brawl --data-dir build/stats-data prefs set CurrentLevel 5
	$(XVFB) build/release/brawl --data-dir build/stats-data play --autopilot --size 540x960 --seconds 10 --stats

# Runs every benchmark; one that fails is named and fails the target, after the others ran.
bench: build-bench
	@failed=""; \
	for b in build/release/bench_*; do \
		[ -x "$$b" ] || continue; \
		"$$b" || failed="$$failed $$(basename $$b)"; \
	done; \
	if [ -n "$$failed" ]; then echo "make bench: failed:$$failed" >&2; exit 1; fi

# The browser build (see "In a browser, on a phone" in the README): the page in build/web.
# Its libraries are built once into build/web-deps; later runs rebuild only the game.
WEB_CMAKE = NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/web-obj -G Ninja \
	-DCMAKE_BUILD_TYPE=Release -DBRAWL_WERROR=$(WERROR)
web-deps: deps
	@scripts/install-web-deps
	@web/deps.sh

web: web-deps
	@$(WEB_CMAKE) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build/web-obj --target brawl web_page

# The same game for Node, to compare `brawl sim` with the desktop's: ARGS are its arguments.
web-sim: web-deps
	@$(WEB_CMAKE) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build/web-obj --target brawl-node
	rm -rf build/web-sim-data && node --no-experimental-fetch build/web-obj/brawl-node.js \
		--data-dir build/web-sim-data sim --levels 200 --seed 1 --autopilot --json $(ARGS)

# Serves build/web on 127.0.0.1:PORT; LAN=1 listens on the local network too and prints its address.
PORT ?= 8080
web-serve: web
	python3 web/serve.py --port $(PORT) $(if $(filter 1 yes true,$(LAN)),--lan)

# The browser build's stand-in headers and the page's address options under Node, then the page
# in headless Chromium with touch.
test-web: web
	@cd web/test && { [ -d node_modules/puppeteer-core ] && [ node_modules/.package-lock.json -nt package-lock.json ] || \
		npm ci --no-audit --no-fund --loglevel=error; }
	@NODE_PATH=/usr/share/nodejs em++ -std=c++20 -Wall -Wextra -Werror -Wno-deprecated-experimental-coroutine \
		-fexceptions -isystem web/shim web/test/shim_test.cpp -o build/web-obj/shim_test.js
	node --no-experimental-fetch build/web-obj/shim_test.js
	node --test web/test/options.test.cjs
	node web/test/drive.mjs $(if $(SCREENSHOT),--screenshot $(SCREENSHOT))

clean:
	rm -rf build
