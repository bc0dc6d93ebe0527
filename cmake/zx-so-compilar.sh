#!/usr/bin/env bash
# Compiler launcher of the check build (ZX_SO_COMPILAR): a unit is compiled with its
# warnings to assembly (-S: every warning is the compiler's, none the assembler's) into
# /dev/null, and its object file is left empty for the build's bookkeeping.
# A precompiled header is compiled as it is, so that the units load it.
#
# The check build compiles its sources in batches (CMake's unity build): g++ loads the
# whole precompiled header for every unit, which costs more than most files' own code.
# Files that are sound alone may clash in a batch (two files' helpers of one name in their
# unnamed namespaces), so a batch that fails is not the verdict: each file named by an
# error is compiled alone, and the rest of the batch again without it. A file fails the
# check only by what g++ says of it alone.
set -u
saida=
fonte=
cabecalho=0
anterior=
for a in "$@"; do
  [ "$anterior" = "-o" ] && saida=$a
  [ "$anterior" = "-c" ] && fonte=$a
  [ "$anterior" = "-x" ] && [ "$a" = "c++-header" ] && cabecalho=1
  anterior=$a
done
if [ -z "$saida" ] || [ -z "$fonte" ] || [ "$cabecalho" = 1 ]; then
  exec "$@"
fi

# The command with its object to /dev/null, assembly only, and the unit given.
compilar() {
  local unidade=$1 anterior= a
  local args=()
  shift
  for a in "$@"; do
    case "$anterior" in
      -o) args+=(/dev/null) ;;
      -c) args+=("$unidade") ;;
      *) if [ "$a" = "-c" ]; then args+=(-S); else args+=("$a"); fi ;;
    esac
    anterior=$a
  done
  "${args[@]}"
}

case "$fonte" in
  */unity_*_cxx.cxx) ;;
  *) compilar "$fonte" "$@" && : >"$saida"; exit ;;
esac

mapfile -t membros < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$fonte")
lote=$fonte
resto=$(mktemp "${fonte%.cxx}.resto.XXXXXX.cxx")
erros=$(mktemp)
trap 'rm -f "$resto" "$erros"' EXIT
falhou=0
while [ "${#membros[@]}" -gt 0 ]; do
  compilar "$lote" "$@" 2>"$erros" && break
  mapfile -t nomeados < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: (fatal )?error:.*/\1/p' "$erros" | sort -u)
  culpados=()
  for m in "${membros[@]}"; do
    for n in "${nomeados[@]}"; do [ "$m" = "$n" ] && culpados+=("$m") && break; done
  done
  # An error in no file of the batch (a header's, say): each file alone says whose it is.
  [ "${#culpados[@]}" -eq 0 ] && culpados=("${membros[@]}")
  for m in "${culpados[@]}"; do
    compilar "$m" "$@" || falhou=1
  done
  restantes=()
  for m in "${membros[@]}"; do
    case " ${culpados[*]} " in *" $m "*) ;; *) restantes+=("$m") ;; esac
  done
  membros=("${restantes[@]}")
  printf '#include "%s"\n' "${membros[@]}" >"$resto"
  lote=$resto
done
[ "$falhou" = 0 ] && : >"$saida"
exit "$falhou"
