/*
 * Runs a firmware update of the ECU through its bootloader. The package file is chosen by ECU
 * model and generation, then read and checked against the ECU's model and version, with the user
 * asked before an older or equal version is installed. While a TEmAtualizacao guard holds the
 * link, the update asks for the boot information, erases the flash, sends every record with
 * repeats, asks for the flash CRC and sends the jump to the application. Each request sets a
 * waiting flag in the TBootloader state shared through the link, and the answer handler registered
 * in the constructor clears it and sets the matching result, which the update then checks.
 */
#include "uBootloaderECU.h"

#include "AppEnv.h"
#include "SysUtils.h"
#include "uCodecBootloader.h"
#include "uEuFTDI.h"
#include "uJanelaBootloader.h"
#include "uTabelaTextos.h"
#include "uLinkECU.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Each TTexto holds the same text in Portuguese, English, French and Spanish, and Traduzir picks
// one by the window's language.
const TTexto txtNaoEncontrado = {"Arquivo não encontrado:", "File not found:", "Fichier non trouvé\u00A0:",
                                 "Archivo no encontrado:"};
const TTexto txtMaisAntiga = {
    "A versão da firmware da sua injeção é superior à versão que você quer instalar.",
    "The firmware version of your ECU is higher than the version you want to install.",
    "La version du firmware de votre ECU est supérieure à la version que vous souhaitez installer.",
    "La versión del firmware de su ECU es superior a la versión que desea instalar."};
const TTexto txtMaisAntigaPergunta = {"Deseja realmente atualizar a firmware?",
                                      "Do you really want to update the firmware?",
                                      "Voulez-vous vraiment mettre à jour le firmware\u00A0?",
                                      "¿Desea realmente actualizar el firmware?"};
const TTexto txtMesmaVersao = {"A versão do arquivo é igual à sua versão da injeção!",
                               "The file version is the same as your ECU's version!",
                               "La version du fichier est la même que la version de votre ECU\u00A0!",
                               "¡La versión del archivo es igual a la versión de su ECU!"};
const TTexto txtMesmaVersaoPergunta = {"Deseja realmente atualizar sua injeção?",
                                       "Do you really want to update your ECU?",
                                       "Voulez-vous vraiment mettre à jour votre ECU\u00A0?",
                                       "¿Desea realmente actualizar su ECU?"};
const TTexto txtInicio = {"Verificando a versão do bootloader", "Checking bootloader version",
                          "Vérification de la version du chargeur de démarrage", "Verificando la versión del bootloader"};
const TTexto txtSemBootloader = {"Não foi possível realizar consulta do bootloader!", "Could not query bootloader!",
                                 "Impossible d'interroger le chargeur de démarrage\u00A0!",
                                 "¡No se pudo realizar la consulta del bootloader!"};
// These four lines are logged in order once the erase is confirmed.
const TTexto txtAposApagar[4] = {
    {"Aguarde... Preparando arquivo", "Please wait ... Preparing file", "Veuillez patienter ... Préparation du fichier",
     "Espere... Preparando el archivo"},
    {"Processo demorado...", "Lengthy process...", "Opération longue...", "Proceso demorado..."},
    {"Não ligue a chave de ignição!", "Do not turn on the ignition key!", "Ne mettez pas le contact\u00A0!",
     "¡No gire la llave de encendido!"},
    {"Não funcione o carro!", "Do not start the car!", "Ne démarrez pas la voiture\u00A0!", "¡No arranque el coche!"}};
const TTexto txtProgramando = {"Atualizando firmware Zembrax ECU", "Updating Zembrax ECU firmware",
                               "Mise à jour du firmware de l'ECU Zembrax", "Actualizando firmware Zembrax ECU"};
const TTexto txtLerCRC = {"Validando arquivo CRC...", "Validating file CRC...", "Validation du CRC du fichier...",
                          "Validando CRC del archivo..."};
const TTexto txtFim = {"Nova firmware atualizada com sucesso...", "New firmware updated successfully ...",
                       "Nouveau firmware mis à jour avec succès ...", "Nuevo firmware actualizado con éxito ..."};
const TTexto txtFimCaixa = {"Desconecte sua injeção e conecte novamente!", "Disconnect your ECU and connect it again!",
                            "Débranchez votre ECU et rebranchez-la\u00A0!",
                            "¡Desconecte su ECU y vuelva a conectarla!"};
const TTexto txtFimLog = {"Favor desconectar sua injeção e reconectá-la", "Please disconnect your ECU and reconnect it",
                          "Veuillez déconnecter votre ECU et la reconnecter",
                          "Por favor desconecte su ECU y vuelva a conectarla"};
const TTexto txtCRCConfere = {"Nova firmware atualizada com sucesso!", "New firmware updated successfully!",
                              "Nouveau firmware mis à jour avec succès\u00A0!", "¡Nuevo firmware actualizado con éxito!"};
const TTexto txtCRCConfere2 = {"Inicializando ECU", "Initializing ECU", "Initialisation de l'ECU", "Inicializando ECU"};
const TTexto txtApagada = {"Memória FLASH apagada!", "Flash memory erased!", "Mémoire flash effacée\u00A0!",
                           "¡Memoria FLASH borrada!"};
const TTexto txtApagada2 = {"Não desconecte o cabo \"USB\"", "Do not disconnect the \"USB\" cable",
                            "Ne débranchez pas le câble \"USB\"", "No desconecte el cable \"USB\""};

// Failures the update tells the user about before it sends anything, or when it stops.
const TTexto txtPacoteRecusado = {"Arquivo de firmware recusado:", "Firmware file refused:",
                                  "Fichier de firmware refusé\u00A0:", "Archivo de firmware rechazado:"};
const TTexto txtRegistro = {"Registro", "Record", "Enregistrement", "Registro"};
const TTexto txtNadaEnviado = {"Nada foi enviado à ECU.", "Nothing was sent to the ECU.",
                               "Rien n'a été envoyé à l'ECU.", "No se envió nada a la ECU."};
// This is indexed by the package error's reason, so its order must follow TMotivoPacote. Entry 0
// is empty.
const TTexto txtMotivo[] = {
    {"", "", "", ""},
    {"O arquivo não pôde ser lido", "The file could not be read", "Le fichier n'a pas pu être lu",
     "No se pudo leer el archivo"},
    {"Campo ausente", "Missing field", "Champ manquant", "Campo ausente"},
    {"O arquivo não tem registros", "The file has no records", "Le fichier ne contient aucun enregistrement",
     "El archivo no tiene registros"},
    {"Tamanho do quadro fora dos limites", "Frame size out of bounds", "Taille de trame hors limites",
     "Tamaño de la trama fuera de los límites"},
    {"Quadro mal formado", "Malformed frame", "Trame mal formée", "Trama mal formada"},
    {"CRC do quadro não confere", "Frame CRC does not match", "Le CRC de la trame ne correspond pas",
     "El CRC de la trama no coincide"},
    {"O quadro não é de programação", "The frame is not a programming frame",
     "La trame n'est pas une trame de programmation", "La trama no es de programación"},
    {"Registro hex inválido", "Invalid hex record", "Enregistrement hex invalide", "Registro hex inválido"},
    {"Arquivo grande demais", "File too large", "Fichier trop volumineux", "Archivo demasiado grande"},
};
// %1 is the package's model and %2 is the model the package must be for.
const TTexto txtModeloErrado = {"O arquivo de firmware é da ECU %1 e a ECU é %2.",
                                "The firmware file is for ECU %1 and the ECU is %2.",
                                "Le fichier de firmware est pour l'ECU %1 et l'ECU est %2.",
                                "El archivo de firmware es de la ECU %1 y la ECU es %2."};
// The erase went out but its answer never came: the flash may well be erased.
const TTexto txtApagarNaoConfirmado = {"A ECU não confirmou o apagamento da memória FLASH!",
                                       "The ECU did not confirm the flash memory erase!",
                                       "L'ECU n'a pas confirmé l'effacement de la mémoire flash\u00A0!",
                                       "¡La ECU no confirmó el borrado de la memoria FLASH!"};
const TTexto txtFicaNoBootloader = {
    "A ECU permanece no bootloader: execute a atualização de firmware novamente.",
    "The ECU stays in its bootloader: run the firmware update again.",
    "L'ECU reste dans son chargeur de démarrage\u00A0: exécutez à nouveau la mise à jour du firmware.",
    "La ECU permanece en el bootloader: ejecute la actualización de firmware nuevamente."};
// %1 is the record's number, counting from 1, in this text and the next.
const TTexto txtRegistroRecusado = {"A ECU recusou o registro %1 do arquivo de firmware!",
                                    "The ECU refused record %1 of the firmware file!",
                                    "L'ECU a refusé l'enregistrement %1 du fichier de firmware\u00A0!",
                                    "¡La ECU rechazó el registro %1 del archivo de firmware!"};
const TTexto txtRegistroSemResposta = {"A ECU não respondeu ao registro %1 do arquivo de firmware!",
                                      "The ECU did not answer record %1 of the firmware file!",
                                      "L'ECU n'a pas répondu à l'enregistrement %1 du fichier de firmware\u00A0!",
                                      "¡La ECU no respondió al registro %1 del archivo de firmware!"};
const TTexto txtCRCDiferente = {"O CRC da memória FLASH não confere com o arquivo de firmware!",
                                "The flash memory CRC does not match the firmware file!",
                                "Le CRC de la mémoire flash ne correspond pas au fichier de firmware\u00A0!",
                                "¡El CRC de la memoria FLASH no coincide con el archivo de firmware!"};
const TTexto txtSemCRC = {"A ECU não respondeu à validação do CRC!", "The ECU did not answer the CRC validation!",
                          "L'ECU n'a pas répondu à la validation du CRC\u00A0!",
                          "¡La ECU no respondió a la validación del CRC!"};
const TTexto txtRefazer = {"Execute a atualização de firmware novamente.", "Run the firmware update again.",
                           "Exécutez à nouveau la mise à jour du firmware.",
                           "Ejecute la actualización de firmware nuevamente."};

// The firmware tab's lines and the status bar's fields during the update.
const TTexto txtCancelouLog = {"Você cancelou a atualização de firmware.", "You have canceled the firmware update.",
                               "Vous avez annulé la mise à jour du firmware.",
                               "Ha cancelado la actualización de firmware."};
const TTexto txtVersao = {" Versão: ", " Version: ", " Version\u00A0: ", " Versión: "};
const TTexto txtPosicao = {"Posição: ", "Position: ", "Position\u00A0: ", "Posición: "};
const TTexto txtPercentual = {"Percentual: ", "Percentage: ", "Pourcentage\u00A0: ", "Porcentaje: "};
const TTexto txtErroRegistro = {"Erro!", "Error!", "Erreur\u00A0!", "¡Error!"};
const TTexto txtVersaoBootloader = {"Bootloader versão: ", "Bootloader version: ",
                                    "Version du chargeur de démarrage\u00A0: ", "Versión del bootloader: "};

// Every log line of the update is indented by these four spaces.
const QString kRecuo = QStringLiteral("    ");

} // namespace

// What holds while an update runs, undone however it ends: the link busy, real time
// paused, the ECU commands disabled and Atualizando set.
struct TBootloaderECU::TEmAtualizacao {
    // Members are built in declaration order, so the link is marked busy before real time stops.
    // It stays busy until after the destructor body has restarted real time.
    TBootloaderECU &road;
    TLinkOcupado ocupado;
    bool tempoReal;

    explicit TEmAtualizacao(TBootloaderECU &r)
        : road(r), ocupado(r.link()), tempoReal(r.m_janela.TempoRealAtivo())
    {
        if (tempoReal) road.m_janela.PararTempoReal();
        road.m_janela.HabilitarComandos(false);
        road.boot().Atualizando = true;
    }
    ~TEmAtualizacao()
    {
        TBootloader &b = road.boot();
        b.Atualizando = false;
        // The waiting flags are cleared, so any late answer is ignored by EuFTDIReceberBootloader.
        b.Versao = b.Erase = b.Programar = b.CRC = false;
        road.link().BootloaderInicializar = false;
        road.m_janela.HabilitarComandos(true);
        // Real time restarts only if it was running when the update began and the link is still
        // open.
        if (tempoReal && road.link().Conectado) road.m_janela.IniciarTempoReal();
    }
};

TBootloaderECU::TBootloaderECU(IJanelaBootloader &janela) : m_janela(janela)
{
    // The link calls this handler with the size of each bootloader answer. The destructor
    // registers an empty handler, so the link is not left calling into a destroyed object.
    m_janela.LinkECU().RegistrarTratadorBootloader([this](int n) { EuFTDIReceberBootloader(n); });
}

TBootloaderECU::~TBootloaderECU() { m_janela.LinkECU().RegistrarTratadorBootloader({}); }

TBootloader &TBootloaderECU::boot() const { return m_janela.LinkECU().dsPICBootloader; }
TEuFTDI &TBootloaderECU::link() const { return m_janela.LinkECU().EuFTDI(); }

void TBootloaderECU::log(const QString &linha) { m_janela.AdicionarLog(linha); }

namespace {

// The entries of `pasta` named `nome` whatever their letter case: the exact spelling
// first, then the others in name order.
QStringList EntradasSemCaixa(const QString &pasta, const QString &nome, QDir::Filters tipo)
{
    // For example, for X9.fzmbx the list x9.FZMBX, X9.fzmbx becomes X9.fzmbx, x9.FZMBX.
    QStringList achadas;
    for (const QString &e : QDir(pasta).entryList(tipo | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (e.compare(nome, Qt::CaseInsensitive) == 0) achadas.insert(e == nome ? 0 : achadas.size(), e);
    return achadas;
}

} // namespace

QString TBootloaderECU::ArquivoPacote(TTipoECU tipo, TTipoGeracao geracao)
{
    const QString pasta = QStringLiteral("Atualizacao");
    const QString nome = tipo == efiJ9         ? QStringLiteral("J9.fzmbx")
                         : geracao == geracao2 ? QStringLiteral("X9_g2.fzmbx")
                                               : QStringLiteral("X9.fzmbx");
    // Packages are copied in by hand, from systems that do not tell letter cases apart.
    const QStringList pastas = EntradasSemCaixa(AppPath(), pasta, QDir::Dirs);
    // The first matching folder that holds a matching file wins. Otherwise the path built below
    // names a file that the caller's exists check rejects.
    for (const QString &p : pastas) {
        const QStringList arquivos = EntradasSemCaixa(AppPath() + p, nome, QDir::Files);
        if (!arquivos.isEmpty()) return AppPath() + p + u'/' + arquivos.first();
    }
    return AppPath() + (pastas.isEmpty() ? pasta : pastas.first()) + u'/' + nome;
}

// ---- choosing the package ----------------------------------------------------------------

void TBootloaderECU::btnBootloaderAtualizarClick()
{
    // While the link is busy, the click does nothing.
    if (link().Ocupado()) return;
    TBootloader &b = boot();
    const bool conectado = b.Conectado;
    // The identification is tried only when the ECU is connected but still unidentified. A failed
    // query falls through to asking the user.
    if (conectado && b.ModeloECU.isEmpty()) {
        try {
            m_janela.LinkECU().BootloaderECUVersaoInfo(0);
        } catch (const EEuFTDI &) {
            // No identification: the model is asked.
        }
    }
    // An identified J9 or X9 is used as it is. Otherwise the user names the model, and cancelling
    // ends the click.
    TTipoECU tipo = efiX9;
    if (b.Conectado && b.ModeloECU == QLatin1String("J9")) tipo = efiJ9;
    else if (!(b.Conectado && b.ModeloECU == QLatin1String("X9")) && !m_janela.InformarECU(tipo)) return;
    TTipoGeracao geracao = geracao1;
    if (tipo == efiX9 && !m_janela.EscolherGeracaoX9(geracao)) return;
    // Any other model than J9 and X9 stops the update before a file is looked for.
    if (tipo != efiJ9 && tipo != efiX9) return;
    const QString arquivo = ArquivoPacote(tipo, geracao);
    if (!QFile::exists(arquivo)) {
        m_janela.MostrarMensagem(Traduzir(txtNaoEncontrado, m_janela.Idioma()) + u' ' + arquivo);
        return;
    }
    BootloaderAtualizarFirmware(arquivo);
    // Pending window events run only when the ECU was connected at the click.
    if (conectado) m_janela.ProcessarMensagens();
}

// ---- the update ---------------------------------------------------------------------------------

void TBootloaderECU::recusar(const QString &arquivo, const QString &motivo)
{
    const int idioma = m_janela.Idioma();
    const QString cabecalho = Traduzir(txtPacoteRecusado, idioma) + u' ' + arquivo;
    log(kRecuo + cabecalho);
    log(kRecuo + motivo);
    m_janela.MostrarMensagem(cabecalho + QStringLiteral("\r\n") + motivo + QStringLiteral("\r\n") +
                             Traduzir(txtNadaEnviado, idioma));
}

// For example, record 5 with a missing field and detail "x" gives "Record 5: Missing field: x".
// The detail of an unreadable file goes only to the trace.
QString TBootloaderECU::textoErro(const TErroPacote &erro) const
{
    const int idioma = m_janela.Idioma();
    QString motivo = Traduzir(txtMotivo[int(erro.Motivo)], idioma);
    // Why the file could not be read is the file reader's own words: the trace's.
    if (!erro.Detalhe.isEmpty() && erro.Motivo != TMotivoPacote::Ilegivel) motivo += QStringLiteral(": ") + erro.Detalhe;
    if (erro.Registro > 0)
        motivo = Traduzir(txtRegistro, idioma) + u' ' + QString::number(erro.Registro) + QStringLiteral(": ") + motivo;
    return motivo;
}

// With no advice given, the user is told to run the update again.
void TBootloaderECU::falhar(const QString &texto) { falhar(texto, Traduzir(txtRefazer, m_janela.Idioma())); }

void TBootloaderECU::falhar(const QString &texto, const QString &conselho)
{
    log(kRecuo + texto);
    log(kRecuo + conselho);
    m_janela.MostrarMensagem(texto + QStringLiteral("\r\n") + conselho);
}

// Every check before the guard only returns, so a rejected package never touches the link or real
// time.
bool TBootloaderECU::BootloaderAtualizarFirmware(const QString &eECU)
{
    if (link().Ocupado()) return false;
    const int idioma = m_janela.Idioma();
    TBootloader &b = boot();
    m_janela.MostrarAbaAtualizacao();

    TErroPacote erro;
    if (!LerArquivoPacoteFirmware(eECU, m_pacote, erro)) {
        if (!erro.Detalhe.isEmpty()) m_janela.GravarTrace(eECU + QStringLiteral(": ") + erro.Detalhe);
        recusar(eECU, textoErro(erro));
        return false;
    }
    b.VersaoArquivo = m_pacote.Versao;
    b.ModeloECUArquivo = m_pacote.Modelo;
    const int total = int(m_pacote.Quadros.size());
    m_janela.DefinirProgresso(0, total, 0);

    // The model the package must be for: the identified ECU's, else the one the user chose.
    const QString modelo = !b.ModeloECU.isEmpty() ? b.ModeloECU
                           : eECU == ArquivoPacote(efiJ9) ? QStringLiteral("J9")
                                                          : QStringLiteral("X9");
    if (m_pacote.Modelo != modelo) {
        recusar(eECU, Traduzir(txtModeloErrado, idioma).arg(m_pacote.Modelo, modelo));
        return false;
    }

    const QString versaoECU = modelo == QLatin1String("J9") ? b.VersaoECUJ9 : b.VersaoECUX9;
    // An older package asks before updating. An equal one asks too and logs a refusal, and a newer
    // one asks nothing.
    const int comparacao = CompararVersoes(b.VersaoArquivo, versaoECU);
    if (comparacao < 0) {
        if (!m_janela.Perguntar(Traduzir(txtMaisAntiga, idioma) + u'\r' + Traduzir(txtMaisAntigaPergunta, idioma)))
            return false;
    } else if (comparacao == 0) {
        if (!m_janela.Perguntar(Traduzir(txtMesmaVersao, idioma) + QStringLiteral("\r\n") +
                                Traduzir(txtMesmaVersaoPergunta, idioma))) {
            // The tuner's own No: the firmware tab's line says it, no box.
            log(kRecuo + Traduzir(txtCancelouLog, idioma));
            return false;
        }
    }

    // From here on, every return or exception undoes the guard's settings.
    const TEmAtualizacao emCurso(*this);
    // Results from an earlier run are cleared, so only this run's answers count.
    b.VersaoOK = b.EraseOK = b.ProgramarOK = b.CRC_OK = b.Inicializar = false;
    b.PosicaoLoop = 0;
    try {
        if (!executar()) return false;
    } catch (const EEuFTDI &) {
        // The adapter stopped taking frames. While the link counts as open, its
        // disconnect handling tells the user (Atualizando is still set).
        if (link().Conectado) link().Desconectar();
        else falhar(Traduzir(txtSemBootloader, idioma));
        return false;
    }

    // Atualizando is cleared before the success message; the guard clears it again on leaving.
    b.Atualizando = false;
    m_janela.MostrarSucesso(Traduzir(txtFim, idioma) + QStringLiteral("\r\n") + Traduzir(txtFimCaixa, idioma));
    m_janela.StatusBar(Traduzir(txtFim, idioma));
    log(kRecuo + Traduzir(txtFim, idioma));
    log(kRecuo + Traduzir(txtFimLog, idioma));
    m_janela.DefinirProgresso(0, 0, 0);
    return true;
}

bool TBootloaderECU::executar()
{
    const int idioma = m_janela.Idioma();
    TBootloader &b = boot();
    log(QString());
    log(kRecuo + Traduzir(txtInicio, idioma));

    // Up to TentativasInfo requests are sent, each waiting EsperaInfo for the handler to set
    // VersaoOK.
    for (int tentativa = 1; tentativa <= TentativasInfo && !b.VersaoOK; ++tentativa) BootloaderReadBootInfo();
    if (!b.VersaoOK) {
        m_janela.MostrarMensagem(Traduzir(txtSemBootloader, idioma));
        log(kRecuo + Traduzir(txtSemBootloader, idioma));
        return false;
    }

    // An answer that is no confirmation asks again; silence after the link's own
    // repeats ends the update (each repeat already waited the whole erase time).
    for (int pedido = 0; pedido <= RepeticoesApagar && !b.EraseOK; ++pedido)
        if (!BootloaderEraseFlash()) break;
    if (!b.EraseOK) {
        falhar(Traduzir(txtApagarNaoConfirmado, idioma), Traduzir(txtFicaNoBootloader, idioma));
        return false;
    }
    for (const TTexto &t : txtAposApagar) log(kRecuo + Traduzir(t, idioma));

    const int total = int(m_pacote.Quadros.size());
    m_janela.DefinirProgresso(0, total, 0);
    const QString versao = Traduzir(txtVersao, idioma) + b.VersaoArquivo;
    log(QStringLiteral("    ECU ") + b.ModeloECUArquivo + versao);
    log(kRecuo + Traduzir(txtProgramando, idioma) + u' ' + b.ModeloECUArquivo + versao);

    // Programar must be set before the first record, or the handler ignores the program
    // confirmations.
    b.Programar = true;
    for (int i = 0; i < total; ++i) {
        // The link was lost between records: its disconnect handling told the user.
        if (!b.Conectado || !link().Conectado) return false;
        switch (programarRegistro(i)) {
        case TEnvioRegistro::Aceito: break;
        case TEnvioRegistro::Recusado: falhar(Traduzir(txtRegistroRecusado, idioma).arg(i + 1)); return false;
        case TEnvioRegistro::SemResposta:
            // The link lost on the way was told by its disconnect handling.
            if (link().Conectado) falhar(Traduzir(txtRegistroSemResposta, idioma).arg(i + 1));
            return false;
        }
        // Window events run between records, so the progress and status fields repaint.
        m_janela.ProcessarMensagens();
    }
    b.Programar = false;
    b.ProgramarOK = true;

    // The handler clears CRC on any CRC answer. CRC still set therefore means no answer came, and
    // clear without CRC_OK means the values differed.
    BootloaderCRC();
    if (!b.CRC_OK) {
        falhar(Traduzir(b.CRC ? txtSemCRC : txtCRCDiferente, idioma));
        return false;
    }
    // The jump is sent without waiting for an answer.
    BootloaderInicializar();
    return true;
}

TBootloaderECU::TEnvioRegistro TBootloaderECU::programarRegistro(int indice)
{
    TBootloader &b = boot();
    const int total = int(m_pacote.Quadros.size());
    const int numero = indice + 1;
    m_janela.AvancarProgresso();
    b.ProgramarErro = false;
    const int idioma = m_janela.Idioma();
    m_janela.TextoPainel(1, Traduzir(txtPosicao, idioma) + QString::number(numero) + QStringLiteral(" / ") +
                                QString::number(total));
    // For example, record 1 of 3 gives round(3333.33) / 100 = 33.33.
    const double percentual = std::round(double(numero) * 10000.0 / double(total)) / 100.0;
    m_janela.TextoPainel(2, Traduzir(txtPercentual, idioma) + FormatFloat(QStringLiteral("0.00%"), percentual));
    b.PosicaoLoop = numero;
    // A record is sent up to RepeticoesPrograma + 1 times. An answer that is no confirmation sends
    // it again, and silence or a lost link ends at once with SemResposta.
    for (int envio = 0; envio <= RepeticoesPrograma; ++envio) {
        // The flag is cleared before each send, so only an answer to this send can accept the
        // record.
        m_quadroAceito = false;
        const bool respondeu = enviar(m_pacote.Quadros.at(indice), EsperaResposta, TamanhoRespostaCurta);
        if (m_quadroAceito) return TEnvioRegistro::Aceito;
        b.ProgramarErro = true;
        log(kRecuo + Traduzir(txtErroRegistro, idioma));
        if (!respondeu || !link().Conectado) return TEnvioRegistro::SemResposta;
    }
    return TEnvioRegistro::Recusado;
}

// ---- requests ------------------------------------------------------------------------------------

bool TBootloaderECU::enviar(const QByteArray &quadro, int esperaMs, int tamanhoResposta)
{
    TEuFTDI &l = link();
    // The frame must fit in TxBuffer.
    std::memcpy(l.TxBuffer.data(), quadro.constData(), size_t(quadro.size()));
    // The flag is read right after this returns, so the answer handler must have run during the
    // wait for an accepted record to be seen.
    return l.WritePROGRAM(int(quadro.size()), esperaMs, tamanhoResposta);
}

bool TBootloaderECU::BootloaderReadBootInfo()
{
    // Versao is set before sending, so the handler takes the answer.
    boot().Versao = true;
    return enviar(Bootloader::PedidoLerInfo(), EsperaInfo);
}

bool TBootloaderECU::BootloaderEraseFlash()
{
    TBootloader &b = boot();
    b.BuscarVersaoECU = false;
    b.Erase = true;
    return enviar(Bootloader::PedidoApagarFlash(), EsperaApagar, TamanhoRespostaCurta);
}

bool TBootloaderECU::BootloaderCRC()
{
    log(kRecuo + Traduzir(txtLerCRC, m_janela.Idioma()));
    boot().CRC = true;
    return enviar(Bootloader::PedidoLerCRC(), EsperaResposta);
}

void TBootloaderECU::BootloaderInicializar()
{
    // The link's flag is cleared when the scope ends, even when enviar throws.
    boot().Inicializar = true;
    TEuFTDI &l = link();
    l.BootloaderInicializar = true;
    struct Limpar {
        bool &flag;
        ~Limpar() { flag = false; }
    } limpar{l.BootloaderInicializar};
    enviar(Bootloader::PedidoSaltarAplicacao(), 0);
}

// ---- answers -------------------------------------------------------------------------------------

bool TBootloaderECU::lerResposta(int Tamanho, QByteArray &payload)
{
    // The buffer is parsed and, while the frame is incomplete, more bytes are read. Reading stops
    // after LeiturasResto extra reads or once the buffer is full, so at most LeiturasResto + 1
    // parses are made.
    TEuFTDI &l = link();
    int n = std::clamp(Tamanho, 0, TEuFTDI::TamanhoRx);
    for (int leitura = 0;; ++leitura) {
        switch (Bootloader::LerQuadro(l.RxBuffer.data(), n, payload)) {
        case Bootloader::TLeitura::Completo: return true;
        case Bootloader::TLeitura::Invalido: return false;
        case Bootloader::TLeitura::Incompleto: break;
        }
        if (leitura == LeiturasResto || n >= TEuFTDI::TamanhoRx) return false;
        n = l.LerRestante(n, EsperaResto);
    }
}

void TBootloaderECU::EuFTDIReceberBootloader(int Tamanho)
{
    TBootloader &b = boot();
    // Answers that arrive with no request waiting are ignored.
    if (!(b.Versao || b.Erase || b.Programar || b.CRC)) return;
    QByteArray payload;
    if (!lerResposta(Tamanho, payload)) return;
    const uint8_t comando = uint8_t(payload.at(0));
    const int idioma = m_janela.Idioma();

    // The boot information needs the command byte plus two version bytes. They are logged as
    // minor.major.
    if (b.Versao && comando == Bootloader::cmdLerInfo && payload.size() >= 3) {
        const uint8_t minor = uint8_t(payload.at(1)), major = uint8_t(payload.at(2));
        b.Minor = minor;
        b.Major = major;
        log(kRecuo + Traduzir(txtVersaoBootloader, idioma) + QString::number(minor) + u'.' + QString::number(major));
        b.Versao = false;
        b.VersaoOK = true;
    }
    // An erase confirmation is exactly one byte: the erase command.
    if (b.Erase && payload == QByteArray(1, char(Bootloader::cmdApagarFlash))) {
        log(kRecuo + Traduzir(txtApagada, idioma));
        log(kRecuo + Traduzir(txtApagada2, idioma));
        b.Erase = false;
        b.EraseOK = true;
    }
    // Any answer other than the one-byte program command leaves the record unaccepted, so
    // programarRegistro sends it again.
    if (b.Programar && payload == QByteArray(1, char(Bootloader::cmdProgramarFlash))) m_quadroAceito = true;
    if (b.CRC && comando == Bootloader::cmdLerCRC && payload.size() >= 3) {
        // An answer came: a wrong value is a mismatch, not a missing answer.
        b.CRC = false;
        // The CRC is little-endian. For example, bytes 0x34 and 0x12 give 0x1234.
        const uint16_t crc = uint16_t(uint8_t(payload.at(1)) | uint8_t(payload.at(2)) << 8);
        if (crc == m_pacote.CRCEsperado) {
            log(kRecuo + Traduzir(txtCRCConfere, idioma));
            log(kRecuo + Traduzir(txtCRCConfere2, idioma));
            b.CRC_OK = true;
        }
    }
}
