# Helpers for the tests that run the set-up scripts as a user without root: sourced after xvfb.sh and
# make_work_folder. The user is nobody when the tests run as root, the current user otherwise.

# Lays $work/path, a command folder with every command of the system's folders but sudo, and an
# apt-get and a dpkg that only write their arguments into $work/package-tool.log. dpkg-query hides
# the packages named in $work/hidden-packages, as if they were not installed.
make_path_without_sudo() {
    local folder command name links=() real_query
    declare -A seen=([sudo]=1 [apt-get]=1 [apt]=1 [dpkg]=1 [dpkg-query]=1)
    real_query=$(command -v dpkg-query)
    mkdir -p "$work/path"
    for folder in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
        for command in "$folder"/*; do
            name=${command##*/}
            if [ -x "$command" ] && [ -z "${seen[$name]:-}" ]; then
                seen[$name]=1
                links+=("$command")
            fi
        done
    done
    ln -s -t "$work/path" "${links[@]}"
    for name in apt-get apt dpkg; do
        printf '#!/bin/sh\necho "%s uid=$(id -u) $*" >>"%s/package-tool.log"\n' "$name" "$work" >"$work/path/$name"
    done
    cat >"$work/path/dpkg-query" <<QUERY
#!/bin/sh
hidden=\$(cat "$work/hidden-packages")
"$real_query" "\$@" | awk -v hidden="\$hidden" '
    BEGIN { n = split(hidden, h); for (i = 1; i <= n; i++) skip[h[i]] = 1 }
    !(\$1 in skip)'
QUERY
    chmod 755 "$work/path/apt-get" "$work/path/apt" "$work/path/dpkg" "$work/path/dpkg-query"
    : >"$work/hidden-packages"
    : >"$work/package-tool.log"
    chmod 644 "$work/hidden-packages"
    chmod 666 "$work/package-tool.log"
    chmod 755 "$work"
}

# The user the scripts run as, and the owner of the files laid for it.
pupil_uid() { [ "$(id -u)" -eq 0 ] && echo 65534 || id -u; }
pupil_gid() { [ "$(id -u)" -eq 0 ] && echo 65534 || id -g; }

# Sets the array $as_pupil to the command prefix that runs a command as the pupil (nobody, when the
# tests run as root) with only HOME, PATH ($work/path) and DISPLAY set. With a folder $1 and a path $2,
# the command sees that folder in place of the path (in a mount namespace of its own), as a pupil's
# own copy of the tree there.
pupil_command() {
    as_pupil=()
    [ -z "${1:-}" ] ||
        as_pupil=(unshare --mount --propagation private sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$1" "$2")
    [ "$(id -u)" -ne 0 ] || as_pupil+=(setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all)
    as_pupil+=(env -i "HOME=$HOME" "PATH=$work/path" "LANG=C.UTF-8" ${DISPLAY:+"DISPLAY=$DISPLAY"})
}

# Runs the command as the pupil.
as_pupil() {
    local as_pupil
    pupil_command
    "${as_pupil[@]}" "$@"
}
