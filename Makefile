# Thin wrapper over CMake. Every target installs missing packages first.
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CTEST_ARGS ?=

.PHONY: deps play test test-asan bench build release clean fuzz format uiart

deps:
	@bash tools/install-deps.sh

build/%/CMakeCache.txt:
	cmake -S . -B build/$* -G "$(GEN)" $(CMAKE_ARGS_$*)

CMAKE_ARGS_release := -DCMAKE_BUILD_TYPE=Release
CMAKE_ARGS_debug := -DCMAKE_BUILD_TYPE=Debug
CMAKE_ARGS_asan := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTROTVALE_SANITIZE=ON
# libFuzzer needs clang; the window is not needed to fuzz the table readers.
CMAKE_ARGS_fuzz := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTROTVALE_FUZZ=ON -DTROTVALE_BUILD_GFX=OFF \
	-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
FUZZERS := $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))
FUZZ_SECONDS ?= 20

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
		ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# Each fuzzer runs FUZZ_SECONDS on its committed seeds; what it finds goes to build/fuzz/corpus, never
# into the committed seeds. A crash stops the target with the fuzzer's report and a non-zero exit.
fuzz: deps
	@bash tools/install-deps.sh fuzz
	$(MAKE) build/fuzz/CMakeCache.txt
	cmake --build build/fuzz -j $(JOBS) --target $(FUZZERS)
	@for f in $(FUZZERS); do \
		seeds=$${f#fuzz_}; mkdir -p build/fuzz/corpus/$$seeds; \
		echo "== $$f for $(FUZZ_SECONDS) s"; \
		./build/fuzz/tests/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			build/fuzz/corpus/$$seeds tests/fuzz/corpus/$$seeds || exit 1; \
	done

bench: release
	./build/release/bench/trotvale_bench $(ARGS)

# Redraws the interface art (SVG rasterised by librsvg) and rewrites the layouts under assets/.
uiart: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS) --target uiart

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
