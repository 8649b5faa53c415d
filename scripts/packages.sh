# The Debian packages that the project needs, and how to get them. Sourced by the other scripts.

play_packages=(
    g++ cmake make qt6-base-dev
    qt6-translations-l10n # Qt's own texts in Spanish
    xdg-utils             # opens the help page
    fonts-crosextra-carlito fonts-liberation fonts-urw-base35 fonts-comic-neue fonts-quicksand
)

check_packages=(
    "${play_packages[@]}"
    libgtest-dev
    xvfb openbox xdotool x11-utils x11-xkb-utils imagemagick # a desktop for the journey, and eyes and hands on it
)

# need_packages PACKAGE...: installs those that are missing. Without apt it only names them.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. Make sure that your system has its equivalents of: $*"
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query --show --showformat '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
