#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it the way dpkg installs it, checks the
# installed layout and starts the installed game for a few seconds on Qt's offscreen platform.
#   ferramentas/pacote/testa_pacote.sh PASTA_DO_BUILD
set -euo pipefail
build="$(realpath "${1:?pasta do build}")"
tmp="$(mktemp -d)"
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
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
         usr/share/applications/quintaro2010.desktop usr/share/icons/hicolor/256x256/apps/quintaro2010.png \
         usr/share/metainfo/io.github.quintaro2010.quintaro2010.metainfo.xml \
         usr/share/man/man6/quintaro.6 usr/share/man/man6/quintaro-sim.6; do
    [ -e "$raiz/$f" ] || { echo "Falta no pacote: $f"; exit 1; }
done
grep -q '^Exec=quintaro$' "$raiz/usr/share/applications/quintaro2010.desktop"
# The desktop metadata and the manual pages carry the package's version.
versao="$(dpkg-deb --field "$deb" Version)"
metainfo="$raiz/usr/share/metainfo/io.github.quintaro2010.quintaro2010.metainfo.xml"
grep -q "<release version=\"$versao\"" "$metainfo" || { echo "metainfo sem a versão $versao"; exit 1; }
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo"
fi
for pagina in quintaro quintaro-sim; do
    grep -q "Quintaro 2010 $versao" "$raiz/usr/share/man/man6/$pagina.6" || { echo "$pagina.6 sem a versão $versao"; exit 1; }
done
# The installed world is complete: the simulator finds the playable clubs of its game folder.
clubes="$("$raiz/usr/bin/quintaro-sim" --pasta "$raiz/usr/lib/quintaro2010" --catalogo | wc -l)"
[ "$clubes" -gt 1 ] || { echo "O catálogo do jogo instalado está vazio"; exit 1; }
export HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/dados" XDG_RUNTIME_DIR="$tmp/casa/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Without --pasta the installed simulator reads the installed world and the player's own teams/:
# a club the player added shows in the catalogue, and the installation stays as it was.
chmod -R a-w "$raiz/usr/lib/quintaro2010"
antes="$(cd "$raiz/usr/lib/quintaro2010" && find . -type f -exec md5sum {} + | sort)"
arquivos() { "$raiz/usr/bin/quintaro-sim" --catalogo | sed -n 's/^Total: \([0-9]*\) arquivos.*/\1/p'; }
semproprio="$(arquivos)"
mkdir -p "$XDG_DATA_HOME/Quintaro 2010/teams"
clubesinstalados=("$raiz/usr/lib/quintaro2010/teams/"*.q10)
cp "${clubesinstalados[0]}" "$XDG_DATA_HOME/Quintaro 2010/teams/zz-do-jogador.q10"
comproprio="$(arquivos)"
[ "$comproprio" -eq $((semproprio + 1)) ] || { echo "O clube do jogador não entrou no catálogo ($semproprio, $comproprio)"; exit 1; }
depois="$(cd "$raiz/usr/lib/quintaro2010" && find . -type f -exec md5sum {} + | sort)"
[ "$antes" = "$depois" ] || { echo "A pasta instalada mudou"; exit 1; }
chmod -R u+w "$raiz/usr/lib/quintaro2010"
# The installed command starts the game, which is still running a few seconds later.
rc=0
timeout 6 "$raiz/usr/bin/quintaro" >"$tmp/jogo.log" 2>&1 || rc=$?
if [ "$rc" -ne 124 ]; then
    cat "$tmp/jogo.log"
    echo "O jogo instalado terminou sozinho (código $rc)"
    exit 1
fi
echo "Pacote $(basename "$deb") instalado e iniciado"
