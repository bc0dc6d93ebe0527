#pragma once
// The main window's services in a test without the window: what the forms put in the status
// bar is recorded; the rest does nothing.

#include "IServicosJanela.h"

#include <QStringList>

class StatusGravado : public IServicosJanela {
public:
    QStringList status;
    void StatusBar(const QString &t) override { status << t; }
    void StatusTxt(const QString &t) override { status << t; }
    void TextoPainel(int, const QString &) override {}
    // A bar that keeps the last notice until the test clears the list.
    QString Painel(int painel) const override { return painel == 1 && !status.isEmpty() ? status.last() : QString(); }
    void GravarLog(const QString &) override {}
    void MostrarEsconder() override {}
    bool ExisteAlteracao() override { return false; }
    void AcoplarFormulario(QWidget *, QWidget *) override {}
};
