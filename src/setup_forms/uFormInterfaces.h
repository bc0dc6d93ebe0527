#pragma once
// The ECU's display: day and night backlight levels and the beep; and the starter
// button on the touch display (X9 only) with the rpm that releases the starter.

#include "uFormConfiguracao.h"

class TformInterfaces : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformInterfaces(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

protected:
    // A map older than version 2 shows the beep on; a level below 5 shows 5.
    void AposCarregar() override;
};

class TFormPartidaNaTela : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TFormPartidaNaTela(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();
};
