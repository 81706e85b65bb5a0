# Set-up, build, run and test on a Debian 12 machine (as root for the set-up).
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
           libcairo2-dev libx11-dev fonts-dejavu-core xvfb xauth

.PHONY: all setup configure build program run test bench sanitize clean format

all: build

# Installs the Debian packages that are missing (nothing when all are there).
setup:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: the test programs are built by `make test`.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target tolvek

run: program
	./$(BUILD)/tolvek

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	cmake -S . -B $(BUILD)-san -DCMAKE_BUILD_TYPE=Debug -DTOLVEK_SANITIZE=ON
	cmake --build $(BUILD)-san -j $(JOBS)
	cd $(BUILD)-san && ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTOLVEK_BENCH=ON -DTOLVEK_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target tolvek_bench
	./$(BUILD)-bench/bench/tolvek_bench

# clang-format is needed here only, so the set-up of the other targets leaves it out.
format:
	@$(MAKE) --no-print-directory setup PACKAGES=clang-format
	find src tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-san $(BUILD)-bench
