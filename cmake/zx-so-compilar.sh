#!/bin/sh
# Compiler launcher of the check build (ZX_SO_COMPILAR). A unit compiled with
# -fsyntax-only (the tests) is only parsed; any other is compiled with its warnings into
# /dev/null. Either way its object file is left empty for the build's bookkeeping. A
# precompiled header is compiled as it is, without -fsyntax-only (which would write no
# header), so that the units load it.
saida=
cabecalho=0
sintaxe=0
anterior=
for a in "$@"; do
  [ "$anterior" = "-o" ] && saida=$a
  [ "$anterior" = "-x" ] && [ "$a" = "c++-header" ] && cabecalho=1
  [ "$a" = "-fsyntax-only" ] && sintaxe=1
  anterior=$a
done
if [ -z "$saida" ]; then
  exec "$@"
fi
anterior=
for a in "$@"; do
  shift
  if [ "$cabecalho" = 1 ]; then
    [ "$a" = "-fsyntax-only" ] && continue
  elif [ "$sintaxe" = 0 ] && [ "$anterior" = "-o" ]; then
    a=/dev/null
  fi
  set -- "$@" "$a"
  anterior=$a
done
if [ "$cabecalho" = 1 ]; then
  exec "$@"
fi
"$@" && : > "$saida"
