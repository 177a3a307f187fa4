#!/usr/bin/env bash
# Renders the home-screen widget's cards into DIR/widget/:
#   <ViewName>-light.png for the five role cards, filled with demo figures,
#   ResidentWidgetView-empty-light.png  (nobody signed in yet: empty store),
#   ResidentWidgetView-sample-light.png (the widget gallery's preview).
# The widget has a single look, so there are no -dark variants.
#
# Usage: tools/gallery/render-widgets.sh DIR
# The host program is $KAVELO_WIDGET_BIN, or build/bin/kavelo-widget.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi

root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${KAVELO_WIDGET_BIN:-$root/build/bin/kavelo-widget}"
if [ ! -x "$bin" ]; then
  echo "$0: $bin not found; build the kavelo-widget target first" >&2
  exit 1
fi

out="$1/widget"
mkdir -p "$out"
stores="$(mktemp -d)"
trap 'rm -rf "$stores"' EXIT

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 0700 "$stores/runtime"
  export XDG_RUNTIME_DIR="$stores/runtime"
fi
# A fixed clock, so the greeting does not depend on when the gallery runs.
now="2026-03-02T09:30:00"

# render NAME STORE_CONTENT [extra options...]
render() {
  local name="$1" content="$2"
  shift 2
  printf '%s' "$content" > "$stores/$name.ini"
  "$bin" --store "$stores/$name.ini" --now "$now" --render "$out/$name-light.png" "$@"
  echo "$out/$name-light.png"
}

render ResidentWidgetView '[General]
kavelo_role=RESIDENT
kavelo_name=María Quispe
kavelo_building=Residencial Los Álamos
kavelo_unit=1203
kavelo_debt=S/ 350.00
kavelo_debt_ok=0
kavelo_claims=2
kavelo_booking=Piscina · 21/03
kavelo_alert=Corte de agua el sábado de 9:00 a 13:00
'

render AdminWidgetView '[General]
kavelo_role=ADMIN
kavelo_name=Luis Soto
kavelo_building=Residencial Los Álamos
kavelo_residents=148
kavelo_visits=12
kavelo_claims=3
kavelo_pending_fees=27
kavelo_alert=
'

render ReceptionWidgetView '[General]
kavelo_role=RECEPTION
kavelo_name=Rosa
kavelo_building=Torre Miraflores
kavelo_visits=9
kavelo_claims=0
kavelo_parcels=4
kavelo_alert=
'

render ProviderWidgetView '[General]
kavelo_role=PROVIDER
kavelo_name=Pedro Huamán
kavelo_claims=2
kavelo_pending_fees=1
kavelo_alert=Fuga de agua en baño de la unidad 402
'

render SuperAdminWidgetView '[General]
kavelo_role=SUPER_ADMIN
kavelo_name=Sofía
kavelo_building=Kavelo
kavelo_residents=2380
kavelo_visits=14
kavelo_pending_fees=36
kavelo_claims=5
kavelo_alert=
'

render ResidentWidgetView-empty ''
render ResidentWidgetView-sample '' --preview
