# Thin wrapper over CMake. Every target installs missing packages first.
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CTEST_ARGS ?=

.PHONY: deps play test test-asan bench build release clean fuzz format audio

deps:
	@bash tools/install-deps.sh

build/%/CMakeCache.txt:
	cmake -S . -B build/$* -G "$(GEN)" $(CMAKE_ARGS_$*)

CMAKE_ARGS_release := -DCMAKE_BUILD_TYPE=Release
CMAKE_ARGS_debug := -DCMAKE_BUILD_TYPE=Debug
CMAKE_ARGS_asan := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTROTVALE_SANITIZE=ON

release: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS)

play: release
	./build/release/app/trotvale $(ARGS)

test: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS)
	cd build/release && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

test-asan: deps build/asan/CMakeCache.txt
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt \
		ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# Rewrites every clip under assets/Audio with the committed synthesiser.
audio: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS) --target audio_clips

bench: release
	./build/release/bench/trotvale_bench $(ARGS)

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
