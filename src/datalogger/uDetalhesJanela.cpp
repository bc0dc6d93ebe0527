// The run details of a chart window: the "Detalhes" page and the drag-race marks.

#include "CHILDWIN.h"
#include "EuMemo.h"
#include "EuStdCtrls.h"
#include "SysUtils.h"
#include "uConf.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uPaginasJanela.h"
#include "uTextosMapa.h"
#include "uformPrincipal.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

const TTexto txtLimparDetalhes = {"Deseja limpar os detalhes do logger?", "Do you want to clear the logger details?",
                                  "Voulez-vous effacer les détails du journal\u00A0?",
                                  "¿Desea limpiar los detalles del logger?"};

// Per mark: caption prefix, its cursor and link, where the "Final" stretch begins.
struct TMarca {
    TTexto Prefixo;
    int Cursor;
    int Ligacao;
    int InicioFinal; // -1: the "Final" stretch is left as it is
};
const TMarca kMarcas[5] = {
    {{"60 pés - ", "60 ft - ", "60 pieds - ", "60 pies - "}, 1, 0, 2},
    {EmTodos(QStringLiteral("100m - ")), 2, 1, -1},
    {EmTodos(QStringLiteral("201m - ")), 3, 2, 3},
    {EmTodos(QStringLiteral("300m - ")), 6, 3, 6},
    {EmTodos(QStringLiteral("402m - ")), 7, 4, 7},
};

// The time edits of the page with their field.
struct TCampoTempo {
    TEuEdit *TPaginaDetalhes::*Edit;
    double TDetalhesLogger::*Campo;
};
const TCampoTempo kTempos[] = {
    {&TPaginaDetalhes::edtReacao, &TDetalhesLogger::DL_Reacao},
    {&TPaginaDetalhes::edt60Pes, &TDetalhesLogger::DL_60pes},
    {&TPaginaDetalhes::edt100mts, &TDetalhesLogger::DL_100mts},
    {&TPaginaDetalhes::edt201mts, &TDetalhesLogger::DL_201mts},
    {&TPaginaDetalhes::edt300mts, &TDetalhesLogger::DL_300mts},
    {&TPaginaDetalhes::edt402mts, &TDetalhesLogger::DL_402mts},
    {&TPaginaDetalhes::edt201Velo, &TDetalhesLogger::DL_Vel201},
    {&TPaginaDetalhes::edt402velocidade, &TDetalhesLogger::DL_Vel402},
};
struct TCampoTexto {
    TEuEdit *TPaginaDetalhes::*Edit;
    QString TDetalhesLogger::*Campo;
};
const TCampoTexto kTextos[] = {
    {&TPaginaDetalhes::edtEvento, &TDetalhesLogger::DL_Evento},
    {&TPaginaDetalhes::edtPiloto, &TDetalhesLogger::DL_Piloto},
    {&TPaginaDetalhes::edtPreparador, &TDetalhesLogger::DL_Preparador},
};

void numero(TEuEdit *e, double v)
{
    if (v != 0)
        e->SetAsCurrency(Currency::fromDouble(v));
    else
        e->clear();
}

// Puts a text in the remarks as the page's filling, which is no typing: the memo's
// document calls any text put into it a modification, even an empty one.
void preencherObs(TEuMemo *memo, const QString &texto, bool &digitados)
{
    const bool antes = digitados;
    memo->setPlainText(texto);
    memo->document()->setModified(false);
    digitados = antes;
}

} // namespace

void TMDIChild::ligarPaginaDetalhes()
{
    TPaginaDetalhes *d = PaginaDetalhes;
    connect(d->btnDetalhesSalvar, &QToolButton::clicked, this, [this] { protegido([this] { btnDetalhesSalvarClick(); }); });
    connect(d->btnDetalhesCancelar, &QToolButton::clicked, this, [this] { protegido([this] { btnDetalhesCancelarClick(); }); });
    // Only the user's own edits: the page's filling does not count.
    const auto digitou = [this] { FDetalhesDigitados = true; };
    for (const TCampoTexto &t : kTextos) connect(d->*t.Edit, &QLineEdit::textEdited, this, digitou);
    for (const TCampoTempo &t : kTempos) connect(d->*t.Edit, &QLineEdit::textEdited, this, digitou);
    connect(d->edtDataEvento, &QLineEdit::textEdited, this, digitou);
    connect(d->ckbVisualizar, &QCheckBox::clicked, this, digitou);
    connect(d->edtObs->document(), &QTextDocument::modificationChanged, this, [this](bool mudou) {
        if (mudou) FDetalhesDigitados = true;
    });
}

void TMDIChild::AtivarPaginaDetalhes(bool pAtivar)
{
    if (!pAtivar) {
        pnlRight->setFixedWidth(1);
        return;
    }
    pagMestre->setCurrentWidget(tabDetalhes);
    pnlRight->setFixedWidth(250);
    AtualizarDetalhesGrafico();
}

void TMDIChild::AtualizarDetalhesGrafico()
{
    TPaginaDetalhes *p = PaginaDeDetalhes();
    const TDetalhesLogger &d = FDetalhes;
    p->ckbVisualizar->setChecked(d.DL_Visualizar);
    // What the user typed stays: only empty controls are filled.
    for (const TCampoTexto &t : kTextos)
        if ((p->*t.Edit)->text().isEmpty()) (p->*t.Edit)->setText(d.*t.Campo);
    // A recording that holds no date shows none.
    if (p->edtDataEvento->text().isEmpty() && d.DL_Data != 0) p->edtDataEvento->SetAsDate(d.DL_Data);
    for (const TCampoTempo &t : kTempos)
        if ((p->*t.Edit)->text().isEmpty()) numero(p->*t.Edit, d.*t.Campo);
    if (p->edtObs->toPlainText().isEmpty()) preencherObs(p->edtObs, d.DL_ObsString, FDetalhesDigitados);
}

void TMDIChild::SalvarDetalhesGrafico()
{
    TPaginaDetalhes *p = PaginaDeDetalhes();
    TDetalhesLogger &d = FDetalhes;
    for (const TCampoTexto &t : kTextos) d.*t.Campo = (p->*t.Edit)->text();
    if (!p->edtDataEvento->text().isEmpty()) {
        const TDateTime dia = DateOf(p->edtDataEvento->AsDate());
        if (DateOf(d.DL_Data) != dia) d.DL_Data = dia;
    }
    for (const TCampoTempo &t : kTempos) d.*t.Campo = (p->*t.Edit)->AsCurrency().toDouble();
    d.DL_ObsString = p->edtObs->toPlainText();
    d.DL_Visualizar = p->ckbVisualizar->isChecked();
    FDetalhesDigitados = false;
    p->edtObs->document()->setModified(false);
    if (d.DL_Visualizar) CarregarDadosMarcacao();
}

void TMDIChild::CarregarDadosMarcacao()
{
    LimparMarcacao();
    const TDetalhesLogger &d = FDetalhes;
    if (!d.DL_Visualizar) return;
    TPaginaDetalhes *p = PaginaDeDetalhes();
    p->ckbVisualizar->setChecked(true);
    for (const TCampoTexto &t : kTextos) (p->*t.Edit)->setText(d.*t.Campo);
    if (d.DL_Data != 0) p->edtDataEvento->SetAsDate(d.DL_Data);
    for (const TCampoTempo &t : kTempos) numero(p->*t.Edit, d.*t.Campo);
    preencherObs(p->edtObs, d.DL_ObsString, FDetalhesDigitados);
    if (d.DL_60pes != 0) GerarMarcacaoTempo(cl60, d.DL_60pes, 0);
    if (d.DL_100mts != 0) GerarMarcacaoTempo(cl100, d.DL_100mts, 0);
    if (d.DL_201mts != 0) GerarMarcacaoTempo(cl201, d.DL_201mts, d.DL_Vel201);
    if (d.DL_300mts != 0) GerarMarcacaoTempo(cl300, d.DL_300mts, 0);
    if (d.DL_402mts != 0) GerarMarcacaoTempo(cl402, d.DL_402mts, d.DL_Vel402);
}

void TMDIChild::GerarMarcacaoTempo(TTipoTempo Tipo, double Tempo, double Km)
{
    TModeloScope &m = SLScope1->Modelo();
    if (m.QuantidadeCursores() < TModeloScope::NumCursores) return;
    const TMarca &k = kMarcas[Tipo];
    const QColor sombra = FEscuro ? TCores::Fundo() : TCores::Claro();
    if (k.InicioFinal >= 0) {
        // The stretch after the last mark runs to the recording's last sample.
        m.Cursor(11).Posicao = Gravacao.Amostras() > 0 ? double(Gravacao.UltimoInstanteUs()) / 1e6 : 0;
        m.Cursor(11).Visivel = true;
        m.Ligacao(7).Inicio = k.InicioFinal;
        m.Ligacao(7).SelecaoVisivel = true;
        m.Ligacao(7).CorSelecao = sombra;
    }
    m.Cursor(k.Cursor).Posicao = Tempo;
    m.Cursor(k.Cursor).Visivel = true;
    TLigacaoScope &l = m.Ligacao(k.Ligacao);
    l.RotuloVertical = true;
    l.Texto = Traduzir(k.Prefixo, iIdioma) + FormatFloat(FormatoTempoGrafico, Tempo) + QStringLiteral("s");
    if (Km != 0) l.Texto += QStringLiteral(" - ") + FormatFloat(QStringLiteral("###"), Km) + QStringLiteral("km/h");
    const TDetalhesLogger &d = FDetalhes;
    if (Tipo == cl201) l.Inicio = d.DL_100mts != 0 ? 2 : 1;
    if (Tipo == cl300 || Tipo == cl402) {
        // The last given of the earlier marks.
        const std::pair<double, int> antes[] = {{d.DL_60pes, 1}, {d.DL_100mts, 2}, {d.DL_201mts, 3}, {d.DL_300mts, 6}};
        const int quantos = Tipo == cl300 ? 3 : 4;
        for (int i = 0; i < quantos; ++i)
            if (antes[i].first != 0) l.Inicio = antes[i].second;
    }
    l.Visivel = true;
    l.SelecaoVisivel = true;
    l.CorSelecao = sombra;
    m.Alterado();
}

void TMDIChild::RefazerMarcacoes()
{
    TModeloScope &m = SLScope1->Modelo();
    if (m.QuantidadeCursores() < TModeloScope::NumCursores) return;
    // Their words and the shade between them are set as they are made; in the order they
    // were made, so each stretch starts where it did.
    const double km[5] = {0, 0, FDetalhes.DL_Vel201, 0, FDetalhes.DL_Vel402};
    for (int t = cl60; t <= cl402; ++t) {
        const TMarca &k = kMarcas[t];
        if (m.Ligacao(k.Ligacao).Visivel) GerarMarcacaoTempo(TTipoTempo(t), m.Cursor(k.Cursor).Posicao, km[t]);
    }
}

void TMDIChild::LimparMarcacao()
{
    TModeloScope &m = SLScope1->Modelo();
    if (m.QuantidadeCursores() < TModeloScope::NumCursores) return;
    for (int c : {1, 2, 3, 6, 7}) m.Cursor(c).Visivel = false;
    for (int l = 0; l <= 4; ++l) {
        m.Ligacao(l).Visivel = false;
        m.Ligacao(l).SelecaoVisivel = false;
    }
    m.Alterado();
}

void TMDIChild::btnDetalhesSalvarClick()
{
    SalvarDetalhesGrafico();
    // Details kept but the recording not written: no success.
    if (!SalvarGrafico || !SalvarGrafico(*this, FArquivoCompleto)) return;
    FPrincipal.StatusBar(Traduzir(txtSucesso, iIdioma));
}

void TMDIChild::btnDetalhesCancelarClick()
{
    if (!Confirmar(Traduzir(txtLimparDetalhes, iIdioma))) return;
    // Yes clears the page and the window's details (and their marks).
    TPaginaDetalhes *p = PaginaDeDetalhes();
    for (const TCampoTexto &t : kTextos) (p->*t.Edit)->clear();
    for (const TCampoTempo &t : kTempos) (p->*t.Edit)->clear();
    p->edtDataEvento->clear();
    p->edtObs->clear();
    p->ckbVisualizar->setChecked(false);
    // Details the file holds are gone from the recording: closing asks about it.
    if (!(FDetalhes == TDetalhesLogger())) Alterado = true;
    FDetalhes = TDetalhesLogger();
    FDetalhesDigitados = false;
    p->edtObs->document()->setModified(false);
    LimparMarcacao();
}
