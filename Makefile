# Build, test and benchmark over CMake. `./make.sh <target>` installs the dependencies first.
#
# `make test` is what CI runs: the tests on the plain build, the same tests on a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded run of each fuzz target. Each has a
# target of its own for quicker work: test-plain, test-sanitized, test-fuzz.
BUILD_DIR ?= build
SANITIZED_DIR ?= build-sanitized
FUZZ_DIR ?= build-fuzz
WINDOWS_DIR ?= build-windows
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
CTEST = ctest --output-on-failure --parallel 2

# Leaks count as failures, and the reports show where the fault came from.
SANITIZER_ENVIRONMENT = \
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all build run test test-plain test-sanitized test-fuzz test-windows windows bench package clean

all: build

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

$(SANITIZED_DIR)/CMakeCache.txt:
	cmake -S . -B $(SANITIZED_DIR) $(CMAKE_FLAGS) -DUROKOLAD_SANITIZE=ON

$(FUZZ_DIR)/CMakeCache.txt:
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DUROKOLAD_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14

# Windows, cross-built with MinGW-w64 against the Windows SDK (Qt and libjpeg-turbo for MinGW),
# which scripts/windows-sdk finds or makes.
$(WINDOWS_DIR)/CMakeCache.txt:
	sdk=$$(scripts/windows-sdk) && $$sdk/qt6/bin/qt-cmake -S . -B $(WINDOWS_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=Release \
		-DJPEG_INCLUDE_DIR=$$sdk/libjpeg-turbo/include -DJPEG_LIBRARY=$$sdk/libjpeg-turbo/lib/libjpeg.a \
		-DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel

# The program keeps its schedule in "data.txt" in the folder it runs in: here, the repository's top.
run: build
	$(BUILD_DIR)/bin/urokolad

test: test-plain test-sanitized test-fuzz test-windows

test-plain: build
	$(CTEST) --test-dir $(BUILD_DIR)

test-sanitized: $(SANITIZED_DIR)/CMakeCache.txt
	cmake --build $(SANITIZED_DIR) --parallel
	$(SANITIZER_ENVIRONMENT) $(CTEST) --test-dir $(SANITIZED_DIR)

test-fuzz: $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) --parallel
	$(CTEST) --test-dir $(FUZZ_DIR)

# The program folder, the installer and the portable zip, in the Windows build folder.
windows: $(WINDOWS_DIR)/CMakeCache.txt
	cmake --build $(WINDOWS_DIR) --parallel

# The Windows build's tests, under Wine.
test-windows: windows
	$(CTEST) --test-dir $(WINDOWS_DIR)

bench: build
	$(BUILD_DIR)/bench/core_benchmarks --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The Debian package, written into the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR) $(FUZZ_DIR) $(WINDOWS_DIR)
