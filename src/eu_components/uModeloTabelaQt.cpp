/*
 * Serves a TTabela to Qt views as a read-only model that keeps no copy of the values, reading each
 * cell through an optional list that maps grid rows to table rows. A listener turns the table's
 * notices into a reset or one whole-grid dataChanged. The table's life token guards every access,
 * so a model that outlives its table shows nothing.
 */
#include "uModeloTabelaQt.h"

TModeloTabelaQt::TModeloTabelaQt(TTabela &tabela, QList<int> linhas, QObject *parent)
    : QAbstractTableModel(parent), FTabela(tabela), FVida(tabela.Vida()), FLinhas(std::move(linhas))
{
    // The token is taken before this subscription, so the destructor can tell whether the table
    // still exists.
    FOuvinte = FTabela.Ouvir([this](bool estrutura) { mudou(estrutura); });
}

TModeloTabelaQt::~TModeloTabelaQt()
{
    // On a destroyed table, Esquecer would touch freed memory.
    if (TabelaViva()) FTabela.Esquecer(FOuvinte);
}

int TModeloTabelaQt::LinhaDaTabela(int linhaGrade) const
{
    if (!TabelaViva()) return -1;
    // An empty list is the identity mapping: grid row 2 is table row 2 when the table has at least
    // three rows.
    if (FLinhas.isEmpty()) return linhaGrade >= 0 && linhaGrade < FTabela.Linhas() ? linhaGrade : -1;
    return linhaGrade >= 0 && linhaGrade < FLinhas.size() ? FLinhas[linhaGrade] : -1;
}

void TModeloTabelaQt::DefinirLinhas(QList<int> linhas)
{
    beginResetModel();
    FLinhas = std::move(linhas);
    endResetModel();
}

int TModeloTabelaQt::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !TabelaViva() || FTabela.Colunas() == 0) return 0;
    if (FLinhas.isEmpty()) return FTabela.Linhas();
    int n = 0;
    for (int l : FLinhas) n += l >= 0 && l < FTabela.Linhas() ? 1 : 0;
    // All or nothing: with rows {0, 3} and a two-row table, n is 1, not 2, so the grid shows no
    // rows rather than a partial mapping.
    return n == FLinhas.size() ? n : 0;
}

int TModeloTabelaQt::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !TabelaViva() ? 0 : FTabela.Colunas();
}

QVariant TModeloTabelaQt::data(const QModelIndex &index, int role) const
{
    if (!TabelaViva()) return {};
    const int l = LinhaDaTabela(index.row());
    const int c = index.column();
    if (!FTabela.Valida(l, c)) return {};
    switch (role) {
    case Qt::DisplayRole: return FTabela.TextoMostrado(l, c);
    case Qt::ToolTipRole: {
        const QString motivo = FTabela.MotivoSomenteLeitura(l, c);
        return motivo.isEmpty() ? QVariant() : QVariant(motivo);
    }
    case PapelValor: return QVariant::fromValue<qint64>(FTabela.Valor(l, c).raw());
    case PapelSomenteLeitura: return FTabela.SomenteLeitura(l, c);
    default: return {};
    }
}

QVariant TModeloTabelaQt::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!TabelaViva()) return {};
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Horizontal) return FTabela.Cabecalho(section);
        return FTabela.TituloLinha(LinhaDaTabela(section));
    }
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) {
        // A column whose shown cells are all read-only carries the reason on its caption.
        QString motivo;
        // The tip appears only when every shown row has a reason, and it carries the last row's
        // reason; with no rows there is no tip.
        for (int r = 0; r < rowCount(); ++r) {
            const QString m = FTabela.MotivoSomenteLeitura(LinhaDaTabela(r), section);
            if (m.isEmpty()) return {};
            motivo = m;
        }
        return motivo.isEmpty() ? QVariant() : QVariant(motivo);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TModeloTabelaQt::flags(const QModelIndex &index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // There is no ItemIsEditable, so values change only through the editor's commands.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TModeloTabelaQt::mudou(bool estrutura)
{
    if (estrutura) {
        beginResetModel();
        endResetModel();
        return;
    }
    if (rowCount() == 0 || columnCount() == 0) return;
    // The notice does not say which cells changed, so the whole grid is refreshed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
