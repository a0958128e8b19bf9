# The commands of the project, over the CMake presets. Each installs what a new machine lacks.

SOURCES = $(shell find app artwork games host platform practice shell tests tools -name '*.cpp' -o -name '*.h')
CORES := $(shell nproc)

# $(call build,PRESET,TARGET)
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) --target $(2)

.PHONY: all run test gallery bench soak sounds format tidy clean

all:
	tools/install-packages.sh build
	$(call build,release,quorvel)

run: all
	build/release/quorvel

test:
	tools/install-packages.sh build test
	$(call build,checked,all)
	@clang-format --dry-run --Werror $(SOURCES)
	ctest --preset checked --parallel $(CORES)

gallery:
	tools/install-packages.sh build test
	$(call build,tools,gallery)
	build/tools/gallery build/gallery

bench:
	tools/install-packages.sh build test
	$(call build,tools,bench)
	build/tools/bench

soak:
	tools/install-packages.sh build test
	$(call build,checked,soak)
	build/checked/soak

sounds:
	tools/install-packages.sh sounds
	tools/sounds/generate.sh

format:
	@clang-format -i $(SOURCES)

tidy:
	tools/install-packages.sh build test tidy
	$(call build,checked,all)
	run-clang-tidy -quiet -p build/checked -j $(CORES) -extra-arg=-Wno-unknown-warning-option '^(?!.*/build/)'

clean:
	rm -rf build
