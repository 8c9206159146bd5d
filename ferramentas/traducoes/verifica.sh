#!/usr/bin/env bash
# Every text the code shows has a finished English translation: the translation file, brought
# up to date with the code in a scratch copy, has no unfinished entry. Lists those that lack one.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$raiz/traducoes/quintaro_en.ts" "$tmp/quintaro_en.ts"
"$raiz/ferramentas/traducoes/atualiza.sh" "$tmp/quintaro_en.ts" >/dev/null 2>"$tmp/avisos"
# A text lupdate cannot place (a call outside the game's namespace) would never be translated.
if grep 'cannot be called' "$tmp/avisos"; then
  echo "Escreva quintaro::traduz(...) fora do namespace quintaro."
  exit 1
fi
faltam=$(grep -c 'type="unfinished"' "$tmp/quintaro_en.ts" || true)
if [ "$faltam" != 0 ]; then
  echo "$faltam textos sem tradução inglesa terminada em traducoes/quintaro_en.ts (rode ferramentas/traducoes/atualiza.sh e traduza no Qt Linguist):"
  grep -B3 'type="unfinished"' "$tmp/quintaro_en.ts" | grep '<source>' | head -50
  exit 1
fi
echo "Todos os textos têm tradução inglesa."
