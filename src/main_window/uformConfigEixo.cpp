/*
 * Edits the axis scale of one channel in a fixed-size modal dialog whose texts are in the language
 * read when it is built. Each time the dialog is shown, it is recoloured and reloaded from section
 * "canal" plus the channel number of Config.ini. Save checks both numbers, writes four keys and
 * closes only when every write succeeded. EditChannelScale sets the channel, name, number format
 * and unit before running the dialog, because the load that runs on show reads FCanal.
 */
#include "uformConfigEixo.h"

#include "EuComboEdit.h"
#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "IniFile.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosPreferencias.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Channel 3 gives section "canal3"; loading and saving both use it, so they always meet in the
// same section.
QString Secao(int canal) { return QStringLiteral("canal") + QString::number(canal); }

const TTexto txtTitulo = {"Configurar escala", "Configure scale", "Configurer l'échelle", "Configurar escala"};
const TTexto txtValorMinimo = {"Valor mínimo", "Minimum value", "Valeur minimale", "Valor mínimo"};
const TTexto txtValorMaximo = {"Valor máximo", "Maximum value", "Valeur maximale", "Valor máximo"};
const TTexto txtAutomatico = {"Automático?", "Automatic?", "Automatique\u00A0?", "¿Automático?"};
const TTexto txtNumerosInvalidos = {"Informe números válidos para o valor mínimo e o valor máximo.",
                                    "Enter valid numbers for the minimum and the maximum value.",
                                    "Indiquez des nombres valides pour la valeur minimale et la valeur maximale.",
                                    "Indique números válidos para el valor mínimo y el valor máximo."};
const TTexto txtMinimoMaior = {"O valor mínimo deve ser menor que o valor máximo.",
                               "The minimum value must be less than the maximum value.",
                               "La valeur minimale doit être inférieure à la valeur maximale.",
                               "El valor mínimo debe ser menor que el valor máximo."};

} // namespace

TformConfigEixo::TformConfigEixo(QWidget *parent) : QDialog(parent), iIdioma(IndiceIdioma())
{
    setObjectName(QStringLiteral("formConfigEixo"));
    setWindowTitle(Traduzir(txtTitulo, iIdioma));
    setFixedSize(330, 250);

    // The leading blanks push the title to the right inside the full-width header band.
    Header = new QLabel(QStringLiteral("                     ") + Traduzir(txtTitulo, iIdioma), this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setGeometry(0, 0, width(), 40);
    QFont fh = Header->font();
    fh.setBold(true);
    fh.setPointSize(12);
    Header->setFont(fh);

    lbNomeMapa = new QLabel(this);
    lbNomeMapa->setObjectName(QStringLiteral("lbNomeMapa"));
    lbNomeMapa->setAlignment(Qt::AlignCenter);
    lbNomeMapa->setGeometry(10, 48, width() - 20, 22);

    // Builds one number edit and the unit label to its right at the same height; sigla is a
    // reference, so the caller's member pointer is set here.
    auto valor = [this](const char *nome, const QString &rotulo, int y, QLabel *&sigla, const char *nomeSigla) {
        auto *e = new TEuComboEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->SetButtonVisible(false);
        e->setFrame(false);
        e->SetDataType(dtFloat);
        e->SetMaxLength(10);
        e->SetAlignment(Qt::AlignRight);
        e->SetLabelPos(poTopLeft);
        e->SetLabelCaption(rotulo);
        e->setToolTip(rotulo);
        e->setGeometry(60, y, 140, 24);
        sigla = new QLabel(this);
        sigla->setObjectName(QLatin1String(nomeSigla));
        sigla->setGeometry(208, y, 100, 24);
        return e;
    };
    edtMin = valor("edtMin", Traduzir(txtValorMinimo, iIdioma), 100, siglaMin, "siglaMin");
    edtMax = valor("edtMax", Traduzir(txtValorMaximo, iIdioma), 150, siglaMax, "siglaMax");

    ckbAutomatico = new QCheckBox(this);
    ckbAutomatico->setObjectName(QStringLiteral("ckbAutomatico"));
    // height() is already fixed at 250 here, so the bottom row sits at y 214.
    ckbAutomatico->setGeometry(10, height() - 36, 20, 24);
    lbAutomatico = new QLabel(Traduzir(txtAutomatico, iIdioma), this);
    lbAutomatico->setObjectName(QStringLiteral("lbAutomatico"));
    lbAutomatico->setGeometry(32, height() - 36, 90, 24);
    btnSalvar = new QPushButton(Traduzir(txtPrefSalvar, iIdioma), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSalvar->setGeometry(width() - 180, height() - 38, 80, 27);
    btnCancelar = new QPushButton(Traduzir(txtBotaoCancelar, iIdioma), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(width() - 90, height() - 38, 80, 27);
    // In a QDialog push buttons are auto-default, so Enter in an edit would click one; with this
    // off, Enter clicks neither.
    for (QPushButton *b : {btnSalvar, btnCancelar}) b->setAutoDefault(false);

    connect(ckbAutomatico, &QCheckBox::toggled, this, [this] { ckbAutomaticoClick(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] {
        // A failed save has already warned and returns false, so the dialog stays open with what
        // was typed.
        if (btnSalvarClick()) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TformConfigEixo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Runs on every show, not just the first, so each opening rereads the file and drops edits
    // left by a cancel.
    FormShow();
}

void TformConfigEixo::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    Header->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }")
                              .arg(TCores::Fundo().name(), TCores::Claro().name()));
    for (QLabel *l : {lbNomeMapa, siglaMin, siglaMax, lbAutomatico}) CorDaFonte(l, TCores::Configuracoes());
    for (TEuComboEdit *e : {edtMin, edtMax}) {
        e->SetLabelFontColor(TCores::TextoSecundario());
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, TCores::Claro());
        e->setPalette(pal);
        e->SetColor(TCores::FundoEdicao());
        e->SetEnabledColor(TCores::FundoEdicao());
        e->SetDisabledColor(TCores::FundoEdicao());
    }
    // Loaded after the colours, so the values shown are the file's.
    CarregarDados();
}

void TformConfigEixo::CarregarDados()
{
    TIniFile ini(sArquivoConfig);
    const QString secao = Secao(FCanal);
    sCanalNome = ini.ReadString(secao, QStringLiteral("nome"), QString());
    // A channel with no saved scale starts as automatic.
    ckbAutomatico->setChecked(ini.ReadBool(secao, QStringLiteral("automatico"), true));
    // Called directly because setChecked emits no toggled signal when the box already has that
    // state, and the edits would keep their old enabled state.
    ckbAutomaticoClick();
    // Min and max are loaded even when automatic, and shown read-only and disabled.
    edtMin->SetAsFloat(ini.ReadFloat(secao, QStringLiteral("min"), 0));
    edtMax->SetAsFloat(ini.ReadFloat(secao, QStringLiteral("max"), 0));
}

void TformConfigEixo::ckbAutomaticoClick()
{
    const bool automatico = ckbAutomatico->isChecked();
    for (TEuComboEdit *e : {edtMin, edtMax}) {
        e->SetReadOnly(automatico);
        e->setEnabled(!automatico);
    }
}

bool TformConfigEixo::btnSalvarClick()
{
    double minimo = 0, maximo = 0;
    const bool automatico = ckbAutomatico->isChecked();
    // A blank field counts as 0. With automatic checked and both blank, both are 0 and the save
    // goes on.
    if (!TryStrToFloat(edtMin->text().trimmed().isEmpty() ? QStringLiteral("0") : edtMin->text().trimmed(), minimo) ||
        !TryStrToFloat(edtMax->text().trimmed().isEmpty() ? QStringLiteral("0") : edtMax->text().trimmed(), maximo)) {
        ShowWarning(Traduzir(txtNumerosInvalidos, iIdioma));
        return false;
    }
    // Only a manual scale must have its minimum below its maximum. Min 10 and max 10 is refused;
    // with automatic checked, any pair is kept.
    if (!automatico && minimo >= maximo) {
        ShowWarning(Traduzir(txtMinimoMaior, iIdioma));
        return false;
    }
    TIniFile ini(sArquivoConfig);
    const QString secao = Secao(FCanal);
    // The && chain stops at the first write that fails, so the keys after it are not written.
    const bool gravou = ini.WriteString(secao, QStringLiteral("nome"), NomeNoArquivo.isEmpty() ? lbNomeMapa->text() : NomeNoArquivo) &&
                        ini.WriteBool(secao, QStringLiteral("automatico"), automatico) &&
                        ini.WriteFloat(secao, QStringLiteral("min"), minimo) &&
                        ini.WriteFloat(secao, QStringLiteral("max"), maximo);
    // The dialog stays open: no success is told for a scale that was not written.
    if (!gravou) ShowWarning(Traduzir(txtConfigNaoGravada, iIdioma).arg(ini.FileName()));
    return gravou;
}

bool EditChannelScale(int canal, const TTexto &titulo, const QString &formato, const QString &unidade)
{
    TformConfigEixo form;
    form.FCanal = canal;
    form.lbNomeMapa->setText(Traduzir(titulo, form.iIdioma));
    // The file always gets the Portuguese name, whatever language the label shows.
    form.NomeNoArquivo = Traduzir(titulo, idPortugues);
    form.edtMin->SetDisplayFormat(formato);
    form.edtMax->SetDisplayFormat(formato);
    form.siglaMin->setText(unidade);
    form.siglaMax->setText(unidade);
    // Accepted only comes from accept() after a save that wrote every key, so Cancel or closing
    // the window gives false.
    return ExecModal(&form) == QDialog::Accepted;
}
