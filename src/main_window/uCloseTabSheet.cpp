#include "uCloseTabSheet.h"

#include <QStackedWidget>
#include <QTabWidget>

TCloseTabSheet::TCloseTabSheet(QWidget *AOwner) : QWidget(AOwner) {}

TCloseTabSheet::~TCloseTabSheet() = default;

void TCloseTabSheet::FecharAba()
{
    if (FOnClose) FOnClose(this);
    // Off the tabs at once; freed once the event that closed it has ended.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *abas = qobject_cast<QTabWidget *>(w)) {
            const int i = abas->indexOf(this);
            if (i >= 0) abas->removeTab(i);
            break;
        }
    }
    hide();
    deleteLater();
}
