#!/usr/bin/env python3
"""Lists the four-language text tables whose entries look wrong: a non-Portuguese
entry equal to the Portuguese one, or holding Portuguese-only words. Prints one line
per suspicious table: file:line, the reason and the four entries. Review by hand:
names, units and numbers are the same in every language on purpose."""
import re
import sys
from pathlib import Path

LITERAL = r'"(?:[^"\\]|\\.)*"'
# Four string literals (each possibly several adjacent ones) between braces.
GRUPO = rf'((?:{LITERAL}\s*)+)'
TABELA = re.compile(r'\{\s*' + r'\s*,\s*'.join([GRUPO] * 4) + r'\s*\}', re.S)
PORTUGUES = re.compile(r'ção|ções|ã|õ|\bDeseja\b|\bVocê\b|\bNão\b|\bSim\b|\bNao\b|alteraç|\bdo\b|\bcom\b|\bsalvar\b')
IDIOMAS = ['PT', 'EN', 'FR', 'ES']


def texto(grupo: str) -> str:
    return ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', grupo))


def main(raiz: str) -> int:
    achados = 0
    for arquivo in sorted(Path(raiz).rglob('*')):
        if arquivo.suffix not in ('.h', '.cpp'):
            continue
        fonte = arquivo.read_text(encoding='utf-8', errors='replace')
        for m in TABELA.finditer(fonte):
            entradas = [texto(m.group(i)) for i in range(1, 5)]
            if not re.search(r'[A-Za-zÀ-ÿ]{3}', entradas[0]):
                continue
            motivos = []
            for i in (1, 2, 3):
                if entradas[i] == entradas[0] and re.search(r'[a-zà-ÿ]{3}', entradas[0]):
                    motivos.append(f'{IDIOMAS[i]} = PT')
                elif PORTUGUES.search(entradas[i]):
                    motivos.append(f'{IDIOMAS[i]} Portuguese?')
                elif i > 1 and entradas[i] == entradas[1] and entradas[1] != entradas[0] and re.search(r'[a-z]{4}', entradas[1]):
                    motivos.append(f'{IDIOMAS[i]} = EN')
            if motivos:
                achados += 1
                linha = fonte.count('\n', 0, m.start()) + 1
                print(f'{arquivo}:{linha}: {", ".join(motivos)}: ' + ' | '.join(entradas))
    print(f'{achados} tables to review', file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else 'src'))
