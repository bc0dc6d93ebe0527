#include "uLinkECU.h"

#include "uTabelaTextos.h"

#include <QCoreApplication>
#include <cstring>

namespace {

constexpr int kMaxConsultasConexao = 10;
constexpr int kMinRespostaIdentificacao = 10;

// The link lost while a firmware update runs.
const TTexto txtErroAtualizacao = {"Erro ao tentar atualizar ECU", "Error while trying to update ECU",
                                   "Erreur lors de la tentative de mise à jour de l'ECU", "Error al intentar actualizar ECU"};
const TTexto txtDesconecteModulo = {"Desconecte o módulo ECU e tente novamente!", "Disconnect the ECU module and try again!",
                                    "Déconnectez le module ECU et réessayez\u00A0!",
                                    "¡Desconecte el módulo ECU e inténtelo de nuevo!"};

} // namespace

TLinkECU::TLinkECU(TEuFTDI &link) : m_link(link)
{
    m_link.OnConectado = [this] { EuFTDIConectado(); };
    m_link.OnDesconectado = [this] { EuFTDIDesconectado(); };
    m_link.OnReceber = [this](int n) { EuFTDIReceber(n); };
    m_link.OnReceberBootloader = [this](int n) { EuFTDIReceberBootloader(n); };
}

TLinkECU::~TLinkECU()
{
    m_link.OnConectado = nullptr;
    m_link.OnDesconectado = nullptr;
    m_link.OnReceber = nullptr;
    m_link.OnReceberBootloader = nullptr;
}

void TLinkECU::RegistrarTratador(TComando comando, TTratador tratador)
{
    m_tratadores.at(size_t(comando)) = std::move(tratador);
}

void TLinkECU::RegistrarTratadorBootloader(TTratador tratador) { m_tratadorBootloader = std::move(tratador); }

void TLinkECU::trace(const QString &texto)
{
    if (OnTrace) OnTrace(texto);
}

void TLinkECU::mostrarStatusECU(const QString &texto)
{
    m_statusECU = texto;
    if (OnStatusECU) OnStatusECU(texto);
}

void TLinkECU::Aguardar(int ms)
{
    Q_UNUSED(ms);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString TLinkECU::TextoResposta() const
{
    return QString::fromLatin1(reinterpret_cast<const char *>(m_link.RxBuffer.data()), 16);
}

// ---- connection events ------------------------------------------------------------------

void TLinkECU::EuFTDIConectado()
{
    if (OnHabilitarComandos) OnHabilitarComandos(true);
    dsPICBootloader.Conectado = true;
    dsPICBootloader.Atualizando = false;
    if (ECU_Baixar || !m_statusECU.isEmpty()) return;
    // The queries run as one chain: nothing else may use the link meanwhile.
    TLinkOcupado ocupado(m_link);
    try {
        while (!dsPICBootloader.BuscarVersaoECUOK && QtdConexao < kMaxConsultasConexao) {
            ++QtdConexao;
            m_link.Debug(QStringLiteral("Conectando... BootloaderECUVersaoInfo ( Tentativa: ") +
                         QString::number(QtdConexao) + QStringLiteral(" )"));
            BootloaderECUVersaoInfo(0);
        }
    } catch (const EEuFTDI &e) {
        // The adapter stopped taking frames; the watch timer's probe will notice.
        m_link.Debug(e.message());
        trace(e.message());
    }
}

void TLinkECU::EuFTDIDesconectado()
{
    if (dsPICBootloader.Atualizando && OnMensagem) {
        OnMensagem(Traduzir(txtErroAtualizacao, Idioma) + QStringLiteral("\r\n") + Traduzir(txtDesconecteModulo, Idioma));
    }
    dsPICBootloader.Conectado = false;
    if (OnHabilitarComandos) OnHabilitarComandos(false);
    mostrarStatusECU(QString());
    dsPICBootloader.ModeloECU.clear();
    dsPICBootloader.VersaoECUJ9.clear();
    dsPICBootloader.VersaoECUX9.clear();
    dsPICBootloader.BuscarVersaoECUOK = false;
    QtdConexao = 0;
}

// ---- identification ---------------------------------------------------------------------

void TLinkECU::BootloaderECUVersaoInfo(int pQtd)
{
    Q_UNUSED(pQtd);
    TBootloader &b = dsPICBootloader;
    if (b.BuscarVersaoECUOK) return;
    ++b.QtdBusca;
    static const char kPedido[] = "<Zembrax_Map_ID>";
    std::memcpy(m_link.TxBuffer.data(), kPedido, 16);
    // Only an answer to this query may identify the ECU: later bootloader answers
    // must not be read as a model.
    b.BuscarVersaoECU = true;
    struct Limpar {
        bool &flag;
        ~Limpar() { flag = false; }
    } limpar{b.BuscarVersaoECU};
    // The answer is read as 16 characters; a shorter one ends when the line goes quiet.
    m_link.WritePROGRAM(15, 0, 16);
}

void TLinkECU::identificar(int Tamanho)
{
    TBootloader &b = dsPICBootloader;
    const QString texto = TextoResposta();
    const QString modelo = texto.mid(1, 2);
    // "Ok"/"Na" mean no identification; so does a reply too short to hold the model and
    // version, or a pair that is not two printable letters or digits (line noise). Any
    // other pair is the model, known to this program or not.
    const auto letraOuDigito = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    if (Tamanho < kMinRespostaIdentificacao || modelo.size() != 2 || !letraOuDigito(modelo[0]) ||
        !letraOuDigito(modelo[1]) || modelo == QLatin1String("Ok") || modelo == QLatin1String("Na")) {
        b.BuscarVersaoECUOK = false;
        return;
    }
    const QString versao = texto.mid(4, 6);
    b.ModeloECU = modelo;
    if (modelo == QLatin1String("J9")) b.VersaoECUJ9 = versao;
    else b.VersaoECUX9 = versao;
    mostrarStatusECU(modelo + QStringLiteral(" - ") + versao);
    b.BuscarVersaoECU = false;
    b.BuscarVersaoECUOK = true;
}

void TLinkECU::EuFTDIReceberBootloader(int Tamanho)
{
    if (dsPICBootloader.BuscarVersaoECU) identificar(Tamanho);
    if (m_tratadorBootloader) m_tratadorBootloader(Tamanho);
}

// ---- reply dispatch -----------------------------------------------------------------------

void TLinkECU::EuFTDIReceber(int Tamanho)
{
    Aguardar(0);
    if (OnCancelado && OnCancelado()) return;
    trace(TextoResposta());
    trace(QStringLiteral("Tamanho: ") + QString::number(Tamanho));
    // A copy: the handler may register another one while it runs.
    const TTratador tratador = m_tratadores.at(size_t(FComando));
    if (tratador) tratador(Tamanho);
    QCoreApplication::processEvents();
}
