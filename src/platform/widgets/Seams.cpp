#include "Seams.h"

#include "JanelaDeEspera.h"

#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

namespace {
ModalHandler &modal() { static ModalHandler f; return f; }
OpenUrlFn &openUrl() { static OpenUrlFn f; return f; }
LauncherCheckFn &launcherCheck() { static LauncherCheckFn f; return f; }
}

void SetModalHandler(ModalHandler handler) { modal() = std::move(handler); }
ModalHandler ModalHandlerInUse() { return modal(); }

namespace {
// The width a window needs for its title whole in the title bar.
int LarguraParaOTitulo(const QWidget *janela)
{
    // Title bars draw in a bold face of about the window's size; the frame's icon and
    // its three buttons take the rest.
    QFont fonte = janela->font();
    fonte.setBold(true);
    constexpr int kIconeEBotoes = 120;
    return QFontMetrics(fonte).horizontalAdvance(janela->windowTitle()) + kIconeEBotoes;
}

void AlargarParaOTitulo(QDialog *dialog)
{
    dialog->ensurePolished(); // the font it will show with
    const int largura = LarguraParaOTitulo(dialog);
    if (dialog->maximumWidth() < largura) dialog->setMaximumWidth(largura);
    if (dialog->minimumWidth() < largura) dialog->setMinimumWidth(largura);
}

// Widens the dialog before it shows and again as it shows: a layout that sets its
// window's minimum size (an input box's) does so on showing, over what was set before.
class TTituloInteiro : public QObject {
public:
    explicit TTituloInteiro(QDialog *dialog) : m_dialog(dialog)
    {
        // A message box sizes itself to its title when shown.
        if (qobject_cast<QMessageBox *>(dialog) || dialog->windowTitle().isEmpty()) return;
        AlargarParaOTitulo(dialog);
        dialog->installEventFilter(this);
    }
    ~TTituloInteiro() override
    {
        if (m_dialog) m_dialog->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj == m_dialog && e->type() == QEvent::Show) AlargarParaOTitulo(m_dialog);
        return false;
    }

private:
    QPointer<QDialog> m_dialog;
};
} // namespace

namespace {
int &caixasAbertas() { static int n = 0; return n; }
}

int ExecModal(QDialog *dialog)
{
    TTituloInteiro titulo(dialog);
    // A wait or progress window never stands beside the box (JanelaDeEspera.h).
    TJanelaDeEspera::AfastarTodas(caixasAbertas());
    struct Aberta {
        Aberta() { ++caixasAbertas(); }
        ~Aberta()
        {
            --caixasAbertas();
            TJanelaDeEspera::VoltarDepoisDaCaixa();
        }
    } aberta;
    if (modal()) return modal()(dialog);
    return dialog->exec();
}

bool CaixaModalAberta() { return caixasAbertas() > 0; }
int QuantasCaixasAbertas() { return caixasAbertas(); }

void SetOpenUrlHandler(OpenUrlFn fn) { openUrl() = std::move(fn); }

bool OpenUrl(const QUrl &url)
{
    if (openUrl()) return openUrl()(url);
    return QDesktopServices::openUrl(url);
}

bool OpenDocument(const QString &path) { return OpenUrl(QUrl::fromLocalFile(path)); }

void SetLauncherCheck(LauncherCheckFn fn) { launcherCheck() = std::move(fn); }

bool CanOpenDocuments()
{
    if (launcherCheck()) return launcherCheck()();
    if (openUrl()) return true;
    // The programs Qt hands a document to on any desktop: the desktop's own opener, else a
    // browser.
    for (const char *programa : {"xdg-open", "google-chrome", "firefox", "mozilla", "opera"})
        if (!QStandardPaths::findExecutable(QLatin1String(programa)).isEmpty()) return true;
    return false;
}
