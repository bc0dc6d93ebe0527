#include "uEscolherArquivo.h"

#include "Seams.h"

#include <QDir>
#include <QFileDialog>

bool EscolherArquivo(QWidget *pai, bool salvar, const QString &titulo, const QString &pasta, const QString &filtro,
                     const QString &sufixo, QString &arquivo)
{
    // A folder that does not exist yet would leave the dialog wherever it was last (the
    // maps folder), and a save dialog would offer the folder's name as the file's.
    QDir().mkpath(pasta);
    QFileDialog dlg(pai, titulo, pasta, filtro);
    dlg.setObjectName(salvar ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dlg.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!salvar) dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(sufixo);
    // The writers ask about overwriting themselves.
    if (salvar) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (ExecModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    arquivo = dlg.selectedFiles().first();
    return true;
}
