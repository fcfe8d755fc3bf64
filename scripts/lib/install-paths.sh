# Where scripts/install puts Vardel for the current user and where scripts/uninstall looks for it.
# An XDG base directory that is not an absolute path is invalid and ignored, as Vardel itself ignores
# such an XDG_CONFIG_HOME: a relative one would name another folder wherever the script is run.
data_home=${XDG_DATA_HOME:-}
[[ $data_home == /* ]] || data_home="$HOME/.local/share"
config_home=${XDG_CONFIG_HOME:-}
[[ $config_home == /* ]] || config_home="$HOME/.config"
program_folder="$data_home/vardel"
applications="$data_home/applications"
icon_theme="$data_home/icons/hicolor"
icon_sizes="16 32 48 64 128 256"
bin_folder="$HOME/.local/bin"
# The login reminder's entry, which the "Sprawdziany" window writes.
reminder_entry="$config_home/autostart/vardel-przypomnienie.desktop"

# An Exec value: the path in double quotes with ", `, $ and \ escaped, then \ escaped once more for
# the desktop entry's string type, and % doubled (as the "Sprawdziany" window quotes it).
exec_value() {
    local quoted
    quoted=$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
    printf '"%s"' "$quoted"
}
