#pragma once
// The main window as real-time mode sees it: the window owns one TTempoRealJanela,
// which owns the road and connects its button and timer.

#include "uTempoReal.h"

#include <QObject>
#include <memory>

class TPainelTempoReal;
class TformPrincipal;

class TTempoRealJanela : public IJanelaTempoReal {
public:
    explicit TTempoRealJanela(TformPrincipal &janela);
    ~TTempoRealJanela() override;

    TModoTempoReal &Modo() const { return *m_modo; }
    // The instruments built into pnlTempoReal.
    TPainelTempoReal &Painel() const { return *m_painel; }

    TLinkECU &LinkECU() override;
    void AlturaPainel(int altura) override;
    void MostrarLeitura(const TLeituraTempoReal &leitura) override;
    void MostrarPressoes(bool comb, bool oleo) override;
    void LedTempoReal(bool aceso) override;
    void TraduzirPainel(int idioma) override;
    void LegendaBotao(const QString &texto) override;
    void DicaBotao(const TTexto &dica) override;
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
    std::unique_ptr<TPainelTempoReal> m_painel;
    std::unique_ptr<TModoTempoReal> m_modo;
};
