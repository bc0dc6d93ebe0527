#pragma once
// The main window as real-time mode sees it: the window owns one TTempoRealJanela,
// which owns the road and connects its button and timer.

#include "uTempoReal.h"

#include <QObject>
#include <memory>

class TformPrincipal;

class TTempoRealJanela : public IJanelaTempoReal {
public:
    explicit TTempoRealJanela(TformPrincipal &janela);
    ~TTempoRealJanela() override;

    TModoTempoReal &Modo() const { return *m_modo; }

    TLinkECU &LinkECU() override;
    QFrame *PainelTempoReal() override;
    QAbstractButton *BotaoTempoReal() override;
    QTimer *TimerTempoReal() override;
    bool Ocupado() const override;
    const TZembrax *MapaAberto() const override;
    TDM *DataModule() override;
    int Idioma() const override;
    bool Perguntar(const QString &texto) override;
    void GravarLog(const QString &texto) override;

private:
    TformPrincipal &m_janela;
    // Context of the connections: they go with this object.
    QObject m_contexto;
    std::unique_ptr<TModoTempoReal> m_modo;
};
