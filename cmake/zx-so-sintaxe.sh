#!/bin/sh
# Compiler launcher of the check build (ZX_SO_SINTAXE): every translation unit is parsed
# and checked with its warnings (-fsyntax-only) and no code is generated; the object file
# is left empty for the build's bookkeeping. A precompiled header is compiled as it is:
# the units load it.
saida=
cabecalho=0
anterior=
for a in "$@"; do
  [ "$anterior" = "-o" ] && saida=$a
  [ "$anterior" = "-x" ] && [ "$a" = "c++-header" ] && cabecalho=1
  anterior=$a
done
if [ "$cabecalho" = 1 ] || [ -z "$saida" ]; then
  exec "$@"
fi
"$@" -fsyntax-only && : > "$saida"
