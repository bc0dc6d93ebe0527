#pragma once
// Inputs and outputs: the function of each of the ECU's four auxiliary outputs, of
// the ignition outputs 2 to 4 that the ignition layout leaves free, and of the four
// auxiliary inputs. Two auxiliary outputs never carry the same function.

#include "uFormConfiguracao.h"

// Output-function list of output 1 (1) or of outputs 2 to 4 and the ignition
// outputs (2 to 7): the item that shows a code, and the code of an item (-1: none).
int CodigoParaIndiceSaida(int saida, int codigo);
int IndiceParaCodigoSaida(int saida, int indice);

class TformConfigurarEntradaSaidas : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformConfigurarEntradaSaidas(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    // The ignition outputs (1 to 4) the ignition layout of the map uses.
    static QList<int> SaidasDeIgnicaoUsadas(const TZembrax &mapa);
    // The combo shows only "Ignição N" and is disabled.
    void BloquearComboIgnicao(int saida);

protected:
    void AposCarregar() override;
    void AposIdioma() override;
    void AoMudar(const TCampoForm &campo) override;
    bool DeveGravar(const TCampoForm &campo) override;

private:
    QList<int> FBloqueadas;
};
