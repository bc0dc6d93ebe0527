/*
 * Connects the map module's dialog interface to the program's confirmation box and input box
 * through one adapter that lives for the whole run.
 */
#include "uDialogosMapa.h"

#include "EuDialogs.h"
#include "uClasseMapa.h"
#include "uDlg.h"

namespace {

class TDialogosMapa : public uClasseMapa::IDialogosMapa {
public:
    bool Confirmar(const QString &texto) override { return ConfirmarDlg(texto); }
    bool InformarTexto(const QString &titulo, const QString &prompt, QString &valor) override
    {
        return InputQuery(titulo, prompt, valor);
    }
};

} // namespace

void InicializarMapaPrimeiraGeracao()
{
    // Static so the pointer handed to RegistrarDialogosMapa stays valid after this function
    // returns.
    static TDialogosMapa dialogos;
    uClasseMapa::InicializarClasseMapa();
    uClasseMapa::RegistrarDialogosMapa(&dialogos);
}
