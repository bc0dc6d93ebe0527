// The launch-control curve of a chart window: the "Controle" page, marking by clicks,
// drawing, the .zmbl file and the copy to and from the current map.

#include "AppEnv.h"
#include "CHILDWIN.h"
#include "EuComboEdit.h"
#include "Seams.h"
#include "uConf.h"
#include "uCanaisDatalog.h"
#include "uConfigLogger.h"
#include "uConstantes.h"
#include "uErroArquivoDados.h"
#include "uEscolherArquivo.h"
#include "uEuForm.h"
#include "uLanguage.h"
#include "uPaginasJanela.h"
#include "uTextosJanela.h"
#include "uTextosMapa.h"
#include "uZembrax.h"
#include "uformPrincipal.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

const TTexto txtSalvarNoMapa = {"Deseja salvar o controle de rotação por tempo no mapa atual?",
                                "Do you want to save the RPM control by time in the current map?",
                                "Voulez-vous enregistrer le contrôle du régime par temps dans la cartographie actuelle\u00A0?",
                                "¿Desea guardar el control de RPM por tiempo en el mapa actual?"};
const TTexto txtLimparControle = {"Deseja limpar o controle de rotação por tempo?", "Do you want to clear the RPM control by time?",
                                  "Voulez-vous effacer le contrôle du régime par temps\u00A0?", "¿Desea limpiar el control de RPM por tiempo?"};
const TTexto txtLocalizarControle = {"Localizar controle de rotação por tempo", "Find an RPM control by time",
                                     "Trouver un contrôle du régime par temps", "Buscar un control de RPM por tiempo"};
const TTexto txtSemRotacao = {"Este logger não tem canal de rotação para marcar o controle de rotação por tempo.",
                              "This logger has no RPM channel to mark the RPM control by time on.",
                              "Ce journal n'a pas de canal de régime pour marquer le contrôle du régime par temps.",
                              "Este logger no tiene canal de RPM para marcar el control de RPM por tiempo."};
const TTexto txtSobreporControle = {"Já existe um controle de rotação por tempo com este nome.\r\nDeseja sobrepor?",
                                    "An RPM control by time with this name already exists.\r\nDo you want to overwrite it?",
                                    "Un contrôle du régime par temps porte déjà ce nom.\r\nVoulez-vous le remplacer\u00A0?",
                                    "Ya existe un control de RPM por tiempo con este nombre.\r\n¿Desea sobrescribirlo?"};
const TTexto txtFalhaSalvarControle = {"Não foi possível salvar o controle de rotação por tempo!\r",
                                       "The RPM control by time could not be saved!\r",
                                       "Impossible d'enregistrer le contrôle du régime par temps\u00A0!\r",
                                       "¡No fue posible guardar el control de RPM por tiempo!\r"};
const TTexto txtFalhaAbrirControle = {"Não foi possível abrir o controle de rotação por tempo!\r",
                                      "The RPM control by time could not be opened!\r",
                                      "Impossible d'ouvrir le contrôle du régime par temps\u00A0!\r",
                                      "¡No fue posible abrir el control de RPM por tiempo!\r"};
// Two "%s": the point, then the point it may not be below.
const TTexto txtPontoMenorQue = {sPontoMenorQue, "Point %s cannot be less than point %s!",
                                 "Le point %s ne peut pas être inférieur au point %s\u00A0!",
                                 "¡El punto %s no puede ser menor que el punto %s!"};

// Up / Down and the keypad's plus / minus step an edit by `passo` (Shift: `passoShift`),
// kept within [minimo, maximo], by the rule of every number field: a typed text is applied
// first (or refused in words, and not stepped). True when the field stepped.
bool passo(TEuComboEdit *e, int &key, Qt::KeyboardModifiers mods, Currency passo, Currency passoShift, Currency minimo,
           Currency maximo)
{
    bool passou = false;
    TeclaDoCampoNumero(*e, key, mods, {}, [&](int sentido, bool grande) {
        const Currency d = grande ? passoShift : passo;
        e->SetAsCurrency(std::clamp(sentido > 0 ? e->AsCurrency() + d : e->AsCurrency() - d, minimo, maximo));
        passou = true;
    });
    return passou;
}

} // namespace

void TMDIChild::ligarPaginaControle()
{
    TPaginaControle *p = PaginaControle;
    for (size_t k = 0; k < 7; ++k) {
        TEuComboEdit *rpm = p->edtRPM[k];
        // A typed number is drawn once its field takes it; outside the range it is refused in words.
        DefinirFaixa(*rpm, FaixaRPMDaPagina);
        rpm->OnKeyDown = [this, rpm](QObject *, int &key, Qt::KeyboardModifiers mods) {
            if (passo(rpm, key, mods, Currency(100), Currency(1000), Currency(RPMMinimo), Currency(RPMMaximo)))
                VisualizarControleDeLargada();
        };
        rpm->OnValidate = [this](QObject *) { VisualizarControleDeLargada(); };
        if (k == 0) continue;
        TEuComboEdit *tempo = p->edtTempo[k];
        DefinirFaixa(*tempo, FaixaTempoDaPagina);
        tempo->OnKeyDown = [this, tempo](QObject *, int &key, Qt::KeyboardModifiers mods) {
            if (passo(tempo, key, mods, Currency::fromRaw(1000), Currency::fromRaw(2000), Currency(0), TempoMaximo))
                VisualizarControleDeLargada();
        };
        tempo->OnValidate = [this](QObject *) { VisualizarControleDeLargada(); };
    }
    connect(p->btnControleCriarNovo, &QPushButton::clicked, this, [this] { protegido([this] { NovaMarcacaoControleDeLargada(); }); });
    connect(p->btnControleAbrirMapaAtual, &QPushButton::clicked, this,
            [this] { protegido([this] { CarregarControleTracaoMapaAtual(); }); });
    connect(p->btnControleSalvarNoMapaAtual, &QPushButton::clicked, this,
            [this] { protegido([this] { btnControleSalvarNoMapaAtualClick(); }); });
    connect(p->btnControleAbrirPC, &QPushButton::clicked, this, [this] { protegido([this] { CarregarDadosControleDeLargada(); }); });
    connect(p->ImgSalvarControle, &QToolButton::clicked, this, [this] { protegido([this] { ImgSalvarControleClick(); }); });
    connect(p->ImgCancelarControle, &QToolButton::clicked, this, [this] { protegido([this] { ImgCancelarControleClick(); }); });
}

// ---- the page ------------------------------------------------------------------------------------

void TMDIChild::TomarPaginaControle()
{
    if (PaginaControle) TomarDigitados(*PaginaControle);
}

TPontosControle TMDIChild::PontosDaPagina() const
{
    TPontosControle p;
    // A page not built yet holds no point.
    if (!PaginaControle) return p;
    for (size_t k = 0; k < 7; ++k) {
        p.RPM[k] = PaginaControle->edtRPM[k]->AsCurrency();
        p.Tempo[k] = k == 0 ? Currency(0) : PaginaControle->edtTempo[k]->AsCurrency();
    }
    return p;
}

void TMDIChild::PontosNaPagina(const TPontosControle &p)
{
    TPaginaControle *pagina = PaginaDeControle();
    for (size_t k = 0; k < 7; ++k) {
        pagina->edtRPM[k]->SetAsCurrency(p.RPM[k]);
        pagina->edtTempo[k]->SetAsCurrency(p.Tempo[k]);
    }
}

void TMDIChild::AtivarPaginaControle(bool pAtivar)
{
    if (!pAtivar) {
        pnlRight->setFixedWidth(1);
        return;
    }
    pagMestre->setCurrentWidget(tabControleLargada);
    pnlRight->setFixedWidth(250);
    TPaginaControle *pagina = PaginaDeControle();
    // The page shows the curve the recording holds and changes nothing: a new marking,
    // which clears it, starts only from "Criar novo controle de rotação por tempo".
    NewDataLogger_CanalRPM = canalRotacao();
    PontosNaPagina(PontosDaCurva(Controle));
    pagina->edtRPM[0]->setFocus();
    const bool mapa = MapaAtual() != nullptr;
    pagina->btnControleAbrirMapaAtual->setEnabled(mapa);
    pagina->btnControleSalvarNoMapaAtual->setEnabled(mapa);
}

// ---- the curve's channel ---------------------------------------------------------------------------

// The rpm channel, by its name in the language shown; -1 when the recording has none.
int TMDIChild::canalRotacao()
{
    const TModeloScope &m = SLScope1->Modelo();
    const QString nomeRPM = Traduzir(*CanalDatalogPorTag(TagRotacao)->Nome, iIdioma).trimmed();
    for (int i = 0; i < m.QuantidadeCanais(); ++i)
        if (m.Canal(i).Nome == nomeRPM) return i;
    return -1;
}

int TMDIChild::canalControle()
{
    TModeloScope &m = SLScope1->Modelo();
    FPontoTracao = m.IndicePorTag(TagControleLargada);
    if (FPontoTracao >= 0) return FPontoTracao;
    const TCanal &faixa = ConfigLogger().CanalRotacao();
    const double minimo = faixa.Automatico() ? 0 : faixa.Min();
    const double maximo = faixa.Automatico() ? 10000 : faixa.Max();
    const QString tracao = Traduzir(txtJanelaTracao, iIdioma);
    FPontoTracao = AdicionaCanal(0, tracao, tracao, minimo, maximo, FormatoRotacao, QStringLiteral(" RPM"),
                                 minimo, maximo, TCorCanal::Cor(CarregarCoresCanais().ControleTracao), TagControleLargada);
    TCanalScope &c = m.Canal(FPontoTracao);
    c.Marcadores = true;
    // The curve shares the rpm channel's axis.
    c.Eixo.Visivel = false;
    if (NewDataLogger_CanalRPM >= 0 && NewDataLogger_CanalRPM < m.QuantidadeCanais()) {
        c.Eixo.Minimo = m.Canal(NewDataLogger_CanalRPM).Eixo.Minimo;
        c.Eixo.Maximo = m.Canal(NewDataLogger_CanalRPM).Eixo.Maximo;
    }
    return FPontoTracao;
}

void TMDIChild::desenharControle(const QVector<double> &x, const QVector<double> &y)
{
    const int i = canalControle();
    TModeloScope &m = SLScope1->Modelo();
    m.Canal(i).Visivel = true;
    m.SetAmostras(i, x, y);
}

void TMDIChild::LimparMarcacaoControleTracao()
{
    PontoTracaoQtd = 0;
    Controle = TControleLargadaLogger();
    const int i = SLScope1->Modelo().IndicePorTag(TagControleLargada);
    if (i >= 0) SLScope1->Modelo().SetAmostras(i, {}, {});
    PontoTracao = false;
}

void TMDIChild::NovaMarcacaoControleDeLargada()
{
    TModeloScope &m = SLScope1->Modelo();
    // The rpm channel is the reference of every click: without one nothing starts.
    const int rpm = canalRotacao();
    if (rpm < 0) {
        FPrincipal.MostrarRecusa(Traduzir(txtSemRotacao, iIdioma));
        return;
    }
    LimparMarcacaoControleTracao();
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        m.Canal(i).Visivel = false;
        m.Canal(i).Eixo.Visivel = false;
        if (i < MaxLinhas && fCheck[size_t(i)]) fCheck[size_t(i)]->setChecked(false);
    }
    NewDataLogger_CanalRPM = rpm;
    m.Canal(rpm).Eixo.Visivel = true;
    m.Canal(rpm).Largura = 1;
    m.Canal(rpm).Visivel = true;
    if (rpm < MaxLinhas && fCheck[size_t(rpm)]) fCheck[size_t(rpm)]->setChecked(true);
    desenharControle({}, {});
    NewDataLogger_PontoTracao = true;
    PontoTracao = true;
    Alterado = true;
    navegar(TNavegacao::Pan, Qt::CrossCursor);
    LimparMarcacao();
    m.Alterado();
}

void TMDIChild::VisualizarControleDeLargada()
{
    // A number a field refuses is no point of the curve: another field left meanwhile draws nothing.
    if (PaginaControle)
        for (const TEuComboEdit *e : PaginaControle->findChildren<TEuComboEdit *>())
            if (!e->Recusa().isEmpty()) return;
    const TPontosControle p = PontosDaPagina();
    QVector<double> x, y;
    for (size_t k = 0; k < 7; ++k) {
        x << p.Tempo[k].toDouble();
        y << p.RPM[k].toDouble();
    }
    // The page as the curve is (a field only left, the page opened) is no change: outside
    // a marking nothing is drawn or named.
    const bool mudou = PontosDaCurva(Controle) != p;
    if (!mudou && !PontoTracao) return;
    PontosParaCurva(p, Controle);
    if (Controle.CTNome.isEmpty()) Controle.CTNome = FNomeArquivo.left(FNomeArquivo.size() - 5);
    desenharControle(x, y);
    PontoTracaoQtd = 7;
    PontoTracao = false;
    if (mudou) Alterado = true;
}

void TMDIChild::CarregarMarcacaoControleTracao()
{
    QVector<double> x{Controle.CTTempoInicial}, y{Controle.CTRPMInicial};
    for (size_t k = 0; k < 8; ++k) {
        // Points #7 and #8 only when a file gave them: the line runs forward in time.
        if (k >= 6 && Controle.CTTemp[k] == 0 && Controle.CTRPM[k] == 0) continue;
        x << Controle.CTTemp[k];
        y << Controle.CTRPM[k];
    }
    desenharControle(x, y);
    NewDataLogger_PontoTracao = true;
}

// ---- marking by clicks --------------------------------------------------------------------------------

void TMDIChild::SLScope1MouseDown(QPoint pos)
{
    if (!PontoTracao || carregando() || NewDataLogger_CanalRPM < 0) return;
    if (PontoTracaoQtd > 7) PontoTracaoQtd = 0;
    const double x = SLScope1->ValorX(pos.x());
    const double y = SLScope1->ValorY(pos.y(), NewDataLogger_CanalRPM);
    TPontosControle p = PontosDaPagina();
    const int n = PontoTracaoQtd;
    if (n == 7) {
        Controle.CTFinal = ArredondarTempo(x).toDouble();
        SLScope1->setFocus();
        PontoTracao = false;
        Alterado = true;
        return;
    }
    if (n >= 2 && x < Pt[size_t(n - 1)]) {
        QString erro = Traduzir(txtPontoMenorQue, iIdioma);
        erro.replace(erro.indexOf(QLatin1String("%s")), 2, QString::number(n));
        erro.replace(erro.indexOf(QLatin1String("%s")), 2, QString::number(n - 1));
        throw Exception(erro);
    }
    if (n == 0) {
        Controle.CTNome = FNomeArquivo.left(FNomeArquivo.size() - 5);
        p.Tempo[0] = Currency(0);
    } else {
        Pt[size_t(n)] = x;
        p.Tempo[size_t(n)] = ArredondarTempo(x);
    }
    p.RPM[size_t(n)] = ArredondarRPM(y);
    PontosNaPagina(p);
    const QString nome = Controle.CTNome;
    PontosParaCurva(p, Controle);
    Controle.CTNome = nome;
    QVector<double> xs, ys;
    for (int k = 0; k <= n; ++k) {
        xs << p.Tempo[size_t(k)].toDouble();
        ys << p.RPM[size_t(k)].toDouble();
    }
    desenharControle(xs, ys);
    PontoTracaoQtd = n + 1;
}

// ---- map and files ------------------------------------------------------------------------------------

bool TMDIChild::TomarDigitadosDoMapa()
{
    // The map read or written here is the map as its pages show it: with what was typed there.
    return !MapaAtual() || !FPrincipal.Ganchos.TomarDigitados || FPrincipal.Ganchos.TomarDigitados();
}

void TMDIChild::CarregarControleTracaoMapaAtual()
{
    if (!TomarDigitadosDoMapa()) return;
    TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    NovaMarcacaoControleDeLargada();
    if (!PontoTracao) return;
    const TPontosControle p = PontosDoMapa(mapa->AjustesAdicionais.ControleLargada);
    PontosNaPagina(p);
    PontosParaCurva(p, Controle);
    Controle.CTNome = FNomeArquivo.left(FNomeArquivo.size() - 5);
    QVector<double> x, y;
    for (size_t k = 0; k < 7; ++k) {
        x << p.Tempo[k].toDouble();
        y << p.RPM[k].toDouble();
    }
    desenharControle(x, y);
    PontoTracaoQtd = 7;
}

void TMDIChild::btnControleSalvarNoMapaAtualClick()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    TomarPaginaControle();
    if (!Confirmar(Traduzir(txtSalvarNoMapa, iIdioma)) || !TomarDigitadosDoMapa()) return;
    mapa = MapaAtual();
    if (!mapa) return;
    PontosParaMapa(PontosDaPagina(), mapa->AjustesAdicionais.ControleLargada);
    mapa->Salvar();
    // The map's pages showed the launch control as it was: they would write it back.
    if (FPrincipal.Ganchos.RecarregarPaginas) FPrincipal.Ganchos.RecarregarPaginas();
    // The steps are in the map; a recording left unsaved makes it no success.
    if (!SalvarGrafico || !SalvarGrafico(*this, ArquivoDaGravacao())) return;
    FPrincipal.StatusBar(Traduzir(txtSucesso, iIdioma));
}

void TMDIChild::CarregarDadosControleDeLargada()
{
    QString arquivo;
    if (!EscolherArquivo(this, false, Traduzir(txtLocalizarControle, iIdioma), MapearPastaWindows(sPastaControle),
                         Traduzir(txtFiltroLargada, iIdioma), QStringLiteral("zmbl"), arquivo))
        return;
    TPontosControle p;
    try {
        p = LerArquivoControle(arquivo);
    } catch (const Exception &e) {
        // A file that does not load changes nothing; the data layer's words go to the log.
        const auto *dados = dynamic_cast<const EArquivoDados *>(&e);
        FPrincipal.GravarLog(dados ? e.message() + u' ' + dados->Detalhe : e.message());
        FPrincipal.MostrarRecusa(Traduzir(txtFalhaAbrirControle, iIdioma) + e.message());
        return;
    }
    NovaMarcacaoControleDeLargada();
    PontosNaPagina(p);
    if (PaginaDeControle()->ckbVisualizarControle->isChecked()) VisualizarControleDeLargada();
}

void TMDIChild::ImgSalvarControleClick()
{
    TomarPaginaControle();
    QString arquivo;
    if (!EscolherArquivo(this, true, Traduzir(txtJanelaSalvarComo, iIdioma), MapearPastaWindows(sPastaControle),
                         Traduzir(txtFiltroLargada, iIdioma), QStringLiteral("zmbl"), arquivo))
        return;
    // The save dialog leaves overwriting to the writer: another control's file is not lost unasked.
    if (QFileInfo::exists(arquivo) && !Confirmar(Traduzir(txtSobreporControle, iIdioma) + QStringLiteral("\r\n") + arquivo))
        return;
    try {
        SalvarArquivoControle(arquivo, PontosDaPagina());
    } catch (const EDatabaseError &e) {
        // The data layer's words go to the log; the box says the cause.
        FPrincipal.GravarLog(e.message());
        FPrincipal.MostrarRecusa(Traduzir(txtFalhaSalvarControle, iIdioma) + arquivo + u'\r' +
                                 Traduzir(txtArquivoNaoGravado, iIdioma));
        return;
    } catch (const Exception &e) {
        FPrincipal.GravarLog(e.message());
        FPrincipal.MostrarRecusa(Traduzir(txtFalhaSalvarControle, iIdioma) + arquivo + u'\r' + e.message());
        return;
    }
    FPrincipal.StatusBar(Traduzir(txtSucesso, iIdioma));
}

void TMDIChild::ImgCancelarControleClick()
{
    if (!Confirmar(Traduzir(txtLimparControle, iIdioma))) return;
    // A curve the file holds is gone from the recording: closing asks about it.
    if (!(Controle == TControleLargadaLogger())) Alterado = true;
    PontosNaPagina(TPontosControle());
    LimparMarcacaoControleTracao();
}
