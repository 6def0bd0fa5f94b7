# Build, test and benchmark over CMake. `./make.sh <target>` installs the dependencies first.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all build run test bench clean

all: build

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel

# The program keeps its schedule in "data.txt" in the folder it runs in: here, the repository's top.
run: build
	$(BUILD_DIR)/src/ui/urokolad

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel 2

bench: build
	$(BUILD_DIR)/bench/core_benchmarks --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

clean:
	rm -rf $(BUILD_DIR)
