/*
 * Shows a TClientDataSet in a QTableView and keeps the view's current row and the dataset's
 * current record in step. The dataset's observer calls DataEvent, which either rebuilds the
 * columns or resizes, resets or repaints the model. FInsertRow marks the extra row shown for a
 * record being inserted, and RegistroDaLinha maps grid rows to stored records around it. The model
 * and delegate fetch every text, colour and check-box image from the grid, and edits return
 * through SetCellText, which posts them with GravarRegistro. FSyncing is set while one side moves
 * the other, so the move does not echo back.
 */
#include "EuDBGrid.h"

#include "ColorText.h"
#include "uEstiloEscuro.h"

#include "Currency.h"
#include "EuDialogs.h"
#include "Seams.h"
#include "uLanguage.h"
#include "uCores.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolTip>

// ---- model ---------------------------------------------------------------------------

class TEuDBGridModel : public QAbstractTableModel {
public:
    // The model keeps only the row and column counts; every value, caption and alignment is
    // fetched from the grid whenever the view asks.
    explicit TEuDBGridModel(TEuDBGrid *grid) : QAbstractTableModel(grid), FGrid(grid) {}

    // A flat table: a valid parent has no children, so only the root reports rows and columns.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : FLinhas; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : FColunas;
    }

    // A std::exception thrown while a field is read turns into an empty cell, so it does not
    // escape through Qt's painting or layout code.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !FGrid->LinkActive()) return {};
        try {
            const TColumn *col = FGrid->Columns(index.column());
            switch (role) {
            case Qt::DisplayRole:
                // Boolean columns show no text because the delegate draws their check box in its
                // place.
                if (FGrid->IsBooleanColumn(col)) return {};
                return FGrid->TextoExibido(index.row(), index.column());
            case Qt::EditRole: return FGrid->TextoDoCampo(index.row(), index.column());
            case Qt::TextAlignmentRole: {
                const TField *f = col ? col->Field() : nullptr;
                if (!f) return {};
                // The field's alignment maps onto the horizontal flag, with anything other than
                // right or centre drawn left, and cells are always centred vertically.
                const Qt::Alignment h = f->Alignment() == taRightJustify ? Qt::AlignRight
                                        : f->Alignment() == taCenter     ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft;
                return QVariant::fromValue(h | Qt::AlignVCenter);
            }
            default: return {};
            }
        } catch (const std::exception &) {
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        // The row indicator shows no numbers, only the empty header section.
        if (orientation == Qt::Vertical) return QString();
        const TColumn *col = FGrid->Columns(section);
        return col ? col->TitleCaption() : QString();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        // Every valid cell reports itself editable; TEuDBGrid::edit and CanEditModify decide
        // whether an editor really opens.
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole) return false;
        // ok becomes true only after SetCellText returns, so a write that throws inside
        // ExecutarProtegido is reported as not accepted.
        bool ok = false;
        ExecutarProtegido([&] {
            FGrid->SetCellText(index.row(), index.column(), value.toString());
            ok = true;
        });
        return ok;
    }

    // A full reset; indexes taken before it are no longer valid, which is why callers follow it
    // with SyncCurrentFromDataSet or let DataEvent do so.
    void Recomecar(int linhas, int colunas)
    {
        beginResetModel();
        FLinhas = linhas;
        FColunas = colunas;
        endResetModel();
    }
    // Announces a single new row so the view keeps its other rows; linha must lie between 0 and
    // the current row count.
    void InserirLinha(int linha)
    {
        beginInsertRows(QModelIndex(), linha, linha);
        ++FLinhas;
        endInsertRows();
    }
    // Announces the removal of one existing row; linha must be a row the model currently has.
    void RemoverLinha(int linha)
    {
        beginRemoveRows(QModelIndex(), linha, linha);
        --FLinhas;
        endRemoveRows();
    }
    // Counts stay the same: every cell and every title is asked for again. Both checks keep
    // index() and the header range from receiving -1 on an empty model.
    void TudoMudou()
    {
        if (FLinhas > 0 && FColunas > 0) emit dataChanged(index(0, 0), index(FLinhas - 1, FColunas - 1));
        if (FColunas > 0) emit headerDataChanged(Qt::Horizontal, 0, FColunas - 1);
    }
    int Linhas() const { return FLinhas; }

private:
    TEuDBGrid *FGrid;
    int FLinhas = 0;
    int FColunas = 0;
};

namespace {

// Draws the check boxes of Boolean columns and the selection only where the grid shows it.
class TEuDBGridDelegate : public QStyledItemDelegate {
public:
    // The delegate reads everything it paints from the grid, which owns it as its parent.
    explicit TEuDBGridDelegate(TEuDBGrid *grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row and column to highlight come from the grid's current index, not from the
        // selection model: the whole row with dgRowSelect, otherwise the current cell only.
        QStyleOptionViewItem o(option);
        const QModelIndex atual = FGrid->currentIndex();
        const bool selecionada = atual.isValid() && index.row() == atual.row() &&
                                 ((FGrid->Options() & dgRowSelect) || index.column() == atual.column());
        QColor fundo = FGrid->Color();
        // ShowSelection decides whether the highlight is visible; otherwise the grid's CellColors
        // choose background and text colour for the cell.
        if (FGrid->ShowSelection(selecionada)) {
            o.state |= QStyle::State_Selected;
            fundo = o.palette.color(QPalette::Highlight);
        } else {
            o.state &= ~QStyle::State_Selected;
            QColor fonte;
            FGrid->CellColors(index.row(), index.column(), fundo, fonte);
            o.backgroundBrush = fundo;
            o.palette.setColor(QPalette::Text, fonte);
        }
        const TColumn *col = FGrid->Columns(index.column());
        // The check box is drawn only while a current record exists; without one the cell falls
        // through to plain painting, whose DisplayRole is empty for Boolean columns.
        if (FGrid->HasCurrentRecord() && FGrid->IsBooleanColumn(col)) {
            painter->fillRect(o.rect, fundo);
            // BooleanState returns 0, 1 or 2, which picks one of the three images of
            // BooleanBitmap.
            const int estado = FGrid->BooleanState(col, FGrid->TextoDoCampo(index.row(), index.column()));
            painter->drawImage(TEuDBGrid::BooleanRect(o.rect).topLeft(), TEuDBGrid::BooleanBitmap(estado));
            return;
        }
        // Under a window's style sheet the style leaves the cell's brush out.
        painter->fillRect(o.rect, fundo);
        QStyledItemDelegate::paint(painter, o, index);
    }

    // A column with a pick list gets an editable combo box, so a value not in the list can still
    // be typed; other columns use the default editor.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TColumn *col = FGrid->Columns(index.column());
        if (col && !col->PickList().isEmpty()) {
            auto *combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->addItems(col->PickList());
            return combo;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    TEuDBGrid *FGrid;
};

// The find dialog's and the right-click menu's texts.
const TTexto txtLocalizarRotulo = {"Localizar:", "Find:", "Rechercher\u00A0:", "Buscar:"};
const TTexto txtLocalizarProxima = {"Localizar próxima", "Find next", "Suivant", "Buscar siguiente"};
const TTexto txtDirecao = {"Direção", "Direction", "Direction", "Dirección"};
const TTexto txtAcima = {"Acima", "Up", "Vers le haut", "Hacia arriba"};
const TTexto txtAbaixo = {"Abaixo", "Down", "Vers le bas", "Hacia abajo"};
const TTexto txtMaiusculas = {"Diferenciar maiúsculas e minúsculas", "Match case", "Respecter la casse",
                              "Coincidir mayúsculas y minúsculas"};
const TTexto txtPalavraInteira = {"Palavra inteira", "Whole word", "Mot entier", "Palabra completa"};
const TTexto txtLocalizarTitulo = {"Localizar :: ", "Find :: ", "Rechercher\u00A0:: ", "Buscar :: "};
const TTexto txtCopiarCelula = {"Copiar a célula selecionada", "Copy the selected cell", "Copier la cellule sélectionnée",
                                "Copiar la celda seleccionada"};
const TTexto txtCopiarRegistro = {"Copiar o registro corrente", "Copy the current record",
                                  "Copier l'enregistrement courant", "Copiar el registro actual"};
const TTexto txtCopiarTodos = {"Copiar todos os registros", "Copy all records", "Copier tous les enregistrements",
                               "Copiar todos los registros"};
const TTexto txtContarRegistros = {"Contar registros", "Count records", "Compter les enregistrements",
                                   "Contar registros"};
// %1 receives the record count in ContarRegistros.
const TTexto txtRegistros = {"%1 registro(s)", "%1 record(s)", "%1 enregistrement(s)", "%1 registro(s)"};
const TTexto txtApagarRegistro = {"Excluir registro?", "Delete record?", "Supprimer l'enregistrement\u00A0?",
                                  "¿Eliminar el registro?"};

// The find dialog: text, direction, and a find button whose search does nothing.
class TFindDialog : public QDialog {
public:
    // The dialog builds its widgets once; captions come later from AplicarTextos, each time it is
    // shown.
    explicit TFindDialog(QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FindDialog"));
        auto *grade = new QGridLayout(this);
        FRotulo = new QLabel(this);
        FindText = new QLineEdit(this);
        FindText->setObjectName(QStringLiteral("FindText"));
        FRotulo->setBuddy(FindText);
        FLocalizar = new QPushButton(this);
        FLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
        FLocalizar->setDefault(true);
        FCancelar = new QPushButton(this);
        FCancelar->setObjectName(QStringLiteral("btnCancelar"));
        FDirecao = new QGroupBox(this);
        auto *lDirecao = new QHBoxLayout(FDirecao);
        FAcima = new QRadioButton(FDirecao);
        Abaixo = new QRadioButton(FDirecao);
        // Down is the direction chosen when the dialog first opens.
        Abaixo->setChecked(true); // frDown
        lDirecao->addWidget(FAcima);
        lDirecao->addWidget(Abaixo);
        // frHideMatchCase, frHideWholeWord
        FMaiusculas = new QCheckBox(this);
        FInteira = new QCheckBox(this);
        FMaiusculas->setVisible(false);
        FInteira->setVisible(false);
        grade->addWidget(FRotulo, 0, 0);
        grade->addWidget(FindText, 0, 1);
        grade->addWidget(FLocalizar, 0, 2);
        grade->addWidget(FDirecao, 1, 1);
        grade->addWidget(FCancelar, 1, 2);
        grade->addWidget(FMaiusculas, 2, 0, 1, 2);
        grade->addWidget(FInteira, 3, 0, 1, 2);
        connect(FLocalizar, &QPushButton::clicked, this, [] { /* no search is made */ });
        connect(FCancelar, &QPushButton::clicked, this, &QDialog::reject);
    }
    // The dialog is kept between searches: each showing speaks the language chosen then.
    void AplicarTextos(int idioma)
    {
        FRotulo->setText(Traduzir(txtLocalizarRotulo, idioma));
        FLocalizar->setText(Traduzir(txtLocalizarProxima, idioma));
        FCancelar->setText(Traduzir(txtBotaoCancelar, idioma));
        FDirecao->setTitle(Traduzir(txtDirecao, idioma));
        FAcima->setText(Traduzir(txtAcima, idioma));
        Abaixo->setText(Traduzir(txtAbaixo, idioma));
        FMaiusculas->setText(Traduzir(txtMaiusculas, idioma));
        FInteira->setText(Traduzir(txtPalavraInteira, idioma));
    }
    // FindText and Abaixo are public so the searched text and the chosen direction can be read
    // from outside the dialog.
    QLineEdit *FindText;
    QRadioButton *Abaixo;

private:
    QLabel *FRotulo;
    QPushButton *FLocalizar;
    QPushButton *FCancelar;
    QGroupBox *FDirecao;
    QRadioButton *FAcima;
    QCheckBox *FMaiusculas;
    QCheckBox *FInteira;
};

// Converts a numeric colour through TCores::DeNumero; the constructor's default colours use it.
QColor Cor(uint32_t windowsColor) { return TCores::DeNumero(windowsColor); }

} // namespace

// Runs escrever and then posts; any exception from either step cancels the pending change first
// and is then rethrown to the caller unchanged.
void GravarRegistro(TClientDataSet *ds, const std::function<void()> &escrever)
{
    try {
        escrever();
        ds->Post();
    } catch (...) {
        ds->Cancel();
        throw;
    }
}

// ---- columns --------------------------------------------------------------------------------

TColumn::TColumn(TEuDBGrid *grid, const QString &fieldName, int index) : FGrid(grid), FFieldName(fieldName), FIndex(index)
{
}

// Looked up by name on each call, so the result follows the dataset's current field objects; null
// when there is no dataset or no field of that name.
TField *TColumn::Field() const
{
    TClientDataSet *ds = FGrid->DataSet();
    return ds ? ds->FindField(FFieldName) : nullptr;
}

// Emits the model's header signal for this one section, so only its title is repainted.
void TColumn::SetTitleCaption(const QString &value)
{
    FTitleCaption = value;
    emit FGrid->FModel->headerDataChanged(Qt::Horizontal, FIndex, FIndex);
}

// The width lives in the horizontal header section, not in the column object.
int TColumn::Width() const { return FGrid->horizontalHeader()->sectionSize(FIndex); }

// Negative widths are raised to 0 before the section is resized.
void TColumn::SetWidth(int value) { FGrid->horizontalHeader()->resizeSection(FIndex, std::max(0, value)); }

// A column without a field counts as visible unless the view hides its section.
bool TColumn::Visible() const
{
    const TField *f = Field();
    return (!f || f->Visible()) && !FGrid->isColumnHidden(FIndex);
}

// ---- widths ------------------------------------------------------------------------------------

std::vector<int> LargurasAjustadas(int clientWidth, const std::vector<int> &widths, const std::vector<bool> &adjustable,
                                   bool colLines, bool indicator)
{
    // Shares the free space of clientWidth among the adjustable columns in proportion to their
    // widths, and the last adjustable column takes whatever rounding leaves over, so the widths
    // fill the space exactly. Example: clientWidth 300, widths {100, 50, 50}, all adjustable, no
    // lines, no indicator: livre 100, soma 200; column 0 gets 50 (150), column 1 gets 25 (75), the
    // last gets 100 - 75 = 25 (75), 300 in all. A negative livre shrinks the columns the same way.
    std::vector<int> out = widths;
    // 64-bit sums keep many wide columns from overflowing int.
    long long livre = clientWidth;
    long long soma = 0;
    int ultimo = -1;
    for (size_t i = 0; i < widths.size(); ++i) {
        livre -= widths[i];
        // adjustable may be shorter than widths; the columns it does not reach stay fixed.
        if (i < adjustable.size() && adjustable[i]) {
            soma += widths[i];
            ultimo = int(i);
        }
    }
    // With no adjustable column the widths come back unchanged.
    if (ultimo < 0) return out;
    // One pixel is kept per column for the column lines.
    if (colLines) livre -= static_cast<long long>(widths.size());
    // 12 matches the fixed width ApplyOptions gives the vertical header.
    if (indicator) livre -= 12;
    // No width to share the free space by: the columns stay as they are.
    if (livre == 0 || soma == 0) return out;
    long long total = 0;
    for (int i = 0; i < ultimo; ++i) {
        if (!adjustable[size_t(i)]) continue;
        // The product is taken in 128 bits so width times livre cannot overflow before the
        // division by soma.
        const long long parte = DivRoundHalfEven(__int128(widths[size_t(i)]) * livre, soma);
        total += parte;
        out[size_t(i)] = int(widths[size_t(i)] + parte);
    }
    // The remainder lands here, so rounding in the earlier shares never leaves a gap or an
    // overflow.
    out[size_t(ultimo)] = int(widths[size_t(ultimo)] + (livre - total));
    return out;
}

// ---- grid --------------------------------------------------------------------------------------

TEuDBGrid::TEuDBGrid(QWidget *parent)
    : QTableView(parent),
      FVivo(std::make_shared<bool>(true)),
      FModel(new TEuDBGridModel(this)),
      FOptions(dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
               dgCancelOnExit),
      FColor(Qt::white),
      FFontColor(Qt::black),
      FButtonShortCut(QKeySequence(Qt::ALT | Qt::Key_Down)),
      FCalculatedColor(Cor(0xE1FFFF)),
      FReadOnlyColor(Cor(0xE1FFFF)),
      FCurrentRowColor(Cor(0xC0DCC0)),
      FZebraColor(Cor(0xE1FFFF)),
      FExOptions(dgCalculatedColor | dgReadOnlyColor | dgCurrentRowColor | dgAllowDelete | dgAllowInsert)
{
    // The model and delegate are installed before the options, so ApplyOptions configures the
    // headers and edit triggers of the final view.
    setModel(FModel);
    setItemDelegate(new TEuDBGridDelegate(this));
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font height plus 6 pixels and cannot be resized by the user.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The options and the base colour are applied once here so the view matches the initial
    // FOptions and FColor.
    ApplyOptions();
    SetColor(FColor);
}

// The observer's lambda holds its own copy of FVivo, so clearing the flag turns any later dataset
// event into a no-op after the grid is gone.
TEuDBGrid::~TEuDBGrid()
{
    // The dataset may already be gone: the grid only stops listening.
    *FVivo = false;
}

void TEuDBGrid::SetDataSet(TClientDataSet *dataSet)
{
    // Setting the same dataset again does nothing.
    if (dataSet == FDataSet) return;
    // The old dataset stops calling back before the pointer changes; the insert row belongs to the
    // old dataset and is reset.
    if (FDataSet) FDataSet->RemoveObserver(FObserver);
    FDataSet = dataSet;
    FObserver = 0;
    FInsertRow = -1;
    if (FDataSet) {
        // vivo is copied into the lambda by value, so the shared flag outlives the grid for as
        // long as the dataset keeps the observer.
        FObserver = FDataSet->AddObserver([this, vivo = FVivo](TDataEvent e, TField *) {
            if (*vivo) DataEvent(e);
        });
    }
    // The columns and row count are rebuilt for the new dataset, or emptied when it is null.
    RebuildColumns();
}

bool TEuDBGrid::LinkActive() const { return FDataSet && FDataSet->Active(); }

// A record being inserted counts as current even before it is stored; otherwise the dataset must
// have rows and a positive RecNo.
bool TEuDBGrid::HasCurrentRecord() const
{
    return LinkActive() && (FDataSet->State() == dsInsert || (!FDataSet->IsEmpty() && FDataSet->RecNo() > 0));
}

// Grid row of the dataset's current record: the insert row while inserting, else RecNo - 1, since
// RecNo counts from 1 (RecNo 3 is row 2); -1 without an active link.
int TEuDBGrid::LinhaDoRegistro() const
{
    if (!LinkActive()) return -1;
    if (FDataSet->State() == dsInsert) return FInsertRow;
    return FDataSet->RecNo() - 1;
}

namespace {
// Record of the dataset shown in a grid row; -1 for the record being inserted.
int RegistroDaLinha(int row, int insertRow)
{
    // Example with insertRow 2: rows 0 and 1 are records 0 and 1, row 2 is the record being
    // inserted (-1), row 3 is record 2. Without an insert row every row is its own record.
    if (insertRow < 0 || row < insertRow) return row;
    return row == insertRow ? -1 : row - 1;
}
} // namespace

// Display text: the current row and the insert row read the field itself, which holds unposted
// changes; any other row reads the stored record at its position without moving the dataset.
QString TEuDBGrid::TextoExibido(int row, int column) const
{
    const TColumn *col = Columns(column);
    const TField *f = col ? col->Field() : nullptr;
    if (!f) return {};
    const int reg = RegistroDaLinha(row, FInsertRow);
    if (reg < 0 || row == LinhaDoRegistro()) return f->DisplayText();
    return FDataSet->DisplayTextAt(reg, f->Index());
}

// Edit text, by the same split between the current row and stored rows; null values give an empty
// string.
QString TEuDBGrid::TextoDoCampo(int row, int column) const
{
    const TColumn *col = Columns(column);
    const TField *f = col ? col->Field() : nullptr;
    if (!f) return {};
    const int reg = RegistroDaLinha(row, FInsertRow);
    if (reg < 0 || row == LinhaDoRegistro()) return f->Text();
    const QVariant v = FDataSet->ValueAt(reg, f->Index());
    if (v.isNull()) return {};
    // Stored floats go through FloatToStr, and stored Booleans become "True" or "False", the
    // default texts IsBooleanColumn compares against.
    if (f->DataType() == ftFloat) return FloatToStr(v.toDouble());
    if (f->DataType() == ftBoolean) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return FDataSet->DisplayTextAt(reg, f->Index());
}

// ---- plain grid --------------------------------------------------------------------------------

void TEuDBGrid::SetOptions(TDBGridOptions value)
{
    FOptions = value;
    ApplyOptions();
}

// Adds or removes a single option and reapplies the whole set.
void TEuDBGrid::SetOption(TDBGridOption Option, bool Include)
{
    SetOptions(Include ? (FOptions | Option) : (FOptions & ~TDBGridOptions(Option)));
}

// Maps each option onto a view setting; it runs on every change, so it must set both states of
// each setting rather than only the one the option turns on.
void TEuDBGrid::ApplyOptions()
{
    horizontalHeader()->setVisible(FOptions & dgTitles);
    verticalHeader()->setVisible(FOptions & dgIndicator);
    // The indicator column is always 12 pixels wide, the same width LargurasAjustadas reserves for
    // it.
    verticalHeader()->setFixedWidth(12);
    // Either line option turns on all grid lines, since the view draws both directions together.
    setShowGrid(FOptions & (dgColLines | dgRowLines));
    setSelectionBehavior(FOptions & dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Without dgEditing no key or double click opens an editor.
    setEditTriggers(FOptions & dgEditing ? (DoubleClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
    setTabKeyNavigation(FOptions & dgTabs);
    horizontalHeader()->setSectionResizeMode(FOptions & dgColumnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
    viewport()->update();
}

// FColor is kept as well as the palette because paintEvent and CellColors read it directly.
void TEuDBGrid::SetColor(const QColor &value)
{
    FColor = value;
    CorDaPaleta(QPalette::Base, value);
}

void TEuDBGrid::paintEvent(QPaintEvent *e)
{
    // The room after the last row in the grid's colour: under a window's style sheet
    // the viewport keeps the palette it had when the sheet first reached it.
    if (FColor.isValid()) QPainter(viewport()).fillRect(e->rect(), FColor);
    // The default painting runs after the fill, so rows are drawn over the grid's colour.
    QTableView::paintEvent(e);
}

// The header titles follow the text colour, so the header style is rebuilt first.
void TEuDBGrid::SetFontColor(const QColor &value)
{
    FFontColor = value;
    ApplyHeaderColors();
    CorDaPaleta(QPalette::Text, value);
}

// Changes one palette role and repaints the cells, leaving the other roles as they were.
void TEuDBGrid::CorDaPaleta(QPalette::ColorRole papel, const QColor &cor)
{
    QPalette p = palette();
    p.setColor(papel, cor);
    setPalette(p);
    viewport()->update();
}

void TEuDBGrid::SetFixedColor(const QColor &value)
{
    FFixedColor = value;
    ApplyHeaderColors();
}

void TEuDBGrid::SetGradientStartColor(const QColor &value)
{
    FGradientStart = value;
    ApplyHeaderColors();
}

void TEuDBGrid::SetGradientEndColor(const QColor &value)
{
    FGradientEnd = value;
    ApplyHeaderColors();
}

void TEuDBGrid::ApplyHeaderColors()
{
    // A gradient takes precedence over the fixed colour; with neither, the style sheet is empty
    // and the headers go back to their default look.
    QString fundo;
    QColor liso; // the header's own area after its sections, and the corner
    if (FGradientStart.isValid() && FGradientEnd.isValid()) {
        fundo = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                    .arg(FGradientStart.name(), FGradientEnd.name());
        // With a gradient, the plain areas take its end colour.
        liso = FGradientEnd;
    } else if (FFixedColor.isValid()) {
        fundo = FFixedColor.name();
        liso = FFixedColor;
    }
    // The titles in the grid's text colour when it reads on the header, else in black or white.
    QColor texto = FFontColor;
    // The text colour is replaced when it is missing or its contrast with the plain colour is
    // below 3; then whichever of white and black contrasts more is chosen.
    if (liso.isValid() && (!texto.isValid() || ContrasteCores(texto, liso) < 3))
        texto = ContrasteCores(liso, Qt::white) > ContrasteCores(liso, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    // %1 is the sections' background, %2 the header area's plain colour, %3 the title colour.
    const QString estilo = fundo.isEmpty() ? QString()
                                           : QStringLiteral("QHeaderView { background-color: %2; border: none; }"
                                                            "QHeaderView::section { background: %1; color: %3; border: 0px; }")
                                                 .arg(fundo, liso.name(), texto.name());
    horizontalHeader()->setStyleSheet(estilo);
    verticalHeader()->setStyleSheet(estilo);
    // The corner is only painted when a plain colour exists; with none it keeps what it had.
    if (liso.isValid()) PintarCanto(this, liso);
}

// Inner width of the frame, less the vertical scroll bar while it is shown; AdjustColWidths shares
// this space among the columns.
int TEuDBGrid::ClientWidth() const
{
    int w = width() - 2 * frameWidth();
    if (verticalScrollBar()->isVisible()) w -= verticalScrollBar()->width();
    return w;
}

// Out-of-range indexes, such as -1 from an invalid current index, give null instead of a column.
TColumn *TEuDBGrid::Columns(int index) const
{
    if (index < 0 || index >= ColumnCount()) return nullptr;
    return FColumns[size_t(index)].get();
}

TColumn *TEuDBGrid::SelectedColumn() const { return Columns(SelectedIndex()); }

TField *TEuDBGrid::SelectedField() const
{
    const TColumn *col = SelectedColumn();
    return col ? col->Field() : nullptr;
}

int TEuDBGrid::SelectedIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

// Ignored for a bad column or an empty model. The row stays the current one, or becomes the
// current record's row, or 0 when neither exists.
void TEuDBGrid::SetSelectedIndex(int index)
{
    if (index < 0 || index >= ColumnCount() || FModel->Linhas() == 0) return;
    const int row = std::max(0, currentIndex().isValid() ? currentIndex().row() : LinhaDoRegistro());
    setCurrentIndex(FModel->index(row, index));
}

// Compared in the locale's upper case, so the match ignores letter case; the first matching column
// wins.
TColumn *TEuDBGrid::FindColumn(const QString &FieldName) const
{
    const QLocale local;
    const QString nome = local.toUpper(FieldName);
    for (const auto &c : FColumns)
        if (local.toUpper(c->FieldName()) == nome) return c.get();
    return nullptr;
}

void TEuDBGrid::SetButtonStyle(const QString &FieldName, TColumnButtonStyle ButtonStyle)
{
    // Each of these three setters does nothing when no column has that field name.
    if (TColumn *c = FindColumn(FieldName)) c->SetButtonStyle(ButtonStyle);
}

void TEuDBGrid::SetPickList(const QString &FieldName, const QStringList &Items)
{
    if (TColumn *c = FindColumn(FieldName)) c->SetPickList(Items);
}

void TEuDBGrid::SetColumnCaption(const QString &FieldName, const QString &Caption)
{
    if (TColumn *c = FindColumn(FieldName)) c->SetTitleCaption(Caption);
}

// ---- columns follow the dataset ---------------------------------------------------------------

void TEuDBGrid::RebuildColumns()
{
    QStringList nomes;
    // Field names are only read while the dataset is active; otherwise the grid ends up with no
    // columns.
    if (LinkActive())
        for (int i = 0; i < FDataSet->FieldCount(); ++i) nomes << FDataSet->Fields(i)->FieldName();
    QStringList atuais;
    for (const auto &c : FColumns) atuais << c->FieldName();
    // When the names and their order are unchanged the column objects are kept, so widths and
    // captions set earlier survive the rebuild.
    const bool mesmas = nomes == atuais;
    if (!mesmas) {
        FColumns.clear();
        for (int i = 0; i < nomes.size(); ++i) {
            FColumns.push_back(std::make_unique<TColumn>(this, nomes[i], i));
            // The caption is set directly instead of through SetTitleCaption, which would signal a
            // header change while the model still has the old column count.
            FColumns.back()->FTitleCaption = FDataSet->Fields(i)->DisplayLabel();
        }
    }
    // An insert row already known is kept; an insert the grid did not see start is placed after
    // the last record. Example: 5 records while inserting gives insert row 5 and 6 model rows.
    FInsertRow = LinkActive() && FDataSet->State() == dsInsert ? (FInsertRow >= 0 ? FInsertRow : FDataSet->RecordCount()) : -1;
    const int linhas = LinkActive() ? FDataSet->RecordCount() + (FInsertRow >= 0 ? 1 : 0) : 0;
    FModel->Recomecar(linhas, int(FColumns.size()));
    const int digito = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (const auto &c : FColumns) {
        const TField *f = c->Field();
        if (!f) continue;
        // Only newly built columns take the field's display width: that many '0' digits plus 4
        // pixels.
        if (!mesmas) c->SetWidth(f->DisplayWidth() * digito + 4);
        // Hiding always follows the field's Visible flag, even when the columns were kept.
        setColumnHidden(c->Index(), !f->Visible());
    }
    // The reset above dropped the current index, so it is set back on the current record's row.
    SyncCurrentFromDataSet();
    LayoutChanged();
}

void TEuDBGrid::LayoutChanged()
{
    // OnLayoutChanged runs before any automatic widths are applied.
    if (OnLayoutChanged) OnLayoutChanged(this);
    if (FExOptions & dgAutoColWidths) AdjustColWidths();
}

// Compares the model's rows with the dataset's count to pick the smallest update: one row inserted
// or removed, a full reset, or just a repaint.
void TEuDBGrid::DataEvent(TDataEvent event)
{
    if (event == deLayoutChange) {
        RebuildColumns();
        return;
    }
    // An inactive dataset empties the rows but keeps the column objects.
    if (!LinkActive()) {
        if (FModel->Linhas() > 0 || FInsertRow >= 0) {
            FInsertRow = -1;
            FModel->Recomecar(0, int(FColumns.size()));
        }
        return;
    }
    const bool inserindo = FDataSet->State() == dsInsert;
    const int registros = FDataSet->RecordCount();
    if (inserindo && FInsertRow < 0) {
        // A record the grid did not start is appended at the end.
        const int linha = registros;
        FInsertRow = linha;
        // A single new row when the model matched the stored count; otherwise a reset to the count
        // plus the insert row.
        if (FModel->Linhas() == registros) FModel->InserirLinha(linha);
        else FModel->Recomecar(registros + 1, int(FColumns.size()));
    } else if (!inserindo && FInsertRow >= 0) {
        const int linha = FInsertRow;
        FInsertRow = -1;
        // Example: 5 records, insert shown at row 5, 6 model rows. A cancel leaves 5 records, so
        // row 5 is removed; a post gives 6 records, matching the model, so only a repaint is
        // needed.
        if (FModel->Linhas() == registros + 1) FModel->RemoverLinha(linha); // cancelled
        else if (FModel->Linhas() != registros) FModel->Recomecar(registros, int(FColumns.size()));
        else FModel->TudoMudou(); // posted where it was shown
    } else if (FModel->Linhas() != registros + (inserindo ? 1 : 0)) {
        FModel->Recomecar(registros + (inserindo ? 1 : 0), int(FColumns.size()));
    } else {
        FModel->TudoMudou();
    }
    // When the grid itself moved the dataset, the caller syncs afterwards, so nothing is done
    // here.
    if (!FSyncing) SyncCurrentFromDataSet();
    viewport()->update();
}

// Moves the view's current index onto the current record's row, keeping the column or taking the
// first visible one.
void TEuDBGrid::SyncCurrentFromDataSet()
{
    const int row = LinhaDoRegistro();
    // Nothing to do without a current record, with a row the model lacks, or with no columns.
    if (row < 0 || row >= FModel->Linhas() || FModel->columnCount() == 0) return;
    const QModelIndex atual = currentIndex();
    // Already on that row: the column and any open editor are left alone.
    if (atual.isValid() && atual.row() == row) return;
    int col = atual.isValid() ? atual.column() : -1;
    if (col < 0)
        for (int i = 0; i < ColumnCount() && col < 0; ++i)
            if (!isColumnHidden(i)) col = i;
    if (col < 0) return;
    // FSyncing makes currentChanged ignore this move, so the dataset is not moved back.
    const QScopedValueRollback<bool> guarda(FSyncing, true);
    setCurrentIndex(FModel->index(row, col));
}

// A row change made in the view moves the dataset to the matching record.
void TEuDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
    // Ignored while syncing, without an active link, for an invalid index, or when only the column
    // changed.
    if (FSyncing || !LinkActive() || !current.isValid() || current.row() == previous.row()) return;
    if (current.row() == LinhaDoRegistro()) return;
    ExecutarProtegido([&] {
        const int reg = RegistroDaLinha(current.row(), FInsertRow);
        // The insert row has no stored record to move to.
        if (reg < 0) return;
        {
            const QScopedValueRollback<bool> guarda(FSyncing, true);
            // RecNo counts from 1. FSyncing keeps DataEvent from syncing the view during the move;
            // the sync afterwards lines the view up with wherever the dataset ended.
            FDataSet->SetRecNo(reg + 1);
        }
        SyncCurrentFromDataSet();
    });
}

// Writes an edited cell into its field and posts it at once.
void TEuDBGrid::SetCellText(int row, int column, const QString &text)
{
    TColumn *col = Columns(column);
    TField *f = col ? col->Field() : nullptr;
    if (!f || !LinkActive()) return;
    {
        // FSyncing keeps DataEvent from moving the current index while the record is written; the
        // sync after the block puts it right.
        const QScopedValueRollback<bool> guarda(FSyncing, true);
        GravarRegistro(FDataSet, [&] {
            // The record being inserted is already in insert state, so it needs no move and no
            // Edit; any other row first moves the dataset to its record.
            if (FDataSet->State() != dsInsert || row != FInsertRow) {
                const int reg = RegistroDaLinha(row, FInsertRow);
                if (reg + 1 != FDataSet->RecNo()) FDataSet->SetRecNo(reg + 1);
                FDataSet->Edit();
            }
            f->SetText(text);
        });
    }
    SyncCurrentFromDataSet();
}

// FDataSet is used unchecked; BaseKeyDown calls it only with an active link. Append starts the
// insert, DataEvent adds the row at the end, and the sync moves the view onto it.
void TEuDBGrid::AppendRecord()
{
    FDataSet->Append();
    SyncCurrentFromDataSet();
}

void TEuDBGrid::InsertRecord()
{
    // The new record is shown at the current record's row, or row 0 when there is none.
    const int linha = std::max(0, LinhaDoRegistro());
    {
        // FSyncing stops DataEvent from moving the view to the end row it assumes for the new
        // record.
        const QScopedValueRollback<bool> guarda(FSyncing, true);
        FDataSet->Insert();
    }
    // Insert puts the new record before the current one; the observer took it for an append.
    if (FInsertRow != linha) {
        FInsertRow = linha;
        // The row moved, so the model is reset with the stored records plus the insert row.
        FModel->Recomecar(FDataSet->RecordCount() + 1, int(FColumns.size()));
    }
    SyncCurrentFromDataSet();
}

// ---- what this grid adds ---------------------------------------------------------------------

void TEuDBGrid::SetAutoColWidths(const QStringList &value)
{
    FAutoColWidths = value;
    if (FExOptions & dgAutoColWidths) AdjustColWidths();
}

namespace {
// Repaints only when the colour really changes.
void Trocar(QColor &campo, const QColor &valor, QWidget *vista)
{
    if (campo == valor) return;
    campo = valor;
    vista->update();
}
} // namespace

void TEuDBGrid::SetCalculatedColor(const QColor &value) { Trocar(FCalculatedColor, value, viewport()); }
void TEuDBGrid::SetReadOnlyColor(const QColor &value) { Trocar(FReadOnlyColor, value, viewport()); }
void TEuDBGrid::SetCurrentRowColor(const QColor &value) { Trocar(FCurrentRowColor, value, viewport()); }
void TEuDBGrid::SetZebraColor(const QColor &value) { Trocar(FZebraColor, value, viewport()); }

// Setting the same options again does nothing; turning on dgAutoColWidths applies the widths at
// once.
void TEuDBGrid::SetExOptions(TEuDBGridOptions value)
{
    if (value == FExOptions) return;
    FExOptions = value;
    viewport()->update();
    if (FExOptions & dgAutoColWidths) AdjustColWidths();
}

// dgRowSelect and dgAlwaysShowSelection keep the highlight without focus; otherwise it shows only
// while the grid has focus.
bool TEuDBGrid::ShowSelection(bool selected) const
{
    if (!selected) return false;
    return (FOptions & dgRowSelect) || (FOptions & dgAlwaysShowSelection) || hasFocus();
}

void TEuDBGrid::CellColors(int row, int column, QColor &brush, QColor &font) const
{
    // The current row colour comes before the read-only colour, which comes before zebra; zebra
    // marks the even rows 0, 2, 4.
    brush = FColor;
    font = FFontColor;
    const TColumn *col = Columns(column);
    TField *f = col ? col->Field() : nullptr;
    // The dataset keeps no calculated fields, so the calculated colour never applies.
    if ((FExOptions & dgCurrentRowColor) && row == LinhaDoRegistro()) brush = FCurrentRowColor;
    else if ((FExOptions & dgReadOnlyColor) && f && f->ReadOnly()) brush = FReadOnlyColor;
    else if ((FExOptions & dgZebraColor) && FDataSet && row % 2 == 0) brush = FZebraColor;
    // OnGetColor has the last word over both colours, but only for cells that have a field;
    // const_cast lets the handler receive the grid from this const method.
    if (OnGetColor && f) OnGetColor(const_cast<TEuDBGrid *>(this), f, brush, font);
}

// Each FBooleanFields entry is a field name, or a name followed by = and the true and false texts
// separated by a comma; names match without regard to case, and a bare name uses "True" and
// "False". Example: "Paid=Y,N" gives Y and N; "Paid=Y" gives Y and an empty false text.
bool TEuDBGrid::IsBooleanColumn(const TColumn *column, QString *trueText, QString *falseText) const
{
    if (!column) return false;
    const QString nome = column->FieldName();
    for (const QString &linha : FBooleanFields) {
        const int igual = linha.indexOf(QLatin1Char('='));
        const QString campo = igual < 0 ? linha : linha.left(igual);
        if (campo.compare(nome, Qt::CaseInsensitive) != 0) continue;
        QString t = QStringLiteral("True");
        QString f = QStringLiteral("False");
        if (igual >= 0) {
            const QString valores = linha.mid(igual + 1);
            const int virgula = valores.indexOf(QLatin1Char(','));
            t = virgula < 0 ? valores : valores.left(virgula);
            f = virgula < 0 ? QString() : valores.mid(virgula + 1);
        }
        if (trueText) *trueText = t;
        if (falseText) *falseText = f;
        return true;
    }
    return false;
}

// 1 for the true text, 0 for the false text, 2 for any other text or for a column that is not
// Boolean; both comparisons ignore case.
int TEuDBGrid::BooleanState(const TColumn *column, const QString &text) const
{
    QString t, f;
    if (!IsBooleanColumn(column, &t, &f)) return 2;
    if (text.compare(t, Qt::CaseInsensitive) == 0) return 1;
    if (text.compare(f, Qt::CaseInsensitive) == 0) return 0;
    return 2;
}

// The true text becomes the false text and any other text becomes the true text, posted at once
// through GravarRegistro.
void TEuDBGrid::ToggleBooleanField(TColumn *column)
{
    QString t, f;
    TField *campo = column ? column->Field() : nullptr;
    if (!campo || !IsBooleanColumn(column, &t, &f) || !HasCurrentRecord()) return;
    {
        const QScopedValueRollback<bool> guarda(FSyncing, true);
        GravarRegistro(FDataSet, [&] {
            FDataSet->Edit();
            campo->SetText(campo->Text() == t ? f : t);
        });
    }
    viewport()->update();
}

// The three images are built once on the first call and shared afterwards; index is clamped to
// 0..2. All three get the same border; 1 and 2 add the points listed in marca, in black for 1 and
// grey for 2, and 2 also gets a checkered inside.
const QImage &TEuDBGrid::BooleanBitmap(int index)
{
    static const std::array<QImage, 3> caixas = [] {
        const QRgb cinza = qRgb(0x80, 0x80, 0x80), preto = qRgb(0, 0, 0), claro = qRgb(0xC0, 0xC0, 0xC0),
                   branco = qRgb(0xFF, 0xFF, 0xFF);
        const int marca[][2] = {{9, 3}, {8, 4}, {9, 4}, {3, 5}, {7, 5}, {8, 5}, {9, 5}, {3, 6}, {4, 6}, {6, 6},
                                {7, 6}, {8, 6}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {4, 8}, {5, 8}, {6, 8}, {5, 9}};
        std::array<QImage, 3> r;
        for (int k = 0; k < 3; ++k) {
            QImage img(TamanhoCaixa, TamanhoCaixa, QImage::Format_RGB32);
            img.fill(branco);
            for (int i = 0; i <= 11; ++i) img.setPixel(i, 0, cinza), img.setPixel(0, i, cinza);
            for (int i = 1; i <= 10; ++i) img.setPixel(i, 1, preto), img.setPixel(1, i, preto);
            for (int i = 1; i <= 11; ++i) img.setPixel(i, 11, claro), img.setPixel(11, i, claro);
            for (int i = 0; i <= 12; ++i) img.setPixel(i, 12, branco), img.setPixel(12, i, branco);
            if (k == 2)
                for (int y = 2; y <= 10; ++y)
                    for (int x = 2; x <= 10; ++x) img.setPixel(x, y, (x + y) % 2 ? claro : branco);
            if (k > 0)
                for (const auto &p : marca) img.setPixel(p[0], p[1], k == 1 ? preto : cinza);
            r[size_t(k)] = img;
        }
        return r;
    }();
    return caixas[size_t(std::clamp(index, 0, 2))];
}

// The box is centred in the cell; a cell smaller than the box gives a negative offset.
QRect TEuDBGrid::BooleanRect(const QRect &cell)
{
    return QRect(cell.left() + (cell.width() - TamanhoCaixa) / 2, cell.top() + (cell.height() - TamanhoCaixa) / 2,
                 TamanhoCaixa, TamanhoCaixa);
}

// OnEditQuery can only refuse: it runs first, even when the other conditions already refuse, and
// its answer is combined with them.
bool TEuDBGrid::CanEditModify()
{
    bool podeEditar = true;
    if (OnEditQuery) OnEditQuery(this, podeEditar);
    const TField *f = SelectedField();
    const bool base = LinkActive() && !FReadOnly && (FOptions & dgEditing) && f && !f->ReadOnly();
    return base && podeEditar;
}

// ---- clipboard, counting, find -----------------------------------------------------------------

void TEuDBGrid::CopyCell()
{
    // The field's display text is the dataset's current record, which the grid keeps on the
    // current row.
    const TField *f = SelectedField();
    if (!f || !LinkActive()) return;
    QApplication::clipboard()->setText(f->DisplayText());
}

// One line per visible column, caption and value separated by a tab, lines joined by CR LF.
void TEuDBGrid::CopyRecord()
{
    if (!LinkActive()) return;
    QStringList linhas;
    for (const auto &c : FColumns) {
        if (!c->Visible()) continue;
        const TField *f = c->Field();
        linhas << c->TitleCaption() + QLatin1Char('\t') + (f ? f->DisplayText() : QString());
    }
    QApplication::clipboard()->setText(linhas.join(QStringLiteral("\r\n")));
}

// A tab-separated title line, then one line per stored record; records are read by position, so
// the dataset's cursor never moves.
void TEuDBGrid::CopyAll()
{
    if (!LinkActive()) return;
    QStringList titulos;
    QList<const TColumn *> visiveis;
    for (const auto &c : FColumns) {
        if (!c->Visible()) continue;
        visiveis << c.get();
        titulos << c->TitleCaption();
    }
    QString texto = titulos.join(QLatin1Char('\t'));
    for (int r = 0; r < FDataSet->RecordCount(); ++r) {
        QStringList valores;
        for (const TColumn *c : visiveis) {
            const TField *f = c->Field();
            valores << (f ? FDataSet->DisplayTextAt(r, f->Index()) : QString());
        }
        if (!texto.isEmpty()) texto += QStringLiteral("\r\n");
        texto += valores.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(texto);
}

void TEuDBGrid::FetchAll()
{
    // Skipped while inserting or on an empty or inactive dataset. Going to the last record and
    // back to the bookmark, with controls disabled, leaves the current record where it was.
    if (!LinkActive() || FDataSet->IsEmpty() || FDataSet->State() == dsInsert) return;
    FDataSet->DisableControls();
    try {
        const auto marca = FDataSet->GetBookmark();
        FDataSet->Last();
        FDataSet->GotoBookmark(marca);
    } catch (...) {
        // Controls are enabled again on both paths, so an error does not leave the dataset's
        // controls disabled.
        FDataSet->EnableControls();
        throw;
    }
    FDataSet->EnableControls();
}

void TEuDBGrid::ContarRegistros()
{
    FetchAll();
    ShowInfo(Traduzir(txtRegistros).arg(LinkActive() ? FDataSet->RecordCount() : 0));
}

// The four actions are made once and kept; texts and enabled states are refreshed in the current
// language on each call. They join FPopupMenu when one is set, else a menu the grid makes once.
QMenu *TEuDBGrid::GetPopupMenu()
{
    const bool temRegistro = HasCurrentRecord();
    const int idioma = IndiceIdioma();
    auto item = [this](QAction *&a, void (TEuDBGrid::*acao)()) {
        if (!a) {
            a = new QAction(this);
            // Each action's handler runs inside ExecutarProtegido.
            connect(a, &QAction::triggered, this, [this, acao] { ExecutarProtegido([this, acao] { (this->*acao)(); }); });
        }
    };
    item(FCopyCellMenuItem, &TEuDBGrid::CopyCell);
    item(FCopyRecordMenuItem, &TEuDBGrid::CopyRecord);
    item(FCopyAllMenuItem, &TEuDBGrid::CopyAll);
    item(FRecordCountMenuItem, &TEuDBGrid::ContarRegistros);
    FCopyCellMenuItem->setText(Traduzir(txtCopiarCelula, idioma));
    // With row selection there is no single current cell, so copying a cell is off.
    FCopyCellMenuItem->setEnabled(temRegistro && !(FOptions & dgRowSelect));
    FCopyRecordMenuItem->setText(Traduzir(txtCopiarRegistro, idioma));
    FCopyRecordMenuItem->setEnabled(temRegistro);
    FCopyAllMenuItem->setText(Traduzir(txtCopiarTodos, idioma));
    FCopyAllMenuItem->setEnabled(temRegistro);
    FRecordCountMenuItem->setText(Traduzir(txtContarRegistros, idioma));
    FRecordCountMenuItem->setEnabled(temRegistro);

    QMenu *menu = FPopupMenu;
    if (!menu) {
        if (!FDefaultMenu) FDefaultMenu = new QMenu(this);
        menu = FDefaultMenu;
    }
    bool primeiro = true;
    for (QAction *a : {FCopyCellMenuItem, FCopyRecordMenuItem, FCopyAllMenuItem, FRecordCountMenuItem}) {
        bool tem = false;
        // An action is skipped when the menu already holds one with the same text, so repeated
        // calls add nothing twice.
        for (const QAction *m : menu->actions()) tem = tem || m->text() == a->text();
        if (tem) continue;
        if (primeiro) {
            const QList<QAction *> atuais = menu->actions();
            // A separator is added before the first new action unless the menu is empty or already
            // ends with one.
            if (!atuais.isEmpty() && !atuais.last()->isSeparator()) menu->addSeparator();
            primeiro = false;
        }
        // The action is first taken off any other widget showing it.
        for (QObject *o : a->associatedObjects())
            if (auto *w = qobject_cast<QWidget *>(o); w && w != menu) w->removeAction(a);
        menu->addAction(a);
    }
    return menu;
}

void TEuDBGrid::ShowFindDialog()
{
    // Not available with row selection, without an active link or without a current column.
    if ((FOptions & dgRowSelect) || !LinkActive() || !SelectedColumn()) return;
    // The dialog is made once and reused on each showing.
    if (!FFindDialog) FFindDialog = new TFindDialog(this);
    const TField *f = SelectedField();
    const int idioma = IndiceIdioma();
    static_cast<TFindDialog *>(FFindDialog)->AplicarTextos(idioma);
    // The title falls back to the column's field name when no field exists.
    FFindDialog->setWindowTitle(Traduzir(txtLocalizarTitulo, idioma) + (f ? f->DisplayName() : SelectedColumn()->FieldName()));
    FFindDialog->adjustSize();
    FFindDialog->winId(); // the window exists, so its frame is known
    // The dialog is placed against the bottom-right corner of the screen's available area.
    if (const QScreen *tela = screen()) {
        const QRect area = tela->availableGeometry();
        FFindDialog->move(area.x() + area.width() - FFindDialog->frameGeometry().width(),
                          area.y() + area.height() - FFindDialog->frameGeometry().height());
    }
    ExecModal(FFindDialog);
}

void TEuDBGrid::AdjustColWidths()
{
    // FAdjustingColWidths turns any nested call into a no-op while widths are being set.
    if (FAdjustingColWidths) return;
    const QScopedValueRollback<bool> guarda(FAdjustingColWidths, true);
    std::vector<TColumn *> colunas;
    std::vector<int> larguras;
    std::vector<bool> ajustaveis;
    for (const auto &c : FColumns) {
        // Hidden columns take no part: they neither receive space nor count in the shares.
        if (!c->Visible()) continue;
        colunas.push_back(c.get());
        larguras.push_back(c->Width());
        bool ajusta = FAutoColWidths.isEmpty();
        for (const QString &n : FAutoColWidths) ajusta = ajusta || n.compare(c->FieldName(), Qt::CaseInsensitive) == 0;
        ajustaveis.push_back(ajusta);
    }
    const std::vector<int> novas =
        LargurasAjustadas(ClientWidth(), larguras, ajustaveis, FOptions & dgColLines, FOptions & dgIndicator);
    // Only widths that changed are set again.
    for (size_t i = 0; i < colunas.size(); ++i)
        if (novas[i] != larguras[i]) colunas[i]->SetWidth(novas[i]);
}

// ---- events -------------------------------------------------------------------------------------

void TEuDBGrid::keyPressEvent(QKeyEvent *e)
{
    ExecutarProtegido([&] {
        // Key is copied so KeyDown and OnKeyDown can change or clear it.
        int key = e->key();
        KeyDown(key, e->modifiers(), e);
    });
}

void TEuDBGrid::KeyDown(int &Key, Qt::KeyboardModifiers Shift, QKeyEvent *e)
{
    // The keypad modifier is dropped, so keypad keys match the same tests as the main keys.
    const Qt::KeyboardModifiers mods = Shift & ~Qt::KeypadModifier;
    TColumn *col = SelectedColumn();
    if (col) {
        // The shortcut, Alt+Down by default, fires OnEditButtonClick only on a column with an
        // ellipsis button.
        if (QKeySequence(QKeyCombination(mods, Qt::Key(Key))) == FButtonShortCut && col->ButtonStyle() == cbsEllipsis) {
            if (OnEditButtonClick) OnEditButtonClick(this);
            e->accept();
            return;
        }
        if (Key == Qt::Key_F3 && mods == Qt::ShiftModifier) {
            ShowFindDialog();
            e->accept();
            return;
        }
        if (IsBooleanColumn(col)) {
            // Backspace or Delete clears a Boolean field and posts; the key is consumed even when
            // editing is refused.
            if ((Key == Qt::Key_Backspace || Key == Qt::Key_Delete) && mods == Qt::NoModifier) {
                if (CanEditModify()) {
                    const QScopedValueRollback<bool> guarda(FSyncing, true);
                    GravarRegistro(FDataSet, [&] {
                        FDataSet->Edit();
                        col->Field()->Clear();
                    });
                }
                viewport()->update();
                e->accept();
                return;
            }
            // Space toggles the Boolean value when editing is allowed, and is consumed either way.
            if (Key == Qt::Key_Space) {
                if (CanEditModify()) ToggleBooleanField(col);
                e->accept();
                return;
            }
        }
    }
    // Tab and Down can append a record, so they are blocked together with Insert when inserting is
    // off.
    const bool bloqueia = ((Key == Qt::Key_Tab || Key == Qt::Key_Down || Key == Qt::Key_Insert) &&
                           !(FExOptions & dgAllowInsert)) ||
                          (Key == Qt::Key_Delete && !(FExOptions & dgAllowDelete));
    // FReadOnly is raised only for the call below and restored afterwards, which blocks the
    // append, insert and delete branches there.
    const QScopedValueRollback<bool> somenteLeitura(FReadOnly, FReadOnly || bloqueia);
    BaseKeyDown(Key, Shift, e);
}

void TEuDBGrid::BaseKeyDown(int &Key, Qt::KeyboardModifiers Shift, QKeyEvent *e)
{
    // OnKeyDown may set Key to 0 to swallow the key before any handling.
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    if (Key == 0) {
        e->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = Shift & ~Qt::KeypadModifier;
    const bool podeMudar = LinkActive() && !FReadOnly && (FOptions & dgEditing);
    // An empty model counts as being on the last row.
    const bool ultimaLinha = FModel->Linhas() == 0 || currentIndex().row() == FModel->Linhas() - 1;
    if (LinkActive() && mods == Qt::NoModifier) {
        int ultimaColuna = -1;
        for (int i = 0; i < ColumnCount(); ++i)
            if (!isColumnHidden(i)) ultimaColuna = i;
        const bool naInsercao = FDataSet->State() == dsInsert;
        // Down on the last row appends unless a record is already being inserted; the key is
        // consumed even when appending is refused.
        if (Key == Qt::Key_Down && ultimaLinha && !naInsercao) {
            if (podeMudar) AppendRecord();
            e->accept();
            return;
        }
        // Tab appends only from the last visible column of the last row.
        if (Key == Qt::Key_Tab && ultimaLinha && !naInsercao && currentIndex().column() >= ultimaColuna) {
            if (podeMudar) AppendRecord();
            e->accept();
            return;
        }
        if (Key == Qt::Key_Insert) {
            if (podeMudar) InsertRecord();
            e->accept();
            return;
        }
    }
    // Ctrl+Delete removes the current record, asking first when dgConfirmDelete is set; the key is
    // consumed either way.
    if (Key == Qt::Key_Delete && mods == Qt::ControlModifier && LinkActive()) {
        if (!FReadOnly && HasCurrentRecord() &&
            (!(FOptions & dgConfirmDelete) ||
             MessageDlg(Traduzir(txtApagarRegistro), TMsgDlgType::mtConfirmation, mbOK | mbCancel) == mrOk))
            FDataSet->Delete();
        e->accept();
        return;
    }
    // Keys not handled here keep the view's own behaviour.
    QTableView::keyPressEvent(e);
}

void TEuDBGrid::mouseReleaseEvent(QMouseEvent *e)
{
    // The base handling runs first; the toggle needs a release inside the box of a cell that is
    // then the current one.
    QTableView::mouseReleaseEvent(e);
    ExecutarProtegido([&] {
        const QModelIndex i = indexAt(e->position().toPoint());
        TColumn *col = Columns(i.column());
        if (!i.isValid() || !IsBooleanColumn(col) || i != currentIndex()) return;
        if (BooleanRect(visualRect(i)).contains(e->position().toPoint()) && CanEditModify()) ToggleBooleanField(col);
    });
}

void TEuDBGrid::mouseMoveEvent(QMouseEvent *e)
{
    QTableView::mouseMoveEvent(e);
    if (!OnHint) return;
    ExecutarProtegido([&] {
        const int c = columnAt(e->position().toPoint().x());
        // Columns are numbered from 1 here, with 0 for the indicator or no column.
        const int x = c >= 0 ? c + 1 : 0; // 0 is the indicator
        // OnHint receives the field name under the mouse, or an empty string.
        OnHint(this, x > 0 && x <= ColumnCount() ? Columns(x - 1)->FieldName() : QString());
        if (x != FMouseColumn) {
            FMouseColumn = x;
            // The tooltip is shown again whenever the column under the mouse changes.
            QToolTip::showText(e->globalPosition().toPoint(), toolTip(), this);
        }
    });
}

void TEuDBGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    // OnDblClick replaces the default handling, so a double click then never opens an editor.
    if (OnDblClick) {
        ExecutarProtegido([&] { OnDblClick(this); });
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

void TEuDBGrid::wheelEvent(QWheelEvent *e)
{
    // The event is always accepted, so no parent scrolls. Each event moves the dataset one record,
    // whatever the delta's size, and the observer moves the view after it.
    e->accept();
    if (!LinkActive()) return;
    ExecutarProtegido([&] {
        if (e->angleDelta().y() < 0) FDataSet->Next();
        else FDataSet->Prior();
    });
}

void TEuDBGrid::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = nullptr;
    // Building the menu runs inside ExecutarProtegido; menu stays null when that does not
    // complete.
    ExecutarProtegido([&] { menu = GetPopupMenu(); });
    if (menu) menu->exec(e->globalPos());
}

void TEuDBGrid::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    // Automatic widths follow every resize of the grid.
    if (FExOptions & dgAutoColWidths) ExecutarProtegido([this] { AdjustColWidths(); });
}

void TEuDBGrid::focusInEvent(QFocusEvent *e)
{
    QTableView::focusInEvent(e);
    // OnEnter and OnExit run after the base focus handling.
    if (OnEnter) ExecutarProtegido([this] { OnEnter(this); });
}

void TEuDBGrid::focusOutEvent(QFocusEvent *e)
{
    QTableView::focusOutEvent(e);
    if (OnExit) ExecutarProtegido([this] { OnExit(this); });
}

bool TEuDBGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Boolean columns never open an editor; the keys and the mouse change their value.
    if (index.isValid() && IsBooleanColumn(Columns(index.column()))) return false;
    // Only a requested edit of the current cell is checked against CanEditModify; any other call
    // goes to the base unchanged.
    const bool pedido = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (pedido && index.isValid() && index == currentIndex()) {
        bool pode = false;
        ExecutarProtegido([&] { pode = CanEditModify(); });
        if (!pode) return false;
    }
    return QTableView::edit(index, trigger, event);
}
