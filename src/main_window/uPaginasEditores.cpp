#include "uPaginasEditores.h"

#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "uConf.h"
#include "uEuForm.h"
#include "uRegistroFormularios.h"
#include "uZembrax.h"

#include <QApplication>
#include <algorithm>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const TTexto txtCampoRecusado = {"A página \"%1\" não aceitou o texto \"%2\" do campo \"%3\".",
                                 "The page \"%1\" did not accept the text \"%2\" in the field \"%3\".",
                                 "La page \"%1\" n'a pas accepté le texte \"%2\" du champ \"%3\".",
                                 "La página \"%1\" no aceptó el texto \"%2\" del campo \"%3\"."};
const TTexto txtPaginaRecusou = {"A página \"%1\" não aceitou o que foi digitado nela.",
                                 "The page \"%1\" did not accept what was typed in it.",
                                 "La page \"%1\" n'a pas accepté ce qui y a été saisi.",
                                 "La página \"%1\" no aceptó lo que se escribió en ella."};
// The question before a field's refused text is let go: Yes corrects it, No lets it go.
const TTexto txtCampoComTextoRecusado = {
    "O campo \"%1\" da página \"%2\" tem um texto que a página não aceita: \"%3\".\rDeseja corrigi-lo? \"Não\" descarta o que foi digitado.",
    "The field \"%1\" of the page \"%2\" contains text the page does not accept: \"%3\".\rDo you want to correct it? \"No\" drops what was typed.",
    "Le champ \"%1\" de la page \"%2\" contient un texte que la page n'accepte pas\u00A0: \"%3\".\rVoulez-vous le corriger\u00A0? \"Non\" abandonne ce qui a été saisi.",
    "El campo \"%1\" de la página \"%2\" tiene un texto que la página no acepta: \"%3\".\r¿Desea corregirlo? \"No\" descarta lo que se escribió."};
const TTexto txtPaginaComTextoRecusado = {
    "Um campo da página \"%1\" tem um texto que a página não aceita: \"%2\".\rDeseja corrigi-lo? \"Não\" descarta o que foi digitado.",
    "A field of the page \"%1\" contains text the page does not accept: \"%2\".\rDo you want to correct it? \"No\" drops what was typed.",
    "Un champ de la page \"%1\" contient un texte que la page n'accepte pas\u00A0: \"%2\".\rVoulez-vous le corriger\u00A0? \"Non\" abandonne ce qui a été saisi.",
    "Un campo de la página \"%1\" tiene un texto que la página no acepta: \"%2\".\r¿Desea corregirlo? \"No\" descarta lo que se escribió."};
const TTexto txtCorrijaOValor = {"Corrija o valor e tente de novo; o mapa e a página continuam abertos.",
                                 "Correct the value and try again; the map and the page stay open.",
                                 "Corrigez la valeur et réessayez\u00A0; la cartographie et la page restent ouvertes.",
                                 "Corrija el valor e inténtelo de nuevo; el mapa y la página siguen abiertos."};

// What was typed in the form's fields and not applied goes: the page's edits are let go,
// and no field left by the page's closing refuses a text nobody will apply.
void DescartarDigitado(TEuForm &form)
{
    for (TEuEdit *campo : form.findChildren<TEuEdit *>()) campo->Descartar();
}

// The field of the form that does not take its text: the focused one first.
TEuEdit *CampoRecusado(const TEuForm *form)
{
    auto *focado = qobject_cast<TEuEdit *>(QApplication::focusWidget());
    if (focado && form->isAncestorOf(focado) && !focado->Recusa().isEmpty()) return focado;
    for (TEuEdit *campo : form->findChildren<TEuEdit *>())
        if (!campo->Recusa().isEmpty()) return campo;
    return nullptr;
}
} // namespace

TPaginasEditores::TPaginasEditores(const TJanelaEditores &janela, QObject *parent) : QObject(parent), FJanela(janela)
{
    if (FJanela.Mestre)
        connect(FJanela.Mestre, &QStackedWidget::currentChanged, this, [this](int indice) {
            QWidget *pagina = FJanela.Mestre->widget(indice);
            if (pagina == FPaginaAtual) return;
            FPaginaAtual = pagina;
            ExecutarProtegido([this, pagina] { PaginaOnShow(pagina); });
        });
}

TPaginasEditores::~TPaginasEditores() = default;

TEuForm *TPaginasEditores::Formulario(int slot) const
{
    if (slot < 0 || slot > MaxSlot) return nullptr;
    return FForms[size_t(slot)].data();
}

int TPaginasEditores::TagDaPagina(const QWidget *pagina)
{
    const auto *p = qobject_cast<const TPaginaEditor *>(pagina);
    return p ? p->Tag : 0;
}

QWidget *TPaginasEditores::PaginaDoSlot(int slot) const
{
    if (!FJanela.Mestre || slot <= 0) return nullptr;
    for (int i = 0; i < FJanela.Mestre->count(); ++i)
        if (TagDaPagina(FJanela.Mestre->widget(i)) == slot) return FJanela.Mestre->widget(i);
    return nullptr;
}

int TPaginasEditores::QuantidadePaginas() const { return FJanela.Mestre ? FJanela.Mestre->count() : 0; }

void TPaginasEditores::fixar(QWidget *pagina, TEuForm *form)
{
    auto *layout = qobject_cast<QVBoxLayout *>(pagina->layout());
    if (!layout) {
        layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Borderless, filling the page.
    form->setParent(pagina, Qt::Widget);
    layout->addWidget(form);
}

void TPaginasEditores::AbrirFormularioNaPagina(TEuForm *form, int slot, bool pMAP, bool pTPS, const QString &,
                                               bool pTempAr, bool pTempMotor, const QColor &)
{
    if (!form || !FJanela.Mestre || slot <= 0 || slot > MaxSlot) return;
    auto *pagina = new TPaginaEditor(FJanela.Mestre);
    pagina->setObjectName(QStringLiteral("Pagina%1").arg(slot));
    pagina->Tag = slot;
    FJanela.Mestre->addWidget(pagina);
    fixar(pagina, form);
    form->SetDono(pagina);
    form->FMAP = pMAP;
    form->FTPS = pTPS;
    form->FTempAr = pTempAr;
    form->FTempMotor = pTempMotor;
    form->FMenuId = slot;
    FForms[size_t(slot)] = form;
    // The slot is emptied when its page goes, and an undocked form goes with it.
    connect(pagina, &QObject::destroyed, this, [this, slot](QObject *p) { paginaDestruida(slot, p); });
    form->show();
    const QScopedValueRollback<bool> acoplando(FAcoplando, true);
    FJanela.Mestre->setCurrentWidget(pagina);
}

void TPaginasEditores::paginaDestruida(int slot, QObject *)
{
    TEuForm *form = FForms[size_t(slot)];
    FForms[size_t(slot)] = nullptr;
    if (form) form->deleteLater();
}

QString TPaginasEditores::NomeDaPagina(int, const TEuForm &form) const { return form.Caption(); }

bool TPaginasEditores::Alterada(const TEuForm &form)
{
    if (form.TemAlteracao()) return true;
    const QList<TEuEdit *> campos = form.findChildren<TEuEdit *>();
    return std::any_of(campos.begin(), campos.end(), [](const TEuEdit *c) { return c->DigitadoDifere(); });
}

bool TPaginasEditores::VerificarFormularioAberto(int pIndex)
{
    if (!FJanela.Mestre || FJanela.Mestre->count() <= 1) return false;
    QWidget *pagina = PaginaDoSlot(pIndex);
    if (!pagina) return false;
    FJanela.Mestre->setCurrentWidget(pagina);
    return true;
}

bool TPaginasEditores::FecharPagina(QWidget *Pagina)
{
    const int slot = TagDaPagina(Pagina);
    if (slot <= 0 || slot > MaxSlot) return false;
    TEuForm *form = FForms[size_t(slot)];
    if (!form) return false;
    FCancelado = false;
    if (Alterada(*form)) {
        const int resposta = perguntarPagina(slot, *form);
        if (resposta == mrYes) {
            if (!SalvarPagina(form)) {
                FCancelado = true;
                return false;
            }
        } else if (resposta != mrNo) {
            // Cancel, Escape or the box's close: the page and its edits stay.
            FCancelado = true;
            FJanela.Mestre->setCurrentWidget(Pagina);
            return false;
        }
    }
    if (!form->CloseQuery()) return false;
    DescartarDigitado(*form);
    const int indice = FJanela.Mestre->indexOf(Pagina);
    QPointer<QWidget> anterior = indice > 0 ? FJanela.Mestre->widget(indice - 1) : nullptr;
    form->Close();
    FForms[size_t(slot)] = nullptr;
    // The docked form is destroyed with its page.
    delete Pagina;
    if (anterior) FJanela.Mestre->setCurrentWidget(anterior);
    return true;
}

int TPaginasEditores::perguntarPagina(int slot, const TEuForm &form)
{
    // A field's text the page does not take is what the tuner is asked about.
    if (const TEuEdit *campo = CampoRecusado(&form)) return perguntarTextoRecusado(slot, form, *campo);
    const int idioma = Idioma();
    return perguntarOuCancelar(Traduzir(txtAlteracoesNaPagina, idioma).arg(NomeDaPagina(slot, form)) +
                               QLatin1Char('\r') + Traduzir(txtDesejaSalvarAsAlteracoes, idioma));
}

int TPaginasEditores::perguntarTextoRecusado(int slot, const TEuForm &form, const TEuEdit &campo)
{
    const int idioma = Idioma();
    const QString rotulo = campo.LabelCaption().trimmed();
    const QString pagina = NomeDaPagina(slot, form);
    return perguntarOuCancelar(rotulo.isEmpty()
                                   ? Traduzir(txtPaginaComTextoRecusado, idioma).arg(pagina, campo.text())
                                   : Traduzir(txtCampoComTextoRecusado, idioma).arg(rotulo, pagina, campo.text()));
}

int TPaginasEditores::perguntarOuCancelar(const QString &texto)
{
    // The box's label breaks lines only at a line feed.
    return FJanela.PerguntarOuCancelar
               ? FJanela.PerguntarOuCancelar(texto)
               : ConfirmarOuCancelar(QString(texto).replace(QLatin1Char('\r'), QStringLiteral("\r\n")));
}

bool TPaginasEditores::LiberarTextoRecusado(TEuForm *form)
{
    if (!form || !CampoRecusado(form)) return true;
    if (QWidget *pagina = PaginaDoSlot(form->FMenuId)) FJanela.Mestre->setCurrentWidget(pagina);
    const int resposta = perguntarPagina(form->FMenuId, *form);
    if (resposta == mrNo) {
        DescartarDigitado(*form);
        return true;
    }
    // Yes: the tuner is told why the text cannot be saved, and corrects it.
    if (resposta == mrYes) SalvarPagina(form);
    return false;
}

bool TPaginasEditores::TomarDigitadosDasPaginas()
{
    for (int slot = 1; slot <= MaxSlot; ++slot) {
        TEuForm *form = Formulario(slot);
        if (!form || !form->UsaMapa() || !PaginaDoSlot(slot)) continue;
        if (!LiberarTextoRecusado(form)) return false;
        QString detalhe;
        try {
            TomarDigitados(*form);
            continue;
        } catch (const EAbort &) {
            return false;
        } catch (const Exception &e) {
            detalhe = e.message();
        } catch (const std::exception &e) {
            detalhe = QString::fromLocal8Bit(e.what());
        }
        mostrarRecusa(form, detalhe);
        return false;
    }
    return true;
}

void TPaginasEditores::RecarregarPaginas()
{
    for (int slot = 1; slot <= MaxSlot; ++slot) {
        TEuForm *form = Formulario(slot);
        if (form && form->UsaMapa() && PaginaDoSlot(slot) && !Alterada(*form)) form->CarregarDados();
    }
}

bool TPaginasEditores::LimparJanelas()
{
    FCancelado = false;
    if (!FJanela.Mestre) return true;
    bool fechou = false;
    for (int i = FJanela.Mestre->count() - 1; i >= 0 && !FCancelado; --i) {
        if (i >= FJanela.Mestre->count()) continue;
        // A page that uses no map (the generator) is none of the map's: it keeps what was typed on it.
        const TEuForm *form = Formulario(TagDaPagina(FJanela.Mestre->widget(i)));
        if (form && !form->UsaMapa()) continue;
        fechou = FecharPagina(FJanela.Mestre->widget(i)) || fechou;
    }
    // What the closed pages left pending runs now; with nothing closed there is nothing to run.
    if (fechou) QApplication::processEvents();
    return !FCancelado;
}

bool TPaginasEditores::SalvarJanelas()
{
    if (!FJanela.Mestre) return true;
    // What the save writes holds the numbers typed on the pages.
    if (!TomarDigitadosDasPaginas()) return false;
    bool salvou = false;
    bool cancelado = false;
    bool recusou = false;
    const int idioma = Idioma();
    for (int slot = 0; slot <= MaxSlot && !cancelado && !recusou; ++slot) {
        TEuForm *form = FForms[size_t(slot)];
        if (!form || !form->UsaMapa()) continue;
        for (int i = 1; i < FJanela.Mestre->count() && !cancelado && !recusou; ++i) {
            if (TagDaPagina(FJanela.Mestre->widget(i)) != form->FMenuId || !Alterada(*form)) continue;
            const QString texto = Traduzir(txtAlteracoesNaPagina, idioma).arg(NomeDaPagina(form->FMenuId, *form)) +
                                  QStringLiteral("\r\n") + Traduzir(txtDesejaSalvarAsAlteracoes, idioma);
            const int resposta = FJanela.PerguntarCancelavel ? FJanela.PerguntarCancelavel(texto)
                                 : FJanela.Perguntar && FJanela.Perguntar(texto) ? int(mrYes)
                                                                                  : int(mrNo);
            if (resposta == mrYes) {
                recusou = !SalvarPagina(form);
                salvou = salvou || !recusou;
            }
            cancelado = resposta != mrYes && resposta != mrNo;
        }
    }
    if (salvou)
        if (TZembrax *mapa = MapaAtual()) mapa->Salvar();
    // The user was told why: the save, upload or change that asked goes no further.
    if (recusou) Abort();
    return !cancelado;
}

bool TPaginasEditores::SalvarPagina(TEuForm *form)
{
    // A text a field refuses is no edit of the page: put back by Escape, it leaves the page
    // as it was. What else the page holds unwritten keeps it changed.
    const QList<TEuEdit *> campos = form->findChildren<TEuEdit *>();
    const bool outraAlteracao = form->TemAlteracao() || std::any_of(campos.begin(), campos.end(), [](const TEuEdit *c) {
                                    return c->DigitadoDifere() && c->Recusa().isEmpty();
                                });
    QString detalhe;
    bool contar = true;
    try {
        TomarDigitados(*form);
        form->Salvar();
        return true;
    } catch (const EAbort &) {
        // Stopped by the page itself, which told the user.
        contar = false;
    } catch (const Exception &e) {
        detalhe = e.message();
    } catch (const std::exception &e) {
        detalhe = QString::fromLocal8Bit(e.what());
    }
    // The page still holds what it did not write: shown again, it is not reloaded over it.
    if (outraAlteracao || !CampoRecusado(form)) form->SetTemAlteracao(true);
    if (contar) mostrarRecusa(form, detalhe);
    return false;
}

void TPaginasEditores::mostrarRecusa(TEuForm *form, const QString &detalhe)
{
    if (QWidget *pagina = PaginaDoSlot(form->FMenuId)) FJanela.Mestre->setCurrentWidget(pagina);
    const int idioma = Idioma();
    TEuEdit *campo = CampoRecusado(form);
    const QString rotulo = campo ? campo->LabelCaption().trimmed() : QString();
    // The page as the menu names it in the user's language, as the page question does.
    const QString pagina = NomeDaPagina(form->FMenuId, *form);
    QString texto = !rotulo.isEmpty() ? Traduzir(txtCampoRecusado, idioma).arg(pagina, campo->text(), rotulo)
                                      : Traduzir(txtPaginaRecusou, idioma).arg(pagina);
    texto += u'\n' + (campo ? campo->Recusa() : detalhe) + u'\n' + Traduzir(txtCorrijaOValor, idioma);
    if (campo) campo->VoltarAoCampo();
    MostrarErroAcao(texto);
}

void TPaginasEditores::DescartarJanelas() { soltarPaginas(false); }

void TPaginasEditores::SoltarPaginasDoMapa() { soltarPaginas(true); }

void TPaginasEditores::soltarPaginas(bool soAsDoMapa)
{
    if (!FJanela.Mestre) return;
    QList<QPointer<QWidget>> paginas;
    QList<QPointer<TEuForm>> forms;
    for (int i = 1; i < FJanela.Mestre->count(); ++i) {
        QWidget *pagina = FJanela.Mestre->widget(i);
        TEuForm *form = Formulario(TagDaPagina(pagina));
        if (!form || (soAsDoMapa && !form->UsaMapa())) continue;
        // Marked before anything can move: hiding the page and removing the focus run
        // the fields' exits, and none of them may write into the map being left.
        form->SoltarDoMapa();
        paginas << pagina;
        forms << form;
    }
    if (forms.isEmpty()) {
        if (!soAsDoMapa) FJanela.Mestre->setCurrentIndex(0);
        return;
    }
    for (const QPointer<TEuForm> &form : forms)
        if (form) DescartarDigitado(*form);
    FJanela.Mestre->setCurrentIndex(0);
    // A field keeping the focus (an undocked form's) leaves it while its form is whole.
    if (QWidget *foco = QApplication::focusWidget())
        for (const QPointer<TEuForm> &form : forms)
            if (form && (form == foco || form->isAncestorOf(foco))) foco->clearFocus();
    // Gone now, not later: nothing of theirs may run once the map is freed. An undocked
    // form is no child of its page, so it goes on its own; its slot empties with it.
    for (int i = 0; i < forms.size(); ++i) {
        delete forms[i].data();
        delete paginas[i].data();
    }
}

void TPaginasEditores::PaginaOnShow(QWidget *pagina)
{
    const int slot = TagDaPagina(pagina);
    TEuForm *form = Formulario(slot);
    // A form holding edits not yet saved keeps them: it reloads only while unchanged.
    if (!form || Alterada(*form)) return;
    if (slot == 4 || slot == 14) {
        if (VerificarFormularioAberto(slot)) form->AtualizarDados();
    } else if (!FAcoplando) {
        // Shown again: the form is activated (a docked form just shown loads itself).
        form->SetAtivar(true);
    }
}

void TPaginasEditores::AcoplarFormulario(QWidget *pagina, QWidget *form)
{
    auto *f = qobject_cast<TEuForm *>(form);
    if (!pagina || !f || !FJanela.Mestre || FJanela.Mestre->indexOf(pagina) < 0) return;
    fixar(pagina, f);
    f->show();
    FJanela.Mestre->setCurrentWidget(pagina);
}

TEuForm *TPaginasEditores::FormularioDoSlot(int slot, const QString &classe, const QString &legenda, bool reusar)
{
    TEuForm *atual = Formulario(slot);
    if (reusar && atual && ClasseDoFormulario(atual) == classe) return atual;
    return CriarFormulario(classe, legenda);
}
