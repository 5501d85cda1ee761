# The front door. Each target installs the Debian packages that it lacks and then calls CMake.
#
#   make                 build/library/liboktm.so
#   make demo            build and run an example; neither needs the peers of the tests and benchmarks
#   make test            build and run the tests;       AREA=move narrows this to tests/move/
#   make sanitize        the tests under ASan and UBSan
#   make test-clang      the tests, built with clang
#   make test-package    install the library, and build C programs against it as its users would
#   make fuzz            fuzz every function for FUZZ_SECONDS
#   make bench           speed ratios against the peers; AREA=move narrows this to bench/move.cpp
#   make bench-docs      the whole benchmark, written into docs/benchmarks.md and its chart
#   make format          format the sources;             make format-check only reports
#   make lint            clang-tidy

JOBS ?= $(shell nproc)
AREA ?=
FUZZ_SECONDS ?= 60

SOURCES = $(shell find include src tests bench examples -name '*.h' -o -name '*.c' -o -name '*.cpp')

# $(call build,preset,targets) and $(call run-tests,preset)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)
run-tests = $(call build,$(1),$(if $(AREA),test_$(subst /,_,$(AREA)),tests examples)) && \
	ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error $(if $(AREA),-L '^$(AREA)$$')

.PHONY: library demo test sanitize test-clang test-package fuzz bench bench-docs format format-check lint clean

library: packages-library
	@$(call build,library,oktm)

demo: packages-library
	@$(call build,library,demo)

test: packages-library packages-peers
	@$(call run-tests,release)

sanitize: packages-library packages-peers
	@$(call run-tests,sanitize)

test-clang: packages-library packages-peers packages-clang
	@$(call run-tests,clang)

test-package: library packages-package
	@tests/package/run build/library

# Each job runs on one thread, so that JOBS bounds the cores. The fuzzer sets a team size of its own on every call, so
# OMP_NUM_THREADS would not hold: with no active level allowed, a call still enters its parallel frame, and every
# team has one thread. (A thread limit does the same, but the clang runtime then leaks its warning's text.)
fuzz: packages-library packages-peers packages-clang
	@$(call build,fuzz,fuzzer) && mkdir -p build/fuzz/corpus
	@cd build/fuzz && OMP_MAX_ACTIVE_LEVELS=0 OMP_WAIT_POLICY=passive OPENBLAS_NUM_THREADS=1 tests/fuzzer \
		-fork=$(JOBS) -ignore_timeouts=0 -ignore_ooms=0 -print_funcs=0 -timeout=20 -max_len=512 \
		-max_total_time=$(FUZZ_SECONDS) corpus ../../tests/fuzz/corpus

bench: packages-library packages-peers
	@$(call build,release,$(if $(AREA),bench_$(AREA),benchmarks))
	@scripts/run-benchmarks build/release/bench $(AREA)

bench-docs: packages-library packages-peers
	@$(call build,release,benchmarks)
	@scripts/publish-benchmarks build/release/bench

format: packages-format
	@clang-format -i $(SOURCES)

format-check: packages-format
	@clang-format --dry-run --Werror $(SOURCES)

lint: packages-library packages-peers packages-clang
	@cmake --preset clang --log-level=WARNING >/dev/null
	@find src/$(AREA) -name '*.cpp' | xargs -n 1 -P $(JOBS) clang-tidy -p build/clang --quiet

clean:
	rm -rf build

packages-%:
	@scripts/install-packages $*
