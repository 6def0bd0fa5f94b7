# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows SDK builders, which build from Debian's own source packages: fetches and
# unpacks them through apt-get source with a private sources list, deb-src lines for the same
# archives as the system's own sources, and private lists and cache, so that the system's apt
# setup is untouched and no deb-src line need be enabled there.

# apt-get on the private setup that fetch_debian_sources makes.
apt_private() {
    apt-get -q -o Dir::Etc::SourceList="$debian_sources_apt/sources.list" \
        -o Dir::Etc::SourceParts="$debian_sources_apt/sources.list.d" \
        -o Dir::State::Lists="$debian_sources_apt/lists" -o Dir::Cache="$debian_sources_apt/cache" "$@"
}

# Unpacks the given source packages, each a name or name=version, into the given work folder, the
# private setup in its apt folder: deb-src twins of the system's enabled sources, in both of apt's
# formats.
#   fetch_debian_sources <work folder> <package>...
fetch_debian_sources() {
    debian_sources_work=$1
    debian_sources_apt=$1/apt
    shift
    mkdir -p "$debian_sources_apt/sources.list.d" "$debian_sources_apt/lists/partial" \
        "$debian_sources_apt/cache/archives/partial"
    : >"$debian_sources_apt/sources.list"
    for debian_sources_list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$debian_sources_list" ] && sed 's/^Types:.*/Types: deb-src/' "$debian_sources_list" \
            >"$debian_sources_apt/sources.list.d/$(basename "$debian_sources_list")"
    done
    for debian_sources_list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$debian_sources_list" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$debian_sources_list" \
            >>"$debian_sources_apt/sources.list"
    done
    apt_private update
    (cd "$debian_sources_work" && apt_private source "$@")
}
