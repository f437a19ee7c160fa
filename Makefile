# The two set-up commands: `make run` and `make test`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make clang-format libgtest-dev libgmock-dev libbenchmark-dev tmux python3-pcbasic

.PHONY: run demo test deps build build-asan clean format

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

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGT_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

run: build
	@mkdir -p work
	cd work && ../build/bin/gt-init

# The demonstration disk in work/demo: the slide show, then the converter
# on the shipped PARTS.BAS.
demo: build
	@mkdir -p work/demo
	cp demo/PARTS.BAS work/demo/PARTS.BAS
	cd work/demo && ../../build/bin/gt-show

test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cc' '*.h')

clean:
	rm -rf build build-asan build-fuzz

# `make fuzz` (development only, not part of `make test`): the fuzz targets
# of fuzz/ for FUZZ_SECONDS each, built with clang's libFuzzer.  Without the
# packages and without root it is skipped with the command that installs them.
FUZZ_PACKAGES := cmake make clang libclang-rt-14-dev libgtest-dev
FUZZ_SECONDS ?= 60

.PHONY: fuzz
fuzz:
	@if $(MAKE) -s --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"; then \
	  bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(JOBS); \
	elif [ "$$(id -u)" != 0 ]; then \
	  echo "make fuzz: skipped until the packages above are installed."; \
	else exit 1; fi
