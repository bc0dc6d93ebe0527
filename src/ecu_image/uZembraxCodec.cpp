// Decoding the image into the parts of a map and encoding the parts back, driven
// by the byte map of uZembraxCampos.cpp.

#include "uConfig.h"
#include "uVersaoMapa.h"
#include "uZembraxCampos.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace campos;

namespace {

// Whole microseconds of a word of 1.06-us ticks.
int64_t microssegundos(int64_t w) { return w * 106 / 100; }

// Of the codes round `estimativa` (the answer lies within one below and two above
// it), the one whose decoded value is nearest to v, ties to the even code.
template <typename Decodificado>
int64_t maisProximo(Currency v, int64_t estimativa, Decodificado decodificado)
{
    // The search starts from the estimate and holds the code with the smallest distance so far. A
    // `menor` of -1 marks that no code has been tried yet, so the first code always wins.
    // Distances are taken in `__int128`, so subtracting two raw values cannot overflow.
    int64_t melhor = estimativa;
    __int128 menor = -1;
    // Four codes are tried, from one below the estimate to two above it. The estimate comes from a
    // truncating division, so the answer can lie on either side of it.
    for (int64_t c = estimativa - 1; c <= estimativa + 2; ++c) {
        __int128 d = __int128(decodificado(c).raw()) - v.raw();
        if (d < 0) d = -d;
        // An even code takes over a tie and an odd code never does. Of two codes at the same
        // distance, the even one is kept.
        if (menor < 0 || d < menor || (d == menor && c % 2 == 0)) {
            melhor = c;
            menor = d;
        }
    }
    return melhor;
}

} // namespace

namespace campos {

// The engineering value of a raw value; false when the field keeps what it holds
// (an enumeration code without a member).
bool Decodificar(const TCampo &c, int64_t b, Currency &v)
{
    // Raw values are in units of the fourth decimal. For example, Div4 with b = 6 gives raw 15000,
    // that is 1.5. Graus with b = 100 gives (100 - 60) x 2500 = 100000, that is 10.0. Vezes10 with
    // b = 7 gives 70.
    switch (c.regra) {
    case TRegra::Valor:
    case TRegra::EixoBoost: v = Currency::fromInt(b); break;
    case TRegra::Vezes10: v = Currency::fromInt(b * 10); break;
    case TRegra::Vezes100: v = Currency::fromInt(b * 100); break;
    case TRegra::Div4: v = Currency::fromRaw(b * 2500); break;
    case TRegra::Div10: v = Currency::fromRaw(b * 1000); break;
    case TRegra::Div100: v = Currency::fromRaw(b * 100); break;
    case TRegra::Graus: v = Currency::fromRaw((b - 60) * 2500); break;
    // The word is split into its low and high bytes for TicksToMs.
    case TRegra::Ticks: v = TicksToMs(uint8_t(b & 0xFF), uint8_t(b >> 8)); break;
    // The step is 16.96 us, truncated to whole microseconds and stored as milliseconds. For b =
    // 10: 10 x 1696 / 100 = 169, then x 10 = raw 1690, that is 0.169 ms.
    case TRegra::DeadTime: v = Currency::fromRaw(b * 1696 / 100 * 10); break;    // whole us
    // Unlike DeadTime, the step keeps its fraction down to the fourth decimal. For b = 10: 16960 /
    // 10 = raw 1696, that is 0.1696 ms. For b = 1, 169.6 rounds to raw 170.
    case TRegra::TempoCorte: v = Currency::fromRaw(DivRoundHalfEven(__int128(b) * 1696, 10)); break;
    // s x 0.0106 ms is exact with four decimals, so the map holds the step itself
    // rather than its two-decimal rounding.
    case TRegra::Bateria: v = Currency::fromRaw(b * 106); break;
    // For example, w = 1000 decodes to 1060 us.
    case TRegra::Microssegundos: v = Currency::fromInt(microssegundos(b)); break;
    // Only a 1 reads as set. A raw 2 decodes to 0, just like 0 does.
    case TRegra::Flag: v = Currency(b == 1 ? 1 : 0); break;
    // `param` picks the bit of the byte.
    case TRegra::Bit: v = Currency(GetBit(uint8_t(b), uint8_t(c.param)) ? 1 : 0); break;
    // The first listed code equal to b gives its member. A code not in the list falls back to
    // `outro`.
    case TRegra::Codigo: {
        for (const auto &[codigo, membro] : c.codigos->codigos)
            if (codigo == b) {
                v = Currency(membro);
                return true;
            }
        // With no member for the code, nothing is written, so the caller leaves the model's field
        // as it was.
        if (c.codigos->outro < 0) return false;
        v = Currency(c.codigos->outro);
        break;
    }
    }
    return true;
}

// The raw value of an engineering value; false when the byte is left as it is
// (a member without a code).
bool Codificar(const TCampo &c, int k, uint8_t atual, Currency v, int64_t &b)
{
    // This is the inverse of Decodificar. Most rules truncate, so a value between two steps goes
    // down to the lower code.
    switch (c.regra) {
    case TRegra::Valor: b = v.trunc(); break;
    case TRegra::Vezes10: b = TruncDiv10(v); break;
    case TRegra::Vezes100: b = TruncDiv100(v); break;
    // For example, 1.5 gives 15000 x 4 / 10000 = 6, while 1.49 gives 59600 / 10000 = 5.
    case TRegra::Div4: b = int64_t(__int128(v.raw()) * 4 / Currency::Scale); break;
    case TRegra::Div10: b = TruncTimes10(v); break;
    case TRegra::Div100: b = TruncTimes100(v); break;
    case TRegra::Graus: b = GrausToByte(v); break;
    case TRegra::Ticks: b = MsToTicks(v); break;
    case TRegra::DeadTime: b = MsToDeadTimeByte(v); break;
    case TRegra::TempoCorte: b = MsToDeadTimeByte(v); break;
    case TRegra::Bateria: b = MsToBateriaByte(v); break;
    case TRegra::Microssegundos:
        // The estimate inverts w x 106 / 100. For 53 us it is 5300 / 106 = 50, and code 50 decodes
        // back to exactly 53.
        b = maisProximo(v, int64_t(__int128(v.raw()) * 100 / (106 * Currency::Scale)),
                        [](int64_t w) { return Currency::fromInt(microssegundos(w)); });
        break;
    // Any nonzero value encodes as 1.
    case TRegra::Flag: b = v != Currency() ? 1 : 0; break;
    // Only bit `param` of the byte the image holds changes. The alarm's other bits are kept.
    case TRegra::Bit: {
        uint8_t byte = atual;
        SetBit(byte, uint8_t(c.param), v != Currency());
        b = byte;
        break;
    }
    // When a member has several codes, the first one listed is written. A member with no code
    // leaves the byte untouched.
    case TRegra::Codigo: {
        const auto &cods = c.codigos->codigos;
        const auto it = std::find_if(cods.begin(), cods.end(), [&](const auto &p) { return p.second == v.trunc(); });
        if (it == cods.end()) return false;
        b = it->first;
        break;
    }
    // `k` is the entry's index within the field, not its list index. A value equal to entry k's
    // never-set marker writes that entry's default point instead.
    case TRegra::EixoBoost:
        b = v.trunc() == c.marcadores[k] ? c.padroes[k] : v.trunc();
        break;
    }
    return true;
}

} // namespace campos

namespace {

constexpr uint8_t Desligado = 249; // both bytes of a dwell word that was never set

// The word is little-endian, low byte first. `at` throws when the word would pass the end of Buff.
int64_t palavra(const TZembrax &m, int off)
{
    return int64_t(m.Buff.at(size_t(off))) | (int64_t(m.Buff.at(size_t(off) + 1)) << 8);
}

// Signed bytes are read from RX8 and the other types from Buff, so both must hold the same image
// before decoding.
int64_t lerBruto(const TZembrax &m, const TCampo &c, int off)
{
    switch (c.tipo) {
    case TTipo::U8: return m.Buff.at(size_t(off));
    case TTipo::S8: return m.RX8[off];
    case TTipo::W16: break;
    }
    return palavra(m, off);
}

// For a list, gravar appends, so each call adds this row's entries after whatever the list already
// holds.
void decodificarCampo(TZembrax &m, const TCampo &c)
{
    // For example, with param 2 the list first gets two zero entries. The byte entries then land
    // at list indexes 2 onward, which is where codificarCampo reads them back (k + inicio).
    const int semByte = c.regra == TRegra::EixoBoost ? c.param : 0; // entries without a byte
    // Room is made for the leading entries plus the byte entries on top of the current count.
    if (c.alvo.reservar) c.alvo.reservar(m, c.alvo.contar(m) + semByte + c.entradas);
    for (int i = 0; i < semByte; ++i) c.alvo.gravar(m, Currency());
    for (int k = 0; k < c.entradas; ++k) {
        const int off = c.offset + k * c.largura();
        int64_t b = lerBruto(m, c, off);
        // A dwell word whose bytes are both 249 is decoded as the row's `param` word, not as
        // 249,249. Rows with param 0 decode those bytes as they are.
        if (c.regra == TRegra::Microssegundos && c.param != 0 && m.Buff.at(size_t(off)) == Desligado
            && m.Buff.at(size_t(off) + 1) == Desligado)
            b = c.param;
        Currency v;
        // An entry whose code has no member is not appended, so the list ends up shorter than
        // `entradas`.
        if (Decodificar(c, b, v)) c.alvo.gravar(m, v);
    }
}

// The rows of the table grouped by a key (decoder or step), each group in table order,
// so a decoder or a step visits its own rows only.
template <typename Chave, Chave Ultima, Chave TCampo::*membro>
const std::vector<const TCampo *> &linhasDe(Chave chave)
{
    // The groups are built once per instantiation, on the first call, and keep pointers into the
    // table from Campos(). `Ultima` must be the key type's last enumerator for the array to hold
    // every group.
    static const auto grupos = [] {
        std::array<std::vector<const TCampo *>, size_t(Ultima) + 1> g;
        for (const TCampo &c : Campos()) g[size_t(c.*membro)].push_back(&c);
        return g;
    }();
    return grupos[size_t(chave)];
}

// When ECU is false, rows marked soECU are skipped, so those fields keep what they held.
void decodificarLeitor(TZembrax &m, TLeitor leitor, bool ECU)
{
    for (const TCampo *c : linhasDe<TLeitor, TLeitor::BoostTemp, &TCampo::leitor>(leitor))
        if (ECU || !c->soECU) decodificarCampo(m, *c);
}

// The assertion stops only debug builds. Elsewhere an unknown name decodes nothing.
void decodificarPorNome(TZembrax &m, const char *nome)
{
    const TCampo *c = CampoPorNome(nome);
    Q_ASSERT_X(c, "decodificarPorNome", nome);
    if (c) decodificarCampo(m, *c);
}

} // namespace

// A value beyond its field's range is held at the limit, never wrapped into its low bits.
int64_t campos::Saturar(TTipo tipo, int64_t b)
{
    // For example, U8 300 becomes 255, S8 -200 becomes -128, and W16 -1 becomes 0.
    switch (tipo) {
    case TTipo::U8: return std::clamp<int64_t>(b, 0, 255);
    case TTipo::S8: return std::clamp<int64_t>(b, -128, 127);
    case TTipo::W16: break;
    }
    return std::clamp<int64_t>(b, 0, 65535);
}

namespace {

// A scalar writes one entry. A list writes min(Count - inicio, entradas) entries, never fewer than
// 0. For example, with 20 entries, inicio 2 and entradas 16 it writes 16; with only 5 entries it
// writes 3.
void codificarCampo(TZembrax &m, const TCampo &c)
{
    const int inicio = c.regra == TRegra::EixoBoost ? c.param : 0;
    // a list writes at most its own table's entries, never into the next field
    const int n = c.alvo.contar ? std::clamp(c.alvo.contar(m) - inicio, 0, c.entradas) : 1;
    for (int k = 0; k < n; ++k) {
        const int off = c.offset + k * c.largura();
        int64_t b = 0;
        // The byte RX holds is passed in so an alarm bit keeps its neighbours. When Codificar
        // returns false, the byte is skipped unchanged.
        if (!Codificar(c, k, m.RX[off], c.alvo.ler(m, k + inicio), b)) continue;
        b = Saturar(c.tipo, b);
        // The low byte goes first, the same order that palavra reads.
        m.RX[off] = uint8_t(b & 0xFF);
        if (c.tipo == TTipo::W16) m.RX[off + 1] = uint8_t(b >> 8);
    }
}

// Rows are written in table order, so a later row sharing a byte overwrites an earlier one.
void codificarEtapa(TZembrax &m, TEtapa etapa)
{
    for (const TCampo *c : linhasDe<TEtapa, TEtapa::Nenhuma, &TCampo::etapa>(etapa)) codificarCampo(m, *c);
}

// This holds the blocks set by DefinirBlocosMapa and used by the overload of Salvar without
// arguments; while it is null, that overload writes no block.
TBlocosMapa *g_blocos = nullptr;

} // namespace

// ---- decoders ------------------------------------------------------------------------

void TZembrax::CarregarConfiguracoes(bool ECU)
{
    // For a map image this decodes nothing. CarregarDados then decodes chosen configuration fields
    // by name.
    if (ECU) decodificarLeitor(*this, TLeitor::Configuracoes, true);
}

void TZembrax::CarregarAjustesAdicionais() { decodificarLeitor(*this, TLeitor::AjustesAdicionais, true); }
void TZembrax::CarregarAlertas() { decodificarLeitor(*this, TLeitor::Alertas, true); }
void TZembrax::CarregarDatalogger() { decodificarLeitor(*this, TLeitor::Datalogger, true); }
void TZembrax::CarregarSensoresECalibracoes() { decodificarLeitor(*this, TLeitor::SensoresECalibracoes, true); }
void TZembrax::CarregarInjecao(bool ECU) { decodificarLeitor(*this, TLeitor::Injecao, ECU); }
void TZembrax::CarregarControleDwell() { decodificarLeitor(*this, TLeitor::ControleDwell, true); }
void TZembrax::CarregarBoostTemp() { decodificarLeitor(*this, TLeitor::BoostTemp, true); }

// Outside the ECU the outputs get fixed assignments and the ignition outputs follow the
// configuration. For example, a 4-cylinder engine with roda fonica and individual coils gets
// 1,1,1,1, and any other coil type gets 1,1,0,0. Outside the three roda fonica cases only Ignicao1
// is set.
void TZembrax::CarregarEntradasESaidas(bool ECU)
{
    if (ECU) {
        decodificarLeitor(*this, TLeitor::EntradasESaidas, true);
        return;
    }
    TEntradaSaidas &es = EntradaSaida;
    es.Saida1 = 6;
    es.Saida2 = 1;
    es.Saida3 = 3;
    es.Saida4 = 4;
    es.Entrada1 = 3;
    es.Entrada2 = 4;
    es.Entrada3 = 2;
    es.Entrada4 = 1;
    const bool rodaFonica = Configuracoes.LeituraRotacao == tpRodaFonica;
    const int cilindros = Configuracoes.NumeroCilindro;
    if (rodaFonica && cilindros == 4) {
        const int individual = Configuracoes.TipoDeBobina == tpIndividual ? 1 : 0;
        es.Ignicao1 = 1;
        es.Ignicao2 = 1;
        es.Ignicao3 = individual;
        es.Ignicao4 = individual;
    } else if (rodaFonica && cilindros == 6) {
        es.Ignicao1 = es.Ignicao2 = es.Ignicao3 = 1;
        es.Ignicao4 = 0;
    } else if (rodaFonica && cilindros == 8) {
        es.Ignicao1 = es.Ignicao2 = es.Ignicao3 = es.Ignicao4 = 1;
    } else {
        es.Ignicao1 = 1;
    }
}

// For a map image the default ignition curve is appended to both the curve and its copy, after the
// rows not marked soECU.
void TZembrax::CarregarIgnicao(bool ECU)
{
    decodificarLeitor(*this, TLeitor::Ignicao, ECU);
    if (!ECU)
        for (const Currency &g : IgnicaoPadrao) {
            Ignicao.IgnicaoXRPM.Add(g);
            Ignicao.IgnicaoXRPMCopia.Add(g);
        }
}

// The default image is copied into RX, RX8 and Buff first, because the decoders read Buff and RX8.
// The lists are cleared first, so the image is never appended twice.
void TZembrax::CarregarDados()
{
    RX.Clear();
    RX8.Clear();
    RX.Reservar(int(MapaPadrao.size()));
    RX8.Reservar(int(MapaPadrao.size()));
    for (size_t i = 0; i < MapaPadrao.size(); ++i) {
        RX.Add(MapaPadrao[i]);
        Buff[i] = MapaPadrao[i];
        RX8.Add(int8_t(MapaPadrao[i]));
    }
    CarregarAlertas();
    CarregarAjustesAdicionais();
    CarregarInjecao(false);
    CarregarIgnicao(false);
    CarregarConfiguracoes(false);
    CarregarEntradasESaidas(false);
    CarregarDatalogger();
    CarregarSensoresECalibracoes();

    // These fields are decoded one by one because CarregarConfiguracoes(false) reads nothing.
    for (const char *nome : {"Configuracoes.RodaFonica", "Configuracoes.Utilizar3D", "Configuracoes.TipoDeBobina",
                             "Configuracoes.JanelaDistribuidor", "Configuracoes.LeituraRotacao",
                             "Configuracoes.TipoIgnicao", "Configuracoes.TipoBorda",
                             "Configuracoes.TensaoSaidaIgnicao", "Configuracoes.SensorPressaoComb",
                             "Configuracoes.SensorPressaoOleo"})
        decodificarPorNome(*this, nome);
    // A zero at byte 492 selects tpHall; any other value selects tpIndutivo.
    Configuracoes.SensorRotacao = Buff[492] == 0 ? tpHall : tpIndutivo;

    for (TSensorPressao *s : {&Configuracoes.SensorPressaoCombustivelPersonalizado,
                              &Configuracoes.SensorPressaoOleoPersonalizado}) {
        s->TensaoEm0Bar = 5;
        s->TensaoParaPressaoMaxima = 45;
        s->PressaoMaxima = 172;
    }
    for (const char *nome : {"Interfaces.BEEP", "Interfaces.IluminacaoDia", "Interfaces.IluminacaoNoite"})
        decodificarPorNome(*this, nome);

    // Dwell and boost are decoded last, after the configuration they follow.
    CarregarControleDwell();
    CarregarBoostTemp();
}

// ---- encoder -------------------------------------------------------------------------

void TZembrax::SalvarAjustesAdicionais() { codificarEtapa(*this, TEtapa::AjustesAdicionais); }
void TZembrax::SalvarBoostTemp() { codificarEtapa(*this, TEtapa::BoostTemp); }
void TZembrax::SalvarControleDwell() { codificarEtapa(*this, TEtapa::ControleDwell); }

// The copy takes every entry of IgnicaoXRPM and grows when shorter. Entries beyond the curve's
// count stay as they were.
void TZembrax::SalvarCopias()
{
    for (int i = 0; i < Ignicao.IgnicaoXRPM.Count(); ++i) {
        if (i < Ignicao.IgnicaoXRPMCopia.Count())
            Ignicao.IgnicaoXRPMCopia[i] = Ignicao.IgnicaoXRPM[i];
        else
            Ignicao.IgnicaoXRPMCopia.Add(Ignicao.IgnicaoXRPM[i]);
    }
}

void TZembrax::Salvar(TBlocosMapa &blocos) { salvarImagem(&blocos); }
void TZembrax::Salvar() { salvarImagem(g_blocos); }

// At most TamanhoImagem bytes are copied, from RX when pCodificado is set and from RX8 otherwise.
// When the source is shorter, the rest of BuffBackup keeps its old bytes.
void TZembrax::GuardarImagemDesfazer(bool pCodificado, const QByteArray &bloco04)
{
    const int n = pCodificado ? RX.Count() : RX8.Count();
    for (int i = 0; i < TamanhoImagem && i < n; ++i) BuffBackup[size_t(i)] = pCodificado ? RX[i] : uint8_t(RX8[i]);
    Bloco04Backup = bloco04;
    ControleBackup = ControleMapa;
}

void TZembrax::salvarImagem(TBlocosMapa *blocos)
{
    // When RX is short, an exception is thrown before any byte is written.
    if (RX.Count() < TamanhoImagem) RaiseListIndexError(TamanhoImagem - 1, RX.Count());
    // Every map is encoded as the current version: a map of an older source took its
    // coil type and display settings when it arrived (DefinirVersao).
    codificarEtapa(*this, TEtapa::Configuracao);
    // The Bobina rows are written only for 4 cylinders. Any other count puts 0 at byte 742.
    if (Configuracoes.NumeroCilindro == 4)
        codificarEtapa(*this, TEtapa::Bobina);
    else
        RX[742] = 0;
    // The steps run in a fixed order, because a step run later wins the bytes it shares with an
    // earlier one.
    codificarEtapa(*this, TEtapa::Sensores);
    codificarEtapa(*this, TEtapa::Combustivel);
    codificarEtapa(*this, TEtapa::Ignicao);
    codificarEtapa(*this, TEtapa::EntradasESaidas);
    codificarEtapa(*this, TEtapa::Alertas);
    codificarEtapa(*this, TEtapa::SensoresPersonalizados);
    SalvarAjustesAdicionais();
    SalvarBoostTemp();
    SalvarControleDwell();
    codificarEtapa(*this, TEtapa::Exibicao);

    // Only rows and columns that exist in both the lists and the block are written. Bytes beyond
    // the block's size are skipped.
    if (blocos) {
        // 12 rows of 8 from byte 16; the block ends at byte 111 whatever the lists hold
        QByteArray &b2 = blocos->xMap_04;
        const int linhas = std::min(Injecao.Mapa3DComplementar.Count(), 12);
        for (int r = 0; r < linhas; ++r) {
            const TList<int8_t> &lista = Injecao.Mapa3DComplementar[r].Lista;
            for (int c = 0; c < std::min(lista.Count(), 8); ++c) {
                const int off = 16 + 8 * r + c;
                if (off < b2.size()) b2[off] = char(lista[c]);
            }
        }
    }

    VersaoManager = 110;

    // the start password is always four characters; anything else means "no password"
    const QString senha = ControleMapa.SenhaPartida.size() == 4 ? ControleMapa.SenhaPartida
                                                                : QString::fromLatin1(MarcadorSemSenha);
    // Each of the four characters becomes one byte at offsets 838 to 841.
    for (int i = 0; i < 4; ++i) RX[838 + i] = ByteDoCaractere(senha[i]);

    // The checksum is the XOR of bytes 0 to 894, taken after every step, and goes to byte 895. The
    // same pass copies bytes 0 to 894 into xMap_00 as far as it is long.
    uint8_t x = 0;
    for (int i = 0; i <= 894; ++i) {
        x ^= RX[i];
        if (blocos && i < blocos->xMap_00.size()) blocos->xMap_00[i] = char(RX[i]);
    }
    RX[895] = x;
}

// The version is always recorded. Only a version older than VersaoAtual gets the fixed coil type
// and display settings.
void DefinirVersao(TZembrax &mapa, Currency pVersao)
{
    mapa.Versao = pVersao;
    if (pVersao >= VersaoAtual) return;
    mapa.Configuracoes.TipoDeBobina = tpCentelhaPerdida;
    mapa.Interfaces.BEEP = true;
    mapa.Interfaces.IluminacaoDia = 100;
    mapa.Interfaces.IluminacaoNoite = 40;
}

void DefinirBlocosMapa(TBlocosMapa *blocos) { g_blocos = blocos; }
TBlocosMapa *BlocosMapa() { return g_blocos; }

// ---- shared bytes --------------------------------------------------------------------------

bool EntradaCompartilhada(TCampoCompartilhado campo, int indice)
{
    const char *nome = "";
    switch (campo) {
    case TCampoCompartilhado::InjecaoXRPM: nome = "Injecao.InjecaoXRPM"; break;
    case TCampoCompartilhado::IgnicaoXRPM: nome = "Ignicao.IgnicaoXRPM"; break;
    case TCampoCompartilhado::IgnicaoXMAP: nome = "Ignicao.IgnicaoXMAP"; break;
    case TCampoCompartilhado::BackFire: nome = "AjustesAdicionais.CutOff.BackFire"; break;
    case TCampoCompartilhado::RotacaoMaximaConsideradaPartida:
        nome = "AjustesAdicionais.PartidaDoMotor.RotacaoMaximaConsideradaPartida";
        break;
    }
    const TCampo *c = CampoPorNome(nome);
    if (!c || indice < 0 || indice >= c->entradas) return false;
    const int byte = c->offset + indice * c->largura();
    // rows after this one in the table are written after it
    const auto campos = Campos();
    // The scan starts at the row just after this one, found from its index in the table.
    for (auto it = campos.begin() + (c - campos.data()) + 1; it != campos.end(); ++it) {
        if (it->etapa == TEtapa::Nenhuma) continue;
        const int fim = it->offset + it->entradas * it->largura();
        if (byte >= it->offset && byte < fim) return true;
    }
    return false;
}

bool CampoDaImagem(const char *campo) { return campo && CampoPorNome(campo); }

// This rounds v x percentual / 100 to `decimais` places, with halves going away from zero. Ticks
// and TempoCorte values that survive encoding and decoding unchanged use their code's unrounded
// value instead of the four-decimal one.
Currency ArredondarGuardado(const char *campo, Currency v, int decimais, int percentual)
{
    // The exact value as numerador / denominador units of the fourth decimal.
    __int128 numerador = __int128(v.raw()) * percentual;
    __int128 denominador = 100;
    const TCampo *c = CampoPorNome(campo);
    int64_t b = 0;
    Currency r;
    bool guardado = false;
    // The entry is encoded as entry 0 of a blank byte, then saturated and decoded again to see
    // whether v survives the round trip.
    if (c && Codificar(*c, 0, 0, v, b)) {
        b = Saturar(c->tipo, b);
        guardado = Decodificar(*c, b, r) && r == v;
    }
    // The codes of 1.06 us (b x 10.6 units) and of 16.96 us (b x 169.6 units); the others
    // decode exactly to four decimals.
    const int64_t passo = !guardado ? 0 : c->regra == TRegra::Ticks ? 106 : c->regra == TRegra::TempoCorte ? 1696 : 0;
    if (passo) {
        numerador = __int128(b) * passo * percentual;
        denominador = 1000;
    }
    int64_t unidade = 1;
    // The unit is 10^(4 - decimais) raw units, with decimais held to 0..4. For example, 2 decimals
    // gives 100.
    for (int i = std::clamp(decimais, 0, 4); i < 4; ++i) unidade *= 10;
    const __int128 d = denominador * unidade;
    const __int128 a = numerador < 0 ? -numerador : numerador;
    // For example, v = 1.235, 100% and 2 decimals gives numerador 1235000 and d 10000. Then q =
    // (2470000 + 10000) / 20000 = 124, giving 1.24.
    const __int128 q = (2 * a + d) / (2 * d);
    return Currency::fromRaw(int64_t(numerador < 0 ? -q : q) * unidade);
}

// Returns the value the field would hold after being written and read back. For example, a Div4
// field given 1.49 gives 1.25. An unknown field, or a member with no code, returns v as it is.
Currency ValorGuardado(const char *campo, Currency v)
{
    const TCampo *c = CampoPorNome(campo);
    Q_ASSERT_X(c, "ValorGuardado", campo);
    if (!c) return v;
    int64_t b = 0;
    Currency r;
    if (!Codificar(*c, 0, 0, v, b)) return v;
    b = Saturar(c->tipo, b);
    return Decodificar(*c, b, r) ? r : v;
}
