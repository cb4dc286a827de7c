# make run: set up, build and start the program. make test: set up, build, run every test
# but the long sweeps, which make test-long runs (minutes of processor time, spread over every core).
# make sanitize: the core's tests, the long sweeps aside, under AddressSanitizer and UndefinedBehaviorSanitizer.
.PHONY: setup build run test test-long sanitize clean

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

clean:
	rm -rf build build-core build-asan
