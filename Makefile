# make run: set up, build and start the program. make test: set up, build, run every test.
.PHONY: setup build run test clean

setup:
	@scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	./build/tavrin

test: build
	ctest --preset default

clean:
	rm -rf build build-core
