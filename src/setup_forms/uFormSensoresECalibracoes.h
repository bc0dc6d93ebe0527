#pragma once
// Pressure sensors: the fuel and the oil pressure sensor, each with a custom linear
// calibration (voltage at 0 bar, voltage at the maximum pressure, that pressure);
// ready-made calibrations can be loaded into the custom fields.

#include "uFormConfiguracao.h"

#include <array>

class TFormSensoresECalibracoes : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TFormSensoresECalibracoes(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    // The custom values as loaded (volts, volts, bar): "Personalizado" puts them back.
    Currency FCombVoltagemMin, FCombVoltagemMax, FCombPressao;
    Currency FOleoVoltagemMin, FOleoVoltagemMax, FOleoPressao;

protected:
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;

private:
    // Writes a preset (or the loaded values) into one sensor's three edits.
    void AplicarPredefinicao(bool combustivel, int item);
};
