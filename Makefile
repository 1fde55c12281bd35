# Tiltride: `make run` sets up this machine, builds and starts the game;
# `make test` sets up, builds and runs every test. Both work on a fresh Debian 12.
# `make install` puts the game, its launcher entry and icon under PREFIX (DESTDIR honoured);
# `make package` builds the .deb.
# `make web` builds the game as a web page, `make serve-web` serves it to phones on the
# network, `make test-web` rides it in headless Chromium.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

# Everything the build, the tests and the game need, from Debian's archive only.
PACKAGES := g++ make cmake ninja-build pkg-config clang-format \
	libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libsqlite3-dev \
	libstb-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev \
	libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev \
	xvfb xauth libgl1-mesa-dri libglx-mesa0 sox \
	desktop-file-utils dpkg-dev file openbox
# The fuzzers' compiler and libFuzzer runtime, installed only by `make fuzz`.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# The browser build (`make web`): emscripten, and what builds SDL2, Bullet and SQLite from
# Debian's source packages (dpkg-source unpacks them, tclsh makes SQLite's amalgamation).
WEB_PACKAGES := emscripten binaryen dpkg-dev tcl openssl
# Its test (`make test-web`) drives Debian's Chromium with puppeteer-core (npm, when the
# machine's node has none).
WEB_TEST_PACKAGES := chromium

WEB_BUILD ?= build-web
# emscripten's JavaScript tools find their modules (acorn) in Debian's node folder, also
# when the node on the PATH is another one.
WEB_ENV := NODE_PATH=/usr/share/nodejs

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps fuzz-deps web-deps install-packages configure build run test test-asan bench fuzz \
	install package web serve-web test-web format clean

all: build

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

fuzz-deps: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(FUZZ_PACKAGES)"

web-deps: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(WEB_PACKAGES)"

install-packages:
	@missing=$$(for p in $(WANTED); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing missing packages:" $$missing; \
		$(SUDO) apt-get update && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: running the game headless, ridden by the autopilot, for 3 minutes."; \
		./$(BUILD)/app/tiltride --headless --autopilot --seconds 180; \
	else \
		./$(BUILD)/app/tiltride; \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=Debug -DTILTRIDE_SANITIZE=ON -DTILTRIDE_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $$(find $(BUILD)/bench -maxdepth 2 -type f -executable -name 'bench_*' | sort); do \
		case "$$(basename $$b)" in \
		bench_window) bench/window/run-window-bench $(BUILD) ;; \
		bench_render) echo "== $$b"; xvfb-run -a -s "-screen 0 1280x720x24" $$b ;; \
		*) echo "== $$b"; $$b ;; \
		esac; \
	done

# Each libFuzzer harness in fuzz/ for FUZZ_SECONDS, under AddressSanitizer and UBSan.
fuzz: fuzz-deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILTRIDE_FUZZ=ON -DTILTRIDE_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
		fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: build
	cd $(BUILD) && cpack -G DEB
	@echo "Install it with: sudo apt install ./$$(ls $(BUILD)/tiltride_*.deb | sort | tail -n 1)"

# The game as a web page in $(WEB_BUILD)/site: SDL2, Bullet and SQLite built once from
# Debian's source packages into $(WEB_BUILD)/deps, then the game by emscripten.
web: web-deps
	@$(WEB_ENV) web/build-deps $(WEB_BUILD)/deps $(JOBS)
	@[ -f $(WEB_BUILD)/build.ninja ] || $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=Release -DTILTRIDE_TESTS=OFF -DTILTRIDE_BENCH=OFF \
		-DTILTRIDE_WEB_DEPS=$(abspath $(WEB_BUILD))/deps
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target tiltride
	@web/page-size $(WEB_BUILD)/site

# Serves the page over HTTPS on the local network (a phone's motion sensor needs HTTPS),
# with a self-signed certificate kept in $(WEB_BUILD)/cert.
serve-web: web
	node web/serve.mjs $(WEB_BUILD)/site $(WEB_BUILD)/cert

# The page in headless Chromium: it loads, draws with WebGL 2, steers by the emulated motion
# sensor and keeps a setting across a reload.
test-web: web
	@$(MAKE) --no-print-directory install-packages WANTED="$(WEB_TEST_PACKAGES)"
	@command -v npm >/dev/null || $(MAKE) --no-print-directory install-packages WANTED=npm
	web/test/run $(WEB_BUILD)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
