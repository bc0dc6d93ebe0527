#include "Seams.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>

namespace {
ModalHandler &modal() { static ModalHandler f; return f; }
OpenUrlFn &openUrl() { static OpenUrlFn f; return f; }
}

void SetModalHandler(ModalHandler handler) { modal() = std::move(handler); }
ModalHandler ModalHandlerInUse() { return modal(); }

int LarguraParaOTitulo(const QWidget *janela)
{
    // Title bars draw in a bold face of about the window's size; the frame's icon and
    // its three buttons take the rest.
    QFont fonte = janela->font();
    fonte.setBold(true);
    constexpr int kIconeEBotoes = 120;
    return QFontMetrics(fonte).horizontalAdvance(janela->windowTitle()) + kIconeEBotoes;
}

namespace {
void AlargarParaOTitulo(QDialog *dialog)
{
    // A message box sizes itself to its title when shown.
    if (qobject_cast<QMessageBox *>(dialog) || dialog->windowTitle().isEmpty()) return;
    dialog->ensurePolished(); // the font it will show with
    const int largura = LarguraParaOTitulo(dialog);
    if (dialog->maximumWidth() < largura) dialog->setMaximumWidth(largura);
    if (dialog->minimumWidth() < largura) dialog->setMinimumWidth(largura);
}
} // namespace

int ExecModal(QDialog *dialog)
{
    AlargarParaOTitulo(dialog);
    if (modal()) return modal()(dialog);
    return dialog->exec();
}

void SetOpenUrlHandler(OpenUrlFn fn) { openUrl() = std::move(fn); }

bool OpenUrl(const QUrl &url)
{
    if (openUrl()) return openUrl()(url);
    return QDesktopServices::openUrl(url);
}

bool OpenDocument(const QString &path) { return OpenUrl(QUrl::fromLocalFile(path)); }
