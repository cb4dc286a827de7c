# make run: set up, build and start the program. make test: set up, build, run every test
# but the long sweeps, which make test-long runs (minutes of processor time, spread over every core),
# and the fuzzer's long run.
# make sanitize: the core's tests but the long sweeps, under AddressSanitizer and UndefinedBehaviorSanitizer,
# the fuzzer's ten million actions among them and the longest sweeps on a quarter of their cases;
# make fuzz-long runs the ten million alone. make libfuzzer: the fuzzer's checks under libFuzzer for
# FUZZ_SECONDS, where clang is installed.
.PHONY: setup build run test test-long sanitize fuzz-long libfuzzer clean

FUZZ_SECONDS ?= 300

setup:
	@scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	./build/tavrin

test: build
	ctest --preset default

test-long: build
	ctest --preset long

sanitize: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

fuzz-long: setup
	cmake --preset asan
	cmake --build --preset asan --target tests_fuzz
	ctest --preset fuzz-long

libfuzzer: setup
	@if ! command -v clang++ >/dev/null; then echo "clang++ is not installed: no libFuzzer run"; exit 0; fi; \
	cmake --preset libfuzzer && cmake --build --preset libfuzzer && mkdir -p build-libfuzzer/corpus && \
	./build-libfuzzer/fuzz_player_actions -max_total_time=$(FUZZ_SECONDS) build-libfuzzer/corpus

clean:
	rm -rf build build-core build-asan build-libfuzzer
