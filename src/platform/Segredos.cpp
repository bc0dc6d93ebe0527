/*
 * A password is looked up in a fixed order: a value the user typed this run, then the environment
 * variable named by VariavelSegredo, then the session map, then the store. The store is created on
 * first use, and tests may replace it. Each keyring call runs its job inside a local event loop
 * with a timeout, so the caller blocks while Qt events keep flowing. A write always puts the value
 * in the session map first.
 */
#include "Segredos.h"

#include <QEventLoop>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString kServico = QStringLiteral("Zembrax");

// Runs a keyring job to its end, or gives up after esperaMs.
bool ExecutarJob(QKeychain::Job *job, int esperaMs, QString &erro)
{
    // The job is deleted here rather than by QtKeychain, so its result can still be read after
    // finished has fired.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop espera;
    bool terminou = false;
    QObject::connect(job, &QKeychain::Job::finished, &espera, [&] {
        terminou = true;
        espera.quit();
    });
    QTimer::singleShot(esperaMs, &espera, &QEventLoop::quit);
    job->start();
    // The job may finish inside start(). Entering the loop after that would wait out the whole
    // timeout, because the earlier quit() is gone.
    if (!terminou) espera.exec();
    if (!terminou) {
        erro = QStringLiteral("o chaveiro do sistema não respondeu");
        // The job may still finish later: it deletes itself then.
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    if (!ok) erro = job->errorString();
    job->deleteLater();
    return ok;
}

class TArmazemChaveiro : public IArmazemSegredos {
public:
    explicit TArmazemChaveiro(int esperaMs) : m_espera(esperaMs) {}

    bool Ler(const QString &chave, QString &valor) override
    {
        auto *job = new QKeychain::ReadPasswordJob(kServico);
        job->setKey(chave);
        QString erro;
        // On failure or timeout valor is left untouched and the reason is dropped, so LerSegredo
        // goes on to return an empty text.
        if (!ExecutarJob(job, m_espera, erro)) return false;
        valor = job->textData();
        return true;
    }

    bool Gravar(const QString &chave, const QString &valor, QString &erro) override
    {
        auto *job = new QKeychain::WritePasswordJob(kServico);
        job->setKey(chave);
        job->setTextData(valor);
        return ExecutarJob(job, m_espera, erro);
    }

private:
    int m_espera;
};

// The store is created on first use and again after SetArmazemSegredos(nullptr), so a null store
// is always replaced by the keyring one.
std::unique_ptr<IArmazemSegredos> &Armazem()
{
    static std::unique_ptr<IArmazemSegredos> armazem;
    if (!armazem) armazem = CriarArmazemChaveiro();
    return armazem;
}

QHash<QString, QString> &DaSessao()
{
    static QHash<QString, QString> valores;
    return valores;
}

// Keys whose password the user typed in this run: it wins over the variable.
QSet<QString> &Digitados()
{
    static QSet<QString> chaves;
    return chaves;
}

} // namespace

std::unique_ptr<IArmazemSegredos> CriarArmazemChaveiro(int esperaMs)
{
    return std::make_unique<TArmazemChaveiro>(esperaMs);
}

void SetArmazemSegredos(std::unique_ptr<IArmazemSegredos> armazem) { Armazem() = std::move(armazem); }

QString VariavelSegredo(const QString &chave) { return QStringLiteral("ZEMBRAX_SENHA_") + chave.toUpper(); }

bool SegredoDaVariavel(const QString &chave)
{
    // A typed password masks the variable, the same as the first two steps of LerSegredo.
    return !Digitados().contains(chave) && qEnvironmentVariableIsSet(VariavelSegredo(chave).toLatin1().constData());
}

QString LerSegredo(const QString &chave)
{
    if (Digitados().contains(chave)) return DaSessao().value(chave);
    const QByteArray variavel = VariavelSegredo(chave).toLatin1();
    if (qEnvironmentVariableIsSet(variavel.constData())) return qEnvironmentVariable(variavel.constData());
    const auto it = DaSessao().constFind(chave);
    if (it != DaSessao().constEnd()) return *it;
    QString valor;
    if (Armazem()->Ler(chave, valor)) return valor;
    return QString();
}

bool GravarSegredo(const QString &chave, const QString &valor, QString *erro)
{
    // The value goes into the session map before the write, so after a refused or timed-out write
    // LerSegredo still finds it for this run.
    DaSessao().insert(chave, valor);
    QString motivo;
    const bool ok = Armazem()->Gravar(chave, valor, motivo);
    if (!ok && erro) *erro = motivo;
    return ok;
}

bool GravarSegredoDigitado(const QString &chave, const QString &valor, QString *erro)
{
    Digitados().insert(chave);
    return GravarSegredo(chave, valor, erro);
}

void EsquecerSegredosDaSessao()
{
    DaSessao().clear();
    Digitados().clear();
}
