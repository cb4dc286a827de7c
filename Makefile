# make run: set up, build and start the program. make test: set up, build, run every test
# but the long sweeps, which make test-long runs (minutes of processor time, spread over every core),
# and the fuzzer's long run.
# make sanitize: the core's tests but the long sweeps, under AddressSanitizer and UndefinedBehaviorSanitizer,
# the fuzzer's ten million actions among them and the longest sweeps on a quarter of their cases;
# make fuzz-long runs the ten million alone. make libfuzzer: the fuzzer's checks under libFuzzer for
# FUZZ_SECONDS, where clang is installed.
# make bench: build the benchmarks in Release and run them, showing the median of repetitions.
# make bench-instructions: instructions per benchmark step, counted under callgrind.
.PHONY: setup build run test test-long sanitize fuzz-long libfuzzer bench-build bench bench-instructions clean

FUZZ_SECONDS ?= 300
BENCH_REPETITIONS ?= 5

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

bench-build: setup
	cmake --preset bench
	cmake --build --preset bench

bench: bench-build
	@set -e; for program in build-bench/bench_*; do \
	  $$program --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_display_aggregates_only=true \
	    >$$program.txt; \
	  grep -v -e '_mean ' -e '_stddev ' $$program.txt; \
	done

bench-instructions: bench-build
	@scripts/setup.sh valgrind
	tools/count_instructions.sh build-bench

clean:
	rm -rf build build-core build-asan build-libfuzzer build-bench
