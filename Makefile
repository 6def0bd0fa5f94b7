# SPDX-License-Identifier: GPL-3.0-or-later
# Build, test and benchmark over CMake. `./make.sh <target>` installs the dependencies first.
#
# `make test` is what CI runs: the tests on the plain build, the same tests on a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, a bounded run of each fuzz target, then the
# Windows builds' tests under Wine. Each has a target of its own for quicker work: test-plain,
# test-sanitized, test-fuzz, test-windows.
#
# `make release` builds the Debian package and the three Windows programs and puts what a school
# downloads into dist/: the installer, the three portable zips, the package, their SHA256SUMS and
# RELEASE-NOTES.md, the version's section of CHANGELOG.md (scripts/release).
#
# A school's settings are given to make as they are to CMake, and reach the Linux build and the three
# Windows builds alike: the address that the window's feedback line, the Windows programs and the
# package name, and the program's desktop identity, which follows that address's domain:
#   make release UROKOLAD_CONTACT_ADDRESS=it@school.ua UROKOLAD_APP_ID=ua.school.Urokolad
# A build folder keeps them until they are given again with other values, which configures it again.
#
# A test whose prerequisite is missing (a tool, root, /dev/fuse, a mount namespace) is skipped, with
# its reason, and the run still passes; with UROKOLAD_SKIPS_FAIL=1 in the environment it fails
# instead. CI (.ci/run) sets it: `UROKOLAD_SKIPS_FAIL=1 make test` is the run that proves everything.
BUILD_DIR ?= build
SANITIZED_DIR ?= build-sanitized
FUZZ_DIR ?= build-fuzz
WINDOWS_DIR ?= build-windows
WINDOWS7_64_DIR ?= build-windows7-64bit
WINDOWS7_32_DIR ?= build-windows7-32bit
DIST_DIR ?= dist
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SCHOOL_SETTINGS = $(foreach setting,UROKOLAD_CONTACT_ADDRESS UROKOLAD_APP_ID,$(if $($(setting)),-D$(setting)=$($(setting))))
VERSION := $(shell cat VERSION)
# Every build uses the machine's cores, and no more: an unbounded make -j thrashes a small machine.
JOBS := $(shell nproc)
# Every compiler call goes through ccache, so that a build repeats no compilation that this machine
# has done before in this clone, and most of those done in another: paths are taken relative to the
# clone's top, and the build folder is left out of what a compilation is known by (so an object
# made in another clone names that clone's build folder in its debugging information). What a clone
# elsewhere compiles again is what holds its paths: the Qt Test programs and the unity units.
COMPILER_CACHE = -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# A build folder without tests is an error, not a pass. The Linux tests run two at a time; under
# Wine, four, since Wine's tests wait a third of their time on the Wine server and on the programs
# they start (on two cores, the Qt 6 build's took 328 s two at a time and 217 s four at a time).
CTEST = ctest --output-on-failure --no-tests=error
LINUX_CTEST = $(CTEST) --parallel 2
WINE_CTEST = $(CTEST) --parallel 4

# Leaks count as failures, and the reports show where the fault came from.
SANITIZER_ENVIRONMENT = \
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all build program run test test-plain test-sanitized test-fuzz test-windows windows windows7 bench package release clean FORCE

all: build

$(BUILD_DIR)/CMakeCache.txt: $(BUILD_DIR)/school-settings
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(COMPILER_CACHE) $(SCHOOL_SETTINGS)
	@touch -r $@ $(@D)/school-settings

$(SANITIZED_DIR)/CMakeCache.txt:
	cmake -S . -B $(SANITIZED_DIR) $(CMAKE_FLAGS) $(COMPILER_CACHE) -DUROKOLAD_SANITIZE=ON

$(FUZZ_DIR)/CMakeCache.txt:
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) $(COMPILER_CACHE) -DUROKOLAD_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14

# Each Windows build runs its tests under Wine in a prefix of its own, through scripts/wine-run as
# CTest's emulator; CMake takes the emulator's words as a list.
WINDOWS_EMULATOR = $(CURDIR)/scripts/wine-run --prefix=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix
WINDOWS7_EMULATOR = $(CURDIR)/scripts/wine-run --windows7 --prefix=$(CURDIR)/$(WINDOWS7_64_DIR)/wine-prefix
empty :=
space := $(empty) $(empty)
cmake_list = $(subst $(space),;,$(1))

# Windows, cross-built with MinGW-w64 against the Windows SDK (Qt and libjpeg-turbo for MinGW),
# which scripts/windows-sdk finds or makes: the Qt 6 program for 64-bit Windows 10 1809 and later,
# with the installer that carries the legacy programs too.
$(WINDOWS_DIR)/CMakeCache.txt: $(WINDOWS_DIR)/school-settings
	sdk=$$(scripts/windows-sdk) && $$sdk/qt6/bin/qt-cmake -S . -B $(WINDOWS_DIR) -G Ninja $(COMPILER_CACHE) $(SCHOOL_SETTINGS) \
		-DCMAKE_BUILD_TYPE=Release \
		-DJPEG_INCLUDE_DIR=$$sdk/libjpeg-turbo/include -DJPEG_LIBRARY=$$sdk/libjpeg-turbo/lib/libjpeg.a \
		"-DCMAKE_CROSSCOMPILING_EMULATOR=$(call cmake_list,$(WINDOWS_EMULATOR))" \
		-DUROKOLAD_WINDOWS7_64BIT_FOLDER=$(CURDIR)/$(WINDOWS7_64_DIR)/urokolad \
		-DUROKOLAD_WINDOWS7_32BIT_FOLDER=$(CURDIR)/$(WINDOWS7_32_DIR)/urokolad
	@touch -r $@ $(@D)/school-settings

# The legacy programs, for Windows 7 SP1 and later: the same sources on Qt 5.15, against the legacy
# SDK that scripts/windows-sdk-legacy finds or makes for each architecture. Wine here runs no
# 32-bit program, so the 32-bit build makes only the program, which its checks read without running
# it; the 64-bit twin runs every test under Wine set to Windows 7.
windows7_configure = sdk=$$(scripts/windows-sdk-legacy $(1)) && cmake -S . -B $(2) -G Ninja $(COMPILER_CACHE) $(SCHOOL_SETTINGS) \
	-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$$sdk/mingw.cmake -DUROKOLAD_QT_MAJOR=5 \
	-DQt5_DIR=$$sdk/qt5/lib/cmake/Qt5 \
	-DJPEG_INCLUDE_DIR=$$sdk/libjpeg-turbo/include -DJPEG_LIBRARY=$$sdk/libjpeg-turbo/lib/libjpeg.a

$(WINDOWS7_64_DIR)/CMakeCache.txt: $(WINDOWS7_64_DIR)/school-settings
	$(call windows7_configure,x86_64,$(WINDOWS7_64_DIR)) \
		"-DCMAKE_CROSSCOMPILING_EMULATOR=$(call cmake_list,$(WINDOWS7_EMULATOR))"
	@touch -r $@ $(@D)/school-settings

$(WINDOWS7_32_DIR)/CMakeCache.txt: $(WINDOWS7_32_DIR)/school-settings
	$(call windows7_configure,i686,$(WINDOWS7_32_DIR)) -DUROKOLAD_PROGRAM_ONLY=ON
	@touch -r $@ $(@D)/school-settings

# The school's settings as a build folder was last given them, rewritten only when they change, so
# that the folder is configured again then and only then. CMake leaves its cache's date alone when
# nothing in it changed, so the configure rules give the stamp the cache's date, rather than the
# cache a new one, which would have the build configure again. Settings not given leave the
# folder's own.
%/school-settings: FORCE
	@mkdir -p $(@D)
	@[ -z '$(SCHOOL_SETTINGS)' ] && [ -f $@ ] || echo '$(SCHOOL_SETTINGS)' | cmp -s - $@ || echo '$(SCHOOL_SETTINGS)' >$@

FORCE:

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The program alone, without the tests, which take most of a build's time.
program: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel $(JOBS) --target urokolad

# The program keeps its schedule in "data.txt" in the folder it runs in: here, the repository's top.
run: program
	$(BUILD_DIR)/bin/urokolad

# The Linux builds' tests mostly wait (on a display, a sound server, the clock), so the Windows builds
# are made beside them at the lowest priority, on the processor time that those tests leave. They
# stay in the run's process group (and session, where the kernel shares the processor out by
# session), so that their priority counts against the tests' and an interrupt ends them too. Their
# output follows the Linux tests', and their tests come last.
WINDOWS_BUILD_LOG = $(WINDOWS_DIR)/beside-the-linux-tests.log
test:
	@mkdir -p $(WINDOWS_DIR)
	@nice -n 19 $(MAKE) --no-print-directory windows >$(WINDOWS_BUILD_LOG) 2>&1 & windows_build=$$!; \
	linux=0; $(MAKE) --no-print-directory test-plain test-sanitized test-fuzz || linux=$$?; \
	windows=0; wait $$windows_build || windows=$$?; \
	echo "The Windows builds, made beside the Linux tests ($(WINDOWS_BUILD_LOG)):"; cat $(WINDOWS_BUILD_LOG); \
	[ $$linux -eq 0 ] && [ $$windows -eq 0 ]
	@$(MAKE) --no-print-directory test-windows

test-plain: build
	$(LINUX_CTEST) --test-dir $(BUILD_DIR)

test-sanitized: $(SANITIZED_DIR)/CMakeCache.txt
	cmake --build $(SANITIZED_DIR) --parallel $(JOBS)
	$(SANITIZER_ENVIRONMENT) $(LINUX_CTEST) --test-dir $(SANITIZED_DIR)

test-fuzz: $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) --parallel $(JOBS)
	$(LINUX_CTEST) --test-dir $(FUZZ_DIR)

# The three Windows programs, each in its build folder with its portable zip, and the one installer
# that carries them all, in the Qt 6 build's folder.
windows: windows7 $(WINDOWS_DIR)/CMakeCache.txt
	cmake --build $(WINDOWS_DIR) --parallel $(JOBS)

windows7: $(WINDOWS7_64_DIR)/CMakeCache.txt $(WINDOWS7_32_DIR)/CMakeCache.txt
	cmake --build $(WINDOWS7_64_DIR) --parallel $(JOBS)
	cmake --build $(WINDOWS7_32_DIR) --parallel $(JOBS)

# The Windows builds' tests, under Wine: the Qt 6 program's and the installer's, then the 64-bit
# legacy program's in a Windows 7 prefix, with the 32-bit program's checks.
# CTest ends each build's Wine server after its tests; a run cut off short of that ends it here.
test-windows: windows
	trap '$(WINDOWS_EMULATOR) --end-server' EXIT; $(WINE_CTEST) --test-dir $(WINDOWS_DIR)
	trap '$(WINDOWS7_EMULATOR) --end-server' EXIT; $(WINE_CTEST) --test-dir $(WINDOWS7_64_DIR)

bench: build
	$(BUILD_DIR)/bench/core_benchmarks --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The Debian package, written into the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

# What a school downloads, from a fresh dist/; scripts/release refuses a version whose notes are
# not CHANGELOG.md's top section, and checks the sums it wrote.
release: package windows
	scripts/release $(VERSION) CHANGELOG.md $(DIST_DIR) \
		$(WINDOWS_DIR)/urokolad-$(VERSION)-windows.exe \
		$(WINDOWS_DIR)/urokolad-$(VERSION)-windows10-64bit-portable.zip \
		$(WINDOWS7_64_DIR)/urokolad-$(VERSION)-windows7-64bit-portable.zip \
		$(WINDOWS7_32_DIR)/urokolad-$(VERSION)-windows7-32bit-portable.zip \
		$(BUILD_DIR)/urokolad_$(VERSION)_amd64.deb

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR) $(FUZZ_DIR) $(WINDOWS_DIR) $(WINDOWS7_64_DIR) $(WINDOWS7_32_DIR) $(DIST_DIR)
