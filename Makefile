# WUF Kavu³: the two commands that matter are `make run` and `make test`.
# Each of them installs what is missing first, so either alone sets up a fresh Debian 12 machine.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

PACKAGES := build-essential cmake ninja-build pkg-config ccache mold \
	qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libqt6sql6-sqlite \
	qt6-qpa-plugins libgl-dev libqpdf-dev libxlsxwriter-dev libzint-dev \
	sqlite3 libsqlite3-dev qpdf poppler-utils unzip xvfb xauth fonts-dejavu-core qt6-translations-l10n \
	desktop-file-utils appstream

PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = "0" ] || echo sudo)

.PHONY: all deps configure build run test bench format clean install uninstall

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure:
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	cd $(BUILD_DIR)/bin && ./wufkavu3

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Installs into $(PREFIX) (sudo when that is not writable); the manifest lets uninstall remove it again.
install: deps build
	@if [ -w "$(PREFIX)" ] || { [ ! -e "$(PREFIX)" ] && mkdir -p "$(PREFIX)" 2>/dev/null; }; then \
		cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"; \
	else \
		$(SUDO) cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"; \
	fi

uninstall:
	@[ -f $(BUILD_DIR)/install_manifest.txt ] || { echo "Nothing installed from $(BUILD_DIR)."; exit 0; }; \
	if [ -w "$(PREFIX)" ]; then xargs -d '\n' rm -f < $(BUILD_DIR)/install_manifest.txt; \
	else $(SUDO) xargs -d '\n' rm -f < $(BUILD_DIR)/install_manifest.txt; fi

bench: deps build
	$(BUILD_DIR)/bench/kavu_bench

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
