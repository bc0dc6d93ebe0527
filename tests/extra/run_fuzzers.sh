#!/bin/sh
# Builds the data-packet, firmware-package and datalog-file fuzzers with clang++
# (-fsanitize=fuzzer,address,undefined) and runs each for SECONDS (the third argument,
# else ZX_FUZZ_SECONDS, else 30) seconds after replaying every input of the committed
# corpus (its seeds and past finds: libFuzzer runs them all before the time counts), plus, for the datalog and firmware-package readers, a
# full-size recording and a 200-record package written by gerar_sementes, with a
# maximum input length that holds them.
# Exit 77 (skipped) when clang++ is not installed; a fuzzer that finds a fault exits 1,
# not libFuzzer's default 77, which would read as skipped.
set -eu
src=$1
build=$2
seconds=${3:-${ZX_FUZZ_SECONDS:-30}}
clang=$(command -v clang++ || true)
if [ -z "$clang" ]; then
    echo "clang++ not found: data-packet fuzzing skipped"
    exit 77
fi
# -O1 with line tables, as fuzzing builds usually are: the sanitizers check the same, the
# compile costs less than -O2 -g.
cmake -S "$src/tests/extra/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER="$clang" -DZX_SOURCE_DIR="$src" >/dev/null
cmake --build "$build" -j 4
"$build/gerar_sementes" "$build/sementes-zmbx" "$build/sementes-fzmbx"
for format in xml bin; do
    work="$build/corpus-$format"
    mkdir -p "$work"
    # new inputs go to the work folder; the committed seeds are only read
    dict=""
    [ "$format" = xml ] && dict="-dict=$src/tests/extra/fuzz/datapacket_xml.dict"
    "$build/fuzz_datapacket_$format" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -error_exitcode=1 \
        -print_final_stats=1 $dict "$work" "$src/tests/extra/corpus/$format"
done
work="$build/corpus-fzmbx"
mkdir -p "$work"
"$build/fuzz_pacote_firmware" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -error_exitcode=1 -max_len=262144 \
    -print_final_stats=1 -dict="$src/tests/extra/fuzz/datapacket_xml.dict" "$work" "$src/tests/extra/corpus/fzmbx" \
    "$build/sementes-fzmbx"
work="$build/corpus-zmbx"
mkdir -p "$work"
"$build/fuzz_datalog" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -error_exitcode=1 -max_len=524288 \
    -print_final_stats=1 -dict="$src/tests/extra/fuzz/datapacket_xml.dict" "$work" "$src/tests/extra/corpus/zmbx" \
    "$build/sementes-zmbx"
