# Thin wrapper over the scripts, which need only bash: ./run.sh and ./test.sh work without make.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
export BUILD_DIR JOBS

.PHONY: all deps build test run bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

build:
	@scripts/build.sh

test:
	@./test.sh

run:
	@./run.sh

# The benchmark of a large payroll office: BENCH="--growth", BENCH="--employees 20000 --large".
bench: build
	@$(BUILD_DIR)/salvix_bench $(BENCH)

# The fuzz targets of the readers of outside bytes (clang, libFuzzer, address and undefined-
# behaviour checks), each run FUZZ_SECONDS (default 30) from the kept corpus fuzz/corpus.
fuzz:
	@scripts/fuzz.sh

clean:
	@rm -rf $(BUILD_DIR)
