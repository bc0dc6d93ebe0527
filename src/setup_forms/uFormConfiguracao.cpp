/*
 * Builds a settings page from a TDefinicaoForm and keeps its controls in step with the map's
 * values. construir places one control per field on a fixed grid inside a scroll area, and ligar
 * hooks each control's change, key, exit and validate handlers back into the page. On show,
 * exibirNaOrdem applies language, palette and a load in the order the definition picks.
 * CarregarDados fills the controls under FCarregandoDados, then records each control's state in
 * FSincronizado. Changes flow through AoAlterar, and typed numbers through ValidarCampo, into
 * GravarNoMapa, which runs AntesDeGravar, writes each bound field and saves the map as the
 * definition's Modelo says.
 */
#include "uFormConfiguracao.h"

#include "EuComboEdit.h"
#include "EuExtCtrls.h"
#include "EuMemo.h"
#include "IServicosJanela.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uDlg.h"
#include "uRegistroFormularios.h"
#include "uValoresGuardados.h"
#include "uZembrax.h"

#include <QDialog>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each field takes one grid cell 330 wide and 54 tall; its 200-by-24 control sits 18 below the
// cell's top.
constexpr int LarguraColuna = 330;
constexpr int AlturaLinha = 54;
constexpr int AlturaRotulo = 18;
constexpr int LarguraControle = 200;
constexpr int AlturaControle = 24;

// What leaves a handler of these forms goes to the debug list; nothing is shown.
void Evento(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
        if (IServicosJanela *s = ServicosJanela()) s->GravarLog(QString::fromLocal8Bit(e.what()));
    }
}

void CorDoTexto(QWidget *w, const QColor &cor, QPalette::ColorRole papel = QPalette::WindowText)
{
    QPalette p = w->palette();
    p.setColor(papel, cor);
    w->setPalette(p);
}

void FontePlana(QWidget *w)
{
    QFont f = w->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    w->setFont(f);
}

// Fills the widget's own background instead of showing its parent's.
void Fundo(QWidget *w, const QColor &cor)
{
    w->setAutoFillBackground(true);
    CorDoTexto(w, cor, QPalette::Window);
    // Buttons (check boxes) fill with their own role.
    if (w->backgroundRole() != QPalette::Window) CorDoTexto(w, cor, w->backgroundRole());
}

// Items of a combo: which entry of the field's list each row shows.
const char *const PropriedadeItens = "ItensDoCampo";

// Row-to-item map of a combo: entry r is the index in campo.Itens of the item shown on row r. An
// unset property gives an empty list.
QList<int> ItensVisiveis(const QComboBox *c) { return c->property(PropriedadeItens).value<QList<int>>(); }

} // namespace

// Top-left corner of a grid cell; for example, column 1, row 2 gives (20 + 330, 12 + 108) = (350,
// 120).
QPoint PosicaoNaGrade(int coluna, int linha) { return {20 + coluna * LarguraColuna, 12 + linha * AlturaLinha}; }

// ---- frame --------------------------------------------------------------------------------------

TFormConfiguracao::TFormConfiguracao(TZembrax &mapa, TDefinicaoForm definicao, QWidget *parent)
    : TEuForm(parent), FMapa(mapa), FDefinicao(std::move(definicao))
{
    // The object name drops the class name's first character, so "TformCaracteristicasDoMotor"
    // becomes "formCaracteristicasDoMotor". Captions start in language 0 until Idioma sets the
    // chosen language.
    setObjectName(QLatin1String(FDefinicao.Classe).mid(1));
    SetCaption(FDefinicao.LegendaJanela[0].isEmpty() ? TituloDoForm(FDefinicao, 0).trimmed()
                                                     : Traduzir(FDefinicao.LegendaJanela, 0));
    construir();
}

TFormConfiguracao::~TFormConfiguracao() = default;

// Builds the page once: the header, the scroll area, one control per field, the definition's
// labels, and a content size covering every cell used.
void TFormConfiguracao::construir()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Header = new TCabecalhoDlg(this);
    QFont fonte = Header->font();
    fonte.setPixelSize(16);
    fonte.setBold(true);
    Header->setFont(fonte);
    Header->SetCorDoTexto(TCores::Claro());
    Header->setFixedHeight(33);
    Header->installEventFilter(this);
    layout->addWidget(Header);

    FRolagem = new QScrollArea(this);
    FRolagem->setObjectName(QStringLiteral("Rolagem"));
    FRolagem->setFrameShape(QFrame::NoFrame);
    // A click on the page's background is the page's to handle (it leaves the field once):
    // the scroll area takes no focus of its own.
    FRolagem->setFocusPolicy(Qt::NoFocus);
    FConteudo = new QWidget;
    FConteudo->setObjectName(QStringLiteral("pnlConteudo"));
    layout->addWidget(FRolagem, 1);

    // A field with a negative column or row is placed by a running counter, row by row. With two
    // columns, the third such field lands at column 0, row 1. Fields with their own position do
    // not advance the counter.
    const int colunas = std::max(1, FDefinicao.Colunas);
    int proximo = 0;
    QSize extensao(0, 0);
    for (const TCampoForm &campo : FDefinicao.Campos) {
        int coluna = campo.Coluna;
        int linha = campo.Linha;
        if (coluna < 0 || linha < 0) {
            coluna = proximo % colunas;
            linha = proximo / colunas;
            ++proximo;
        }
        QWidget *w = criarControle(campo, coluna, linha);
        ligar(campo, w);
        const QPoint p = PosicaoNaGrade(coluna, linha);
        // The content grows to the far corner of each cell placed, so the scroll area can reach
        // all of them.
        extensao = extensao.expandedTo(QSize(p.x() + LarguraColuna, p.y() + AlturaLinha));
    }
    for (const TRotuloForm &r : FDefinicao.Rotulos) {
        // Plain labels are QLabel and the rest are TEuLabel. The Tag marks section labels, which
        // PassePaleta paints brighter.
        QLabel *lb = r.Plano ? new QLabel(FConteudo) : new TEuLabel(FConteudo);
        lb->setObjectName(QLatin1String(r.Nome));
        lb->setProperty("Tag", r.Secao ? 1 : 0);
        const QPoint p = PosicaoNaGrade(r.Coluna, r.Linha);
        lb->move(p.x(), p.y() + AlturaRotulo);
        lb->resize(LarguraColuna - 10, AlturaControle);
        lb->setText(Traduzir(r.Texto, 0));
        FRotulos.insert(lb->objectName(), lb);
        extensao = extensao.expandedTo(QSize(p.x() + LarguraColuna, p.y() + AlturaLinha));
    }
    // Wide pages scroll over at least 700 by 400, and 20 more on each axis leaves a margin past
    // the last cell.
    if (FDefinicao.RolagemAmpla) extensao = extensao.expandedTo(QSize(700, 400));
    FConteudo->setMinimumSize(extensao + QSize(20, 20));
    FConteudo->resize(FConteudo->minimumSize());
    FRolagem->setWidget(FConteudo);
    FRolagem->setWidgetResizable(true);
}

// Creates the control the field asks for at its cell and registers it by the field's name. Label
// and unit texts are in language 0 until Idioma replaces them.
QWidget *TFormConfiguracao::criarControle(const TCampoForm &campo, int coluna, int linha)
{
    const QPoint p = PosicaoNaGrade(coluna, linha);
    const QRect area(p.x(), p.y() + AlturaRotulo, LarguraControle, AlturaControle);
    const QString nome = QLatin1String(campo.Nome);
    QWidget *w = nullptr;
    switch (campo.Controle) {
    case TControle::Edit: {
        auto *e = new TEuComboEdit(FConteudo);
        e->SetLabelPos(poTopLeft);
        e->SetDataType(campo.Tipo == TTipoValor::Real      ? dtFloat
                       : campo.Tipo == TTipoValor::Inteiro ? dtInteger
                                                           : dtString);
        e->SetDisplayFormat(campo.Formato);
        int tamanho = campo.TamanhoMaximo;
        // Every value of the range fits: no digit the tuner types is dropped.
        if (tamanho > 0 && campo.Tipo != TTipoValor::Texto && campo.Minimo.Origem == TLimite::Constante &&
            campo.Maximo.Origem == TLimite::Constante)
            tamanho = std::max(tamanho, TamanhoDaFaixa(FaixaDoCampo(campo)));
        e->SetMaxLength(tamanho);
        e->SetLabelCaption(Traduzir(campo.Rotulo, 0).trimmed());
        w = e;
        break;
    }
    case TControle::Combo: {
        auto *c = new TEuComboBox(FConteudo);
        c->SetLabelPos(poTopLeft);
        QList<int> visiveis;
        for (size_t i = 0; i < campo.Itens.size(); ++i) {
            c->addItem(Traduzir(campo.Itens[i].Texto, 0));
            visiveis.append(int(i));
        }
        c->setProperty(PropriedadeItens, QVariant::fromValue(visiveis));
        // No row is selected until the load picks the stored item.
        c->setCurrentIndex(-1);
        c->SetLabelCaption(Traduzir(campo.Rotulo, 0).trimmed());
        w = c;
        break;
    }
    case TControle::Check: {
        auto *k = new TEuCheckBox(FConteudo);
        k->setText(Traduzir(campo.Rotulo, 0).trimmed());
        w = k;
        break;
    }
    }
    w->setObjectName(nome);
    w->setGeometry(area);
    if (!campo.Dica[0].isEmpty()) w->setToolTip(Traduzir(campo.Dica, 0));
    // A read-only edit stays enabled, so its colours hold, but takes no focus; other read-only
    // controls are disabled instead.
    if (campo.SoLeitura) {
        if (auto *e = qobject_cast<TEuComboEdit *>(w)) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        } else {
            w->setEnabled(false);
        }
    }
    FControles.insert(nome, w);
    // The unit label sits 6 to the right of the control and takes the rest of the cell: 330 - 200
    // - 16 = 114 wide.
    if (!Traduzir(campo.Unidade, 0).isEmpty()) {
        auto *u = new QLabel(Traduzir(campo.Unidade, 0), FConteudo);
        u->setObjectName(QStringLiteral("lbUnidade_") + nome);
        u->setGeometry(area.right() + 6, area.y(), LarguraColuna - LarguraControle - 16, AlturaControle);
        FUnidades.insert(nome, u);
    }
    return w;
}

// Hooks a control's events to the page. The handlers keep a pointer into FDefinicao.Campos, so
// that vector must not be resized or replaced after construir.
void TFormConfiguracao::ligar(const TCampoForm &campo, QWidget *w)
{
    const TCampoForm *c = &campo;
    auto alterou = [this, c] { Evento([this, c] { AoAlterar(*c); }); };
    if (auto *e = qobject_cast<TEuComboEdit *>(w)) {
        // Text fields get no step keys.
        if (campo.Tipo != TTipoValor::Texto)
            e->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { OnKeyDownCampo(s, k, m); };
        // Bloqueado fields take no typing, only steps. Filters other than PorTipo blank every key
        // CaractereAceito refuses, by setting it to a null character.
        if (campo.Filtro == TFiltro::Bloqueado) {
            e->SetSoPassos(true);
            e->OnKeyPress = [this](QObject *s, QChar &k) { OnKeyBloqueadaDigitacao(s, k); };
        } else if (campo.Filtro != TFiltro::PorTipo) {
            e->OnKeyPress = [filtro = campo.Filtro](QObject *, QChar &k) {
                if (!CaractereAceito(filtro, k)) k = QChar();
            };
        }
        // textChanged also fires when the program sets the text, so loads and steps pass through
        // AoAlterar too.
        connect(e, &QLineEdit::textChanged, this, alterou);
        // A number typed outside the range is refused in words: the field's own, where it has them.
        if (NumeroEditavel(campo)) {
            DefinirFaixa(*e, [this, c] { return FaixaDoCampo(*c); });
            if (campo.Validacao == TValidacao::LimitarComMensagem)
                e->RegraDoValor = [this, c, regra = e->RegraDoValor](const QString &texto) {
                    const QString recusa = regra(texto);
                    Currency v;
                    if (recusa.isEmpty() || !TryStrToCurr(texto.trimmed(), v)) return recusa;
                    if (v < MinimoDe(*c)) return Traduzir(c->MensagemMinimo, iIdioma);
                    if (v > MaximoDe(*c)) return Traduzir(c->MensagemMaximo, iIdioma);
                    return recusa;
                };
        }
        e->OnExit = [this, c](QObject *) {
            if (c->Gatilho == TGatilho::Saida) Salvar();
        };
        e->OnValidate = [this](QObject *s) { ValidarCampo(s); };
    } else if (auto *cb = qobject_cast<TEuComboBox *>(w)) {
        // activated fires only on the user's choice, not on setCurrentIndex, so loads do not reach
        // AoAlterar through combos. toggled fires for both.
        connect(cb, &QComboBox::activated, this, alterou);
    } else if (auto *k = qobject_cast<TEuCheckBox *>(w)) {
        connect(k, &QCheckBox::toggled, this, alterou);
    }
}

// ---- controls --------------------------------------------------------------------------------

QWidget *TFormConfiguracao::Controle(const QString &nome) const { return FControles.value(nome); }

// Rebuilds the rows from the given item indexes in the current language, and stores the same
// indexes as the row-to-item map.
void TFormConfiguracao::DefinirItens(TEuComboBox *combo, const TCampoForm &campo, const QList<int> &itens)
{
    combo->clear();
    for (int i : itens) combo->addItem(Traduzir(campo.Itens[size_t(i)].Texto, iIdioma).trimmed());
    combo->setProperty(PropriedadeItens, QVariant::fromValue(itens));
}
TEuComboEdit *TFormConfiguracao::Edit(const QString &nome) const { return qobject_cast<TEuComboEdit *>(Controle(nome)); }
TEuComboBox *TFormConfiguracao::Combo(const QString &nome) const { return qobject_cast<TEuComboBox *>(Controle(nome)); }
TEuCheckBox *TFormConfiguracao::Check(const QString &nome) const { return qobject_cast<TEuCheckBox *>(Controle(nome)); }

void TFormConfiguracao::MostrarCampo(const QString &nome, bool visivel)
{
    if (QWidget *w = Controle(nome)) w->setVisible(visivel);
    if (QLabel *u = Unidade(nome)) u->setVisible(visivel);
}

// right() and bottom() are the last pixel inside the area, so adding 21 leaves the same 20 margin
// that construir leaves.
void TFormConfiguracao::AdicionarAoConteudo(QWidget *w, const QRect &area)
{
    w->setParent(FConteudo);
    w->setGeometry(area);
    w->show();
    const QSize extensao = FConteudo->minimumSize().expandedTo(QSize(area.right() + 21, area.bottom() + 21));
    FConteudo->setMinimumSize(extensao);
}

// A string snapshot of a control, used for FSincronizado: an edit's text, a combo's row (not the
// item's code), a check as "1" or "0", and empty for an unknown name.
QString TFormConfiguracao::EstadoDoControle(const QString &nome) const
{
    if (auto *e = Edit(nome)) return e->text();
    if (auto *c = Combo(nome)) return QString::number(c->currentIndex());
    if (auto *k = Check(nome)) return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

// False for a missing edit, an empty (null) one, or text that does not read as a number.
bool TFormConfiguracao::ValorExibido(const TEuComboEdit *edit, Currency &valor)
{
    if (!edit || edit->IsNull()) return false;
    return TryStrToCurr(edit->text().trimmed(), valor);
}

Currency TFormConfiguracao::ValorDoLimite(const TLimite &l) const
{
    switch (l.Origem) {
    case TLimite::Constante: return l.Valor;
    case TLimite::RotacaoMaxima: return RotacaoMaximaInteira(FMapa);
    // A Campo limit reads the named edit's shown value, and is zero while that edit is empty or
    // unreadable.
    case TLimite::Campo: {
        Currency v;
        return ValorExibido(Edit(QLatin1String(l.NomeCampo)), v) ? v : Currency();
    }
    }
    // Reached only for an Origem outside the switch.
    return l.Valor;
}

Currency TFormConfiguracao::MinimoDe(const TCampoForm &campo) const { return ValorDoLimite(campo.Minimo); }
Currency TFormConfiguracao::MaximoDe(const TCampoForm &campo) const { return ValorDoLimite(campo.Maximo); }

// Example: format "0.00" has its point at 1 and size 4, so 2 decimals. "0.00000" is capped at 4,
// an integer field has none, and an empty format allows 4 and uses "0.####".
TFaixaDoCampo TFormConfiguracao::FaixaDoCampo(const TCampoForm &campo) const
{
    // A format's decimals: the digits after its point.
    const qsizetype ponto = campo.Formato.indexOf(u'.');
    const int mostrados = ponto < 0 ? 0 : int(campo.Formato.size() - ponto - 1);
    const int decimais = campo.Tipo == TTipoValor::Inteiro ? 0 : campo.Formato.isEmpty() ? 4 : std::min(mostrados, 4);
    return {MinimoDe(campo), MaximoDe(campo), decimais, campo.Formato.isEmpty() ? QStringLiteral("0.####") : campo.Formato};
}

bool TFormConfiguracao::NumeroEditavel(const TCampoForm &campo) const
{
    return campo.Controle == TControle::Edit && campo.Tipo != TTipoValor::Texto && !campo.SoLeitura;
}

// The edit now being validated (FTomando) is not pending, so the save inside its own validation
// writes it.
bool TFormConfiguracao::DigitadoPendente(const TCampoForm &campo) const
{
    const TEuComboEdit *e = NumeroEditavel(campo) ? Edit(QLatin1String(campo.Nome)) : nullptr;
    return e && e != FTomando && e->Digitado();
}

void TFormConfiguracao::MarcarPendentes()
{
    // A Marcado page sets its flag on each change itself, and during a load nothing is pending.
    if (FDefinicao.Modelo == TModeloSalvar::Marcado || FCarregandoDados) return;
    // A number typed as the field shows it already is no change.
    SetTemAlteracao(std::any_of(FDefinicao.Campos.begin(), FDefinicao.Campos.end(), [this](const TCampoForm &c) {
        return DigitadoPendente(c) && Edit(QLatin1String(c.Nome))->DigitadoDifere();
    }));
}

// Round trip through the map's storage: from display to stored scale, then through ValorGuardado
// when the path is held in the image, and back to display. The result is what a later load would
// show.
Currency TFormConfiguracao::Guardado(const TCampoForm &campo, Currency exibido) const
{
    const char *caminho = campo.Vinculo.Caminho;
    const Currency armazenado = campo.Escala.Armazenar(exibido);
    return campo.Escala.Exibir(CampoDaImagem(caminho) ? ValorGuardado(caminho, armazenado) : armazenado);
}

// Integer fields show the value truncated, so 4.9 shows 4.
void TFormConfiguracao::ExibirValor(const TCampoForm &campo, TEuComboEdit *edit, Currency valor)
{
    if (!edit) return;
    if (campo.Tipo == TTipoValor::Inteiro) edit->SetAsInteger(int(valor.trunc()));
    else edit->SetAsCurrency(valor);
}

// Overridable read of an edit's value; the base reads the shown text.
bool TFormConfiguracao::ValorDoEdit(const TCampoForm &, const TEuComboEdit *edit, Currency &valor) const
{
    return ValorExibido(edit, valor);
}

// ---- showing -------------------------------------------------------------------------------

void TFormConfiguracao::FormShow() { exibirNaOrdem(); }

// Runs on each show. In the creation order, the palette and load run only on the first show; later
// shows only repaint the background and relabel, keeping what the controls hold.
void TFormConfiguracao::exibirNaOrdem()
{
    switch (FDefinicao.Ordem) {
    case TOrdemExibicao::IdiomaPaletaCarregar:
        Idioma();
        PassePaleta();
        CarregarDados();
        break;
    case TOrdemExibicao::PaletaIdiomaCarregar:
        PassePaleta();
        Idioma();
        CarregarDados();
        break;
    case TOrdemExibicao::PaletaCarregarIdioma:
        PassePaleta();
        CarregarDados();
        Idioma();
        break;
    case TOrdemExibicao::CriacaoPaletaCarregar:
        if (!FCriado) {
            PassePaleta();
            CarregarDados();
        }
        fundo();
        Idioma();
        break;
    }
    FCriado = true;
}

void TFormConfiguracao::Idioma()
{
    // Set first, because every translation below uses it.
    iIdioma = IndiceIdioma();
    Header->SetCaption(TituloDoForm(FDefinicao, iIdioma));
    SetCaption(FDefinicao.LegendaJanela[0].isEmpty() ? TituloDoForm(FDefinicao, iIdioma).trimmed()
                                                     : Traduzir(FDefinicao.LegendaJanela, iIdioma));
    for (const TCampoForm &campo : FDefinicao.Campos) {
        const QString nome = QLatin1String(campo.Nome);
        const QString rotulo = Traduzir(campo.Rotulo, iIdioma).trimmed();
        if (auto *e = Edit(nome)) e->SetLabelCaption(rotulo);
        if (auto *k = Check(nome)) k->setText(rotulo);
        if (QLabel *u = FUnidades.value(nome)) u->setText(Traduzir(campo.Unidade, iIdioma));
        if (QWidget *w = Controle(nome); w && !campo.Dica[0].isEmpty()) w->setToolTip(Traduzir(campo.Dica, iIdioma));
        auto *c = Combo(nome);
        if (!c) continue;
        c->SetLabelCaption(rotulo);
        const bool condicional =
            std::any_of(campo.Itens.begin(), campo.Itens.end(), [](const TItem &i) { return bool(i.Condicao); });
        // Combos whose texts never change and whose items have no condition keep their rows.
        if (!campo.ItensTraduzidos && !condicional) continue;
        // The list is built anew; the item shown stays when the new list has it.
        const QList<int> antes = ItensVisiveis(c);
        // Remembers the item, not the row, so the same choice survives a new list. With rows
        // showing items {0, 2} and row 1 chosen, the item is 2, which in a new list {0, 1, 2} is
        // row 2.
        const int anterior = c->currentIndex() >= 0 && c->currentIndex() < antes.size() ? antes[c->currentIndex()] : -1;
        QList<int> visiveis;
        for (size_t i = 0; i < campo.Itens.size(); ++i)
            if (!campo.Itens[i].Condicao || campo.Itens[i].Condicao(FMapa)) visiveis.append(int(i));
        DefinirItens(c, campo, visiveis);
        int novo = visiveis.indexOf(anterior);
        // An item now hidden falls back to ItemInicial, and to no selection when that is hidden or
        // unset.
        if (novo < 0 && campo.ItemInicial >= 0) novo = visiveis.indexOf(campo.ItemInicial);
        c->setCurrentIndex(novo);
    }
    for (const TRotuloForm &r : FDefinicao.Rotulos)
        if (QLabel *lb = FRotulos.value(QLatin1String(r.Nome))) lb->setText(Traduzir(r.Texto, iIdioma));
    AposIdioma();
}

void TFormConfiguracao::fundo()
{
    Fundo(this, TCores::Fundo());
    Fundo(FConteudo, TCores::Fundo());
    Fundo(FRolagem->viewport(), TCores::Fundo());
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
}

// Paints every child widget by its kind. The order of the tests matters: TEuLabel is tested before
// the plain-QLabel case, and the caption label is skipped. As a result, only plain labels placed
// directly on the content, such as Plano labels and units, take the group colour.
void TFormConfiguracao::PassePaleta()
{
    fundo();
    const QColor grupo = FDefinicao.CorGrupo ? FDefinicao.CorGrupo() : TCores::Texto();
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w == Header || qobject_cast<TEuCaptionLabel *>(w)) continue;
        if (auto *lb = qobject_cast<TEuLabel *>(w)) {
            // Section labels are bright unless the definition asks for secondary labels
            // throughout.
            const bool secao = lb->property("Tag").toInt() == 1 && !FDefinicao.RotulosSecundarios;
            CorDoTexto(lb, secao ? TCores::Claro() : TCores::TextoSecundario());
            FontePlana(lb);
        } else if (auto *e = qobject_cast<TEuEdit *>(w)) {
            e->SetLabelFontColor(TCores::TextoSecundario());
            CorDoTexto(e, TCores::Claro(), QPalette::Text);
            FontePlana(e);
            e->SetEnabledColor(TCores::FundoEdicao());
            e->SetDisabledColor(TCores::FundoEdicao());
            e->SetColor(TCores::FundoEdicao());
            if (auto *ce = qobject_cast<TEuComboEdit *>(e); ce && FDefinicao.EditsSemBotaoEBorda) {
                ce->SetButtonVisible(false);
                ce->setFrame(false);
            }
        } else if (auto *c = qobject_cast<TEuComboBox *>(w)) {
            c->SetLabelFontColor(TCores::TextoSecundario());
            CorDoTexto(c, TCores::TextoSecundario(), QPalette::Text);
            CorDoTexto(c, TCores::TextoSecundario(), QPalette::ButtonText);
            c->SetEnabledColor(TCores::Claro());
            c->SetDisabledColor(TCores::Claro());
            c->SetColor(TCores::Claro());
        } else if (auto *k = qobject_cast<TEuCheckBox *>(w)) {
            CorDoTexto(k, TCores::TextoSecundario());
            Fundo(k, TCores::FundoEdicao());
        } else if (auto *r = qobject_cast<TEuRadioGroup *>(w)) {
            CorDoTexto(r, TCores::TextoSecundario());
            Fundo(r, TCores::Claro());
        } else if (auto *plano = qobject_cast<QLabel *>(w); plano && plano->parentWidget() == FConteudo) {
            CorDoTexto(plano, grupo);
            FontePlana(plano);
        }
    }
    AposPaleta();
}

// ---- loading and saving --------------------------------------------------------------------

void TFormConfiguracao::CarregarDados()
{
    // The guard clears the flag even when a hook throws.
    FCarregandoDados = true;
    const auto limpar = qScopeGuard([this] { FCarregandoDados = false; });
    for (const TCampoForm &campo : FDefinicao.Campos) ExibirCampo(campo);
    AposCarregar();
    // Taken after AposCarregar, so whatever the subclass puts in an unbound control also counts as
    // already written.
    FSincronizado.clear();
    for (const TCampoForm &campo : FDefinicao.Campos)
        FSincronizado.insert(QLatin1String(campo.Nome), EstadoDoControle(QLatin1String(campo.Nome)));
}

void TFormConfiguracao::ExibirCampo(const TCampoForm &campo)
{
    const QString nome = QLatin1String(campo.Nome);
    // An unbound field is only given its initial choice when blank; its value is left to the
    // subclass.
    if (!campo.Vinculo) {
        // A list of choices bound to no map value shows its first choice, not a blank.
        if (auto *c = Combo(nome); c && c->currentIndex() < 0 && campo.ItemInicial >= 0)
            c->setCurrentIndex(ItensVisiveis(c).indexOf(campo.ItemInicial));
        return;
    }
    const Currency armazenado = campo.Vinculo.Ler(FMapa);
    if (auto *e = Edit(nome)) {
        ExibirValor(campo, e, campo.Escala.Exibir(armazenado));
    } else if (auto *c = Combo(nome)) {
        // A code with no item falls back to ItemCodigoDesconhecido and is kept in FCodigoMantido,
        // so a save leaves it unchanged. For example, a stored 7 with no item shows that entry and
        // writes 7 back while the entry stays chosen.
        int item = ItemDoCodigo(campo.Itens, int(armazenado.trunc()), campo.ItemOutroCodigo);
        FCodigoMantido.remove(nome);
        if (item < 0 && campo.ItemCodigoDesconhecido >= 0) {
            item = campo.ItemCodigoDesconhecido; // not a blank list
            FCodigoMantido.insert(nome, int(armazenado.trunc()));
        }
        // An item missing from the current row list gives -1, a blank combo.
        c->setCurrentIndex(ItensVisiveis(c).indexOf(item));
    } else if (auto *k = Check(nome)) {
        k->setChecked(armazenado != Currency());
    }
}

void TFormConfiguracao::GravarCampo(const TCampoForm &campo)
{
    // DeveGravar lets a subclass skip fields.
    if (!campo.Vinculo || campo.SoLeitura || !DeveGravar(campo)) return;
    const QString nome = QLatin1String(campo.Nome);
    const QString estado = EstadoDoControle(nome);
    // A form that shares its record skips a control still showing what this form
    // last read or wrote for it, so another form's value under it stays; a value
    // changed and put back differs from what was written and is written again.
    if (FDefinicao.SoCamposAlterados && estado == FSincronizado.value(nome)) return;
    // The snapshot moves only when the control was written, so a refused value is tried again on
    // the next save.
    if (GravarControle(campo)) FSincronizado.insert(nome, estado);
}

// Writes one control's value into the map; false means nothing was written.
bool TFormConfiguracao::GravarControle(const TCampoForm &campo)
{
    const QString nome = QLatin1String(campo.Nome);
    // A number the tuner is typing goes in when it is taken (its field left, the page saved).
    if (DigitadoPendente(campo)) return false;
    if (auto *e = Edit(nome)) {
        Currency v;
        if (!ValorDoEdit(campo, e, v)) return false;
        // In range is what a step can give, as the map holds it (the code nearest a bound
        // may lie just past it): with a maximum below the minimum (the engine's maximum
        // rpm under a field's floor) that is the maximum.
        const Currency guardado = Guardado(campo, v);
        // Written only when clamping would not change what the map keeps. With a range of 1000 to
        // 16000, a typed 500 clamps to 1000, differs, and writes nothing.
        if (Guardado(campo, Limitar(v, MinimoDe(campo), MaximoDe(campo))) != guardado) return false;
        // The map object holds what its image will, so the screen, the map and the file agree.
        campo.Vinculo.Gravar(FMapa, campo.Escala.Armazenar(guardado));
    } else if (auto *c = Combo(nome)) {
        const QList<int> visiveis = ItensVisiveis(c);
        const int linha = c->currentIndex();
        const auto mantido = FCodigoMantido.constFind(nome);
        // While the fallback entry for an unknown code is still chosen, the kept code goes back
        // rather than that entry's own code. With no row chosen, the field writes CodigoSemSelecao
        // when it has one.
        if (linha >= 0 && linha < visiveis.size() && visiveis[linha] == campo.ItemCodigoDesconhecido &&
            mantido != FCodigoMantido.cend())
            campo.Vinculo.Gravar(FMapa, *mantido);
        else if (linha >= 0 && linha < visiveis.size())
            campo.Vinculo.Gravar(FMapa, campo.Itens[size_t(visiveis[linha])].Codigo);
        else if (campo.CodigoSemSelecao) campo.Vinculo.Gravar(FMapa, *campo.CodigoSemSelecao);
        else return false;
    } else if (auto *k = Check(nome)) {
        campo.Vinculo.Gravar(FMapa, k->isChecked() ? 1 : 0);
    } else {
        return false;
    }
    return true;
}

// Validating a pending edit runs ValidarCampo, which may call Salvar again. FTomando is set there,
// so that nested call skips this loop and only writes.
void TFormConfiguracao::Salvar()
{
    if (FCarregandoDados || SoltoDoMapa()) return;
    // Taken as leaving the field takes it; inside the taking of one, only that one.
    if (!FTomando)
        for (const TCampoForm &campo : FDefinicao.Campos)
            if (DigitadoPendente(campo)) Edit(QLatin1String(campo.Nome))->Validate();
    GravarNoMapa();
    MarcarPendentes();
}

void TFormConfiguracao::GravarNoMapa()
{
    if (FCarregandoDados || SoltoDoMapa()) return;
    // The subclass hook runs before any bound field is written.
    AntesDeGravar();
    for (const TCampoForm &campo : FDefinicao.Campos) GravarCampo(campo);
    // SoRegistro only updates the map object, Imediato also saves the map, and Marcado saves and
    // clears the change flag.
    switch (FDefinicao.Modelo) {
    case TModeloSalvar::SoRegistro: break;
    case TModeloSalvar::Imediato: FMapa.Salvar(); break;
    case TModeloSalvar::Marcado:
        FMapa.Salvar();
        SetTemAlteracao(false);
        break;
    }
}

void TFormConfiguracao::AoAlterar(const TCampoForm &campo)
{
    // The subclass hook runs for every change, loads included.
    AoMudar(campo);
    if (FDefinicao.Modelo == TModeloSalvar::Marcado) {
        if (!FCarregandoDados) SetTemAlteracao(true);
        return;
    }
    MarcarPendentes();
    // A number being typed is written once it is taken, not at each key; a control put back
    // as this form last read or wrote it (Escape) has nothing to write.
    const QString nome = QLatin1String(campo.Nome);
    const auto sincronizado = FSincronizado.constFind(nome);
    if (sincronizado != FSincronizado.cend() && *sincronizado == EstadoDoControle(nome)) return;
    // Only a Mudanca field writes on change; Saida and Validacao fields wait for their exit or
    // validation.
    if (campo.Gatilho == TGatilho::Mudanca && !DigitadoPendente(campo)) GravarNoMapa();
}

bool TFormConfiguracao::eventFilter(QObject *obj, QEvent *e)
{
    // Reacts only to a left-button release on the header, and only when the definition allows it.
    // The event still goes on to the base filter.
    if (obj == Header && FDefinicao.CabecalhoClicavel && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
        Evento([this] { HeaderClick(); });
    return TEuForm::eventFilter(obj, e);
}

void TFormConfiguracao::HeaderClick()
{
    if (IServicosJanela *s = ServicosJanela()) s->MostrarEsconder();
}

// ---- keys and validation --------------------------------------------------------------------

void TFormConfiguracao::OnKeyDownCampo(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Steps a numeric edit by the keys SentidoDoPasso accepts, within the field's current limits.
    auto *edit = qobject_cast<TEuComboEdit *>(Sender);
    const TCampoForm *campo = edit ? FDefinicao.Campo(edit->objectName()) : nullptr;
    if (!campo || !SentidoDoPasso(Key, Shift) || edit->ReadOnly() || !edit->isEnabled()) return;
    // A field with no cycle and zero steps takes no step keys.
    if (campo->Passo.Ciclo.empty() && campo->Passo.Passo == Currency() && campo->Passo.PassoShift == Currency()) return;
    const Currency minimo = MinimoDe(*campo);
    const Currency maximo = MaximoDe(*campo);
    TeclaDoCampoNumero(*edit, Key, Shift, {false, minimo < Currency()}, [&](int sentido, bool shift) {
        Currency atual;
        if (!ValorDoEdit(*campo, edit, atual)) atual = Currency();
        // The edit shows what the map will hold; a step finer than the field's codes goes
        // on to the next code.
        const Currency novo = PassoAteMudar(
            atual, [&](Currency v) { return PassoDoCampo(campo->Passo, v, sentido, shift, minimo, maximo); },
            [&](Currency v) { return Guardado(*campo, v); });
        ExibirValor(*campo, edit, novo);
    });
}

void TFormConfiguracao::ValidarCampo(QObject *Sender)
{
    auto *edit = qobject_cast<TEuComboEdit *>(Sender);
    const TCampoForm *campo = edit ? FDefinicao.Campo(edit->objectName()) : nullptr;
    if (!campo || SoltoDoMapa()) return;
    // FTomando names this edit until the function returns, by exception too, so DigitadoPendente
    // and Salvar treat the edit as taken.
    const QScopedValueRollback<const TEuComboEdit *> tomando(FTomando, edit);
    // A subclass returning true has handled the field itself.
    if (Validar(*campo, edit)) return;
    const QString nome = QLatin1String(campo->Nome);
    if (NumeroEditavel(*campo) && !edit->Digitado()) {
        // What the program wrote (a load, a step) is no number the tuner gave: it is never
        // limited, and a field left as the map holds it writes nothing (a value the map holds
        // outside the range stays); a step not written yet goes in by the field's trigger.
        if (campo->Gatilho == TGatilho::Validacao && EstadoDoControle(nome) != FSincronizado.value(nome)) Salvar();
        return;
    }
    Currency v;
    if (campo->Tipo != TTipoValor::Texto && !ValorExibido(edit, v)) {
        // An emptied number is no value: the map keeps its own, and the field shows it again.
        {
            // Loaded under the load flag, so the text set here writes nothing.
            FCarregandoDados = true;
            const auto limpar = qScopeGuard([this] { FCarregandoDados = false; });
            ExibirCampo(*campo);
        }
        MarcarPendentes();
        return;
    }
    if (campo->Tipo != TTipoValor::Texto && !campo->SoLeitura && ValorDoEdit(*campo, edit, v)) {
        const Currency minimo = MinimoDe(*campo);
        const Currency maximo = MaximoDe(*campo);
        // A typed number outside the range was refused in words before; one inside is snapped.
        Currency novo = v;
        // With Validacao Nenhuma the value is neither clamped nor adjusted, so an out-of-range
        // value is then left unwritten by GravarControle.
        if (campo->Validacao != TValidacao::Nenhuma) novo = Ajustar(campo->Passo.Ajuste, Limitar(v, minimo, maximo));
        // A typed value in range shows what the map will hold.
        if (DentroDaFaixa(novo, minimo, maximo)) novo = Guardado(*campo, novo);
        if (novo != v) ExibirValor(*campo, edit, novo);
    }
    // Shown as typed, the text changed no more: it is written as its change would write it.
    if (NumeroEditavel(*campo) && edit->Digitado()) AoAlterar(*campo);
    // A Validacao field saves whether or not the text changed.
    if (campo->Gatilho == TGatilho::Validacao) Salvar();
}

// ---- as a dialog ------------------------------------------------------------------------------

namespace {
// The dialog ends once the number the tuner is typing is taken, as leaving its field takes
// it: a refusal keeps the dialog open on the field.
class TDialogoConfiguracao : public QDialog {
public:
    void done(int resultado) override
    {
        // tomados stays false if the taking does not complete, and the dialog then stays open.
        bool tomados = false;
        ExecutarProtegido([&] {
            TomarDigitados(*this);
            tomados = true;
        });
        if (tomados) QDialog::done(resultado);
    }
};
} // namespace

bool ExecutarComoDialogo(TFormConfiguracao *form)
{
    // The dialog lives on the stack, and the form, reparented into it, is deleted with it when
    // this function returns.
    TDialogoConfiguracao dialogo;
    dialogo.setObjectName(form->objectName() + QStringLiteral("Dlg"));
    dialogo.setWindowTitle(Traduzir(form->Definicao().LegendaJanela, IndiceIdioma()));
    auto *layout = new QVBoxLayout(&dialogo);
    layout->setContentsMargins(0, 0, 0, 0);
    form->setParent(&dialogo);
    layout->addWidget(form);
    // At least 700 by 420, then fixed at that size.
    dialogo.resize(form->sizeHint().expandedTo(QSize(700, 420)));
    dialogo.setFixedSize(dialogo.size());
    // True only when the dialog ends accepted.
    return ExecModal(&dialogo) == QDialog::Accepted;
}

void RegistrarFormularioDoMapa(const QString &classe, std::function<TEuForm *(TZembrax &)> fabrica)
{
    // The current map is looked up each time a form is made; with no map open the factory yields
    // null.
    RegistrarFormulario(classe, [fabrica = std::move(fabrica)]() -> TEuForm * {
        TZembrax *mapa = MapaAtual();
        return mapa ? fabrica(*mapa) : nullptr;
    });
}
