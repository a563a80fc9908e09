#!/bin/sh
# Runs a command with HOME and the XDG folders inside a fresh temporary folder,
# removed afterwards. Usage: with_temp_home.sh <command> [argument]...
root=$(mktemp -d) || exit 1
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/runtime" && chmod 700 "$root/runtime" || exit 1
export HOME="$root/home"
export XDG_DATA_HOME="$root/data"
export XDG_CONFIG_HOME="$root/config"
export XDG_CACHE_HOME="$root/cache"
export XDG_STATE_HOME="$root/state"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DOCUMENTS_DIR="$HOME/Documents"
"$@"
