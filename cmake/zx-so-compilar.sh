#!/bin/sh
# Compiler launcher of the check build (ZX_SO_COMPILAR): a unit is compiled with its
# warnings to assembly (-S: every warning is the compiler's, none the assembler's) into
# /dev/null, and its object file is left empty for the build's bookkeeping.
# A precompiled header is compiled as it is, so that the units load it.
saida=
cabecalho=0
anterior=
for a in "$@"; do
  [ "$anterior" = "-o" ] && saida=$a
  [ "$anterior" = "-x" ] && [ "$a" = "c++-header" ] && cabecalho=1
  anterior=$a
done
if [ -z "$saida" ] || [ "$cabecalho" = 1 ]; then
  exec "$@"
fi
anterior=
for a in "$@"; do
  shift
  [ "$anterior" = "-o" ] && a=/dev/null
  [ "$a" = "-c" ] && a=-S
  set -- "$@" "$a"
  anterior=$a
done
"$@" && : > "$saida"
