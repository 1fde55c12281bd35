# Tiltride: `make run` sets up this machine, builds and starts the game;
# `make test` sets up, builds and runs every test. Both work on a fresh Debian 12.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)

# Everything the build, the tests and the game need, from Debian's archive only.
PACKAGES := g++ make cmake ninja-build pkg-config clang-format \
	libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libsqlite3-dev \
	libstb-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	xvfb xauth libgl1-mesa-dri libglx-mesa0 sox
# The fuzzers' compiler and libFuzzer runtime, installed only by `make fuzz`.
FUZZ_PACKAGES := clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps fuzz-deps install-packages configure build run test test-asan bench fuzz format clean

all: build

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

fuzz-deps: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(FUZZ_PACKAGES)"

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

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
