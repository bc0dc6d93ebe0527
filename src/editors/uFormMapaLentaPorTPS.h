#pragma once
// The idle map editor (idle by TPS): eight idle pulse times per bank over 250 ..
// 2000 rpm; bank B only for multipoint injection with independent banks. Every path
// (keys, dialog, percentage, pop-up) keeps the times within 0 .. 14 ms.

#include "uEditorBancadas.h"

class TFormMapaLentaPorTPS : public TFormEditorBancadas {
    Q_OBJECT
public:
    explicit TFormMapaLentaPorTPS(QWidget *parent = nullptr);

    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    void Idioma() override;

    // Milliseconds, three decimals, 0 .. 14, by the bank's resolution step, each value
    // as bank A's (a) or B's word of microseconds holds it.
    static TPoliticaValor Politica(uint8_t resolucao, bool a);
    // The user chose to switch idle control to TPS; the map takes it on the next save.
    bool FHabilitarPorTPS = false;

protected:
    QString TextoLegenda(bool a, int coluna) const override;
    void AtualizarGrafico() override;
    bool TeclaExtra(bool a, QKeyEvent *e) override;
    // Double click: one dialog per selected cell.
    void InformarCadaValor(bool a);

private:
    Currency FDeadTime[2];
    Currency FRotacaoMaxima;
};
