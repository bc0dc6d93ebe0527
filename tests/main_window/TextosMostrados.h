#pragma once
// What a window shows, read as a user reads it, and the texts of a Portuguese screen
// that show again once English, French or Spanish is chosen.

#include "EuInstrumentos.h"
#include "VerificacaoVisual.h"
#include "uLanguage.h"
#include "uFormInjecaoCorrecaoDLG.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <set>

namespace {

// A text any language shows as Portuguese does: product names, codes and numbers, or a
// word Spanish writes as Portuguese.
bool Partilhado(QString texto, int idioma)
{
    texto.remove(u'&');
    static const QRegularExpression nomes(
        QStringLiteral("^(?:[\\s\\d.,:;()\\-+%©*|/!?\"]|Zembrax|zembrax|ECU|EFI|EFi|J9|X9|OK|Ok|SMTP|E-mail|Manager|"
                       "Engine|mzmbx|V)*$"));
    if (nomes.match(texto).hasMatch()) return true;
    static const QStringList espanhol = {QStringLiteral("Cancelar"), QStringLiteral("Máximo"), QStringLiteral("Mínimo"),
                                         QStringLiteral("Enviar"), QStringLiteral("Mapa Zembrax (*.mzmbx)"),
                                         QStringLiteral("Servidor SMTP:"), QStringLiteral("Enviar e-mail"),
                                         QStringLiteral("Para continuar...")};
    static const QRegularExpression mapaN(QStringLiteral("^Mapa \\d:"));
    return idioma == idEspanhol && (espanhol.contains(texto) || mapaN.match(texto).hasMatch());
}

// What a box shows: title, labels, buttons, group titles, painted headers and tips; of a
// file dialog its title and filters (the rest is Qt's own).
QStringList Textos(QWidget *raiz)
{
    QStringList t{raiz->windowTitle()};
    if (auto *fd = qobject_cast<QFileDialog *>(raiz)) {
        t << fd->nameFilters();
    } else {
        for (QWidget *w : raiz->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(raiz)) continue;
            if (auto *l = qobject_cast<QLabel *>(w)) t << l->text();
            if (auto *b = qobject_cast<QAbstractButton *>(w)) t << b->text();
            if (auto *g = qobject_cast<QGroupBox *>(w)) t << g->title();
            if (auto *c = qobject_cast<TCabecalhoDlg *>(w)) t << c->TextoMostrado();
            if (auto *g = qobject_cast<TEuGaugeAngular *>(w)) t << g->Titulo();
            if (auto *g = qobject_cast<TEuGaugeSegmentos *>(w)) t << g->Titulo();
            if (auto *l = qobject_cast<TEuLed *>(w)) t << l->Legenda();
            if (auto *lista = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
            t << w->toolTip();
        }
    }
    QStringList out;
    for (const QString &s : t)
        if (!s.trimmed().isEmpty()) out << s.trimmed();
    return out;
}

// The texts of what the Portuguese screen showed that show again in another language.
QStringList EmPortugues(const QStringList &textos, const std::set<QString> &portugues, int idioma)
{
    QStringList falhas;
    for (const QString &t : textos) {
        if (Partilhado(t, idioma)) continue;
        if (portugues.count(t) || !PalavrasEmPortugues(t).isEmpty()) falhas << t;
    }
    return falhas;
}

} // namespace
