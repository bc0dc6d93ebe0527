#pragma once
// TformMinMax: the smallest and largest value of the 15 measured channels of a chart
// window, from the samples it holds when the table opens, in a read-only grid.

#include "ClientDataSet.h"

#include <QDialog>
#include <QString>
#include <memory>

class TEuDBGrid;
class TMDIChild;

class TformMinMax : public QDialog {
    Q_OBJECT
public:
    explicit TformMinMax(const TMDIChild &janela);
    ~TformMinMax() override;

    TEuDBGrid *Grid;
    TClientDataSet cds;
    int iIdioma = 0;

    void FormShow();
    void CriarDataSet();
    // The 15 measured channels of a recording, or the channels of a comparison.
    void CarregarDados();

private:
    void CarregarGravacao();
    void CarregarComparacao();
    // One row; the extremes are those of the window's channel `tag`.
    void AdicionarLinha(int id, const QString &nome, int tag, bool tresDecimais, const QString &legenda);
    const TMDIChild &FJanela;
};

// Shows the table of the window modally; true when it was closed with OK.
bool MostrarMinMax(const TMDIChild &janela);
