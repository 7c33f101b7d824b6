# Two entry points for a fresh machine:
#   make run   - install what is missing, build, start Veltrane
#   make test  - install what is missing, build with sanitizers, run every test headless
JOBS ?= $(shell nproc)

.PHONY: setup run test bench build-release build-test pattern-property clean

setup:
	bash scripts/setup.sh

build-release: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/src/app/veltrane $(ARGS)

build-test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRANE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

# A long property run of the simplified diagram's three-terminal pattern passes:
#   make pattern-property CIRCUITS=200000 SEED=1
pattern-property: build-release
	cmake --build build/release -j $(JOBS) --target test_diagram
	cd build/release && QT_QPA_PLATFORM=offscreen VELTRANE_PATTERN_CIRCUITS=$(or $(CIRCUITS),100000) \
	  VELTRANE_PATTERN_SEED=$(or $(SEED),1) ./tests/test_diagram --gtest_filter='PatternsInTheBuilder.Random*'

bench: build-release
	./build/release/bench/veltrane_bench

clean:
	rm -rf build
