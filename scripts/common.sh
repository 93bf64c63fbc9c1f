# Shared by the scripts: goes to the project's root, and knows how to install packages and to build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PACKAGE...: installs those of Debian's packages that are missing.
install_packages() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Install them as root, with: su -c 'apt-get update && apt-get install ${missing[*]}'" >&2
      return 1
    }
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]: builds into build/PRESET. Only the play preset does without the tests' libraries.
build() {
  local packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libpugixml-dev nlohmann-json3-dev
    libpng-dev libvorbis-dev libcli11-dev)
  [[ $1 == play ]] || packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
  install_packages "${packages[@]}"
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" -- "${@:2}"
}
