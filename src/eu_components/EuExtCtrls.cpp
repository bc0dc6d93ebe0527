/*
 * Qt controls of the in-house library. The panels emit their mouse enter and leave signals after
 * the base frame has handled the event. TEuPanel paints its caption over the raised frame.
 * TEuRadioGroup keeps its item texts and rebuilds a radio button per item into a column-first
 * grid, with each button's id equal to its item index. The group's checked id is therefore the
 * current choice, and rebuilds restore it with signals blocked.
 */
#include "EuExtCtrls.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

TEuCustomPanel::TEuCustomPanel(QWidget *parent) : QFrame(parent) {}

void TEuCustomPanel::enterEvent(QEnterEvent *event)
{
    QFrame::enterEvent(event);
    emit OnMouseEnter(this);
}

void TEuCustomPanel::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    emit OnMouseLeave(this);
}

TEuPanel::TEuPanel(QWidget *parent) : TEuCustomPanel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TEuPanel::setCaption(const QString &caption)
{
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void TEuPanel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TEuPanel::paintEvent(QPaintEvent *event)
{
    TEuCustomPanel::paintEvent(event);
    if (m_caption.isEmpty()) return;
    QPainter p(this);
    // Horizontal placement comes from m_alignment; vertical centring is always added.
    p.drawText(contentsRect(), int(m_alignment | Qt::AlignVCenter), m_caption);
}

TEuRadioGroup::TEuRadioGroup(QWidget *parent) : QGroupBox(parent), m_layout(new QGridLayout(this))
{
    m_group.setExclusive(true);
    // Toggling reports both the old and the new button, so only the newly checked one emits,
    // giving one OnClick per change.
    connect(&m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit OnClick(this);
    });
}

void TEuRadioGroup::setItems(const QStringList &items)
{
    m_items = items;
    // The choice stays, moved to the last item when the list got shorter.
    restoreChoice(qMin(ItemIndex(), int(m_items.size()) - 1));
}

int TEuRadioGroup::ItemIndex() const { return m_group.checkedId(); }

void TEuRadioGroup::setItemIndex(int index)
{
    // Any out-of-range index means no choice.
    if (index < 0 || index >= m_items.size()) index = -1;
    if (index == ItemIndex()) return;
    if (index >= 0) {
        m_group.button(index)->setChecked(true); // OnClick through idToggled
        return;
    }
    {
        // No choice: an exclusive group cannot uncheck its last button.
        const QSignalBlocker block(&m_group);
        m_group.setExclusive(false);
        for (QAbstractButton *b : m_group.buttons()) b->setChecked(false);
        m_group.setExclusive(true);
    }
    emit OnClick(this);
}

void TEuRadioGroup::setColumns(int columns)
{
    // Fewer than one column is raised to one.
    m_columns = qMax(1, columns);
    restoreChoice(ItemIndex());
}

void TEuRadioGroup::restoreChoice(int index)
{
    rebuild();
    if (index < 0) return;
    const QSignalBlocker block(&m_group);
    // Signals are blocked, so restoring the choice after a rebuild emits no OnClick.
    m_group.button(index)->setChecked(true);
}

void TEuRadioGroup::rebuild()
{
    for (QAbstractButton *b : m_group.buttons()) {
        m_group.removeButton(b);
        // Deleting a button also takes it out of the grid layout.
        delete b;
    }
    // Items run down the columns, as the toolkit's radio group placed them.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto *b = new QRadioButton(m_items[i], this);
        m_group.addButton(b, i);
        m_layout->addWidget(b, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
    }
}
