#pragma once
// The colours of the datalogger channels, kept in section "Zembrax-log-" of
// Config.ini as the colour texts of the Windows program ("clLime", "$000066FF").

#include <QColor>
#include <QString>
#include <array>
#include <memory>

struct TCorCanal {
    QColor Sonda1, Rotacao, Map, Tps, TempMotor, TempAr, Ponto, BtTwoStep, PressaoComb, PressaoOleo, CorrecaoSonda,
        Dwell, TIA, DutyA, TIB, Ventoinha, ShiftLight, DutyB, Bateria, ControleTracao;
    // Colours no key stores (the datalogger's sync-loss and burnout channels take the
    // rpm and dwell keys).
    QColor BtBurnout = Qt::black, BtNitro = Qt::black, Booster = Qt::black, Sincronismo = Qt::black,
           Burnout = Qt::black;
    // Every field at its default.
    TCorCanal();
};

// One stored colour: its key, its field, and its default text.
struct TChaveCorCanal {
    const char *Chave;
    QColor TCorCanal::*Campo;
    const char *Padrao;
};

// The 20 keys in the order the preferences window writes them.
extern const std::array<TChaveCorCanal, 20> ChavesCoresCanais;

// The stored colours, each at its default where nothing (or no colour) is stored.
std::unique_ptr<TCorCanal> CarregarCoresCanais();
// Writes the 20 keys, in table order.
bool SalvarCoresCanais(const TCorCanal &cores);
