#pragma once
// The main window's services with every notice put in the status bar recorded on the way:
// the window shows and clears them as it does.

#include "IServicosJanela.h"

#include <QStringList>

class StatusDaJanela : public IServicosJanela {
public:
    explicit StatusDaJanela(IServicosJanela &janela) : m_janela(janela) {}
    QStringList status;
    void StatusBar(const QString &t) override
    {
        status << t;
        m_janela.StatusBar(t);
    }
    void StatusTxt(const QString &t) override
    {
        status << t;
        m_janela.StatusTxt(t);
    }
    void TextoPainel(int p, const QString &t) override { m_janela.TextoPainel(p, t); }
    QString Painel(int p) const override { return m_janela.Painel(p); }
    void GravarLog(const QString &t) override { m_janela.GravarLog(t); }
    void MostrarEsconder() override { m_janela.MostrarEsconder(); }
    bool ExisteAlteracao() override { return m_janela.ExisteAlteracao(); }
    void AcoplarFormulario(QWidget *p, QWidget *f) override { m_janela.AcoplarFormulario(p, f); }

private:
    IServicosJanela &m_janela;
};
