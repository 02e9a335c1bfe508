#!/usr/bin/env bash
# Installs every Debian package Tavlo needs to build, run and test.
# Idempotent: prints nothing and touches nothing when all is present.
set -euo pipefail

packages=(
  # toolchain, and the formatter and linter that .clang-format and .clang-tidy configure
  build-essential cmake ninja-build ccache pkg-config git clang-format clang-tidy
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-httpserver-dev qt6-websockets-dev qt6-5compat-dev qt6-svg-dev
  qt6-multimedia-dev qt6-positioning-dev qt6-shadertools-dev
  # the in-app browser's web view, loaded only when a page first needs it
  qt6-webengine-dev qml6-module-qtwebengine
  # GIO: which application opens a link of another scheme
  libglib2.0-dev
  # the positioning backends (GeoClue2) the compose card's location asks
  libqt6positioning6-plugins
  qt6-image-formats-plugins qt6-wayland
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtqml qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qt-labs-lottieqt qml6-module-qtmultimedia
  qml6-module-qtpositioning qml6-module-qtqml-models qml6-module-qt-labs-platform
  qml6-module-qttest
  # the dialogs module's own file dialog, where the desktop offers none
  qml6-module-qt-labs-folderlistmodel
  libgl-dev libegl-dev libxkbcommon-dev
  # the widget asks the X server whether a compositing manager runs
  libxcb1-dev
  # libraries
  qcoro-qt6-dev qtkeychain-qt6-dev
  libsqlite3-dev libwebp-dev libgumbo-dev libzip-dev libssl-dev libcurl4-openssl-dev
  libheif-dev libraw-dev libpng-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libgif-dev libboost-stacktrace-dev libbenchmark-dev libexif-dev
  # the video preview's H.264 and HEVC decoders (Qt Multimedia plays through GStreamer)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  # the GIF tests' and benchmark's clips (FFmpeg's test sources) and its two-pass palette to compare with
  ffmpeg
  # fuzzing (fuzz/run.sh, not part of the default build)
  clang libclang-rt-14-dev
  # run and test environment
  dbus dbus-x11 gnome-keyring xvfb xauth x11-utils desktop-file-utils
  # openssl and certutil: the browser tests make a certificate and trust it in a private NSS database
  libnss3-tools openssl
  # xdg-open and xdg-mime: the widget opens links with Tavlo, scripts/install.sh registers it for them
  xdg-utils
  libgl1-mesa-dri mesa-utils imagemagick
  # the widget's views draw with DejaVu Sans and Noto Sans CJK only (widget/views/WidgetFonts.cpp),
  # so its reference pictures (tests/widget/views/reference) compare across machines;
  # Debian 12 keeps both at one version (2.37-6 and 20220127)
  fonts-dejavu-core fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
