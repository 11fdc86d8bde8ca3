# Shared by the scripts of this folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of packages.txt that are missing; does nothing when all are there.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET: warnings are errors when CI is "true".
configure() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING -DQUORVEL_WARNINGS_AS_ERRORS="${CI:-false}" >/dev/null)
}

# build PRESET [TARGET]
build() {
    local preset=$1 target=${2:-all}
    configure "$preset"
    (cd "$root" && cmake --build --preset "$preset" --target "$target")
}
