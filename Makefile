# The two set-up commands: `make run` and `make test`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# What running the suite needs (PC-BASIC runs the generated programs), and
# what only the tests need on top.
RUN_PACKAGES := cmake g++ make python3-pcbasic
TEST_PACKAGES := $(RUN_PACKAGES) clang-format libgtest-dev libgmock-dev libbenchmark-dev tmux
# Where `make start` finds the programs and keeps the files.
BIN ?= $(CURDIR)/build/bin
WORK ?= $(CURDIR)/work

.PHONY: run start demo test deps deps-run deps-test build build-test build-asan build-release clean format

# deps PACKAGES=...: installs the missing ones (as root) or names them.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Install them with:"; \
	    echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

deps-run:
	@$(MAKE) --no-print-directory deps PACKAGES="$(RUN_PACKAGES)"

deps-test:
	@$(MAKE) --no-print-directory deps PACKAGES="$(TEST_PACKAGES)"

# The programs alone (the tests too when GoogleTest is there).
build: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS)

# The test builds: warnings are errors, and the Release build a packager
# makes is built too, so a warning that only optimisation shows cannot
# break it unnoticed.
build-test: deps-test
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGT_TESTS=ON -DGT_WERROR=ON >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps-test
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGT_SANITIZE=ON -DGT_TESTS=ON -DGT_WERROR=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

build-release: deps-test
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DGT_TESTS=ON -DGT_WERROR=ON >/dev/null
	cmake --build build-release -j $(JOBS)

run: build
	@$(MAKE) --no-print-directory start

# Starts the suite in $(WORK).  How the suite ends is the user's business,
# not the build's: the status is not passed on, and the last line says
# where the files are and how to run what was generated.
start:
	@mkdir -p "$(WORK)"
	@cd "$(WORK)" && "$(BIN)/gt-init" || true
	@echo "Your files are in $(WORK); run a generated program N there with: $(BIN)/gt-run N"

# The demonstration disk in work/demo: the slide show, then the converter
# on the shipped PARTS.BAS.
demo: build
	@mkdir -p work/demo
	cp demo/PARTS.BAS work/demo/PARTS.BAS
	cd work/demo && ../../build/bin/gt-show

test: build-test build-asan build-release
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cc' '*.h')

clean:
	rm -rf build build-asan build-release build-fuzz

# `make fuzz` (development only, not part of `make test`): the fuzz targets
# of fuzz/ for FUZZ_SECONDS each, built with clang's libFuzzer.  Without the
# packages and without root it is skipped with the command that installs them.
FUZZ_PACKAGES := cmake make clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

.PHONY: fuzz
fuzz:
	@if $(MAKE) -s --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"; then \
	  bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(JOBS); \
	elif [ "$$(id -u)" != 0 ]; then \
	  echo "make fuzz: skipped until the packages above are installed."; \
	else exit 1; fi
