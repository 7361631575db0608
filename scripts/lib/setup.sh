# Shared by scripts/run and scripts/test: install what is missing, then configure and build a preset.

rsadesk_packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev libgmp-dev libprimesieve-dev libcli11-dev
  libssl-dev poppler-utils
  qt6-base-dev qt6-translations-l10n xvfb xauth fonts-liberation fonts-dejavu-core
  dpkg-dev fakeroot lintian help2man desktop-file-utils appstream file
)

ensure_packages() {
  local missing=()
  for package in "${rsadesk_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root (or sudo) to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
