#include "Artefatos.h"

#include "ColorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSaveFile>
#include <QWidget>
#include <gtest/gtest.h>

QString SalvarArtefato(QWidget &w, const QString &nome)
{
    QCoreApplication::processEvents();
    return SalvarArtefato(w.grab().toImage(), nome);
}

QString SalvarArtefato(const QImage &imagem, const QString &nome)
{
    const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + u'/' + nome + QStringLiteral(".png");
    // Written whole then renamed: a suite that runs on both platforms at once saves the
    // same names from two processes. Quality 80 is zlib's fastest level: the suites save
    // hundreds of whole windows, and the default level's compression was a tenth of
    // their time.
    QSaveFile arquivoSalvo(arquivo);
    const bool salvo =
        arquivoSalvo.open(QIODevice::WriteOnly) && imagem.save(&arquivoSalvo, "PNG", 80) && arquivoSalvo.commit();
    EXPECT_TRUE(salvo) << arquivo.toStdString();
    return salvo ? arquivo : QString();
}

namespace {

QList<const QLabel *> RotulosVisiveis(const QWidget *raiz)
{
    QList<const QLabel *> out;
    for (const QLabel *l : raiz->findChildren<QLabel *>())
        if (l->isVisibleTo(raiz) && !l->text().isEmpty()) out << l;
    return out;
}

QString Descrever(const QLabel *l) { return l->objectName() + QStringLiteral(": ") + l->text(); }

// The colour behind a widget: its own or the nearest ancestor's that fills its background.
QColor Fundo(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

} // namespace

QStringList TextosCortados(const QWidget *raiz)
{
    QStringList out;
    for (const QLabel *l : RotulosVisiveis(raiz)) {
        const bool cabe = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                        : l->width() >= l->minimumSizeHint().width() && l->height() >= l->minimumSizeHint().height();
        const QWidget *pai = l->parentWidget();
        const bool dentro = !pai || pai->rect().contains(l->geometry());
        if (!cabe || !dentro) out << Descrever(l);
    }
    return out;
}

QStringList TextosSobrepostos(const QWidget *raiz)
{
    QStringList out;
    const QList<const QLabel *> rotulos = RotulosVisiveis(raiz);
    for (qsizetype i = 0; i < rotulos.size(); ++i)
        for (qsizetype j = i + 1; j < rotulos.size(); ++j)
            if (rotulos[i]->parentWidget() == rotulos[j]->parentWidget() &&
                rotulos[i]->geometry().intersects(rotulos[j]->geometry()))
                out << rotulos[i]->objectName() + QStringLiteral(" / ") + rotulos[j]->objectName();
    return out;
}

double Contraste(const QColor &a, const QColor &b) { return ContrasteCores(a, b); }

QStringList TextosIlegiveis(const QWidget *raiz, double minimo)
{
    QStringList out;
    for (const QLabel *l : RotulosVisiveis(raiz))
        if (Contraste(l->palette().color(l->foregroundRole()), Fundo(l)) < minimo) out << Descrever(l);
    return out;
}
