#!/bin/sh
# Compiler launcher of the check build (ZX_SO_COMPILAR): every translation unit is compiled
# with its warnings into /dev/null, and its object file is left empty for the build's
# bookkeeping. A precompiled header is compiled as it is: the units load it.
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
anterior=
for a in "$@"; do
  shift
  [ "$anterior" = "-o" ] && a=/dev/null
  set -- "$@" "$a"
  anterior=$a
done
"$@" && : > "$saida"
