# Thin wrapper over CMake; both targets install what they need first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@scripts/install-deps.sh

# -O1: quick to compile on a small CI machine; the program has no hot loops that need more.
configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The program runs in a program folder of the checkout, so a first start needs no set-up; a link
# to the built program makes that folder its install folder.
run: build
	@mkdir -p run
	@ln -sfn $(abspath $(BUILD_DIR))/salvix run/salvix
	@cd run && ./salvix

# The benchmark of a large payroll office: BENCH="--growth", BENCH="--employees 20000 --large".
bench: build
	@$(BUILD_DIR)/salvix_bench $(BENCH)

clean:
	@rm -rf $(BUILD_DIR)
