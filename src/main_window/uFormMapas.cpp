/*
 * Lists the five maps held in the current map's control block, one line each with its number, its
 * trimmed name and a mark on the active one, and selects the active line. Alterar stores the
 * selected row as a 1-based map id and then accepts. EscolherMapa passes an id back only for an
 * accepted dialog whose id is in 1..5.
 */
#include "uFormMapas.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const TTexto txtTituloMapas = {"Selecionar mapa", "Select map", "Sélectionner la cartographie", "Seleccionar mapa"};
const TTexto txtAlterar = {"&Alterar", "&Change", "&Changer", "&Cambiar"};
// %1 the map's number.
const TTexto txtMapa = {"Mapa %1: ", "Map %1: ", "Cartographie %1\u00A0: ", "Mapa %1: "};
const TTexto txtAtivo = {" *** ATIVO ***", " *** ACTIVE ***", " *** ACTIVE ***", " *** ACTIVO ***"};
} // namespace

TformMapas::TformMapas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formMapas"));
    setWindowTitle(Traduzir(txtTituloMapas));
    auto *raiz = new QVBoxLayout(this);
    listMapas = new QListWidget(this);
    listMapas->setObjectName(QStringLiteral("listMapas"));
    listMapas->setFrameShape(QFrame::NoFrame);
    listMapas->setMinimumSize(320, 110);
    raiz->addWidget(listMapas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnAlterar = new QPushButton(Traduzir(txtAlterar), this);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    btnCancelar = new QPushButton(Traduzir(txtCancelarAtalho), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnAlterar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    // The selection is recorded before accept, so EscolherMapa can read it after ExecModal
    // returns.
    connect(btnAlterar, &QPushButton::clicked, this, [this] {
        btnAlterarClick();
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TformMapas::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TformMapas::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    QPalette pl = listMapas->palette();
    pl.setColor(QPalette::Base, TCores::FundoEdicao());
    pl.setColor(QPalette::Text, TCores::Claro());
    listMapas->setPalette(pl);

    // The list is rebuilt on every show, and stays empty when no map is loaded.
    listMapas->clear();
    const TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    const TControleMapa &c = mapa->ControleMapa;
    const QString nomes[5] = {c.NomeMapa1, c.NomeMapa2, c.NomeMapa3, c.NomeMapa4, c.NomeMapa5};
    for (int i = 0; i < 5; ++i) {
        // Example: i = 2 with the name "  Rua " gives "Mapa 3: Rua"; the active map gets " ***
        // ATIVO ***" appended.
        QString linha = Traduzir(txtMapa).arg(i + 1) + nomes[i].trimmed();
        if (c.MapaAtivo == i + 1) linha += Traduzir(txtAtivo);
        listMapas->addItem(linha);
    }
    // A MapaAtivo outside 1..5 leaves no row current.
    if (c.MapaAtivo >= 1 && c.MapaAtivo <= 5) listMapas->setCurrentRow(c.MapaAtivo - 1);
}

void TformMapas::btnAlterarClick()
{
    const QList<QListWidgetItem *> escolhidos = listMapas->selectedItems();
    // Row 0 becomes id 1, row 4 id 5; with nothing selected the id is 0, which EscolherMapa
    // rejects.
    FMapa_Id = escolhidos.isEmpty() ? 0 : listMapas->row(escolhidos.first()) + 1;
}

bool EscolherMapa(int &pMapa)
{
    TformMapas form;
    form.FMapa_Id = pMapa;
    const int r = ExecModal(&form);
    // A cancel, or an id outside 1..5, leaves pMapa unchanged.
    if (r != QDialog::Accepted || form.FMapa_Id < 1 || form.FMapa_Id > 5) return false;
    pMapa = form.FMapa_Id;
    return true;
}
