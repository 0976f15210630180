#!/usr/bin/env bash
# Starts or stops the wineserver that the Windows tests share, so that each
# case costs one process start and not a whole Wine start-up.
#   wine_server.sh start|stop WINE WINESERVER   (WINEPREFIX is set by the caller)
set -eu
action=$1 wine=$2 server=$3
case $action in
start)
    mkdir -p "$WINEPREFIX"
    # The server and the services Wine starts outlive this script: they must
    # not hold CTest's output pipe open.
    # Persistent until stopped; one already running for this prefix will do.
    "$server" -p </dev/null >/dev/null 2>&1 || true
    # Make the prefix once; later starts find it ready.
    [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i </dev/null >/dev/null 2>&1
    ;;
stop) "$server" -k || true ;;
esac
