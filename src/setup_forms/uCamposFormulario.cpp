/*
 * Implements the widget-free rules behind the field descriptions of the set-up forms. TEscala
 * converts between the stored value and the shown value. PassoDoCampo steps a value by optionally
 * truncating it, then moving along a cycle or by a step, then clamping it and snapping it through
 * Config(). The file also holds the typing filters, the map-name cleaning and centring, the combo
 * code lookup, the field builders that later builder calls refine, and the lookups over a form
 * definition.
 */
#include "uCamposFormulario.h"

#include "uConfig.h"
#include "uCores.h"

#include <algorithm>

// The fraction is dropped before the value becomes a bound, so 7999.9 rpm gives a maximum of 7999.
Currency RotacaoMaximaInteira(const TZembrax &mapa) { return Currency::fromInt(mapa.Configuracoes.RotacaoMaxima.trunc()); }

// ---- conversion ---------------------------------------------------------------------------

Currency TEscala::Exibir(Currency armazenado) const
{
    if (Identidade() || Divisor == 0) return armazenado;
    // The raw product is formed in 128 bits so that multiplying before dividing cannot overflow 64
    // bits. For the hundreds scale {100, 1}, a stored 80 shows as 8000.
    return Currency::fromRaw(int64_t(DivRoundHalfEven(__int128(armazenado.raw()) * Multiplicador, Divisor)));
}

Currency TEscala::Armazenar(Currency exibido) const
{
    // A zero multiplier would divide by zero below, so such a scale passes the value through
    // unchanged.
    if (Identidade() || Multiplicador == 0) return exibido;
    // Whole stored units, the remainder discarded (8050 rpm in hundreds is 80).
    const __int128 raw = __int128(exibido.raw()) * Divisor;
    const __int128 unidade = __int128(Multiplicador) * Currency::Scale;
    // Integer division truncates toward zero, so with {100, 1} a shown -150 stores -1, and 99
    // stores 0.
    return Currency::fromInt(int64_t(raw / unidade));
}

// ---- steps ------------------------------------------------------------------------------------

Currency Limitar(Currency v, Currency minimo, Currency maximo)
{
    if (v < minimo) v = minimo;
    // When minimo exceeds maximo, this second test wins and the result is maximo.
    if (v > maximo) v = maximo;
    return v;
}

Currency Ajustar(TAjustePasso ajuste, Currency v)
{
    // Snapping goes through double and Config()'s truncation helpers; an enum value not listed
    // here falls through unchanged.
    switch (ajuste) {
    case TAjustePasso::Nenhum: return v;
    case TAjustePasso::Centena: return Currency::fromDouble(Config()->RotacaoTrunc(v.toDouble()));
    case TAjustePasso::QuartoGrau: return Currency::fromDouble(Config()->TruncIgnicao(v.toDouble()));
    }
    return v;
}

namespace {
Currency PassoCiclico(const std::vector<int> &ciclo, Currency atual, int sentido)
{
    // This assumes an ascending cycle. For {1, 2, 4, 8}, upward from 3 gives 4 and upward from 8
    // wraps to 1.
    if (sentido > 0) {
        for (int c : ciclo)
            if (Currency(c) > atual) return c;
        return ciclo.front();
    }
    // Walks the cycle backwards: downward from 3 gives 2, and downward from 1 wraps to 8.
    for (auto it = ciclo.rbegin(); it != ciclo.rend(); ++it)
        if (Currency(*it) < atual) return *it;
    return ciclo.back();
}
} // namespace

Currency PassoDoCampo(const TPassoCampo &p, Currency atual, int sentido, bool shift, Currency minimo, Currency maximo)
{
    // A zero direction leaves the value as it is, without truncating, clamping or snapping it.
    if (sentido == 0) return atual;
    // Truncating first makes the step start from a whole number: 12.7 stepped up by 1 gives 13.
    if (p.Inteiro) atual = Currency::fromInt(atual.trunc());
    // A cycle bypasses the step size, the bounds and the snapping, and PassoCiclico is only
    // reached with a non-empty list.
    if (!p.Ciclo.empty()) return PassoCiclico(p.Ciclo, atual, sentido);
    const Currency passo = shift ? p.PassoShift : p.Passo;
    const Currency v = sentido > 0 ? atual + passo : atual - passo;
    // With a step of 100, a maximum of 8000 and a current value of 7950, the step gives 8050,
    // which is clamped to 8000 before snapping.
    return Ajustar(p.Ajuste, Limitar(v, minimo, maximo));
}

// ---- filters and names ------------------------------------------------------------------------

bool CaractereAceito(TFiltro filtro, QChar c)
{
    const char16_t u = c.unicode();
    // A blocked field changes by its steps alone, Backspace refused too.
    if (filtro == TFiltro::Bloqueado) return false;
    // Backspace (code 8) passes every filter except Bloqueado, which returned just above.
    if (u == 8) return true; // Backspace
    switch (filtro) {
    case TFiltro::Bloqueado: return false;
    case TFiltro::PorTipo: return true;
    case TFiltro::NomeMapa:
        // Only ASCII letters, digits and the blank are accepted, so accented letters such as "ç"
        // are refused.
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ';
    case TFiltro::Decimal: return (u >= u'0' && u <= u'9') || u == u',' || u == u'.';
    }
    return false;
}

QString NomeMapaImprimivel(const QString &nome)
{
    QString r;
    // Characters outside 32 to 126 are dropped, not replaced: "Açaí" becomes "Aa".
    for (QChar c : nome)
        if (c.unicode() >= 32 && c.unicode() <= 126) r += c;
    return r;
}

QString CentralizarNome(const QString &nome)
{
    const QString texto = nome.left(TamanhoNomeMapa);
    // For "AB", antes is (20 - 2) / 2 = 9, so the result is nine blanks, "AB" and nine more
    // blanks. A text of 20 or more characters gets no leading blanks.
    const int antes = int((TamanhoNomeMapa - texto.size()) / 2);
    return (QString(antes, QLatin1Char(' ')) + texto).leftJustified(TamanhoNomeMapa, QLatin1Char(' '));
}

// ---- items ---------------------------------------------------------------------------------------

int ItemDoCodigo(const std::vector<TItem> &itens, int codigo, int itemOutro)
{
    // When several items share a code, the first one wins.
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].Codigo == codigo) return int(i);
    return itemOutro;
}

// ---- builders -------------------------------------------------------------------------------------

TCampoForm CampoReal(const char *nome, TVinculo v, const TTexto &rotulo, Currency minimo, Currency maximo,
                     Currency passo, Currency passoShift)
{
    TCampoForm c;
    c.Nome = nome;
    c.Vinculo = std::move(v);
    c.Rotulo = rotulo;
    c.Tipo = TTipoValor::Real;
    c.Minimo = Limite(minimo);
    c.Maximo = Limite(maximo);
    c.Passo.Passo = passo;
    c.Passo.PassoShift = passoShift;
    return c;
}

TCampoForm CampoInteiro(const char *nome, TVinculo v, const TTexto &rotulo, int minimo, int maximo, int passo,
                        int passoShift)
{
    // The int arguments become Currency here; only the type and the whole-number flag differ from
    // a real-valued field.
    TCampoForm c = CampoReal(nome, std::move(v), rotulo, minimo, maximo, passo, passoShift);
    c.Tipo = TTipoValor::Inteiro;
    c.Passo.Inteiro = true;
    return c;
}

TCampoForm CampoTexto(const char *nome, TVinculo v, const TTexto &rotulo, int tamanhoMaximo)
{
    TCampoForm c;
    c.Nome = nome;
    c.Vinculo = std::move(v);
    c.Rotulo = rotulo;
    c.Tipo = TTipoValor::Texto;
    // Text fields are the only builder that opens typing; the other builders keep the default
    // Bloqueado filter until Digitavel is called.
    c.Filtro = TFiltro::PorTipo;
    c.TamanhoMaximo = tamanhoMaximo;
    return c;
}

TCampoForm CampoCombo(const char *nome, TVinculo v, const TTexto &rotulo, std::vector<TItem> itens)
{
    TCampoForm c;
    c.Nome = nome;
    c.Controle = TControle::Combo;
    c.Vinculo = std::move(v);
    c.Rotulo = rotulo;
    c.Itens = std::move(itens);
    return c;
}

TCampoForm CampoCheck(const char *nome, TVinculo v, const TTexto &rotulo)
{
    TCampoForm c;
    c.Nome = nome;
    c.Controle = TControle::Check;
    c.Vinculo = std::move(v);
    c.Rotulo = rotulo;
    return c;
}

// ---- forms ---------------------------------------------------------------------------------------

const TCampoForm *TDefinicaoForm::Campo(const QString &nome) const
{
    // The name is compared exactly and the first field that matches is returned; an unknown name
    // gives nullptr.
    for (const TCampoForm &c : Campos)
        if (nome == QLatin1String(c.Nome)) return &c;
    return nullptr;
}

QString TituloDoForm(const TDefinicaoForm &d, int idioma)
{
    // Trimming removes any blanks the translation carries, so every header has exactly the
    // EspacoCabecalho prefix before its title.
    return EspacoCabecalho + Traduzir(d.Titulo, idioma).trimmed();
}

TDefinicaoForm DefinicaoConfiguracao(const char *classe, const TTexto &titulo, const TTexto &legendaJanela)
{
    TDefinicaoForm d;
    d.Classe = classe;
    d.Titulo = titulo;
    d.LegendaJanela = legendaJanela;
    d.CorGrupo = &TCores::Configuracoes;
    d.Colunas = 2;
    return d;
}
