# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real network share, as a school's server gives its classroom PCs:
# serves server_folder, a plain local folder the session makes, as the share "school" of a private
# Samba server on 127.0.0.1, mounts it with the FUSE client smbnetfs at share_mount, and sets
# share_folder to the share's folder as seen through the mount. The server's configuration, state
# and logs, the client's configuration and the mount point live in a work folder of the session's
# own, so the system's Samba settings play no part. On exit the share is unmounted, smbnetfs and
# smbd are ended and the work folder removed; sourced after xvfb-session.sh, it ends that session
# too. Where the machine cannot serve or mount a share (not root, no FUSE device, no port for the
# server, a mount refused), skip_test gives the reason: the caller sources skip.sh first.
#
# smbnetfs takes FUSE's options in share_mount_options, if a script sets it before sourcing: with
# "attr_timeout=0,entry_timeout=0" the kernel keeps no file's attributes, which it otherwise does
# for a second.
share_work=$(mktemp -d)
smbd_pid=""
smbnetfs_pid=""


# Prints the end of the server's and the client's logs, for a caller's failure message.
share_logs() {
    for log in "$share_work"/log/*; do
        if [ -f "$log" ] && [ -s "$log" ]; then
            echo "--- $(basename "$log")"
            tail -n 20 "$log"
        fi
    done
}

unmount_share() {
    [ -n "$smbnetfs_pid" ] || return 0
    # smbnetfs talks to the server through children of its own, which outlive it by minutes.
    children=$(cat /proc/"$smbnetfs_pid"/task/*/children 2>/dev/null || true)
    unmount=fusermount3
    command -v fusermount3 >/dev/null 2>&1 || unmount=fusermount
    # A request still on its way keeps the mount busy for a moment; lazily, if it stays so.
    for _ in $(seq 20); do
        $unmount -u "$share_mount" 2>/dev/null && break
        sleep 0.1
    done
    if mountpoint -q "$share_mount"; then
        $unmount -u -z "$share_mount" || true
    fi
    for _ in $(seq 50); do
        kill -0 "$smbnetfs_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$smbnetfs_pid" 2>/dev/null || true
    { wait "$smbnetfs_pid"; } 2>/dev/null || true # Without "Terminated" from the shell.
    for pid in $children; do
        kill "$pid" 2>/dev/null || true
    done
    smbnetfs_pid=""
}

stop_server() {
    [ -n "$smbd_pid" ] || return 0
    # smbd ends its children by a signal to its whole process group, which is why it has one of
    # its own.
    kill "$smbd_pid" 2>/dev/null || true
    { wait "$smbd_pid"; } 2>/dev/null || true
    smbd_pid=""
}

end_share_session() {
    set +e
    unmount_share
    stop_server
    rm -rf "$share_work"
    if command -v end_session >/dev/null 2>&1; then
        end_session
    fi
}
trap end_share_session EXIT
# Stopped by a signal, the shell would leave the mount and the server behind.
trap 'exit 130' INT
trap 'exit 143' TERM

[ "$(id -u)" -eq 0 ] || skip_test "serving a share on this machine and mounting it take root"
require_tools smbd smbnetfs mountpoint
command -v fusermount3 >/dev/null 2>&1 || command -v fusermount >/dev/null 2>&1 ||
    skip_test "fusermount is not installed (./make.sh test installs it)"
if [ ! -c /dev/fuse ] || [ ! -r /dev/fuse ] || [ ! -w /dev/fuse ]; then
    skip_test "there is no usable /dev/fuse"
fi

server_folder="$share_work/served"
share_mount="$share_work/mount"
mkdir "$server_folder" "$share_mount" "$share_work/log" "$share_work/client"
for part in lock state cache private pid ncalrpc; do
    mkdir "$share_work/$part"
done

# Whether a TCP port on this machine is open for connections, from the kernel's table.
listening() {
    grep -q ":$(printf '%04X' "$1") 00000000:0000 0A " /proc/net/tcp
}

# The port is one of the unprivileged ones, so that a Samba server of the machine's own keeps 445;
# a port that another program takes first ends the server, and the next one is tried.
port=""
for _ in 1 2 3 4 5; do
    candidate=$((20000 + $(od -An -N2 -tu2 /dev/urandom) % 40000))
    listening "$candidate" && continue
    # A guest share, written as root, with everything of the server's kept in the work folder.
    cat >"$share_work/smb.conf" <<CONFIGURATION
[global]
server role = standalone server
smb ports = $candidate
interfaces = 127.0.0.1
bind interfaces only = yes
disable netbios = yes
lock directory = $share_work/lock
state directory = $share_work/state
cache directory = $share_work/cache
private dir = $share_work/private
pid directory = $share_work/pid
ncalrpc dir = $share_work/ncalrpc
passdb backend = tdbsam:$share_work/private/passdb.tdb
log file = $share_work/log/smbd.log
map to guest = Bad User
load printers = no
printcap name = /dev/null
disable spoolss = yes

[school]
path = $server_folder
read only = no
guest ok = yes
guest only = yes
force user = root
CONFIGURATION
    smbd --foreground --configfile="$share_work/smb.conf" >>"$share_work/log/smbd.out" 2>&1 &
    smbd_pid=$!
    for _ in $(seq 100); do
        listening "$candidate" && break
        kill -0 "$smbd_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$smbd_pid" 2>/dev/null && listening "$candidate"; then
        port=$candidate
        break
    fi
    stop_server
done
[ -n "$port" ] ||
    skip_test "smbd would not serve on 127.0.0.1: $(cat "$share_work"/log/smbd.* | tail -n 1)"

# libsmbclient reads the client's smb.conf from HOME/.smb, and this Samba's client dials only 445
# and 139 whatever "smb ports" says there; smbnetfs takes a port in the path, as "host:port".
mkdir -m 700 "$share_work/client/.smb"
printf '[global]\n' >"$share_work/client/.smb/smb.conf"
# smbnetfs takes no password from a configuration file that others can read.
(
    umask 077
    cat >"$share_work/client/.smb/smbnetfs.conf" <<CONFIGURATION
auth "guest" ""
use_libsecret "false"
smb_query_browsers "false"
log_file "$share_work/log/smbnetfs.log"
CONFIGURATION
)
HOME="$share_work/client" smbnetfs "$share_mount" -f \
    -o "config=$share_work/client/.smb/smbnetfs.conf${share_mount_options:+,$share_mount_options}" \
    >>"$share_work/log/smbnetfs.out" 2>&1 &
smbnetfs_pid=$!
share_folder="$share_mount/127.0.0.1:$port/school"

# Mounted once a file put in the served folder shows through the mount.
touch "$server_folder/.mounted"
for _ in $(seq 100); do
    [ -e "$share_folder/.mounted" ] && break
    kill -0 "$smbnetfs_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -e "$share_folder/.mounted" ]; then
    reason=$(cat "$share_work/log/smbnetfs.out" "$share_work/log/smbnetfs.log" 2>/dev/null | tail -n 1)
    skip_test "smbnetfs did not mount the share: ${reason:-no answer in 10 seconds}"
fi
rm "$server_folder/.mounted"
