#pragma once
// TformMinMax: the smallest and largest value of the 15 measured channels of a chart
// window, as its builder found them, in a read-only grid.

#include "ClientDataSet.h"

#include <QDialog>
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
    void CarregarDados();

private:
    const TMDIChild &FJanela;
};

// Shows the table of the window modally; true when it was closed with OK.
bool MostrarMinMax(const TMDIChild &janela);
