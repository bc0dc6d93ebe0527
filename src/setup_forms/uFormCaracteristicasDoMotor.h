#pragma once
// The engine characteristics: the map's maximum rpm and pressure, the cylinder
// count, the load axes of the main fuel map, the idle and the acceleration
// enrichment, the use of the auxiliary 3-D map, and the active map's number and
// name. Every change is written into the map at once.

#include "uFormConfiguracao.h"

class TformCaracteristicasDoMotor : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformCaracteristicasDoMotor(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

protected:
    void AposCarregar() override;
    void AntesDeGravar() override;
    bool Validar(const TCampoForm &campo, TEuComboEdit *edit) override;

private:
    // The name check of leaving the name or the number edit.
    void edtNomeMapaAtivoValidate();
};

// Shows the engine characteristics as a modal dialog over the map; false, as the
// dialog ends only by its close command (every change is already in the map).
bool ExecutarCaracteristicasDoMotor(TZembrax &mapa);
