#pragma once
// What the main window asks of the datalogger: opening a datalog file as a chart
// window, turning a downloaded logger into one, and the chart windows it keeps (the
// fifteen slots of Child). The datalogger library implements it and the program's
// entry gives it to the window; until then the window uses the null services,
// which hold no chart window and do nothing.

#include <QString>
#include <cstdint>

// What the pages of a logger download said of its samples, as the decoding needs it.
struct TCabecalhoLogger {
    int ValorInjecaoMS = 0;     // injection-time scale (header byte 16 of the first page that had one)
    double FracaoTempo = 0;     // sample period in ms (header byte 20 of the last page)
    bool SondaNarrow = false;   // narrow-band lambda probe (header byte 17 = 2 on the last page)
};

class IServicosDatalogger {
public:
    static constexpr int MaxGraficos = 15;

    virtual ~IServicosDatalogger() = default;

    // Opens NomeDiretorio (no final delimiter) + "/" + NomeArquivo as a chart window on a
    // new tab. Loading errors propagate; an already open window ends with the silent abort.
    virtual void AbreArquivo(const QString &NomeDiretorio, const QString &NomeArquivo) = 0;
    // The samples of a logger download (the grid Dados): emptied before a download,
    // filled page by page. AdicionarPaginaLogger takes one page's 50 samples of 20
    // bytes (1000 bytes); false when the buffer is full and the page was not kept.
    virtual void LimparAmostrasLogger() = 0;
    virtual bool AdicionarPaginaLogger(const uint8_t *amostras) = 0;
    virtual int QuantidadeAmostrasLogger() const = 0;
    // Decodes the downloaded samples into a new chart window; failures are told to the
    // user. False when no window was made (nothing to offer for saving).
    virtual bool ConverterLoggerBaixado(const TCabecalhoLogger &cabecalho) = 0;
    // When no slot is left for another chart window: warns the user and returns true.
    virtual bool AvisarLimite() const { return false; }
    // Asks for a file name and writes the active chart window to it.
    virtual void SalvarLoggerComo() = 0;
    // Reads the fifteen channel axis ranges from the settings again.
    virtual void CarregarEscalasCanais() = 0;

    // Whether slot i (0..14) of Child holds a chart window.
    virtual bool ExisteGrafico(int i) const = 0;
    // File name of the chart window in slot i (FNomeArquivo); empty when there is none.
    virtual QString NomeArquivoGrafico(int i) const = 0;
    // Closes the chart window in slot i (it asks to save a changed recording and frees
    // itself) and clears the slot; nothing when the slot is empty.
    virtual void FecharGrafico(int i) = 0;
    // The program's end asks about every window before it closes any: LiberarGrafico asks
    // what closing the window in slot i would ask (a changed recording is saved, let go
    // or kept), closing nothing; true when it may close (an empty slot too).
    // DescartarGrafico then closes it unasked and clears the slot.
    virtual bool LiberarGrafico(int i) = 0;
    virtual void DescartarGrafico(int i) = 0;
    // Sets the chart title's colour of the window in slot i from the palette.
    virtual void RedimensionarTitulo(int i) = 0;
};

class TServicosDataloggerNulos : public IServicosDatalogger {
public:
    void AbreArquivo(const QString &, const QString &) override {}
    void LimparAmostrasLogger() override {}
    bool AdicionarPaginaLogger(const uint8_t *) override { return true; }
    int QuantidadeAmostrasLogger() const override { return 0; }
    bool ConverterLoggerBaixado(const TCabecalhoLogger &) override { return false; }
    void SalvarLoggerComo() override {}
    void CarregarEscalasCanais() override {}
    bool ExisteGrafico(int) const override { return false; }
    QString NomeArquivoGrafico(int) const override { return {}; }
    void FecharGrafico(int) override {}
    bool LiberarGrafico(int) override { return true; }
    void DescartarGrafico(int) override {}
    void RedimensionarTitulo(int) override {}
};
