#include "uFormConfigEscalaPressao.h"

#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "SysUtils.h"
#include "uEuForm.h"
#include "uLanguage.h"
#include "uUtils.h"

#include <QKeyEvent>

namespace {

const TTexto txtTituloEscalaPressao = {"Configurar escala de pressão", "Configure pressure scale", "Configurer l'échelle de pression",
                          "Configurar escala de presión"};
const TTexto txtVoltagemAtual = {"Voltagem atual", "Current voltage", "Tension actuelle", "Tensión actual"};
const TTexto txtInicioVoltagem = {"Início voltagem", "Voltage start", "Début tension", "Inicio tensión"};
const TTexto txtFimVoltagem = {"Fim voltagem", "Voltage end", "Fin tension", "Fin tensión"};
const TTexto txtInicioPressao = {"Início pressão", "Pressure start", "Début pression", "Inicio presión"};
const TTexto txtFimPressao = {"Fim pressão", "Pressure end", "Fin pression", "Fin presión"};
const TTexto txtValidar = {"Validar", "Validate", "Valider", "Validar"};
const TTexto txtResultado = {"Resultado", "Result", "Résultat", "Resultado"};
// %1 the field's label.
const TTexto txtCampoSoNumeros = {"O campo '%1' aceita só números.", "The field '%1' accepts numbers only.",
                                  "Le champ '%1' n'accepte que des nombres.", "El campo '%1' solo acepta números."};
// %1 and %2 the two voltage fields' labels.
const TTexto txtVoltagensIguais = {"Os campos '%1' e '%2' não podem ter o mesmo valor.",
                                   "The fields '%1' and '%2' cannot have the same value.",
                                   "Les champs '%1' et '%2' ne peuvent pas avoir la même valeur.",
                                   "Los campos '%1' y '%2' no pueden tener el mismo valor."};

// A refusal names its field, which then gets the focus so the user corrects it there.
struct TRecusa : Exception {
    TRecusa(const QString &texto, TEuEdit *campo) : Exception(texto), Campo(campo) {}
    TEuEdit *Campo;
};

// With every entry within this, each step of the scale fits the fixed-point value, a span
// of 0.0001 V included: 200000 x 200000 / 0.0001 + 100000 is below its 922337203685477.
constexpr int kMaiorEntrada = 100000;

// The range of an entry, by the number fields' one rule, in words that name the field.
QString RecusaDaEntrada(const TEuEdit &campo, const QString &texto)
{
    const QString recusa = RecusaDaFaixa({-kMaiorEntrada, kMaiorEntrada, 4, QStringLiteral("0.####")}, texto);
    return recusa.isEmpty() ? recusa : campo.LabelCaption() + QStringLiteral(": ") + recusa;
}

// The field's number; an empty field, a text that is no number or a number beyond what
// the scale can compute with is refused.
Currency Numero(TEuEdit *campo, int idioma)
{
    const QString texto = campo->text().trimmed();
    const QString nome = campo->LabelCaption();
    if (texto.isEmpty()) throw TRecusa(Traduzir(txtCampoNomeEmBranco, idioma).arg(nome), campo);
    double numero = 0;
    if (!TryStrToFloatTyped(texto, numero)) throw TRecusa(Traduzir(txtCampoSoNumeros, idioma).arg(nome), campo);
    if (const QString recusa = RecusaDaEntrada(*campo, texto); !recusa.isEmpty()) throw TRecusa(recusa, campo);
    return StrToCurrTyped(texto);
}

} // namespace

TFormConfigEscalaPressao::TFormConfigEscalaPressao(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormConfigEscalaPressao"));
    const int idioma = iIdioma = IndiceIdioma();
    setWindowTitle(Traduzir(txtTituloEscalaPressao, idioma));
    // A dialog of its owner's: the window manager keeps it above the main window, which a
    // plain window of its own went behind at the first click there.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Wide enough for the title in every language ("Configurer l'échelle de pression").
    setFixedSize(330, 260);
    // Over the main window, as the program's boxes are.
    CentralizarSobre(this, parent);

    auto campo = [this](const char *nome, const QString &rotulo, const QString &texto, int x, int y) {
        auto *e = new TEuEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->SetLabelPos(poTopLeft);
        e->setGeometry(x, y, 110, 23);
        e->SetLabelCaption(rotulo);
        e->SetDataType(dtCurrency);
        e->setText(texto);
        return e;
    };
    edtValorAtual = campo("edtValorAtual", Traduzir(txtVoltagemAtual, idioma), QString(), 15, 30);
    edtInicioVoltagem = campo("edtInicioVoltagem", Traduzir(txtInicioVoltagem, idioma), QStringLiteral("0,50"), 15, 85);
    edtFimVoltagem = campo("edtFimVoltagem", Traduzir(txtFimVoltagem, idioma), QStringLiteral("5"), 140, 85);
    edtInicioPressao = campo("edtInicioPressao", Traduzir(txtInicioPressao, idioma), QStringLiteral("0"), 15, 140);
    edtFimPressao = campo("edtFimPressao", Traduzir(txtFimPressao, idioma), QStringLiteral("17"), 140, 140);
    for (TEuEdit *e : {edtInicioVoltagem, edtFimVoltagem, edtInicioPressao, edtFimPressao}) {
        e->SetDisplayFormat(QStringLiteral("0.00"));
        e->SetAlignment(Qt::AlignRight);
    }
    for (TEuEdit *e : {edtValorAtual, edtInicioVoltagem, edtFimVoltagem, edtInicioPressao, edtFimPressao}) {
        // Real numbers: a number past the fixed-point value is the range's to refuse, by name,
        // as any other beyond it, when the field is left as when "Validar" reads it.
        e->SetDataType(dtFloat);
        e->RegraDoValor = [e](const QString &texto) { return RecusaDaEntrada(*e, texto); };
    }

    btnValidar = new TEuButton(Traduzir(txtValidar, idioma), this);
    btnValidar->setObjectName(QStringLiteral("btnValidar"));
    btnValidar->setGeometry(15, 190, 110, 27);

    edtPressao = campo("edtPressao", Traduzir(txtResultado, idioma), QString(), 140, 194);
    edtPressao->SetReadOnly(true);
    edtPressao->SetDisabledColor(QColor(Qt::lightGray));
    edtPressao->setFocusPolicy(Qt::ClickFocus);

    connect(btnValidar, &QPushButton::clicked, this, [this] {
        // A refused field is told by name in the user's language; the result keeps its text.
        try {
            btnValidarClick();
        } catch (const EAbort &) {
        } catch (const TRecusa &e) {
            ShowWarning(e.message());
            if (e.Campo->isVisible()) {
                e.Campo->setFocus(Qt::OtherFocusReason);
                e.Campo->selectAll();
            }
        } catch (const Exception &e) {
            ShowWarning(e.message());
        } catch (const std::exception &e) {
            ShowWarning(QString::fromLocal8Bit(e.what()));
        }
    });
}

void TFormConfigEscalaPressao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormConfigEscalaPressao::btnValidarClick()
{
    const Currency valor = Numero(edtValorAtual, iIdioma);
    const Currency inicioV = Numero(edtInicioVoltagem, iIdioma);
    const Currency fimV = Numero(edtFimVoltagem, iIdioma);
    const Currency inicioP = Numero(edtInicioPressao, iIdioma);
    const Currency fimP = Numero(edtFimPressao, iIdioma);
    if (fimV == inicioV) {
        const QString nomes = Traduzir(txtVoltagensIguais, iIdioma);
        throw TRecusa(nomes.arg(edtInicioVoltagem->LabelCaption(), edtFimVoltagem->LabelCaption()), edtFimVoltagem);
    }
    const Currency pressao = (inicioP + (valor - inicioV) * (fimP - inicioP) / (fimV - inicioV)).roundTo(2);
    edtPressao->SetAsCurrency(pressao);
}

TFormConfigEscalaPressao *MostrarEscalaPressao(QWidget *dono)
{
    return ShowSingleForm<TFormConfigEscalaPressao>(dono);
}
