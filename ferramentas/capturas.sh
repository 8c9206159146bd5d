#!/usr/bin/env bash
# Pictures of the game's screens: builds the game (optimised), walks a seeded new
# game through every screen it can reach (start, new game, club with its squad menu, options, list and
# club colours, shirt number, retirement, a player's death, the club's fixtures, referee, line-up and its refusal,
# round, tactics, penalties, post-round, report, standings, brackets, season end),
# then the team editor (loading, both tabs and each dialog, all cancelled), and saves
# a PNG of each into the folder given (default: capturas/), in Portuguese, and the same
# pictures in English into its en/ folder.
#   ferramentas/capturas.sh [PASTA]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$(realpath -m "${1:-$raiz/capturas}")"
# What the build needs, as ./run.sh installs it.
"$raiz/ferramentas/dependencias.sh"
# The same optimised build as ./run.sh, so neither rebuilds the other's work.
build="${QUINTARO_BUILD:-$raiz/build}"
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARO_JOGO=ON -DQUINTARO_TESTES=OFF -DQUINTARO_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target quintaro mundo_pasta
jogo="$build/jogo/quintaro"
# A real X server when there is one at hand (xvfb-run); otherwise Qt's offscreen platform.
fotografa() {
    if command -v xvfb-run >/dev/null 2>&1 && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
        xvfb-run -a -s "-screen 0 1366x768x24" "$jogo" --idioma "$1" --capturas "$2"
    else
        QT_QPA_PLATFORM=offscreen "$jogo" --idioma "$1" --capturas "$2"
    fi
}
fotografa pt "$destino"
fotografa en "$destino/en"
ls -1 "$destino"/*.png "$destino"/en/*.png
