// The datalog file reader under libFuzzer: any input is either refused (an Exception)
// or read into a recording that saves and reopens to the same channels, codes and times.
#include "ClientDataSet.h"
#include "uArquivoDatalog.h"

#include <cstdint>
#include <cstdlib>

namespace {

TArquivoDatalog ler(const QByteArray &bytes)
{
    TClientDataSet cds;
    cds.LoadFromBytes(bytes);
    cds.First();
    return LerDataSetDatalog(cds);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TArquivoDatalog a;
    try {
        a = ler(input);
    } catch (const Exception &) {
        return 0;
    }
    try {
        TClientDataSet out;
        MontarDataSetDatalog(out, a);
        const TArquivoDatalog b = ler(out.SaveToBytes(dfXMLUTF8));
        const TGravacao &x = a.Gravacao, &y = b.Gravacao;
        if (b.Comparador != a.Comparador || y.Canais.size() != x.Canais.size() || y.FrequenciaMs != x.FrequenciaMs)
            abort();
        for (size_t i = 0; i < x.Canais.size(); ++i) {
            const TCanalGravacao &c = x.Canais[i], &d = y.Canais[i];
            // A channel is saved as bytes of its field: a code keeps its low 8 or 16 bits.
            if (d.Tag != c.Tag || d.Count() != c.Count() || !(d.Tempo == c.Tempo)) abort();
            for (int k = 0; k < c.Count(); ++k)
                if (d.Codigos[k] != c.Codigos[k]) abort();
        }
    } catch (const Exception &) {
        abort();
    }
    return 0;
}
