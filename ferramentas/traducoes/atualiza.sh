#!/usr/bin/env bash
# Brings the English translation file up to date with the texts in the code: new texts come in
# unfinished (to translate in Qt Linguist), texts no longer in the code leave, and a text already
# translated elsewhere in the file takes that translation (needs the build's geratraducoes).
#   ferramentas/traducoes/atualiza.sh [ARQUIVO.ts [GERATRADUCOES]]
#   (defaults traducoes/quintaro_en.ts and build/geratraducoes or build-testes/geratraducoes)
# Another language: copy quintaro_en.ts to quintaro_XX.ts, set its language and translate it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
# The game writes its texts in Portuguese inside traduz() (core), tq() (screens) and
# TRADUZIVEL() (tables translated where they are shown).
"$lupdate" -silent -no-obsolete -locations relative \
  -tr-function-alias tr+=traduz,tr+=tq,QT_TR_NOOP+=TRADUZIVEL \
  -source-language pt_BR -target-language en_GB \
  "$raiz/codigo" -ts "${1:-$raiz/traducoes/quintaro_en.ts}"
gera="${2:-}"
for g in "$raiz/build/geratraducoes" "$raiz/build-testes/geratraducoes"; do
  [ -z "$gera" ] && [ -x "$g" ] && gera="$g"
done
if [ -n "$gera" ]; then "$gera" --completa "${1:-$raiz/traducoes/quintaro_en.ts}"; fi
