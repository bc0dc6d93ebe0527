#include "uPaginasJanela.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "EuStdCtrls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

template <class T>
T *edit(QWidget *pai, const QString &nome, const QString &legenda, TEuDataType tipo, const QString &formato)
{
    auto *e = new T(pai);
    e->setObjectName(nome);
    e->SetLabelCaption(legenda);
    e->SetDataType(tipo);
    if (!formato.isEmpty()) e->SetDisplayFormat(formato);
    return e;
}

QToolButton *imagem(QWidget *pai, const char *nome, const char *dica, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QString::fromUtf8(dica));
    b->setIcon(pai->style()->standardIcon(icone));
    return b;
}

QPushButton *botao(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

} // namespace

TPaginaControle::TPaginaControle(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlControle"));
    auto *layout = new QGridLayout(this);
    const char *rotulos[7] = {"#0", "#1", "#2", "#3", "#4", "#5", "#6"};
    int acima = 0;
    for (int k = 0; k < 7; ++k) {
        const QString sufixo = k == 0 ? QStringLiteral("_Inicial") : k == 6 ? QStringLiteral("_Final") : QString::number(k);
        const QString n = QString::number(k);
        auto *rpm = edit<TEuComboEdit>(this, QStringLiteral("edtRPM") + sufixo, QStringLiteral("Rotação"), dtFloat,
                                       QStringLiteral("0,000"));
        rpm->setToolTip(k == 6 ? QStringLiteral("Informe a rotação ( RPM ) #6 final.")
                               : QStringLiteral("Informe a rotação ( RPM ) #") + n);
        // 16000 rpm fits (five characters) on every row.
        rpm->SetMaxLength(5);
        auto *tempo = edit<TEuComboEdit>(this, QStringLiteral("edtTempo") + sufixo, QStringLiteral("Tempo"), dtFloat,
                                         QStringLiteral("0.00"));
        tempo->setToolTip(k == 0   ? QStringLiteral("Informe o tempo para o #0 inicial.")
                          : k == 6 ? QStringLiteral("Informe o tempo para o #6 final.")
                                   : QStringLiteral("Informe o tempo para o #") + n);
        // 20.0 s fits (four characters).
        tempo->SetMaxLength(4);
        for (TEuComboEdit *e : {rpm, tempo}) {
            e->setText(QStringLiteral("0"));
            e->SetButtonVisible(false);
            acima = std::max(acima, RotuloAcima(e));
        }
        if (k == 0) {
            tempo->SetReadOnly(true);
            tempo->setVisible(false);
        }
        layout->addWidget(new QLabel(QLatin1String(rotulos[k]), this), k, 0, Qt::AlignBottom);
        layout->addWidget(rpm, k, 1);
        layout->addWidget(tempo, k, 2);
        edtRPM[size_t(k)] = rpm;
        edtTempo[size_t(k)] = tempo;
    }
    // Room for the captions above the edits: above the first row and between rows.
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), m.top() + acima, m.right(), m.bottom());
    layout->setVerticalSpacing(acima + 4);
    ckbVisualizarControle = new QCheckBox(QStringLiteral("Visualizar no gráfico?"), this);
    ckbVisualizarControle->setObjectName(QStringLiteral("ckbVisualizarControle"));
    ckbVisualizarControle->setChecked(true);
    layout->addWidget(ckbVisualizarControle, 7, 0, 1, 3);
    btnControleAbrirMapaAtual = botao(this, "btnControleAbrirMapaAtual", "Abrir controle do Mapa atual");
    btnControleSalvarNoMapaAtual = botao(this, "btnControleSalvarNoMapaAtual", "Salvar controle no Mapa atual");
    btnControleAbrirPC = botao(this, "btnControleAbrirPC", "Abrir controle do arquivo PC");
    btnControleCriarNovo = botao(this, "btnControleCriarNovo", "Criar novo controle de largada");
    int linha = 8;
    for (QPushButton *b : {btnControleAbrirMapaAtual, btnControleSalvarNoMapaAtual, btnControleAbrirPC, btnControleCriarNovo})
        layout->addWidget(b, linha++, 0, 1, 3);
    ImgSalvarControle = imagem(this, "ImgSalvarControle", "Salvar detalhes do gráfico!", QStyle::SP_DialogSaveButton);
    ImgCancelarControle =
        imagem(this, "ImgCancelarControle", "Cancelar / limpar detalhes do gráfico!", QStyle::SP_DialogResetButton);
    layout->addWidget(ImgSalvarControle, linha, 1);
    layout->addWidget(ImgCancelarControle, linha, 2);
    layout->setRowStretch(linha + 1, 1);
}

TPaginaDetalhes::TPaginaDetalhes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlDetalhes"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    ckbVisualizar = new QCheckBox(QStringLiteral("Visualizar no logger?"), this);
    ckbVisualizar->setObjectName(QStringLiteral("ckbVisualizar"));
    layout->addWidget(ckbVisualizar);
    struct E {
        TEuEdit *TPaginaDetalhes::*campo;
        const char *nome, *legenda;
        TEuDataType tipo;
        const char *formato;
    };
    const E edits[] = {
        {&TPaginaDetalhes::edtEvento, "edtEvento", "Evento", dtString, ""},
        {&TPaginaDetalhes::edtDataEvento, "edtDataEvento", "Data", dtDate, ""},
        {&TPaginaDetalhes::edtPiloto, "edtPiloto", "Piloto", dtString, ""},
        {&TPaginaDetalhes::edtPreparador, "edtPreparador", "Preparador", dtString, ""},
        {&TPaginaDetalhes::edtReacao, "edtReacao", "Reação", dtFloat, "0.000"},
        {&TPaginaDetalhes::edt60Pes, "edt60Pes", "60 Pés", dtFloat, "0.000"},
        {&TPaginaDetalhes::edt100mts, "edt100mts", "100 mts", dtFloat, "#.000"},
        {&TPaginaDetalhes::edt201mts, "edt201mts", "201 mts", dtFloat, "0.000"},
        {&TPaginaDetalhes::edt300mts, "edt300mts", "300 mts", dtFloat, "0.000"},
        {&TPaginaDetalhes::edt402mts, "edt402mts", "402 mts", dtFloat, "0.000"},
        {&TPaginaDetalhes::edt201Velo, "edt201Velo", "201 velocidade", dtFloat, "###.00"},
        {&TPaginaDetalhes::edt402velocidade, "edt402velocidade", "402 velocidade", dtFloat, "###.00"},
    };
    for (const E &e : edits) {
        this->*e.campo = edit<TEuEdit>(this, QLatin1String(e.nome), QString::fromUtf8(e.legenda), e.tipo,
                                      QString::fromUtf8(e.formato));
        layout->addSpacing(RotuloAcima(this->*e.campo));
        layout->addWidget(this->*e.campo);
    }
    edtObs = new TEuMemo(this);
    edtObs->setObjectName(QStringLiteral("edtObs"));
    edtObs->SetLabelCaption(QStringLiteral("Observações"));
    edtObs->setMinimumHeight(60);
    layout->addSpacing(RotuloAcima(edtObs));
    layout->addWidget(edtObs, 1);
    auto *botoes = new QHBoxLayout;
    btnDetalhesSalvar = imagem(this, "btnDetalhesSalvar", "Salvar detalhes do gráfico!", QStyle::SP_DialogSaveButton);
    btnDetalhesCancelar =
        imagem(this, "btnDetalhesCancelar", "Cancelar / limpar detalhes do gráfico!", QStyle::SP_DialogResetButton);
    botoes->addWidget(btnDetalhesSalvar);
    botoes->addWidget(btnDetalhesCancelar);
    botoes->addStretch(1);
    layout->addLayout(botoes);
}
