#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the desk need. The fonts
# draw guests' names in other scripts on the printed documents: DejaVu (Arabic, Hebrew, Greek,
# Cyrillic), GNU FreeFont (Indic scripts, Thai and others) and WenQuanYi Micro Hei (Chinese,
# Japanese, Korean), 15 MB in all; Symbola (3 MB) draws the emoji users type, on the screen and
# in the PDFs, as outlines: a colour emoji font (Noto Color Emoji) would be chosen for them
# first and leave them blank in every PDF, which cannot embed its bitmaps. None of them becomes
# the system's default font, as the Noto families (133 MB with their CJK fonts) would, making
# every window's text larger.
# A window manager (Openbox) with xdotool and xprop lets a test see who gets the keyboard on a real
# X display as the desk raises a window by itself while another program is typed into.
# Idempotent and quiet: does nothing when every package is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
  qt6-charts-dev libqt6opengl6-dev libgl-dev
  libssl-dev libsqlite3-dev libpq-dev libcurl4-openssl-dev openssl
  libhunspell-dev hunspell-en-us
  googletest libgtest-dev libgmock-dev libbenchmark-dev python3-aiosmtpd
  postgresql postgresql-contrib
  libxcb1-dev xvfb xauth
  openbox xdotool x11-utils
  poppler-utils
  fonts-dejavu-core fonts-freefont-ttf fonts-wqy-microhei fonts-symbola
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages and no sudo to install them; as root run:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
echo "Installing: ${missing[*]}"
# sudo drops the environment, so the frontend goes on the command line. Another run on this
# machine may be installing at the same time: wait for its lock.
apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

# The package lists' update gives up at once while another run (the machine's own daily update,
# a second install) holds the lists' lock, which the timeout above does not cover: it is tried
# again until that lock is free, as long as the packages' lock would be waited for.
update_lists() {
  local waited=0 out
  while :; do
    if out=$("${apt[@]}" update -qq 2>&1); then
      [ -z "$out" ] || echo "$out"
      return 0
    fi
    if ! grep -q "Could not get lock" <<<"$out" || [ "$waited" -ge 600 ]; then
      echo "$out" >&2
      return 1
    fi
    [ "$waited" -gt 0 ] || echo "Waiting for another run of apt to free the package lists..."
    sleep 5
    waited=$((waited + 5))
  done
}

update_lists
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
