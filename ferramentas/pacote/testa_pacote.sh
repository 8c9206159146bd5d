#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it the way dpkg installs it, checks the
# installed layout and starts the installed game for a few seconds on Qt's offscreen platform.
#   ferramentas/pacote/testa_pacote.sh PASTA_DO_BUILD
set -euo pipefail
build="$(realpath "${1:?pasta do build}")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$build"
if ! cpack -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    exit 1
fi
deb="$(ls "$tmp"/cpack/*.deb)"
dpkg-deb --field "$deb" Package Version Depends
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
for f in usr/bin/quintaro usr/bin/quintaro-sim usr/lib/quintaro2010/quintaro usr/lib/quintaro2010/img/f01.jpg \
         usr/lib/quintaro2010/img/tinicio.jpg usr/lib/quintaro2010/sons/gol1.wav \
         usr/lib/quintaro2010/teams/escudos/nullescudo.gif \
         usr/share/applications/quintaro2010.desktop usr/share/icons/hicolor/256x256/apps/quintaro2010.png; do
    [ -e "$raiz/$f" ] || { echo "Falta no pacote: $f"; exit 1; }
done
grep -q '^Exec=quintaro$' "$raiz/usr/share/applications/quintaro2010.desktop"
# The installed world is complete: the simulator finds the playable clubs of its game folder.
clubes="$("$raiz/usr/bin/quintaro-sim" --pasta "$raiz/usr/lib/quintaro2010" --catalogo | wc -l)"
[ "$clubes" -gt 1 ] || { echo "O catálogo do jogo instalado está vazio"; exit 1; }
# The installed command starts the game, which is still running a few seconds later.
export HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/dados" XDG_RUNTIME_DIR="$tmp/casa/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
rc=0
timeout 6 "$raiz/usr/bin/quintaro" >"$tmp/jogo.log" 2>&1 || rc=$?
if [ "$rc" -ne 124 ]; then
    cat "$tmp/jogo.log"
    echo "O jogo instalado terminou sozinho (código $rc)"
    exit 1
fi
echo "Pacote $(basename "$deb") instalado e iniciado"
