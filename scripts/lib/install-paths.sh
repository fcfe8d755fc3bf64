# Where scripts/install puts Vardel for the current user and where scripts/uninstall looks for it.
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
program_folder="$data_home/vardel"
applications="$data_home/applications"
icon_theme="$data_home/icons/hicolor"
icon_sizes="16 32 48 64 128 256"
bin_folder="$HOME/.local/bin"
