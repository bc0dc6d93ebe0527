// The pages at the right of a chart window, shown and hidden by the main window's
// "Informações" and "Controle" buttons.

#include "CHILDWIN.h"

#include <QStackedWidget>

namespace {
constexpr int LarguraPaginas = 250;
constexpr int LarguraFechada = 1;
} // namespace

void TMDIChild::AtivarPaginaDetalhes(bool pAtivar)
{
    if (pAtivar) pagMestre->setCurrentWidget(tabDetalhes);
    tabDetalhes->setVisible(pAtivar);
    pnlRight->setFixedWidth(pAtivar ? LarguraPaginas : LarguraFechada);
}

void TMDIChild::AtivarPaginaControle(bool pAtivar)
{
    if (pAtivar) pagMestre->setCurrentWidget(tabControleLargada);
    tabControleLargada->setVisible(pAtivar);
    pnlRight->setFixedWidth(pAtivar ? LarguraPaginas : LarguraFechada);
}
