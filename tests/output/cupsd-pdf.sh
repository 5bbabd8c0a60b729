#!/usr/bin/env bash
# Starts a private cupsd with one cups-pdf queue, or stops it again.
#   cupsd-pdf.sh start <folder> <queue>   prints the socket path once the queue accepts jobs
#   cupsd-pdf.sh stop <folder>
# The server's configuration, spool and logs stay inside the folder. cups-pdf itself reads only
# the system's /etc/cups/cups-pdf.conf, whose packaged default puts each PDF in ~/PDF of the
# user who printed.
set -euo pipefail
action="$1"
root="$(realpath -m "$2")"

if [ "$action" = stop ]; then
  if [ -f "$root/cupsd.pid" ]; then
    kill "$(cat "$root/cupsd.pid")" 2>/dev/null || true
    rm -f "$root/cupsd.pid"
  fi
  exit 0
fi

queue="$3"
cupsd="$(command -v cupsd || echo /usr/sbin/cupsd)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -x "$cupsd" ] || { echo "cupsd is not installed" >&2; exit 2; }
backend=/usr/lib/cups/backend/cups-pdf
[ -e "$backend" ] && [ -f "$ppd" ] || { echo "cups-pdf is not installed" >&2; exit 2; }
# The backend is root's alone (mode 0700): only a cupsd started by root can run it.
[ -x "$backend" ] || { echo "the cups-pdf backend needs a cupsd started by root" >&2; exit 2; }

mkdir -p "$root"/{etc/ppd,spool/tmp,cache,state,log}
chmod 0755 "$root"
socket="$root/cups.sock"
cat >"$root/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
Printcap $root/state/printcap
CONF
"$cupsd" -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
echo $! >"$root/cupsd.pid"
for _ in $(seq 1 50); do
  [ -S "$socket" ] && break
  sleep 0.1
done
[ -S "$socket" ] || { echo "cupsd did not start: $(tail -3 "$root/log/cupsd.out" "$root/log/error_log" 2>/dev/null)" >&2; exit 3; }
export CUPS_SERVER="$socket"
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o printer-error-policy=abort-job -o pdftops-renderer-default=pdftops >&2
cupsenable "$queue" >&2 || true
cupsaccept "$queue" >&2 || true
echo "$socket"
