#include "uArquivosMapa.h"

#include "AppEnv.h"
#include "DataPacketBin.h"
#include "EuDialogs.h"
#include "Seams.h"
#include "uCaixaTarefa.h"
#include "uConstantes.h"
#include "uJanelaMapa.h"
#include "uLanguage.h"
#include "uLogs.h"
#include "uTextosMapa.h"
#include "uVersaoMapa.h"
#include "uTextosComuns.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

namespace {

const TTexto txtFecharMapa = {"Deseja fechar o mapa atual?", "Do you want to close the current map?",
                              "Voulez-vous fermer la cartographie actuelle\u00A0?", "¿Desea cerrar el mapa actual?"};
const TTexto txtSalvarAlteracoes = {"Deseja salvar as alterações do mapa no PC?", "Do you want to save the map\'s changes on the PC?",
                                    "Voulez-vous enregistrer les modifications de la cartographie sur le PC\u00A0?",
                                    "¿Desea guardar los cambios del mapa en el PC?"};
// A map let go unsaved goes by mail as a copy: its failure is no failed save.
const TTexto txtErroCopiaEmail = {"Não foi possível fazer a cópia do mapa para o e-mail: ",
                                  "The copy of the map for the e-mail could not be made: ",
                                  "Impossible de faire la copie de la cartographie pour l'e-mail\u00A0: ",
                                  "No fue posible hacer la copia del mapa para el e-mail: "};
// The copy's file name for a map with neither a file nor a name; plain letters.
const TTexto txtNomeCopia = {"mapa", "map", "cartographie", "mapa"};
// The save box of a map that has a file: no folder is asked, that file is written over.
const TTexto txtRegravarArquivo = {"O arquivo \"%1\" será regravado com o mapa atual.",
                                   "The file \"%1\" will be rewritten with the current map.",
                                   "Le fichier \"%1\" sera réécrit avec la cartographie actuelle.",
                                   "El archivo \"%1\" será reescrito con el mapa actual."};

const QString kErroAbrir = QStringLiteral("Erro ao abrir MAPA: ");
const QString kErroSalvar = QStringLiteral("Erro ao salvar mapa: ");
// After the save's refusal: %1 the file.
const TTexto txtArquivoMapaNaoGravado = {"não foi possível gravar o arquivo \"%1\".", "the file \"%1\" could not be written.",
                                     "impossible d'écrire le fichier \"%1\".", "no fue posible grabar el archivo \"%1\"."};
const QString kExtensao = QStringLiteral("mzmbx");
constexpr qint64 kMaiorArquivo = 1024 * 1024; // a map file is a few kilobytes

const QString kNomeMapa = QStringLiteral("NomeMapa");
const QString kDataHora = QStringLiteral("DataHora");
const QString kVersao = QStringLiteral("Versao");
const QString kVersaoManager = QStringLiteral("VersaoManager");
const QString kBloco00 = QStringLiteral("RX_Mapa_00");
const QString kBloco01 = QStringLiteral("RX_Mapa_01");
const QString kBloco04 = QStringLiteral("RX_Mapa_04");
const QString kFirmware = QStringLiteral("Firmware");
// The map's name goes with its file: the ECU's block of names is no part of it.
const QString kNomeMapaAtivo = QStringLiteral("NomeMapaAtivo");
constexpr int kTamanhoNome = 20;

struct AoSair {
    std::function<void()> f;
    ~AoSair() { f(); }
};

QString mensagemDe(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const Exception &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("erro desconhecido");
}

// The assembly's silent abort: the map password was refused.
bool senhaRecusada(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const EAbort &) {
        return true;
    } catch (...) {
    }
    return false;
}

[[noreturn]] void tamanhoErrado(const QString &campo, qsizetype tem, int esperado)
{
    throw Exception(QStringLiteral("\"%1\" tem %2 bytes em vez de %3").arg(campo).arg(tem).arg(esperado));
}

// The reader pads a short value of a fixed-size bytes field: the byte counts of the
// field's values are taken from the XML itself.
QList<qsizetype> tamanhosNoXml(const QByteArray &dados, const QString &campo)
{
    QList<qsizetype> tamanhos;
    QString atributo;
    QXmlStreamReader xml(dados);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attrs = xml.attributes();
        const auto valor = [&](QLatin1String nome) {
            for (const QXmlStreamAttribute &a : attrs)
                if (a.qualifiedName().compare(nome, Qt::CaseInsensitive) == 0) return a.value().toString();
            return QString();
        };
        if (xml.name().compare(QLatin1String("FIELD"), Qt::CaseInsensitive) == 0) {
            const QString attrname = valor(QLatin1String("attrname"));
            QString nome = valor(QLatin1String("fieldname"));
            if (nome.isEmpty()) nome = attrname;
            if (nome.compare(campo, Qt::CaseInsensitive) == 0) atributo = attrname;
        } else if (!atributo.isEmpty() && xml.name().compare(QLatin1String("ROW"), Qt::CaseInsensitive) == 0) {
            for (const QXmlStreamAttribute &a : attrs) {
                if (a.qualifiedName().compare(atributo, Qt::CaseInsensitive) != 0) continue;
                QByteArray b64 = a.value().toLatin1();
                b64.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
                tamanhos << QByteArray::fromBase64(b64).size();
            }
        }
    }
    return tamanhos;
}

QByteArray bytesDaImagem(const TZembrax &mapa, int n)
{
    QByteArray r(n, '\0');
    for (int i = 0; i < n; ++i) r[i] = char(mapa.RX[i]);
    return r;
}

QString semPasta(const QString &caminho) { return QFileInfo(caminho).fileName(); }

// A file not opened: the user reads why in the program's language and the file's name;
// the reader's own words go to the trace.
void recusarArquivo(int idioma, const TTexto &texto, const QString &pNome, const QString &detalhe)
{
    GravarTrace(kErroAbrir + pNome + QStringLiteral(": ") + detalhe);
    ShowWarning(ComQuebras(Traduzir(texto, idioma).arg(pNome)));
}

// A file whose stored check does not match its image: true to open it all the same.
bool abrirMesmoAssim(QWidget *dono, int idioma, const QString &pNome)
{
    QMessageBox box(dono);
    box.setObjectName(QStringLiteral("CksNaoBate"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(Traduzir(txtCaptionAtencao, idioma));
    box.setTextFormat(Qt::PlainText);
    box.setText(ComQuebras(Traduzir(txtCksArquivo, idioma).arg(pNome)));
    QPushButton *abrir = box.addButton(Traduzir(txtAbrirMesmoAssim, idioma), QMessageBox::AcceptRole);
    QPushButton *cancelar = box.addButton(Traduzir(txtCancelar, idioma), QMessageBox::RejectRole);
    box.setDefaultButton(cancelar);
    box.setEscapeButton(cancelar);
    ExecModal(&box);
    return box.clickedButton() == abrir;
}

} // namespace

QString NomeDeArquivoSeguro(const QString &nome)
{
    QString r = nome;
    for (QChar &c : r)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'_';
    r = r.trimmed();
    while (r.startsWith(u'.')) r.remove(0, 1);
    return r;
}

TArquivosMapa::TArquivosMapa(IJanelaArquivosMapa &janela) : m_janela(janela) {}

TArquivosMapa::~TArquivosMapa() = default;

QString TArquivosMapa::PastaMapas() { return MapearPastaWindows(QStringLiteral("c:\\zembrax\\mapas\\")); }

// ---- reading -----------------------------------------------------------------------------

bool TArquivosMapa::lerArquivo(const QString &pNome, TConteudoMapa &conteudo)
{
    TClientDataSet cds;
    double versao = 0;
    bool lido = false;
    try {
        QFile arquivo(pNome);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Não foi possível abrir \"%1\". %2").arg(pNome, arquivo.errorString()));
        lido = true;
        if (arquivo.size() > kMaiorArquivo)
            throw Exception(QStringLiteral("\"%1\" não é um mapa (%2 bytes)").arg(pNome).arg(arquivo.size()));
        const QByteArray dados = arquivo.readAll();
        cds.LoadFromBytes(dados);
        if (cds.IsEmpty()) throw Exception(QStringLiteral("o arquivo não contém nenhum mapa"));
        cds.First();
        versao = cds.FieldByName(kVersao)->AsFloat();
        if (versao >= 1.5) {
            conteudo.Versao = Currency::fromDouble(versao);
            conteudo.Bloco00 = cds.FieldByName(kBloco00)->AsBytes();
            if (conteudo.Bloco00.size() != TamanhoBloco00) tamanhoErrado(kBloco00, conteudo.Bloco00.size(), TamanhoBloco00);
            conteudo.Bloco04 = QByteArray(TamanhoBloco04, '\0');
            if (TField *f = cds.FindField(kBloco04); f && !f->AsBytes().isEmpty()) {
                if (f->AsBytes().size() != TamanhoBloco04) tamanhoErrado(kBloco04, f->AsBytes().size(), TamanhoBloco04);
                conteudo.Bloco04 = f->AsBytes();
            }
            if (!IsBinaryDataPacket(dados)) {
                for (qsizetype n : tamanhosNoXml(dados, kBloco00))
                    if (n != TamanhoBloco00) tamanhoErrado(kBloco00, n, TamanhoBloco00);
                for (qsizetype n : tamanhosNoXml(dados, kBloco04))
                    if (n != 0 && n != TamanhoBloco04) tamanhoErrado(kBloco04, n, TamanhoBloco04);
            }
            const TField *manager = cds.FindField(kVersaoManager);
            conteudo.VersaoManager = manager ? manager->AsInteger() : 0;
            if (const TField *nome = cds.FindField(kNomeMapaAtivo); nome && !nome->IsNull())
                conteudo.NomeMapaAtivo = nome->AsString().left(kTamanhoNome);
        }
    } catch (...) {
        recusarArquivo(m_janela.Idioma(), lido ? txtArquivoDanificado : txtArquivoIlegivel, pNome,
                       mensagemDe(std::current_exception()));
        return false;
    }
    if (versao < 1.5) {
        const QString atencao = Traduzir(txtCaptionAtencao, m_janela.Idioma());
        CaixaTarefa(m_janela.Janela(), atencao, atencao,
                    Traduzir(txtVersaoArquivoDesatualizada, m_janela.Idioma()), TIconeTarefa::Aviso,
                    TBotoesTarefa::Ok);
        return false;
    }
    // Asked before anything changes: a Cancel keeps the open map and its pages.
    if (!CksBate(conteudo.Bloco00, 0)) {
        GravarTrace(QStringLiteral("Cks não bate: ") + pNome);
        if (!abrirMesmoAssim(m_janela.Janela(), m_janela.Idioma(), pNome)) return false;
        conteudo.CksNaoBate = true;
    }
    return true;
}

bool TArquivosMapa::aplicar(const QString &pNome, const TConteudoMapa &conteudo)
{
    TBlocosMapa &blocos = m_janela.Blocos();
    const TZembrax *anterior = MapaAtual();
    const QByteArray map00 = blocos.xMap_00, map04 = blocos.xMap_04, backup = xMap_Backup;
    try {
        blocos.xMap_00.replace(0, TamanhoBloco00, conteudo.Bloco00);
        xMap_Backup = conteudo.Bloco00;
        blocos.xMap_04.replace(0, TamanhoBloco04, conteudo.Bloco04);
        m_janela.ConverterBuffersEmMapa();
        TZembrax *mapa = MapaAtual();
        if (!mapa || mapa == anterior) throw Exception(QStringLiteral("o mapa não foi montado"));
        DefinirVersao(*mapa, conteudo.Versao);
        mapa->VersaoManager = conteudo.VersaoManager;
        // The name saved with the map names it outside the ECU's slots; a slot's name
        // comes from the ECU and stays.
        mapa->ControleMapa.NomeMapaSemSlot = conteudo.NomeMapaAtivo;
        m_janela.MostrarMenu();
        // Whatever path read it, the file is the map's file from here on.
        MapaChegou(TOrigemMapa::Arquivo, pNome);
        return true;
    } catch (...) {
        const QString msg = mensagemDe(std::current_exception());
        // A map that was not built leaves the buffers as they were.
        if (MapaAtual() == anterior) {
            blocos.xMap_00 = map00;
            blocos.xMap_04 = map04;
            xMap_Backup = backup;
        }
        recusarArquivo(m_janela.Idioma(), senhaRecusada(std::current_exception()) ? txtSenhaNaoConfirmada
                                                                                  : txtArquivoDanificado,
                       pNome, msg);
        return false;
    }
}

bool TArquivosMapa::AbrirMapa(const QString &pNome)
{
    TConteudoMapa conteudo;
    m_abertoComAviso = false;
    if (!lerArquivo(pNome, conteudo) || !aplicar(pNome, conteudo)) return false;
    m_abertoComAviso = conteudo.CksNaoBate;
    return true;
}

bool TArquivosMapa::SubstituirPeloArquivo(const QString &pNome)
{
    // A file that is no map leaves the open map and its editors as they are.
    TConteudoMapa conteudo;
    m_abertoComAviso = false;
    if (!lerArquivo(pNome, conteudo) || !PerguntarSalvarAlteracoes()) return false;
    // The pages' edits were saved or let go just now: the pages go unasked.
    if (m_janela.QuantidadePaginas() > 1) m_janela.DescartarJanelas();
    m_janela.MostrarPaginaPrincipal();
    if (!aplicar(pNome, conteudo)) return false;
    m_abertoComAviso = conteudo.CksNaoBate;
    return true;
}

// ---- writing ----------------------------------------------------------------------------

void TArquivosMapa::CriarDataSet_Mapa()
{
    if (!cdsMapa) cdsMapa = std::make_unique<TClientDataSet>();
}

void TArquivosMapa::PrepararDados_Mapa()
{
    CriarDataSet_Mapa();
    TFieldDefs &defs = cdsMapa->FieldDefs();
    defs.Clear();
    defs.Add(kNomeMapa, ftString, 500);
    defs.Add(kDataHora, ftDateTime);
    defs.Add(kVersao, ftFloat);
    defs.Add(kVersaoManager, ftInteger);
    defs.Add(kBloco00, ftBytes, TamanhoBloco00);
    defs.Add(kBloco01, ftBytes, 128);
    defs.Add(kBloco04, ftBytes, TamanhoBloco04);
    defs.Add(kFirmware, ftString, 20);
    defs.Add(kNomeMapaAtivo, ftString, kTamanhoNome);
    cdsMapa->CreateDataSet();
}

bool TArquivosMapa::SalvarAlteracoesMapa(const QString &pNome, bool pSobrepor)
{
    return gravarArquivo(pNome, pNome, pSobrepor, true);
}

bool TArquivosMapa::gravarArquivo(const QString &pNome, const QString &nomeGravado, bool pSobrepor, bool comoArquivo)
{
    try {
        AoSair liberar{[this] { cdsMapa.reset(); }};
        TZembrax *mapa = MapaAtual();
        if (!mapa) throw Exception(Traduzir(txtCarregarMapa));
        // A copy encodes the map into blocks of its own and puts back what encoding changes.
        TBlocosMapa blocosDaCopia;
        if (!comoArquivo) blocosDaCopia = m_janela.Blocos();
        TBlocosMapa &blocos = comoArquivo ? m_janela.Blocos() : blocosDaCopia;
        const TList<uint8_t> rx = mapa->RX;
        const int versaoManager = mapa->VersaoManager;
        AoSair restaurar{[&] {
            if (comoArquivo) return;
            mapa->RX = rx;
            mapa->VersaoManager = versaoManager;
        }};
        mapa->Salvar(blocos);
        const QByteArray bloco00 = bytesDaImagem(*mapa, TamanhoBloco00);
        const QByteArray bloco04 = blocos.xMap_04.left(TamanhoBloco04);

        cdsMapa.reset();
        PrepararDados_Mapa();
        cdsMapa->Append();
        cdsMapa->FieldByName(kNomeMapa)->SetAsString(nomeGravado);
        cdsMapa->FieldByName(kDataHora)->SetAsDateTime(Now());
        cdsMapa->FieldByName(kVersao)->SetAsFloat(2);
        cdsMapa->FieldByName(kVersaoManager)->SetAsInteger(mapa->VersaoManager);
        cdsMapa->FieldByName(kBloco00)->SetAsBytes(bloco00);
        cdsMapa->FieldByName(kBloco04)->SetAsBytes(bloco04);
        cdsMapa->FieldByName(kNomeMapaAtivo)->SetAsString(mapa->ControleMapa.NomeMapaAtivo().left(kTamanhoNome));
        cdsMapa->Post();

        if (QFileInfo::exists(pNome) && !pSobrepor &&
            !m_janela.Perguntar(Traduzir(txtSobreporMapa, m_janela.Idioma()) + QStringLiteral("\r\n") + pNome))
            return false;
        cdsMapa->SaveToFile(pNome, dfXMLUTF8);
        if (!comoArquivo) return true;

        // Only a map that reached its file takes the file as its own and becomes the undo copy.
        MapaChegou(TOrigemMapa::Salvo, pNome);
        return true;
    } catch (const EDatabaseError &e) {
        // The data layer's words go to the trace; the box names the file in the user's language.
        GravarTrace(kErroSalvar + pNome + QStringLiteral(": ") + e.message());
        ShowWarning(Traduzir(comoArquivo ? txtErroSalvarMapa : txtErroCopiaEmail, m_janela.Idioma()) +
                    Traduzir(txtArquivoMapaNaoGravado, m_janela.Idioma()).arg(pNome));
        return false;
    } catch (...) {
        ShowWarning(Traduzir(comoArquivo ? txtErroSalvarMapa : txtErroCopiaEmail, m_janela.Idioma()) +
                    mensagemDe(std::current_exception()));
        return false;
    }
}

// ---- what changed since the file -----------------------------------------------------------

void TArquivosMapa::lembrarArquivo(const TZembrax *mapa, const QByteArray &conteudo)
{
    m_mapaDoArquivo = mapa;
    m_conteudoDoArquivo = conteudo;
}

QByteArray TArquivosMapa::conteudoCodificado(TZembrax &mapa)
{
    // Encoding changes RX and VersaoManager besides the blocks: both are put back.
    const TList<uint8_t> rx = mapa.RX;
    const int versaoManager = mapa.VersaoManager;
    AoSair restaurar{[&] {
        mapa.RX = rx;
        mapa.VersaoManager = versaoManager;
    }};
    TBlocosMapa blocos;
    mapa.Salvar(blocos);
    return conteudoDoArquivo(bytesDaImagem(mapa, TamanhoBloco00), blocos.xMap_04, mapa);
}

QByteArray TArquivosMapa::conteudoDoArquivo(const QByteArray &bloco00, const QByteArray &bloco04, const TZembrax &mapa)
{
    // A new name is a change too; it comes last, after parts of fixed size.
    return bloco00.leftJustified(TamanhoBloco00, '\0', true) + bloco04.mid(16, 96).leftJustified(96, '\0', true) +
           nomeNoConteudo(mapa.ControleMapa);
}

QByteArray TArquivosMapa::nomeNoConteudo(const TControleMapa &controle)
{
    return controle.NomeMapaAtivo().left(kTamanhoNome).toUtf8();
}

void TArquivosMapa::MapaAtivoConfirmado()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    // The slot the ECU now runs is no edit: the map as it arrived, and as its file holds
    // it, carry that slot's name as it arrived.
    constexpr int inicioNome = TamanhoBloco00 + 96;
    const QByteArray nome = nomeNoConteudo(mapa->ControleBackup);
    for (QByteArray *conteudo : {&m_conteudoChegada, &m_conteudoDoArquivo})
        if (conteudo->size() >= inicioNome) *conteudo = conteudo->left(inicioNome) + nome;
}

void TArquivosMapa::lembrarMapaAtual()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    try {
        lembrarArquivo(mapa, conteudoCodificado(*mapa));
    } catch (const Exception &) {
        lembrarArquivo(nullptr, QByteArray());
    }
}

void TArquivosMapa::MapaChegou(TOrigemMapa origem, const QString &arquivo)
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    mapa->NomeArquivo = arquivo;
    mapa->NomeMapa = semPasta(arquivo);
    // Written as the current version, it is one from here on: the undo brings back the
    // settings its file holds, never an old version's.
    if (origem == TOrigemMapa::Salvo) DefinirVersao(*mapa, VersaoAtual);
    // The undo returns to the map's own image: the one it was built from. A new map was
    // built from none and a map just written holds what its file holds: their encoding.
    const bool codificado = origem == TOrigemMapa::Gerador || origem == TOrigemMapa::Salvo;
    try {
        if (origem == TOrigemMapa::Gerador) mapa->Salvar(m_janela.Blocos());
        // The window's blocks hold the complementary map that came with it.
        mapa->GuardarImagemDesfazer(codificado, m_janela.Blocos().xMap_04);
    } catch (const Exception &) {
        // A map with no image to encode keeps its undo copy as it is.
    }
    // The undo returns to this map as it arrived; a map the undo brought keeps that aim.
    if (origem != TOrigemMapa::Desfazer) {
        try {
            m_conteudoChegada = conteudoCodificado(*mapa);
        } catch (const Exception &) {
            m_conteudoChegada.clear();
        }
    }
    switch (origem) {
    case TOrigemMapa::Gerador:
        // No file yet: the map is unsaved until it is written.
        lembrarArquivo(nullptr, QByteArray());
        break;
    case TOrigemMapa::Desfazer:
        // Still compared with the same file (or ECU) as the map it replaced.
        if (m_mapaDoArquivo) m_mapaDoArquivo = mapa;
        break;
    case TOrigemMapa::Arquivo:
    case TOrigemMapa::ECU:
    case TOrigemMapa::Salvo:
        // Decoding and encoding again need not give the file's bytes: what counts as
        // an edit is a change of the map's own encoding.
        lembrarMapaAtual();
        break;
    }
}

bool TArquivosMapa::MapaComoChegou()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return false;
    if (m_mapaDoArquivo) return !temAlteracoes(*mapa);
    try {
        return !m_conteudoChegada.isEmpty() && conteudoCodificado(*mapa) == m_conteudoChegada;
    } catch (const Exception &) {
        return false;
    }
}

bool TArquivosMapa::temAlteracoes(TZembrax &mapa)
{
    if (m_mapaDoArquivo != &mapa) return true;
    try {
        return conteudoCodificado(mapa) != m_conteudoDoArquivo;
    } catch (const Exception &) {
        return true;
    }
}

// ---- dialogs and buttons ------------------------------------------------------------------------

QString TArquivosMapa::dialogoArquivo(bool salvar, const QString &titulo, const QString &proposto,
                                      const QString &pastaInicial)
{
    const QString pasta = pastaInicial.isEmpty() ? PastaMapas() : pastaInicial;
    QDir().mkpath(pasta);
    QFileDialog dlg(nullptr, titulo, pasta, Traduzir(txtFiltroMapa));
    dlg.setObjectName(salvar ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dlg.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(kExtensao);
    // An existing file is asked about by the writer itself.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QString nome = NomeDeArquivoSeguro(proposto);
    if (!nome.isEmpty()) dlg.selectFile(nome);
    if (ExecModal(&dlg) != QDialog::Accepted) return QString();
    QString arquivo = dlg.selectedFiles().value(0);
    if (arquivo.isEmpty() || QFileInfo(arquivo).isDir()) return QString();
    if (salvar && QFileInfo(arquivo).suffix().isEmpty()) arquivo += u'.' + kExtensao;
    return arquivo;
}

void TArquivosMapa::AbrirMapaDialogo()
{
    m_janela.HabilitarBotao(IJanelaArquivosMapa::btAbrir, false);
    AoSair habilitar{[this] { m_janela.HabilitarBotao(IJanelaArquivosMapa::btAbrir, true); }};
    const QString arquivo = dialogoArquivo(false, Traduzir(txtSelecioneOMapa, m_janela.Idioma()), QString());
    if (arquivo.isEmpty() || !SubstituirPeloArquivo(arquivo)) return;
    m_janela.AbrirMapaInjecao();
    // A map opened over the damaged-check warning is no plain success.
    if (!m_abertoComAviso) m_janela.StatusBar(Traduzir(txtSucesso, m_janela.Idioma()));
}

bool TArquivosMapa::SalvarMapa(bool pAviso, bool pSobrepor)
{
    if (!MapaAtual()) {
        m_janela.MostrarMensagem(Traduzir(txtCarregarMapa, m_janela.Idioma()));
        return false;
    }
    AoSair habilitar{[this] { m_janela.HabilitarBotao(IJanelaArquivosMapa::btSalvar, true); }};
    // Escape on a page's question cancels the save, as it does "Salvar como".
    if (!m_janela.SalvarJanelas()) return false;
    return gravarMapa(pAviso, pSobrepor);
}

bool TArquivosMapa::gravarMapa(bool pAviso, bool pSobrepor)
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return false;
    if (!mapa->NomeArquivo.isEmpty()) {
        const QString arquivo = mapa->NomeArquivo;
        if (!SalvarAlteracoesMapa(arquivo, true)) return false;
        m_janela.StatusBar(Traduzir(txtMapaSalvo, m_janela.Idioma()) + QStringLiteral("\r\n") + arquivo);
        return true;
    }
    const QString arquivo =
        dialogoArquivo(true, Traduzir(txtSalvarMapa, m_janela.Idioma()), mapa->ControleMapa.NomeMapaAtivo().trimmed());
    if (arquivo.isEmpty() || !SalvarAlteracoesMapa(arquivo, pSobrepor)) return false;
    if (pAviso) m_janela.StatusBar(Traduzir(txtAlteracaoRealizadaComSucesso, m_janela.Idioma()) + u'\r' + arquivo);
    return true;
}

bool TArquivosMapa::SalvarComo()
{
    m_janela.HabilitarBotao(IJanelaArquivosMapa::btSalvarComo, false);
    AoSair habilitar{[this] { m_janela.HabilitarBotao(IJanelaArquivosMapa::btSalvarComo, true); }};
    if (!MapaAtual()) {
        m_janela.MostrarMensagem(Traduzir(txtCarregarMapa, m_janela.Idioma()));
        return false;
    }
    // Escape on a page's question cancels the whole command.
    if (!m_janela.SalvarJanelas()) return false;
    TZembrax *mapa = MapaAtual();
    if (!mapa) return false;
    // Beside the map's own file while its folder is there.
    const QFileInfo doMapa(mapa->NomeArquivo);
    const QString pasta = !mapa->NomeArquivo.isEmpty() && doMapa.absoluteDir().exists() ? doMapa.absolutePath() : QString();
    const QString arquivo = dialogoArquivo(true, Traduzir(txtSalvarMapa, m_janela.Idioma()), mapa->NomeMapa, pasta);
    if (arquivo.isEmpty() || !SalvarAlteracoesMapa(arquivo, false)) return false;
    m_janela.StatusBar(Traduzir(txtSucesso, m_janela.Idioma()) + u'\r' + arquivo);
    return true;
}

void TArquivosMapa::btnAbrirClick()
{
    const int idioma = m_janela.Idioma();
    if (CaixaTarefa(m_janela.Janela(), Traduzir(txtAbrirNovoMapa, idioma), Traduzir(txtCaptionConfirmacao, idioma),
                    Traduzir(txtDesejaAbrirMapaPC, idioma), TIconeTarefa::Informacao, TBotoesTarefa::SimNao,
                    Traduzir(txtSelecioneMapaPC, idioma)) == mrYes)
        AbrirMapaDialogo();
}

void TArquivosMapa::btnSalvarClick()
{
    const int idioma = m_janela.Idioma();
    const TZembrax *mapa = MapaAtual();
    const QString destino = mapa && !mapa->NomeArquivo.isEmpty()
                                ? Traduzir(txtRegravarArquivo, idioma).arg(mapa->NomeArquivo)
                                : Traduzir(txtSelecionePastaSalvar, idioma);
    if (CaixaTarefa(m_janela.Janela(), Traduzir(txtSalvarMapaNoPC, idioma), Traduzir(txtCaptionConfirmacao, idioma),
                    Traduzir(txtDesejaSalvarMapaPC, idioma), TIconeTarefa::Informacao, TBotoesTarefa::SimNao,
                    destino) != mrYes)
        return;
    // A map with a file is written there; one without asks before overwriting.
    SalvarMapa(true, false);
}

void TArquivosMapa::fecharMapa()
{
    // Each changed page was offered to the map once already: what was declined goes.
    if (m_janela.QuantidadePaginas() > 0) m_janela.DescartarJanelas();
    m_janela.MostrarPaginaPrincipal();
    DefinirMapaAtual(nullptr);
    lembrarArquivo(nullptr, QByteArray());
    m_conteudoChegada.clear();
}

void TArquivosMapa::btnFecharMapaClick()
{
    if (!MapaAtual()) return;
    const int idioma = m_janela.Idioma();
    const QString confirmacao = Traduzir(txtCaptionConfirmacao, idioma);
    // A No (or Escape) is the tuner's own choice: nothing to tell him.
    if (CaixaTarefa(nullptr, confirmacao, confirmacao, Traduzir(txtFecharMapa, idioma), TIconeTarefa::Informacao,
                    TBotoesTarefa::SimNao) != mrYes)
        return;
    if (!MapaAtual() || !PerguntarSalvarAlteracoes()) return;
    fecharMapa();
}

bool TArquivosMapa::PerguntarSalvarAlteracoes()
{
    if (!MapaAtual()) return true;
    // The pages' edits join the map unasked: the one question below covers them, and a
    // Cancel keeps them in the map.
    if (!m_janela.PuxarJanelas()) return false;
    TZembrax *mapa = MapaAtual();
    if (!mapa || !temAlteracoes(*mapa)) return true;
    const int resposta =
        MessageDlg(Traduzir(txtSalvarAlteracoes, m_janela.Idioma()) + QStringLiteral("\r\n") + mapa->NomeMapa,
                   TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
    return resposta == mrNo || (resposta == mrYes && gravarMapa(true, false));
}

QString TArquivosMapa::ArquivoDoMapaMostrado(const QString &pastaCopia)
{
    if (!MapaAtual() || !PerguntarSalvarAlteracoes()) return QString();
    TZembrax *mapa = MapaAtual();
    if (!mapa) return QString();
    if (!temAlteracoes(*mapa)) {
        if (!mapa->NomeArquivo.isEmpty()) return mapa->NomeArquivo;
        // Read from the ECU and not saved yet: saved first, as the tuner names it.
        return gravarMapa(true, false) ? mapa->NomeArquivo : QString();
    }
    // Let go unsaved: the copy holds what a save would have written to its file.
    QString nome = QFileInfo(mapa->NomeArquivo).fileName();
    if (nome.isEmpty()) nome = NomeDeArquivoSeguro(mapa->ControleMapa.NomeMapaAtivo().trimmed());
    if (nome.isEmpty()) nome = Traduzir(txtNomeCopia, m_janela.Idioma());
    if (QFileInfo(nome).suffix().compare(kExtensao, Qt::CaseInsensitive) != 0) nome += u'.' + kExtensao;
    const QString copia = QDir(pastaCopia).filePath(nome);
    const QString nomeGravado = mapa->NomeArquivo.isEmpty() ? copia : mapa->NomeArquivo;
    return gravarArquivo(copia, nomeGravado, true, false) ? copia : QString();
}

void TArquivosMapa::btnNovoClick()
{
    // The pages' edits stay in the map, which the generator asks about before replacing it.
    if (!m_janela.PuxarJanelas()) return;
    if (m_janela.QuantidadePaginas() > 0) m_janela.LimparJanelas();
    m_janela.MostrarPaginaPrincipal();
    m_janela.MostrarMenu();
    m_janela.AbrirGeradorDeMapa();
}

void TArquivosMapa::EscolherNovoMapa()
{
    int opcao = -1;
    // Closed without a choice: the tuner chose that, and is not told it.
    if (!m_janela.EscolherOpcaoInicial(m_janela.LinkConectado(), opcao)) return;
    switch (opcao) {
    case 0: m_janela.AbrirGeradorDeMapa(); break;
    case 1: AbrirMapaDialogo(); break;
    case 2: m_janela.BaixarMapaECU(); break;
    default: break;
    }
}

void TArquivosMapa::btnNomeMapaClick()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return;
    const QString padrao = mapa->ControleMapa.NomeMapaAtivo().trimmed();
    const int idioma = m_janela.Idioma();
    QInputDialog dlg;
    dlg.setObjectName(QStringLiteral("InputBox"));
    dlg.setWindowTitle(Traduzir(txtNomeDoMapa, idioma));
    dlg.setLabelText(Traduzir(txtNomePrompt, idioma));
    dlg.setTextValue(padrao);
    // The field takes only what the map keeps: 20 characters of one byte each. The box
    // builds its field with its layout, which asking its size makes.
    dlg.sizeHint();
    if (auto *campo = dlg.findChild<QLineEdit *>()) {
        campo->setMaxLength(20);
        campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{20}-\\x{FF}]*")), campo));
    }
    if (ExecModal(&dlg) != QDialog::Accepted) return;
    const QString resposta = dlg.textValue();
    if (resposta.compare(padrao, Qt::CaseInsensitive) == 0) return;
    mapa->ControleMapa.SetNomeMapaAtivo(resposta.left(20));
    mapa->Salvar(m_janela.Blocos());
    if (m_janela.ECUConectada() && AskYesNo(Traduzir(txtDesejaEnviarMapa, idioma)))
        m_janela.EnviarMapaECU();
}
