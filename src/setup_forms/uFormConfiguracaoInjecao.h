#pragma once
// The injection configuration: multipoint or semi-sequential injection,
// simultaneous or independent banks, each bank's injector dead time and the
// resolution of each bank's main fuel map. Every change is written into the map at once.

#include "uFormConfiguracao.h"

class TformConfiguracaoInjecao : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformConfiguracaoInjecao(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    // Semi-sequential injection drives the banks independently: the bank choice and
    // bank B's resolution are then locked.
    void AtualizarTipoInjecao();
    // Bank B's dead time and resolution apply only to independent banks.
    void AtualizarBancadas();

protected:
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;
};

bool ExecutarConfiguracaoInjecao(TZembrax &mapa);
