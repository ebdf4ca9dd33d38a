#!/bin/sh
# setup-without-root.sh: tools/setup run by a user who is not root, on a Debian that lacks two of
# its packages. Without sudo, or with a sudo that will not let the user in, it must stop and say
# what to run as root; with a sudo that lets the user in, it installs through it.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
for tool in bash env grep dirname cat cmp; do ln -s "$(command -v $tool)" "$fake/$tool"; done
cat >"$fake/id" <<'SH'
#!/bin/sh
echo 1000
SH
# Every package is installed but these two.
cat >"$fake/dpkg-query" <<'SH'
#!/bin/sh
shift 3
for package; do
  case $package in libsdl2-dev|fonts-cabin) ;; *) echo "installed $package" ;; esac
done
SH
cat >"$fake/apt-get" <<SH
#!/bin/sh
echo "apt-get \$*" >>"$fake/installed"
SH
printf '#!/bin/sh\n' >"$fake/npm"
# The icon set is in the cache already.
mkdir -p "$fake/cache/brackenholt/npm/node_modules"
cp "$root/art/package-lock.json" "$fake/cache/brackenholt/npm/installed"
chmod +x "$fake"/*

fail=0
# run NAME SUDO EXPECTED-EXIT: one case, with sudo absent ("none"), refusing or letting the user in.
run() {
  rm -f "$fake/sudo" "$fake/installed"
  case $2 in
    refuses) printf '#!/bin/sh\necho "sudo: a password is required" >&2\nexit 1\n' >"$fake/sudo" ;;
    lets-in) printf '#!/bin/sh\n[ "$1" = -n ] && exit 0\nexec "$@"\n' >"$fake/sudo" ;;
  esac
  [ -e "$fake/sudo" ] && chmod +x "$fake/sudo"
  said=$(PATH="$fake" XDG_CACHE_HOME="$fake/cache" "$root/tools/setup" </dev/null 2>&1)
  code=$?
  if [ "$code" != "$3" ]; then echo "$1: exit $code, not $3: $said"; fail=1; fi
  if [ "$3" = 1 ]; then
    case $said in
      *"apt-get install -y --no-install-recommends libsdl2-dev fonts-cabin"*) ;;
      *) echo "$1: does not say what to run as root: $said"; fail=1 ;;
    esac
    case $said in *"not found"*) echo "$1: $said"; fail=1 ;; esac
    [ ! -e "$fake/installed" ] || { echo "$1: ran apt-get"; fail=1; }
  else
    grep -q "install .*libsdl2-dev fonts-cabin" "$fake/installed" 2>/dev/null ||
      { echo "$1: did not install through sudo: $said"; fail=1; }
  fi
}
run "without sudo" none 1
run "with a sudo that refuses" refuses 1
run "with a sudo that lets the user in" lets-in 0
exit $fail
