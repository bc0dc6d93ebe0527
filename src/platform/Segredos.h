#pragma once
// Passwords of the program's server accounts. They live in the desktop keyring
// (QtKeychain); where no keyring runs they come from an environment variable, and a
// password typed while no keyring answers is kept in memory for this run only. No
// password is ever written to a file, a log or a message.

#include <QString>
#include <memory>

// Where passwords are kept. The program uses the desktop keyring; tests put their own.
class IArmazemSegredos {
public:
    virtual ~IArmazemSegredos() = default;
    // True with the value when the store has one for the key.
    virtual bool Ler(const QString &chave, QString &valor) = 0;
    // False, with a reason (without the value), when it could not be stored.
    virtual bool Gravar(const QString &chave, const QString &valor, QString &erro) = 0;
};

// The keyring through QtKeychain, service "Zembrax". Waits at most esperaMs for the
// keyring to answer, keeping the event queue running.
std::unique_ptr<IArmazemSegredos> CriarArmazemChaveiro(int esperaMs = 10000);

// Replaces the store (nullptr restores the keyring).
void SetArmazemSegredos(std::unique_ptr<IArmazemSegredos> armazem);

// "ZEMBRAX_SENHA_" + the key in capitals ("ftp" -> ZEMBRAX_SENHA_FTP).
QString VariavelSegredo(const QString &chave);

// The password for a key: one the user typed in this run (GravarSegredoDigitado), else
// the environment variable when it is set (it stands in for the keyring), else one kept
// for this run, else the store's; empty when none.
QString LerSegredo(const QString &chave);
// True when LerSegredo gives the environment variable's value.
bool SegredoDaVariavel(const QString &chave);
// Stores a password in the store and keeps it for this run; false with the reason
// when the store refused it (the password is then only kept for this run).
bool GravarSegredo(const QString &chave, const QString &valor, QString *erro = nullptr);
// The same for a password the user typed: for the rest of the run it wins over the
// environment variable (which a server may have refused).
bool GravarSegredoDigitado(const QString &chave, const QString &valor, QString *erro = nullptr);
// Forgets the passwords kept for this run.
void EsquecerSegredosDaSessao();
