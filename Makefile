# Two commands for a new user on Debian 12:  make run  and  make test.
BUILD    ?= build
BOOK_DIR ?= $(HOME)/CarBooks
TRIP_DIR ?= $(HOME)/TripBook
CMAKE_FLAGS ?=

PACKAGES = cmake ninja-build g++ pkgconf qt6-base-dev qt6-serialport-dev \
           libgtest-dev libgmock-dev libbenchmark-dev libmspack-dev mscompress desktop-file-utils \
           libgl-dev fonts-liberation poppler-utils
# What only the tests need: the spreadsheet clients that read the books' CSV, and the locales
# they read it under; the screen reader's client and the X server and buses it reads over.
TEST_PACKAGES = libreoffice-calc-nogui gnumeric sqlite3 python3 locales \
                python3-pyatspi at-spi2-core dbus xvfb
TEST_LOCALES  = fr_FR de_DE

.PHONY: deps test-deps build run run-pathwik test format clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

test-deps:
	@missing=""; for p in $(TEST_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi; \
	for l in $(TEST_LOCALES); do \
	  locale -a | grep -qix "$$l.utf8" || { echo "Generating $$l.UTF-8"; $$SUDO localedef -i $$l -c -f UTF-8 $$l.UTF-8 || true; }; \
	  locale -a | grep -qix "$$l.utf8" || { echo "The locale $$l.UTF-8 could not be made" >&2; exit 1; }; \
	done

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	mkdir -p "$(BOOK_DIR)"
	cd "$(BOOK_DIR)" && "$(CURDIR)/$(BUILD)/fendal/fendal"

# The trip book keeps its own DATA.dat, so it runs in a folder of its own.
run-pathwik: build
	mkdir -p "$(TRIP_DIR)"
	cd "$(TRIP_DIR)" && "$(CURDIR)/$(BUILD)/pathwik/pathwik"

# The tests build with warnings as errors; the setting stays in $(BUILD) for later builds there.
test: deps test-deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DCARBOOKS_WERROR=ON >/dev/null
	cmake --build $(BUILD)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)

# Formats every C++ file of the tree with the committed .clang-format (Debian: clang-format).
format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i --style=file

clean:
	rm -rf $(BUILD)

# The Debian package car-books_VERSION_ARCH.deb in this folder, built by the distribution's own tools
# from a copy of the tree's files in $(BUILD)/deb (uncommitted changes of tracked files included).
DEB_PACKAGES = debhelper dpkg-dev fakeroot lintian
.PHONY: deb
deb: deps
	@missing=""; for p in $(DEB_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
	rm -rf $(BUILD)/deb && mkdir -p $(BUILD)/deb/car-books
	git ls-files -z | xargs -0 cp --parents -t $(BUILD)/deb/car-books
	cd $(BUILD)/deb/car-books && DEB_BUILD_OPTIONS="parallel=$$(nproc) noddebs" dpkg-buildpackage -us -uc -b
	rm -f car-books_*.deb && cp $(BUILD)/deb/car-books_*.deb .
	lintian --fail-on error,warning car-books_*.deb

# The distribution disk in $(BUILD)/disk: run $(BUILD)/disk/install from there.
.PHONY: disk
disk: build
	sh install/make_disk.sh "$(BUILD)" "$(CURDIR)" "$(BUILD)/disk"
