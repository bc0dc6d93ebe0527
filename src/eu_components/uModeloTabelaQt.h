#pragma once
// The Qt face of a TTabela: the grid of a table editor shows the rows it is given,
// one grid row per table row, the column captions as its horizontal header and the
// row titles as its vertical one. Cells show the shown (adjusted) values; read-only
// cells carry their reason as a tip. Nothing is edited through it: the editor's
// commands change the table, and the adapter follows every change the table reports.

#include "uModeloTabela.h"

#include <QAbstractTableModel>
#include <QList>

class TModeloTabelaQt : public QAbstractTableModel {
    Q_OBJECT
public:
    // The value of a cell without the adjustment (a Currency's raw value, qint64).
    static constexpr int PapelValor = Qt::UserRole + 1;
    // True for a read-only cell.
    static constexpr int PapelSomenteLeitura = Qt::UserRole + 2;

    // linhas: the table rows shown, in order; empty: every row.
    explicit TModeloTabelaQt(TTabela &tabela, QList<int> linhas = {}, QObject *parent = nullptr);
    ~TModeloTabelaQt() override;

    TTabela &Tabela() const { return FTabela; }
    // False once the table is gone (the adapter then shows nothing).
    bool TabelaViva() const { return !FVida.expired(); }
    // The table row of a grid row (-1 outside).
    int LinhaDaTabela(int linhaGrade) const;
    void DefinirLinhas(QList<int> linhas);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void mudou(bool estrutura);

    TTabela &FTabela;
    std::weak_ptr<const int> FVida;
    QList<int> FLinhas;
    int FOuvinte = 0;
};
