#!/usr/bin/env bash
# Installs what building, running and testing need on Debian, as root.
# Skips what is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev libsqlite3-dev nlohmann-json3-dev libicu-dev libbrotli-dev libglib2.0-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver
  chromium xvfb xauth dbus dbus-x11 fonts-noto-color-emoji openssl python3 desktop-file-utils
  poppler-utils qpdf libreoffice-calc-nogui
)

missing=()
for pkg in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
# Node.js and npm come with the machine; take Debian's only when there are none.
command -v node >/dev/null && command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing packages (run as root to install): ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Node packages from the committed lock file; again only when the lock changed.
stamp=node_modules/.barnlow-lock
if [[ ! -f $stamp ]] || ! cmp -s package-lock.json "$stamp"; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp"
fi
