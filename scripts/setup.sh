# Shared by ./play and ./check, which source it with $root set to the project's folder.

listed_packages() { sed 's/#.*//' "$root/packages.txt" | xargs -n1; }

missing_packages() {
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  listed_packages | grep -vxF "$installed" || true
}

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

# Elsewhere the packages have other names, so this only says what is needed and lets the build find what is there.
advise_packages() {
  [[ ! -f $root/build/release/build.ninja ]] || return 0
  echo "This is not Debian 12, so nothing is installed for you. The build needs your system's equivalents of:"
  listed_packages | xargs | fold -sw 100 | sed 's/^/  /'
}

install_packages() {
  if ! is_debian_12; then
    advise_packages >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# configure PRESET. Its warnings and errors go to stderr; what it prints on stdout is only the preset's settings.
configure() { [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null; }

# build PRESET [TARGET...]
build() {
  configure "$1"
  ninja -C "$root/build/$1" "${@:2}"
}
