# Shared by ./run, ./test and .ci/run: installs what is missing and builds. Sourced from the project's root.

# Each release of Debian carries its own versions of the compiler and of the standard library; the build takes those of
# the release it runs on, or that a relative of Debian names as its base. Another release gives those that it installs
# by default, where that clang is new enough; elsewhere the newest clang that is installed serves.
release=$( (. /etc/os-release 2>/dev/null && echo "${DEBIAN_CODENAME:-${VERSION_CODENAME:-}}") || true)
case "$release" in
  bookworm) LLVM_VERSION=16 GCC_VERSION=12 ;;
  trixie) LLVM_VERSION=19 GCC_VERSION=14 ;;
  *)
    LLVM_VERSION=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9]*\)$/\1/p' | head -n 1)
    ((${LLVM_VERSION:-0} >= 16)) ||
      LLVM_VERSION=$(compgen -c clang++- | sed -n 's/^clang++-\([0-9]*\)$/\1/p' | sort -n | tail -n 1)
    GCC_VERSION=$(apt-cache depends g++ 2>/dev/null | sed -n 's/^ *Depends: g++-\([0-9]*\)$/\1/p' | head -n 1)
    LLVM_VERSION=${LLVM_VERSION:-19} GCC_VERSION=${GCC_VERSION:-14}
    ;;
esac
export BRINDLEFEN_CXX=clang++-$LLVM_VERSION
unset release

BUILD_PACKAGES=(
  clang-$LLVM_VERSION libstdc++-$GCC_VERSION-dev cmake ninja-build ccache mold pkg-config libgl-dev
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-qpa-plugins qtkeychain-qt6-dev gstreamer1.0-plugins-good
  rapidjson-dev libpugixml-dev libzip-dev zlib1g-dev libsodium-dev libcpp-httplib-dev libseccomp-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-wine fonts-noto-color-emoji fonts-dejavu-core ca-certificates
)
TEST_PACKAGES=(prosody xvfb xdotool)
SANITIZER_PACKAGES=(libclang-rt-$LLVM_VERSION-dev llvm-$LLVM_VERSION)

fail() {
  echo "$0: $*" >&2
  exit 1
}

# install PACKAGE...: installs those that are missing, on Debian and its relatives.
install() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. The build needs what Debian calls: $*" >&2
    return
  fi
  local package missing=() sudo=()
  for package in "$@"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "install these packages first, as root: apt-get install --no-install-recommends ${missing[*]}"
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: everything, unless targets are named.
build() {
  local preset=$1 folder=$2
  shift 2
  # Without this ccache leaves alone every file that uses the precompiled header.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # A folder made with another compiler, as before the system was upgraded, is made again with this one.
  if [[ ! -f $folder/build.ninja ]] ||
    ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$BRINDLEFEN_CXX\$" "$folder/CMakeCache.txt" 2>/dev/null; then
    cmake --preset "$preset" --fresh --log-level=WARNING
  fi
  # CMAKE_BUILD_PARALLEL_LEVEL, where set, bounds the jobs, as it does for cmake itself.
  cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
