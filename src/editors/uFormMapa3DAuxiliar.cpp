/*
 * Edits the complementary 3-D fuel map as 12 rpm rows by 8 load columns of signed whole percents,
 * shown at once as edit cells and as a 3-D surface. Tabela holds the values and the cells mirror
 * it. CarregarDados fills both from the map. A typed value reaches aoMudar and a stepped one
 * reaches passo, and both go through gravar, which updates the table, recolours the cells and
 * calls TFormTabela::Salvar at once. FCarregandoDados keeps aoMudar and Salvar idle while the
 * cells are being filled. A 200 ms timer, started in FormShow, turns the live rpm and MAP into a
 * cell index and marks that cell in bold.
 */
#include "uFormMapa3DAuxiliar.h"

#include "EuStdCtrlsEdit.h"
#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uDM.h"
#include "uLanguage.h"
#include "uTextosEditores.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <cmath>

namespace {

// Title of the surface's Z axis, one entry per language index.
const TTexto txtCorrecao = {"Correção", "Correction", "Correction", "Corrección"};
// Eight TPS loads in percent, one per column; they serve as column captions and as X coordinates
// in TPS mode.
const QList<double> CargasTPS = {0, 0.5, 10, 20, 40, 60, 80, 100};

// The column captions, numbers as the program shows them: -0,70 bar to 0 bar by MAP
// (the shared MAP axis from its third point), 0,0 % to 100,0 % by TPS.
QString RotuloColuna(bool porTPS, int k)
{
    // Column k takes the shared MAP axis point k + 2, so column 0 reads -0.70 bar.
    constexpr int kPrimeiroPontoMAP = 2; // -0.70 bar
    return porTPS ? FormatFloat(QStringLiteral("0.0"), CargasTPS[k]) + QStringLiteral(" %")
                  : RotuloMAP(kPrimeiroPontoMAP + k) + QStringLiteral(" bar");
}

} // namespace

TPoliticaValor TformMapa3DAuxiliar::Politica()
{
    return PoliticaDe(Currency(-100), Currency(100), Currency(1), Currency(1), 0, QStringLiteral("0%"));
}

QColor TformMapa3DAuxiliar::CorDoValor(int v)
{
    if (v >= 100) return QColor(0, 255, 0);
    // Positive values fade from yellow to green through the red part: 4 gives red 192, 50 gives
    // 100 and 99 gives 2.
    if (v >= 4) return QColor(2 * (100 - v), 255, 0);
    if (v == 3) return QColor(205, 255, 0);
    if (v == 2) return QColor(215, 255, 0);
    if (v == 1) return QColor(225, 255, 0);
    // Values from -1 to 0 are plain yellow.
    if (v >= -1) return QColor(255, 255, 0);
    // Negative values lose green toward red: -2 gives 253, -50 gives 157, and -100 or lower stays
    // at 57.
    return QColor(255, 257 + 2 * std::max(v, -100), 0);
}

int TformMapa3DAuxiliar::LinhaDaRotacao(double rpm)
{
    if (rpm <= 500) return 0;
    if (rpm > 5500) return 11;
    // Row r covers rpm above 500r up to 500(r + 1), the rpm of its caption: 1000 gives ceil(2) - 1
    // = row 1, and 1250 gives ceil(2.5) - 1 = row 2, captioned 1500.
    return int(std::ceil(rpm / 500.0)) - 1;
}

int TformMapa3DAuxiliar::ColunaDoMAP(double bar)
{
    if (bar >= 0) return 7;
    // Tenths of a bar above -0.7, counted in millionths so -0.6 is exactly column 1.
    const long long micro = std::llround(bar * 1e6) + 700000;
    if (micro < 100000) return 0;
    return std::min(7, int(micro / 100000));
}

TformMapa3DAuxiliar::TformMapa3DAuxiliar(QWidget *parent) : TFormTabela(parent)
{
    setObjectName(QStringLiteral("formMapa3DAuxiliar"));
    SetCaption(Traduzir(txtMapa3DComplementar));
    QBoxLayout *layout = CriarLayoutPagina(this);
    TRotuloClicavel *legenda = nullptr;
    Header = CriarCabecalho(this, layout, legenda, QString());
    // CriarCabecalho hands back a legend label through the reference argument; this page has no
    // legend, so it is hidden.
    legenda->setVisible(false);
    auto *grade = new QGridLayout;
    grade->setContentsMargins(8, 8, 8, 8);
    grade->setHorizontalSpacing(4);
    grade->setVerticalSpacing(2);
    auto *titulo = new QLabel(QStringLiteral("[ RPM ]"), this);
    CorDaFonte(titulo, TCores::TextoSecundario());
    grade->addWidget(titulo, 0, 0);
    // The column captions start empty; CarregarDados writes them once it knows the load mode.
    for (int k = 0; k < Colunas; ++k) {
        auto *lb = new QLabel(this);
        lb->setObjectName(QStringLiteral("lb%1").arg(k));
        lb->setAlignment(Qt::AlignCenter);
        CorDaFonte(lb, TCores::TextoSecundario());
        RotulosColunas << lb;
        grade->addWidget(lb, 0, k + 1);
    }
    QStringList titulos;
    for (int r = 0; r < Linhas; ++r) {
        // Whole rpm, as every rpm axis reads: "500" .. "6000".
        titulos << QString::number((r + 1) * 500);
        auto *lb = new QLabel(titulos.last(), this);
        CorDaFonte(lb, TCores::TextoSecundario());
        grade->addWidget(lb, r + 1, 0);
        for (int k = 0; k < Colunas; ++k) {
            // The index runs row by row: row 2, column 3 is cell 19.
            const int i = r * Colunas + k;
            auto *e = new TEuEdit(this);
            e->setObjectName(QStringLiteral("edtRPM_%1").arg(i));
            e->SetDataType(dtInteger);
            e->SetDisplayFormat(QStringLiteral("0%"));
            e->setFixedWidth(60);
            e->setAlignment(Qt::AlignRight);
            // A typed number is the tuner's until the cell is left: then it is taken, or
            // refused in words with nothing written.
            e->RegraDoValor = [](const QString &texto) { return RecusaDoValor(Politica(), texto); };
            e->OnKeyDown = [this, e, i](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
                ExecutarEvento([&] {
                    if (Key == Qt::Key_Left || Key == Qt::Key_Right) {
                        // Left and Right move between cells instead of moving the caret, and the
                        // key is consumed.
                        focusNextPrevChild(Key == Qt::Key_Right);
                        Key = 0;
                        return;
                    }
                    // The grid's "=" and "_" are its "+" and "-" keys.
                    int tecla = Key == Qt::Key_Equal ? int(Qt::Key_Plus) : Key == Qt::Key_Underscore ? int(Qt::Key_Minus) : Key;
                    // A key with no step direction is left for the edit to handle as typing.
                    if (!DirecaoDaTecla(tecla)) return;
                    TeclaDoCampoNumero(*e, tecla, Shift, {true, true},
                                       [this, i](int sentido, bool grande) { passo(i, sentido, grande); });
                    // When the helper consumed the key, the edit must not handle it too.
                    if (tecla == 0) Key = 0;
                });
            };
            e->OnValidate = [this, i](QObject *) { aoMudar(i); };
            // A step writes the map at once; a key typed right after it takes it back there too.
            e->OnPassosRetomados = [this, i](const QString &antes) {
                int v = 0;
                // The text before the steps, such as "12 %", is stripped of its sign and spaces;
                // anything that is not a whole number writes nothing.
                if (!TryStrToInt(QString(antes).remove(u'%').trimmed(), v)) return;
                gravar(i, Currency(v));
                CarregarGrafico();
            };
            Celulas << e;
            grade->addWidget(e, r + 1, k + 1);
        }
    }
    QStringList cabecalhos;
    // The table columns are named only by index; the visible captions are the QLabels above the
    // grid.
    for (int k = 0; k < Colunas; ++k) cabecalhos << QString::number(k);
    Tabela.DefinirColunas(cabecalhos);
    // Every row shares the same policy, so a step done through the table stays within -100 to 100.
    for (int r = 0; r < Linhas; ++r) Tabela.AdicionarLinha(Politica(), titulos[r]);
    // The cells keep their height at the top of the page; the 3-D view takes the rest.
    auto *coluna = new QVBoxLayout;
    coluna->addLayout(grade);
    coluna->addStretch(1);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(coluna);
    P3D = new TSuperficie3D(this, IndiceIdioma());
    P3D->setObjectName(QStringLiteral("P3D"));
    corpo->addWidget(P3D, 1);
    layout->addLayout(corpo, 1);
    TempoReal = new QTimer(this);
    TempoReal->setObjectName(QStringLiteral("TempoReal"));
    TempoReal->setInterval(200);
    connect(TempoReal, &QTimer::timeout, this, [this] { ExecutarEvento([this] { TempoRealTimer(); }); });
    // Called last, because it needs Header and P3D to exist.
    Idioma();
}

TformMapa3DAuxiliar::~TformMapa3DAuxiliar()
{
    // No cell's handler reaches a form that is going.
    for (TEuEdit *e : Celulas) {
        e->OnValidate = nullptr;
        e->OnKeyDown = nullptr;
        e->OnKeyPress = nullptr;
    }
    DesligarEventos(this);
}

void TformMapa3DAuxiliar::Idioma()
{
    iIdioma = IndiceIdioma();
    SetCaption(Traduzir(txtMapa3DComplementar, iIdioma));
    Header->SetCaption(Cabecalho(txtMapa3DComplementar, iIdioma));
    TModeloSuperficie &s = P3D->Modelo();
    s.EixoY.Titulo = Traduzir(txtRotacao, iIdioma);
    s.EixoZ.Titulo = Traduzir(txtCorrecao, iIdioma);
    P3D->SetIdioma(iIdioma);
    // The surface is redrawn only once CarregarGrafico has given it a grid.
    if (s.Colunas() > 0) P3D->Atualizar();
}

void TformMapa3DAuxiliar::FormShow()
{
    TFormTabela::FormShow();
    Idioma();
    // Data is loaded before the timer starts, so the live highlight never runs over empty cells.
    TFormTabela::CarregarDados();
    TempoReal->start();
}

void TformMapa3DAuxiliar::CarregarDados(const TZembrax &m)
{
    // Values up to 2 relabel the columns, with 2 meaning TPS; a higher value keeps the old
    // captions but still counts as TPS for the surface.
    const int usar3D = m.Configuracoes.Utilizar3D;
    if (usar3D <= 2)
        for (int k = 0; k < Colunas; ++k) RotulosColunas[k]->setText(RotuloColuna(usar3D == 2, k));
    // While this flag is set, aoMudar and Salvar return at once, so filling the cells writes
    // nothing back.
    FCarregandoDados = true;
    const auto &linhas = m.Injecao.Mapa3DComplementar;
    for (int r = 0; r < Linhas; ++r)
        for (int k = 0; k < Colunas; ++k) {
            // Missing rows or columns in the map read as 0; entries beyond 12 by 8 are ignored.
            const bool existe = r < linhas.Count() && k < linhas[r].Lista.Count();
            Tabela.SetValor(r, k, Currency(existe ? int(linhas[r].Lista[k]) : 0));
            Celulas[r * Colunas + k]->SetAsInteger(int(Tabela.Valor(r, k).trunc()));
        }
    FCarregandoDados = false;
    FUsar3DPorTPS = usar3D >= 2;
    Tabela.Notificar();
    pintar();
    CarregarGrafico();
    // A fresh load leaves the page unmodified.
    SetTemAlteracao(false);
}

void TformMapa3DAuxiliar::aoMudar(int indice)
{
    if (FCarregandoDados) return;
    TEuEdit *e = Celulas[indice];
    // The value is passed through the policy; when it changes, the cell shows the adjusted value
    // so cell and table agree.
    const Currency v = Ajustar(Politica(), Currency(e->AsInteger()));
    if (v != Currency(e->AsInteger())) e->SetAsInteger(int(v.trunc()));
    SetTemAlteracao(true);
    gravar(indice, v);
}

void TformMapa3DAuxiliar::gravar(int indice, Currency v)
{
    // Cell 19 splits into row 2, column 3.
    Tabela.SetValor(indice / Colunas, indice % Colunas, v);
    Tabela.Notificar();
    pintar();
    TFormTabela::Salvar();
}

void TformMapa3DAuxiliar::passo(int indice, int direcao, bool grande)
{
    const int r = indice / Colunas, k = indice % Colunas;
    // One-cell selection; when the step changes nothing, no cell, save or graph is touched.
    if (!ComandoPasso(Tabela, TSelecao::Colunas(r, k, k), direcao, grande)) return;
    Celulas[indice]->SetAsInteger(int(Tabela.Valor(r, k).trunc()));
    // aoMudar reads the stepped value back from the cell, marks the page changed and saves it; the
    // graph is refreshed here because aoMudar does not do it.
    aoMudar(indice);
    CarregarGrafico();
}

void TformMapa3DAuxiliar::pintar()
{
    // Through the palette: the edit writes its palette's colours into its own style
    // sheet whenever the palette changes, so a sheet set here would fall back to white.
    for (int i = 0; i < Celulas.size(); ++i) {
        TEuEdit *celula = Celulas[i];
        const QColor cor = CorDoValor(int(Tabela.Valor(i / Colunas, i % Colunas).trunc()));
        // The palette is set only when the colour differs, so the timer's repaint of all 96 cells
        // does not rewrite unchanged palettes.
        if (celula->palette().color(QPalette::Text) != QColor(Qt::black)) CorDaFonte(celula, Qt::black);
        // The same colour enabled and disabled keeps the value's colour either way.
        celula->SetEnabledColor(cor);
        celula->SetDisabledColor(cor);
        // The live operating point in bold.
        if (celula->font().bold() != (i == FCelulaViva)) {
            QFont f = celula->font();
            f.setBold(i == FCelulaViva);
            celula->setFont(f);
        }
    }
}

void TformMapa3DAuxiliar::Salvar(TZembrax &m)
{
    if (FCarregandoDados) return;
    auto &linhas = m.Injecao.Mapa3DComplementar;
    // The rows are rebuilt from scratch, always 12 rows of 8, whatever count was loaded.
    linhas.Clear();
    for (int r = 0; r < Linhas; ++r) {
        auto &linha = linhas.Add(std::make_unique<TMapa3DComplementar>());
        // Values are whole numbers from -100 to 100, so they fit a signed byte.
        for (int k = 0; k < Colunas; ++k) linha.Lista.Add(int8_t(Tabela.Valor(r, k).trunc()));
    }
    m.Salvar();
    SetTemAlteracao(false);
}

void TformMapa3DAuxiliar::CarregarGrafico()
{
    TModeloSuperficie &s = P3D->Modelo();
    QList<double> xs, ys;
    QList<QList<std::optional<double>>> valores;
    // In MAP mode column k sits at -0.7 + 0.1k bar: column 3 is -0.4 and column 7 is 0.
    for (int k = 0; k < Colunas; ++k) xs << (FUsar3DPorTPS ? CargasTPS[k] : -0.7 + 0.1 * k);
    for (int r = 0; r < Linhas; ++r) {
        ys << 500.0 * (r + 1);
        QList<std::optional<double>> linha;
        for (int k = 0; k < Colunas; ++k) linha << Tabela.Valor(r, k).toDouble();
        valores << linha;
    }
    s.DefinirGrade(xs, ys, valores);
    s.EixoX = {FUsar3DPorTPS ? QStringLiteral("TPS") : QStringLiteral("MAP"), FUsar3DPorTPS ? 0.0 : -0.7,
               FUsar3DPorTPS ? 100.0 : 0.0, 1};
    s.EixoY = {Traduzir(txtRotacao, iIdioma), 500, 6000, 0};
    s.EixoZ = {Traduzir(txtCorrecao, iIdioma), -100, 100, 0};
    s.CorBaixa = QColor(255, 0, 0);
    s.CorMedia = QColor(255, 255, 0);
    s.CorAlta = QColor(0, 255, 0);
    // The colour scale spans -20 to 20 %, narrower than the -100 to 100 Z axis.
    s.EscalaMinimo = -20;
    s.EscalaMaximo = 20;
    s.RotacaoX = 40;
    s.RotacaoZ = 220;
    s.Ampliacao = 0.7;
    AplicarCoresSuperficie(s);
    P3D->Atualizar();
}

void TformMapa3DAuxiliar::TempoRealTimer()
{
    // Nothing happens without the data module, with real-time mode off, or while the form is
    // hidden.
    if (!DM || !DM->TempoRealAtivo || !isVisible()) return;
    // At 1250 rpm and -0.45 bar this is row 2 and column 2, so cell 18.
    const int i = LinhaDaRotacao(DM->FTempoReal.RPM) * Colunas + ColunaDoMAP(DM->FTempoReal.MAP);
    // An unchanged cell skips the repaint and the focus move.
    if (i == FCelulaViva) return;
    FCelulaViva = i;
    pintar();
    // The highlight follows the live point; the focus only while no cell is being edited.
    auto *foco = qobject_cast<TEuEdit *>(focusWidget());
    // Editing means the focus is in one of the cells and its text was modified; then the focus
    // stays where it is.
    const bool editando = foco && Celulas.contains(foco) && foco->isModified();
    if (!editando) Celulas[i]->setFocus(Qt::OtherFocusReason);
}
