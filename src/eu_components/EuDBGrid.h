#pragma once
// TEuDBGrid: the data grid of the table forms. One row per record of a client
// dataset, one column per field. Over the plain grid it adds background colours by
// cell kind (current row, calculated, read-only, zebra) with an OnGetColor hook,
// Boolean fields drawn and edited as check boxes, column widths that fill the
// client width, a context menu that copies the cell, the record or the table and
// counts the records, the Shift+F3 find dialog, the ellipsis-button shortcut,
// wheel record stepping, per-column hints, and guards against inserting and
// deleting records by keyboard.

#include "ClientDataSet.h"
#include "EuStdCtrlsBase.h"

#include <QColor>
#include <QFlags>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class TEuDBGrid;

// The options of the plain grid.
enum TDBGridOption : unsigned {
    dgEditing = 1u << 0,
    dgAlwaysShowEditor = 1u << 1,
    dgTitles = 1u << 2,
    dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4,
    dgColLines = 1u << 5,
    dgRowLines = 1u << 6,
    dgTabs = 1u << 7,
    dgRowSelect = 1u << 8,
    dgAlwaysShowSelection = 1u << 9,
    dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11,
    dgMultiSelect = 1u << 12,
};
Q_DECLARE_FLAGS(TDBGridOptions, TDBGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBGridOptions)

// The options this grid adds (stored as a set: the initial five give 55).
enum TEuDBGridOption : unsigned {
    dgCalculatedColor = 1u << 0,
    dgReadOnlyColor = 1u << 1,
    dgCurrentRowColor = 1u << 2,
    dgZebraColor = 1u << 3,
    dgAllowDelete = 1u << 4,
    dgAllowInsert = 1u << 5,
    dgAutoColWidths = 1u << 6,
};
Q_DECLARE_FLAGS(TEuDBGridOptions, TEuDBGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEuDBGridOptions)

enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

using TEuDBGridEditQueryEvent = std::function<void(QObject *Sender, bool &CanEdit)>;
using TEuDBGridHintEvent = std::function<void(QObject *Sender, const QString &FieldName)>;
using TEuDBGridGetColorEvent =
    std::function<void(QObject *Sender, TField *Field, QColor &BrushColor, QColor &FontColor)>;

// One column: the field it shows and how.
class TColumn {
public:
    TColumn(TEuDBGrid *grid, const QString &fieldName, int index);

    QString FieldName() const { return FFieldName; }
    // The field of the grid's dataset, or nullptr.
    TField *Field() const;
    int Index() const { return FIndex; }
    QString TitleCaption() const { return FTitleCaption; }
    void SetTitleCaption(const QString &value);
    int Width() const;
    void SetWidth(int value);
    bool Visible() const;
    TColumnButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TColumnButtonStyle value) { FButtonStyle = value; }
    QStringList PickList() const { return FPickList; }
    void SetPickList(const QStringList &value) { FPickList = value; }

private:
    friend class TEuDBGrid;
    TEuDBGrid *FGrid;
    QString FFieldName;
    int FIndex;
    QString FTitleCaption;
    TColumnButtonStyle FButtonStyle = cbsAuto;
    QStringList FPickList;
};

// The new widths of a row of columns that share out the free client width: Free is
// the client width less every width (less one per column with column lines and 12
// with the indicator, when a column may grow); each adjustable column but the last
// gets its share round(width / Sum x Free), the last what is left. Nothing changes
// when there is no free width or no width to share it by.
std::vector<int> LargurasAjustadas(int clientWidth, const std::vector<int> &widths,
                                   const std::vector<bool> &adjustable, bool colLines, bool indicator);

// Runs escrever (which puts the dataset in edit and sets fields), then posts; a failure
// cancels, so no half-made edit stays open.
void GravarRegistro(TClientDataSet *ds, const std::function<void()> &escrever);

class TEuDBGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int TamanhoCaixa = 13;

    explicit TEuDBGrid(QWidget *parent = nullptr);
    ~TEuDBGrid() override;

    // The dataset must outlive the grid's use of it; give nullptr before it goes away
    // when the grid lives on.
    TClientDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TClientDataSet *dataSet);
    // The data link is active: there is an open dataset.
    bool LinkActive() const;
    // An open dataset with a record under the cursor.
    bool HasCurrentRecord() const;

    // ---- plain grid -----------------------------------------------------------------
    TDBGridOptions Options() const { return FOptions; }
    void SetOptions(TDBGridOptions value);
    void SetOption(TDBGridOption Option, bool Include);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    QColor Color() const { return FColor; }
    void SetColor(const QColor &value);
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor &value);
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor &value);
    QColor GradientStartColor() const { return FGradientStart; }
    QColor GradientEndColor() const { return FGradientEnd; }
    void SetGradientStartColor(const QColor &value);
    void SetGradientEndColor(const QColor &value);
    // The grid's own context menu (not owned); nullptr uses the default one.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *menu) { FPopupMenu = menu; }
    // Width inside the border and the vertical scroll bar, the indicator included.
    int ClientWidth() const;

    int ColumnCount() const { return int(FColumns.size()); }
    TColumn *Columns(int index) const;
    // The column of the current cell, nullptr when none; its field.
    TColumn *SelectedColumn() const;
    TField *SelectedField() const;
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    TColumn *FindColumn(const QString &FieldName) const;
    void SetButtonStyle(const QString &FieldName, TColumnButtonStyle ButtonStyle);
    void SetPickList(const QString &FieldName, const QStringList &Items);
    void SetColumnCaption(const QString &FieldName, const QString &Caption);

    // ---- what this grid adds ----------------------------------------------------------
    QStringList AutoColWidths() const { return FAutoColWidths; }
    void SetAutoColWidths(const QStringList &value);
    QKeySequence ButtonShortCut() const { return FButtonShortCut; }
    void SetButtonShortCut(const QKeySequence &value) { FButtonShortCut = value; }
    QColor CalculatedColor() const { return FCalculatedColor; }
    void SetCalculatedColor(const QColor &value);
    QColor ReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(const QColor &value);
    QColor CurrentRowColor() const { return FCurrentRowColor; }
    void SetCurrentRowColor(const QColor &value);
    QColor ZebraColor() const { return FZebraColor; }
    void SetZebraColor(const QColor &value);
    TEuDBGridOptions ExOptions() const { return FExOptions; }
    void SetExOptions(TEuDBGridOptions value);
    // One line per Boolean column: the field name, or name=true text,false text.
    QStringList BooleanFields() const { return FBooleanFields; }
    void SetBooleanFields(const QStringList &value) { FBooleanFields = value; viewport()->update(); }

    // True when the cell state is selected and the selection is to be drawn.
    bool ShowSelection(bool selected) const;
    void CopyCell();
    void CopyRecord();
    void CopyAll();
    void FetchAll();
    void AdjustColWidths();
    // The menu shown by a right click, with the four items prepared.
    QMenu *GetPopupMenu();
    // The record-count item: "%d registro(s)" in an information box.
    void ContarRegistros();
    // Shift+F3.
    void ShowFindDialog();
    QDialog *FindDialog() const { return FFindDialog; }

    // Boolean columns: the texts of the column, false when it is no Boolean column.
    bool IsBooleanColumn(const TColumn *column, QString *trueText = nullptr, QString *falseText = nullptr) const;
    // 0 the off box, 1 the on box, 2 the null box for a field text.
    int BooleanState(const TColumn *column, const QString &text) const;
    // Toggles the Boolean field of the column in the current record.
    void ToggleBooleanField(TColumn *column);
    // The 13 x 13 boxes: 0 off, 1 on, 2 null.
    static const QImage &BooleanBitmap(int index);
    // Where a cell's box is drawn.
    static QRect BooleanRect(const QRect &cell);
    // Background and font colours of a cell that shows no selection.
    void CellColors(int row, int column, QColor &brush, QColor &font) const;

    bool CanEditModify();

    TEuDBGridEditQueryEvent OnEditQuery;
    TEuDBGridHintEvent OnHint;
    TEuDBGridGetColorEvent OnGetColor;
    TNotifyEvent OnLayoutChanged;
    // Events of the plain grid.
    TKeyEvent OnKeyDown;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEditButtonClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The dataset row shown in a grid row (the record being inserted included).
    int LinhaDoRegistro() const;
    QString TextoExibido(int row, int column) const;
    QString TextoDoCampo(int row, int column) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void paintEvent(QPaintEvent *e) override;

private:
    friend class TEuDBGridModel;
    friend class TColumn;
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift, QKeyEvent *e);
    // The plain grid's keys: moving past the end appends, Insert inserts, Ctrl+Delete deletes.
    void BaseKeyDown(int &Key, Qt::KeyboardModifiers Shift, QKeyEvent *e);
    void LayoutChanged();
    void RebuildColumns();
    void DataEvent(TDataEvent event);
    void SyncCurrentFromDataSet();
    void ApplyOptions();
    void ApplyHeaderColors();
    void CorDaPaleta(QPalette::ColorRole papel, const QColor &cor);
    void SetCellText(int row, int column, const QString &text);
    void AppendRecord();
    void InsertRecord();

    TClientDataSet *FDataSet = nullptr;
    int FObserver = 0;
    std::shared_ptr<bool> FVivo;
    class TEuDBGridModel *FModel;
    std::vector<std::unique_ptr<TColumn>> FColumns;
    // Row of the record being inserted, -1 when none.
    int FInsertRow = -1;
    bool FSyncing = false;

    TDBGridOptions FOptions;
    bool FReadOnly = false;
    QColor FColor;
    QColor FFontColor;
    QColor FFixedColor;
    QColor FGradientStart;
    QColor FGradientEnd;
    QPointer<QMenu> FPopupMenu;

    bool FAdjustingColWidths = false;
    QMenu *FDefaultMenu = nullptr;
    QAction *FCopyCellMenuItem = nullptr;
    QAction *FCopyRecordMenuItem = nullptr;
    QAction *FCopyAllMenuItem = nullptr;
    QAction *FRecordCountMenuItem = nullptr;
    QStringList FAutoColWidths;
    int FMouseColumn = -1;
    QDialog *FFindDialog = nullptr;
    QKeySequence FButtonShortCut;
    QColor FCalculatedColor;
    QColor FReadOnlyColor;
    QColor FCurrentRowColor;
    QColor FZebraColor;
    TEuDBGridOptions FExOptions;
    QStringList FBooleanFields;
};
