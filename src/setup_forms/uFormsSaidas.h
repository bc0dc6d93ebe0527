#pragma once
// The output functions of the auxiliary functions and the ECU's own datalogger:
// cooling fan, fuel pump, variable cam, shift alert and the logger's settings.

#include "uFormConfiguracao.h"

TDefinicaoForm DefinicaoEletroventilador();
TDefinicaoForm DefinicaoBombaDeCombustivel();
TDefinicaoForm DefinicaoComandoVariavel();
TDefinicaoForm DefinicaoShiftAlert();
TDefinicaoForm DefinicaoDatalogger();

// The internal datalogger: the start rpm is editable only when the log starts by
// rpm, and a note tells that the left-button start is for the EFI-J9 only.
class TformDatalogger : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformDatalogger(TZembrax &mapa, QWidget *parent = nullptr);

    void AtualizarInicioDatalogger();

protected:
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;
};
