#include "uFormConfigEscalaPressao.h"

#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "uLanguage.h"
#include "uUtils.h"

namespace {

const TTexto txtTitulo = {"Configurar escala pressão", "Configure pressure scale", "Configurer l'échelle de pression",
                          "Configurar escala de presión"};
const TTexto txtVoltagemAtual = {"Voltagem atual", "Current voltage", "Tension actuelle", "Tensión actual"};
const TTexto txtInicioVoltagem = {"Inicio voltagem", "Voltage start", "Début tension", "Inicio tensión"};
const TTexto txtFimVoltagem = {"Fim voltagem", "Voltage end", "Fin tension", "Fin tensión"};
const TTexto txtInicioPressao = {"Inicio pressão", "Pressure start", "Début pression", "Inicio presión"};
const TTexto txtFimPressao = {"Fim pressão", "Pressure end", "Fin pression", "Fin presión"};
const TTexto txtValidar = {"Validar", "Validate", "Valider", "Validar"};
const TTexto txtResultado = {"Resultado", "Result", "Résultat", "Resultado"};

} // namespace

TFormConfigEscalaPressao::TFormConfigEscalaPressao(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormConfigEscalaPressao"));
    const int idioma = IndiceIdioma();
    setWindowTitle(Traduzir(txtTitulo, idioma));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Wide enough for the title in every language ("Configurer l'échelle de pression").
    setFixedSize(330, 260);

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

    btnValidar = new TEuButton(Traduzir(txtValidar, idioma), this);
    btnValidar->setObjectName(QStringLiteral("btnValidar"));
    btnValidar->setGeometry(15, 190, 110, 27);

    edtPressao = campo("edtPressao", Traduzir(txtResultado, idioma), QString(), 140, 194);
    edtPressao->SetReadOnly(true);
    edtPressao->SetDisabledColor(QColor(Qt::lightGray));
    edtPressao->setFocusPolicy(Qt::ClickFocus);

    connect(btnValidar, &QPushButton::clicked, this, [this] {
        // A failed calculation only tells the user; the result keeps its text.
        try {
            btnValidarClick();
        } catch (const EAbort &) {
        } catch (const Exception &e) {
            ShowWarning(e.message());
        } catch (const std::exception &e) {
            ShowWarning(QString::fromLocal8Bit(e.what()));
        }
    });
}

void TFormConfigEscalaPressao::btnValidarClick()
{
    const Currency valor = edtValorAtual->AsCurrency();
    const Currency inicioV = edtInicioVoltagem->AsCurrency();
    const Currency fimV = edtFimVoltagem->AsCurrency();
    const Currency inicioP = edtInicioPressao->AsCurrency();
    const Currency fimP = edtFimPressao->AsCurrency();
    const Currency pressao = (inicioP + (valor - inicioV) * (fimP - inicioP) / (fimV - inicioV)).roundTo(2);
    edtPressao->SetAsCurrency(pressao);
}

TFormConfigEscalaPressao *MostrarEscalaPressao() { return ShowSingleForm<TFormConfigEscalaPressao>(); }
