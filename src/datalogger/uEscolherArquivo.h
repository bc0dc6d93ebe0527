#pragma once
// The file dialogs of the datalogger (open or save, one filter, a default suffix),
// shown through the program's modal seam.

#include <QString>

class QWidget;

// True with the chosen path when the dialog was confirmed. The dialog opens in
// `pasta`, made first when it is missing; an open dialog takes existing files only.
bool EscolherArquivo(QWidget *pai, bool salvar, const QString &titulo, const QString &pasta, const QString &filtro,
                     const QString &sufixo, QString &arquivo);
