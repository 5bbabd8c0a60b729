#!/usr/bin/env bash
# Builds the program and starts it on its default SQLite database.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
exec "$root/build/app/shell/QuvoPointOfSale" "$@"
