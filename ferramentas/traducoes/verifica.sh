#!/usr/bin/env bash
# Every text the code shows has a finished English translation, and the translation file keeps
# no unfinished entry. Lists the texts that lack one.
#   ferramentas/traducoes/verifica.sh GERATRADUCOES
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
gera="$1"
arquivo="$raiz/traducoes/quintaro_en.ts"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if grep -q 'type="unfinished"' "$arquivo"; then
  echo "traducoes/quintaro_en.ts tem entradas não terminadas (termine-as no Qt Linguist):"
  grep -A2 '<source>' "$arquivo" | grep -B2 'type="unfinished"' | grep '<source>' | head -50
  exit 1
fi
# The file brought up to date with the code, in a scratch copy: a text of the code with no
# finished translation anywhere in it would show in Portuguese.
cp "$arquivo" "$tmp/quintaro_en.ts"
"$raiz/ferramentas/traducoes/atualiza.sh" "$tmp/quintaro_en.ts" "$gera" >/dev/null 2>"$tmp/avisos"
# A text lupdate cannot place (a call outside the game's namespace) would never be translated.
if grep 'cannot be called' "$tmp/avisos"; then
  echo "Escreva quintaro::traduz(...) fora do namespace quintaro."
  exit 1
fi
if ! "$gera" --faltam "$tmp/quintaro_en.ts" > "$tmp/faltam"; then
  echo "Textos sem tradução inglesa terminada (rode ferramentas/traducoes/atualiza.sh e traduza traducoes/quintaro_en.ts no Qt Linguist):"
  head -50 "$tmp/faltam"
  exit 1
fi
echo "Todos os textos têm tradução inglesa."
