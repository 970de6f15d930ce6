# Shared by the scripts beside it, which source it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(ca-certificates cmake fonts-quicksand g++ libcairo2-dev libcurl4-openssl-dev
  libgdk-pixbuf-2.0-dev liblitehtml-dev libpango1.0-dev libpugixml-dev librsvg2-dev libsdl2-dev
  libsdl2-mixer-dev libzstd-dev ninja-build nlohmann-json3-dev pkg-config xdg-utils)
window_packages=(imagemagick x11-apps xdotool xvfb)
test_packages=(clang-format libcpp-httplib-dev libgmock-dev libgtest-dev libssl-dev)

# Installs those of the given Debian packages that are missing.
install_missing() {
  local missing=() package as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then as_root=(sudo); fi
  echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds the given programs, optimised, in build/.
build() {
  [[ -f build/build.ninja ]] || cmake --preset release -DQUILL_TESTS=OFF
  cmake --build --preset release --target "$@"
}
