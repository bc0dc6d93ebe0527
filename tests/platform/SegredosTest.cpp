// The password store: the environment variable stands in for the keyring, a password
// typed while no keyring answers lives for this run only, and the keyring itself
// gives up (without the password in its reason) where no keyring service runs.

#include "Segredos.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// In-memory store in place of the keyring: guardados holds what was stored, and setting aceitar to
// false makes each Gravar fail with a fixed reason.
class ArmazemFalho : public IArmazemSegredos {
public:
    QHash<QString, QString> guardados;
    bool aceitar = true;
    bool Ler(const QString &c, QString &v) override
    {
        // An unknown name returns false and leaves v untouched.
        if (!guardados.contains(c)) return false;
        v = guardados.value(c);
        return true;
    }
    bool Gravar(const QString &c, const QString &v, QString &erro) override
    {
        if (!aceitar) {
            erro = QStringLiteral("sem chaveiro");
            return false;
        }
        guardados.insert(c, v);
        return true;
    }
};

class SegredosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetArmazemSegredos takes ownership of the fake, and armazem keeps a non-owning pointer
        // so tests can fill it or make it refuse.
        auto a = std::make_unique<ArmazemFalho>();
        armazem = a.get();
        SetArmazemSegredos(std::move(a));
        // Clears the variable for the name "teste" so the environment cannot shadow the store.
        qunsetenv("ZEMBRAX_SENHA_TESTE");
    }
    void TearDown() override
    {
        // Removes the fake and this run's kept passwords, so no test sees another's.
        SetArmazemSegredos(nullptr);
        EsquecerSegredosDaSessao();
        qunsetenv("ZEMBRAX_SENHA_TESTE");
    }
    ArmazemFalho *armazem = nullptr;
};

TEST_F(SegredosTest, VariavelSessaoEArmazemNessaOrdem)
{
    EXPECT_EQ(VariavelSegredo(QStringLiteral("smtp")), QStringLiteral("ZEMBRAX_SENHA_SMTP"));
    // With nothing in the environment, the session or the store, the result is empty.
    EXPECT_TRUE(LerSegredo(QStringLiteral("teste")).isEmpty());
    armazem->guardados.insert(QStringLiteral("teste"), QStringLiteral("do-chaveiro"));
    EXPECT_EQ(LerSegredo(QStringLiteral("teste")), QStringLiteral("do-chaveiro"));
    // With the store refusing, GravarSegredo passes on the store's reason and still keeps the
    // typed password for this run.
    armazem->aceitar = false;
    QString erro;
    EXPECT_FALSE(GravarSegredo(QStringLiteral("teste"), QStringLiteral("digitada"), &erro));
    EXPECT_EQ(erro, QStringLiteral("sem chaveiro"));
    EXPECT_EQ(LerSegredo(QStringLiteral("teste")), QStringLiteral("digitada")) << "kept for this run";
    // The environment variable wins over the password kept for this run.
    qputenv("ZEMBRAX_SENHA_TESTE", "do-ambiente");
    EXPECT_EQ(LerSegredo(QStringLiteral("teste")), QStringLiteral("do-ambiente"));
    qunsetenv("ZEMBRAX_SENHA_TESTE");
    // Once the kept copy is forgotten the store's value shows again, which confirms the order:
    // environment, session, store.
    EsquecerSegredosDaSessao();
    EXPECT_EQ(LerSegredo(QStringLiteral("teste")), QStringLiteral("do-chaveiro"));
}

TEST(Chaveiro, SemServicoDeChaveiroDesisteSemMostrarASenha)
{
    const QByteArray antes = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Points the session bus at a socket that cannot exist, so no keyring service can answer.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zembrax-bus");
    auto chaveiro = CriarArmazemChaveiro(5000);
    QString erro, valor;
    EXPECT_FALSE(chaveiro->Gravar(QStringLiteral("teste"), QStringLiteral("p4ss-w0rd"), erro));
    EXPECT_FALSE(erro.contains(QStringLiteral("p4ss-w0rd")));
    EXPECT_FALSE(chaveiro->Ler(QStringLiteral("teste"), valor));
    // isNull tells an unset variable from an empty one, so the original state is restored exactly.
    if (antes.isNull()) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else qputenv("DBUS_SESSION_BUS_ADDRESS", antes);
}

} // namespace
