# Sourced by the other scripts: the Debian packages that the project needs, and how to get them.

# Qt's CMake files look for xkbcommon, and without it print "Could NOT find XKB"; nothing links it.
build_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libxkbcommon-dev)
# Liberation Sans 2 has Arial's metrics and the overline; Symbola has the control pictures.
run_packages=(qt6-qpa-plugins fonts-liberation2 fonts-symbola)
display_packages=(xvfb xauth xdotool)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev "${display_packages[@]}" xclip x11-xkb-utils)
sanitizer_packages=(clang-19 libclang-rt-19-dev llvm-19)
lint_packages=(clang-format-19 clang-tidy-19)
packaging_packages=(dpkg-dev file desktop-file-utils)

# Installs those of the named packages that this machine lacks. Says which in one line, and keeps
# apt-get's output in a log of its own, which it shows only if the install fails.
require_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt here, so nothing is installed. If a step fails, one of these is missing: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=() password="" log
  ((EUID == 0)) || as_root=(sudo) password=" (sudo may ask for your password)"
  log=$(mktemp -t vardelo-install.XXXXXX.log)
  echo "Installing ${missing[*]}$password; apt-get's output goes to $log"
  if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Could not install ${missing[*]}; the log above is $log" >&2
    return 1
  fi
}
