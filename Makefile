# Set-up, build and test on a Debian machine: `make run`, `make test`.

PACKAGES := g++ cmake make pkg-config libgtest-dev qt6-base-dev libxlsxwriter-dev \
            fonts-liberation nlohmann-json3-dev libreoffice-calc-nogui unzip xvfb xauth \
            clang-14 libclang-rt-14-dev libxcb1-dev libdxflib-dev qt6-svg-dev python3-ezdxf \
            librecad poppler-utils
BUILD := build
ASAN_BUILD := build-asan
EXAMPLE := examples/office_block.anl
JOBS := $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_BUILD := build-fuzz
FUZZ_CXX := clang++-14
FUZZ_FLAGS := -std=c++20 -g -O1 -fno-omit-frame-pointer -Isrc -MMD -MP \
              -fsanitize=address,undefined -fno-sanitize-recover=undefined
FUZZ_SOURCES := $(wildcard src/input/*.cpp)
FUZZ_OBJECTS := $(patsubst src/input/%.cpp,$(FUZZ_BUILD)/input/%.o,$(FUZZ_SOURCES))
FUZZ_SECONDS ?= 60
# Everything after the reader, for the session target: the Qt surfaces and
# the files that need the generated version header (the libxlsxwriter
# writer, the command line) stay out; an archive links only what the target
# calls.
FUZZ_CORE_SOURCES := $(shell grep -L -E '\#include (<Q|"program_version.h")' \
                       src/draw/*.cpp src/workbook/*.cpp src/reinforcement/*.cpp \
                       src/grouping/*.cpp src/output/*.cpp)
FUZZ_CORE_OBJECTS := $(patsubst src/%.cpp,$(FUZZ_BUILD)/core/%.o,$(FUZZ_CORE_SOURCES))
# The session target reads whole models: its inputs may hold the example.
FUZZ_SESSION_MAX_LEN := 400000
BENCH_DATA := $(BUILD)/bench-data

.PHONY: deps build run test test-plain test-asan fuzz-smoke fuzz-long bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja $(BUILD)/Makefile:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/colgroup $(EXAMPLE)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCOLGROUP_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) -j $(JOBS) fuzz-smoke

# The ANL reader under libFuzzer, AddressSanitizer and UBSan. Its objects go
# into an archive so that only what the reader needs is linked.
$(FUZZ_BUILD)/input/%.o: src/input/%.cpp
	@mkdir -p $(dir $@)
	$(FUZZ_CXX) $(FUZZ_FLAGS) -fsanitize=fuzzer-no-link -c $< -o $@

$(FUZZ_BUILD)/libinput.a: $(FUZZ_OBJECTS)
	rm -f $@
	ar rcs $@ $^

$(FUZZ_BUILD)/anl_reader_fuzz: fuzz/anl_reader_fuzz.cpp $(FUZZ_BUILD)/libinput.a
	$(FUZZ_CXX) $(FUZZ_FLAGS) -fsanitize=fuzzer $< $(FUZZ_BUILD)/libinput.a -o $@

$(FUZZ_BUILD)/core/%.o: src/%.cpp
	@mkdir -p $(dir $@)
	$(FUZZ_CXX) $(FUZZ_FLAGS) -fsanitize=fuzzer-no-link -c $< -o $@

$(FUZZ_BUILD)/libcore.a: $(FUZZ_CORE_OBJECTS)
	rm -f $@
	ar rcs $@ $^

$(FUZZ_BUILD)/session_fuzz: fuzz/session_fuzz.cpp $(FUZZ_BUILD)/libcore.a $(FUZZ_BUILD)/libinput.a
	$(FUZZ_CXX) $(FUZZ_FLAGS) -fsanitize=fuzzer $< $(FUZZ_BUILD)/libcore.a $(FUZZ_BUILD)/libinput.a -o $@

-include $(FUZZ_OBJECTS:.o=.d) $(FUZZ_CORE_OBJECTS:.o=.d) $(FUZZ_BUILD)/anl_reader_fuzz.d \
         $(FUZZ_BUILD)/session_fuzz.d

# The seed corpora, one per target: the example, every test fixture and the
# fuzz seeds. The runs work on copies, so the seeds stay as they are.
$(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus-session: FORCE
	rm -rf $@ && mkdir -p $@
	find examples tests/data fuzz/seeds -maxdepth 1 -type f -name '*.anl' -exec cp {} $@/ \; 2>/dev/null || true

# Half the fuzz time for each target.
fuzz-smoke: deps $(FUZZ_BUILD)/anl_reader_fuzz $(FUZZ_BUILD)/session_fuzz $(FUZZ_BUILD)/corpus \
            $(FUZZ_BUILD)/corpus-session
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ_BUILD)/anl_reader_fuzz -max_total_time=$$(( $(FUZZ_SECONDS) / 2 )) -max_len=65536 -timeout=10 \
	  -dict=fuzz/anl.dict -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 $(FUZZ_BUILD)/corpus
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ_BUILD)/session_fuzz -max_total_time=$$(( $(FUZZ_SECONDS) / 2 )) \
	  -max_len=$(FUZZ_SESSION_MAX_LEN) -timeout=20 -dict=fuzz/anl.dict \
	  -artifact_prefix=$(FUZZ_BUILD)/session- -print_final_stats=1 $(FUZZ_BUILD)/corpus-session

# A long run of each target on four workers: make fuzz-long FUZZ_SECONDS=1800
fuzz-long: deps $(FUZZ_BUILD)/anl_reader_fuzz $(FUZZ_BUILD)/session_fuzz $(FUZZ_BUILD)/corpus \
           $(FUZZ_BUILD)/corpus-session
	cd $(FUZZ_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ./anl_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 -jobs=4 -workers=4 \
	  -dict=$(CURDIR)/fuzz/anl.dict -artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/ corpus
	cd $(FUZZ_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ./session_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_SESSION_MAX_LEN) -timeout=20 \
	  -jobs=4 -workers=4 -dict=$(CURDIR)/fuzz/anl.dict -artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/session- \
	  corpus-session

# The benchmark figures on a 200 MB model and its half-size variant.
bench: build
	@mkdir -p $(BENCH_DATA)
	@[ -f $(BENCH_DATA)/large.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/large.anl 200 2
	@[ -f $(BENCH_DATA)/half.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/half.anl 100 1
	@[ -f $(BENCH_DATA)/six.anl ] || ./$(BUILD)/bench/make_large_anl $(BENCH_DATA)/six.anl 100 6
	./$(BUILD)/bench/colgroup_bench $(BENCH_DATA)/large.anl $(BENCH_DATA)/half.anl ./$(BUILD)/colgroup $(EXAMPLE) $(BENCH_DATA)/six.anl

FORCE:

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
