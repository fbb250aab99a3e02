# Set-up, build and test on a Debian machine: `make run`, `make test`.

PACKAGES := g++ cmake make pkg-config libgtest-dev qt6-base-dev libxlsxwriter-dev \
            fonts-liberation nlohmann-json3-dev libreoffice-calc-nogui unzip xvfb xauth \
            clang-14 libclang-rt-14-dev libxcb1-dev libdxflib-dev librsvg2-bin python3-ezdxf \
            librecad poppler-utils dpkg-dev ninja-build clang-format zlib1g-dev
BUILD := build
ASAN_BUILD := build-asan
EXAMPLE := examples/office_block.anl
JOBS := $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

RELEASE_BUILD := build-release
CLANG_BUILD := build-clang
NO_WINDOW_BUILD := build-no-window
# Warnings stop every build the Makefile makes (and so CI), the tests are
# built, and a test whose outside resource is missing fails rather than skips.
STRICT := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON -DCOLGROUP_REQUIRE_TEST_RESOURCES=ON
NO_QT := -DCOLGROUP_BUILD_WINDOW=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON

FUZZ_BUILD := build-fuzz
FUZZ_CXX := clang++-14
FUZZ_TARGETS := anl_reader_fuzz session_fuzz choices_fuzz
# A minute of fuzzing in all, shared by the targets.
FUZZ_SECONDS ?= $(shell echo $$((60 / $(words $(FUZZ_TARGETS)))))
# Each target's input limit, time-out and seed corpus: the session target
# reads whole models, so its inputs may hold the example.
FUZZ_MAX_LEN_anl_reader_fuzz := 65536
FUZZ_MAX_LEN_session_fuzz := 16384
FUZZ_MAX_LEN_choices_fuzz := 65536
FUZZ_TIMEOUT_anl_reader_fuzz := 10
FUZZ_TIMEOUT_session_fuzz := 20
FUZZ_TIMEOUT_choices_fuzz := 10
# Each target's dictionary and the seeds of its corpus.
FUZZ_DICT_anl_reader_fuzz := fuzz/anl.dict
FUZZ_DICT_session_fuzz := fuzz/anl.dict
FUZZ_DICT_choices_fuzz := fuzz/choices.dict
FUZZ_SEEDS_anl_reader_fuzz := examples/*.anl tests/data/*.anl fuzz/seeds/*.anl
FUZZ_SEEDS_session_fuzz := tests/data/*.anl fuzz/seeds/*.anl
FUZZ_SEEDS_choices_fuzz := fuzz/seeds/choices/*
FUZZ_CORPORA := $(FUZZ_TARGETS:%=$(FUZZ_BUILD)/corpus-%)
BENCH_DATA := $(BUILD)/bench-data

.PHONY: windows-deps windows-libs test-windows-core windows windows-check deps build run test format-check test-plain test-release test-no-window test-asan fuzz-build fuzz-smoke \
        fuzz-long bench package clean

# Installs those of the packages $(1) that are missing.
install_missing = @missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

deps:
	$(call install_missing,$(PACKAGES))

$(BUILD)/build.ninja:
	cmake -G Ninja -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(STRICT)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the program is built for a run; the tests are built by make test.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target colgroup
	./$(BUILD)/colgroup $(EXAMPLE)

test: format-check build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-release
	$(MAKE) test-no-window
	$(MAKE) test-asan
	$(MAKE) test-windows-core

# Every C++ file of the tree is formatted as .clang-format says.
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The Release build as a packager makes it must build without a warning:
# everything with GCC, the program with clang.
test-release: deps
	cmake -G Ninja -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release $(STRICT)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cmake -G Ninja -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) $(STRICT)
	cmake --build $(CLANG_BUILD) -j $(JOBS) --target colgroup

# The build without Qt: the outputs that need none, and the refusals of
# those that do.
test-no-window: deps
	cmake -G Ninja -S . -B $(NO_WINDOW_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(NO_QT) $(STRICT)
	cmake --build $(NO_WINDOW_BUILD) -j $(JOBS)
	ctest --test-dir $(NO_WINDOW_BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -G Ninja -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCOLGROUP_SANITIZE=ON $(STRICT)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

# The fuzz targets (fuzz/CMakeLists.txt), built by clang without Qt.
fuzz-build: deps
	cmake -G Ninja -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DCMAKE_CXX_FLAGS="-g -O1" \
	  -DCOLGROUP_FUZZ=ON $(NO_QT) $(STRICT)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

# The seed corpora, one per target (FUZZ_SEEDS_target): ANL files, the
# session target's small ones only, or choices files. The runs work on
# copies, so the seeds stay as they are.
$(FUZZ_CORPORA): FORCE
	rm -rf $@ && mkdir -p $@
	cp $(FUZZ_SEEDS_$(@:$(FUZZ_BUILD)/corpus-%=%)) $@/

# The libFuzzer run of target $(1) for FUZZ_SECONDS, with the options $(2).
fuzz_run = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  $(CURDIR)/$(FUZZ_BUILD)/fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN_$(1)) \
  -timeout=$(FUZZ_TIMEOUT_$(1)) -dict=$(CURDIR)/$(FUZZ_DICT_$(1)) \
  -artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/$(1)- $(2) $(CURDIR)/$(FUZZ_BUILD)/corpus-$(1)

# The targets in turn.
fuzz-smoke: fuzz-build $(FUZZ_CORPORA)
	$(foreach t,$(FUZZ_TARGETS),$(call fuzz_run,$(t),-print_final_stats=1) && ) true

# A long run of each target on four workers: make fuzz-long FUZZ_SECONDS=1800
fuzz-long: fuzz-build $(FUZZ_CORPORA)
	cd $(FUZZ_BUILD) && $(foreach t,$(FUZZ_TARGETS),$(call fuzz_run,$(t),-jobs=4 -workers=4) && ) true

# The Debian package of the Release build: build-release/colgroup_*.deb.
package: deps
	cmake -G Ninja -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release $(STRICT)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && cpack -G DEB

# The benchmark figures on a 200 MB model, its half-size and six-storey
# variants and a 3.2 GB file, each beside the figure of the version before
# this round's speed work (BENCH_BASELINE, built once from git into
# $(BENCH_BASELINE_BUILD)), measured in the same run.
BENCH_BASELINE := 0f4ffa822462125f1b585bfab2efbec906874403
BENCH_BASELINE_BUILD := $(BUILD)/bench-baseline

bench: build
	@mkdir -p $(BENCH_DATA)
	@[ -f $(BENCH_DATA)/large.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/large.anl 200 2
	@[ -f $(BENCH_DATA)/half.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/half.anl 100 1
	@[ -f $(BENCH_DATA)/six.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/six.anl 100 6
	@[ -f $(BENCH_DATA)/huge.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/huge.anl 3200 2
	@[ -x $(BENCH_BASELINE_BUILD)/build/bench/colgroup_bench ] || { \
	  rm -rf $(BENCH_BASELINE_BUILD) && mkdir -p $(BENCH_BASELINE_BUILD)/src && \
	  git archive $(BENCH_BASELINE) | tar -x -C $(BENCH_BASELINE_BUILD)/src && \
	  cmake -G Ninja -S $(BENCH_BASELINE_BUILD)/src -B $(BENCH_BASELINE_BUILD)/build \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo && \
	  cmake --build $(BENCH_BASELINE_BUILD)/build -j $(JOBS) --target colgroup colgroup_bench; }
	./$(BUILD)/bench/colgroup_bench --baseline $(BENCH_BASELINE_BUILD)/build \
	  $(BENCH_DATA)/large.anl $(BENCH_DATA)/half.anl ./$(BUILD)/colgroup $(EXAMPLE) \
	  $(BENCH_DATA)/six.anl $(BENCH_DATA)/huge.anl

# The Windows program, cross-built with MinGW-w64 and tested under Wine.
# The libraries (and for the window qtbase) are built from Debian's source
# packages into $(WINDOWS_DEPS) once and reused; Qt's build runs niced on
# at most 8 jobs.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
                    libz-mingw-w64-dev wine wine64 wixl msitools dpkg-dev x11-apps xdotool \
                    imagemagick
WINDOWS_DEPS := $(BUILD)/windows-deps
WINDOWS_CORE_BUILD := $(BUILD)/windows-core
WINDOWS_BUILD := $(BUILD)/windows
WINDOWS_JOBS := $(shell n=$(JOBS); [ $$n -gt 8 ] && n=8; echo $$n)
WINDOWS_VERSION = $(shell grep -m1 -o 'colgroup VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
WINDOWS_NAME = colgroup-$(WINDOWS_VERSION)-windows-x64
MINGW := -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-w64.cmake \
         -DCOLGROUP_WINDOWS_DEPS=$(CURDIR)/$(WINDOWS_DEPS)/prefix
QT_HOST := -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(shell gcc -dumpmachine)/cmake

windows-deps:
	$(call install_missing,$(WINDOWS_PACKAGES))

# The Qt-free core for Windows and its tests under Wine (those that need a
# POSIX tool skip and say why), then the summary, report and DXF of the
# example compared byte for byte with the Linux program's. MinGW's GCC 12
# warns falsely at -O3 (maybe-uninitialized in std::string), so its
# warnings do not stop the build.
test-windows-core: windows-deps build
	packaging/windows/build-deps.sh $(WINDOWS_DEPS) $(JOBS)
	cmake -G Ninja -S . -B $(WINDOWS_CORE_BUILD) $(MINGW) -DCMAKE_BUILD_TYPE=Release $(NO_QT) \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF -DBUILD_TESTING=ON -DCOLGROUP_REQUIRE_TEST_RESOURCES=OFF
	cmake --build $(WINDOWS_CORE_BUILD) -j $(JOBS)
	# Wine's server now and then drops a client under load ("recvmsg:
	# Connection reset by peer"): a test that fails is run once more on its
	# own, and fails the run only when it fails again.
	ctest --test-dir $(WINDOWS_CORE_BUILD) --output-on-failure -j $(JOBS) \
	  || ctest --test-dir $(WINDOWS_CORE_BUILD) --output-on-failure --rerun-failed
	packaging/windows/compare-outputs.sh $(CURDIR)/$(BUILD)/colgroup \
	  $(CURDIR)/$(WINDOWS_CORE_BUILD)/colgroup.exe $(CURDIR)/$(EXAMPLE) $(WINDOWS_CORE_BUILD)/compare

# The zip and the installer of the Windows program with its window.
windows: windows-deps
	packaging/windows/build-deps.sh $(WINDOWS_DEPS) $(WINDOWS_JOBS) qt
	cmake -G Ninja -S . -B $(WINDOWS_BUILD) $(MINGW) $(QT_HOST) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cd $(WINDOWS_BUILD) && cpack -G ZIP
	rm -rf $(WINDOWS_BUILD)/$(WINDOWS_NAME) && mkdir -p $(WINDOWS_BUILD)/$(WINDOWS_NAME)
	cd $(WINDOWS_BUILD)/$(WINDOWS_NAME) && unzip -q ../$(WINDOWS_NAME).zip
	packaging/windows/make-msi.sh $(WINDOWS_BUILD)/$(WINDOWS_NAME) $(WINDOWS_VERSION) \
	  $(WINDOWS_BUILD)/$(WINDOWS_NAME).msi
	@echo "$(WINDOWS_BUILD)/$(WINDOWS_NAME).zip and $(WINDOWS_BUILD)/$(WINDOWS_NAME).msi"

# The Windows build's tests (the Qt ones too) under Wine, the installer
# installed in a fresh prefix, and the window driven under Xvfb: the
# example opened, a candidate ticked, sent to Excel, the workbook and the
# drawing checked, a held-open workbook refused, a screenshot taken.
windows-check: windows
	packaging/windows/check-window.sh $(CURDIR)/$(WINDOWS_BUILD) $(WINDOWS_NAME) $(CURDIR)/$(EXAMPLE)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

FORCE:

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(CLANG_BUILD) $(NO_WINDOW_BUILD)
