// Decoding the first-generation image into the map's objects and encoding them
// back, driven by the byte map of uClasseMapaCampos.cpp.

#include "uClasseMapaCampos.h"
#include "uConfigGeracao1.h"
#include "uZembrax.h"

#include <algorithm>

namespace uClasseMapa {

using namespace campos;

namespace {

QString *flagsDaLista(TMapa &m, TListaFlags lista, int &quantas)
{
    switch (lista) {
    case TListaFlags::Mapa0: quantas = int(m.FFlag_Mapa_0_A.size()); return m.FFlag_Mapa_0_A.data();
    case TListaFlags::Mapa2: quantas = int(m.FFlag_Mapa_2_A.size()); return m.FFlag_Mapa_2_A.data();
    case TListaFlags::DataLogger: break;
    }
    quantas = int(m.FDataLogger_Canais.size());
    return m.FDataLogger_Canais.data();
}

// ---- decoding --------------------------------------------------------------------------

// The engineering value of a byte or word; false when the field keeps what it holds.
bool decodificar(const TCampo &c, int b, double &v)
{
    switch (c.regra) {
    case TRegra::Palavra: v = WordToMs(uint8_t(b >> 8), uint8_t(b & 0xFF)); break;
    case TRegra::Percentual: v = ByteToPercentual(uint8_t(b)); break;
    case TRegra::Linear: v = ByteLinear(b, c.linear.num, c.linear.den, c.linear.off); break;
    case TRegra::LimiteMAP: v = IndiceToMAPCentesimos(uint8_t(b)) / 10; break; // tenths, truncated
    case TRegra::LimiteRPM: v = IndiceToRPM(uint8_t(b)); break;
    case TRegra::Centesimos: v = double(b) / 100; break;
    case TRegra::Codigo: {
        for (const auto &[codigo, membro] : c.codigos->codigos)
            if (codigo == b) {
                v = membro;
                return true;
            }
        if (c.codigos->outro < 0) return false;
        v = c.codigos->outro;
        break;
    }
    case TRegra::Constante: return false;
    }
    return true;
}

void decodificarCampo(TMapa &m, const TCampo &c)
{
    for (int k = 0; k < c.entradas; ++k) {
        const size_t off = size_t(c.offset + k * c.largura());
        int b = m.RxMapa[off];
        if (c.regra == TRegra::Palavra) b |= int(m.RxMapa[off + 1]) << 8;
        double v = 0;
        if (decodificar(c, b, v)) c.alvo.gravar(m, c.primeiro + k, v);
    }
}

// ---- encoding --------------------------------------------------------------------------

// The raw value; false when the byte is left as it is (a member without a code).
bool codificar(const TCampo &c, double v, int64_t &b)
{
    switch (c.regra) {
    case TRegra::Palavra: b = TruncLinear(v, 1000, 1, 0); break;
    case TRegra::Percentual: b = PercentualToByte(v); break;
    case TRegra::Linear: b = TruncLinear(v, c.linear.num, c.linear.den, c.linear.off); break;
    case TRegra::LimiteMAP: b = MAPToIndice(v / 10); break;
    case TRegra::LimiteRPM: b = RotacaoToIndice(v); break;
    case TRegra::Centesimos: b = CurrencySaturada(v).roundTo(2).raw() / 100; break;
    case TRegra::Codigo: {
        const auto &cods = c.codigos->codigos;
        const int membro = int(v);
        const auto it = std::find_if(cods.begin(), cods.end(), [&](const auto &p) { return p.second == membro; });
        if (it == cods.end()) return false;
        b = it->first;
        break;
    }
    case TRegra::Constante: b = c.linear.num; break;
    }
    return true;
}

void codificarCampo(TMapa &m, const TCampo &c)
{
    for (int k = 0; k < c.entradas; ++k) {
        const double v = c.alvo.ler ? c.alvo.ler(m, c.primeiro + k) : 0;
        int64_t b = 0;
        if (!codificar(c, v, b)) continue;
        // beyond its field's range a value is held at the limit, never wrapped
        const size_t off = size_t(c.offset + k * c.largura());
        if (c.regra == TRegra::Palavra) {
            b = std::clamp<int64_t>(b, 0, 65535);
            m.RxMapa[off + 1] = uint8_t(b >> 8);
        } else {
            b = std::clamp<int64_t>(b, 0, 255);
        }
        m.RxMapa[off] = uint8_t(b & 0xFF);
    }
}

// Every list holds at least the entries the image takes, or nothing is written.
void verificarListas(const TMapa &m)
{
    for (const TCampo &c : Campos()) {
        if (c.sentido == TSentido::SoDecodifica || !c.alvo.contar) continue;
        const int precisa = c.primeiro + c.entradas;
        const int tem = c.alvo.contar(m);
        if (tem < precisa)
            throw EListError(QStringLiteral("A lista %1 tem %2 entradas; o mapa precisa de %3.")
                                 .arg(QString::fromLatin1(c.alvo.nome))
                                 .arg(tem)
                                 .arg(precisa));
    }
}

void flagsDosObjetos(TMapa &m)
{
    for (const TFlag &f : Flags()) {
        int n = 0;
        flagsDaLista(m, f.lista, n)[f.indice] = BoolToFlag(f.ler(m));
    }
    // one character whatever the number: a longer text would move the later flags
    m.FFlag_Mapa_2_A[FlagApagarMotor] = BoolToFlag(m.ConfigurarLimites().PressaoMinOleoApagarMotor == 1);
}

void empacotarGrupos(TMapa &m)
{
    for (const TGrupoFlags &g : GruposFlags()) {
        int n = 0;
        const QString *lista = flagsDaLista(m, g.lista, n);
        for (int grupo = 0; grupo < g.grupos; ++grupo) {
            // flag k of the group is bit 12 - k; flags 0..4 have no bit in a byte
            QString bits;
            for (int k = 0; k < 13; ++k) bits += lista[grupo * 13 + k] == QLatin1String("1") ? u'1' : u'0';
            m.RxMapa[size_t(g.primeiroByte + grupo)] = uint8_t(BitsToByte(bits) & 0xFF);
        }
    }
}

} // namespace

void DecodificarMapa(TMapa &m)
{
    for (QString &f : m.FFlag_Mapa_2_A) f = QStringLiteral("0");
    for (QString &f : m.FFlag_Mapa_0_A) f = QStringLiteral("0");
    for (QString &f : m.FDataLogger_Canais) f = QStringLiteral("0");
    for (const TGrupoFlags &g : GruposFlags()) {
        int n = 0;
        QString *lista = flagsDaLista(m, g.lista, n);
        for (int grupo = 0; grupo < g.grupos; ++grupo) {
            const QString bits = ByteToBits(m.RxMapa[size_t(g.primeiroByte + grupo)], 12);
            for (int k = 0; k < 13 && grupo * 13 + k < n; ++k) lista[grupo * 13 + k] = bits.mid(k, 1);
        }
    }

    for (const TCampo &c : Campos())
        if (c.sentido != TSentido::SoCodifica) decodificarCampo(m, c);

    for (const TFlag &f : Flags()) {
        int n = 0;
        f.gravar(m, flagsDaLista(m, f.lista, n)[f.indice] == QLatin1String("1"));
    }
    m.ConfigurarLimites().PressaoMinOleoApagarMotor = m.FFlag_Mapa_2_A[FlagApagarMotor].toInt();

    // the MAP limit's point on the shared MAP axis, compared in 1/10000 bar
    const int64_t limite = int64_t(m.LimiteMapasMAP) * 1000;
    const auto it = std::find_if(EixoMAP.begin(), EixoMAP.end(), [&](Currency p) { return p.raw() == limite; });
    if (it != EixoMAP.end()) m.RetornoLimiteMAP = int(it - EixoMAP.begin());
}

void TMapa::PC_TO_ECU()
{
    verificarListas(*this);
    flagsDosObjetos(*this);
    for (const TCampo &c : Campos())
        if (c.sentido != TSentido::SoDecodifica) codificarCampo(*this, c);
    empacotarGrupos(*this);
}

} // namespace uClasseMapa
