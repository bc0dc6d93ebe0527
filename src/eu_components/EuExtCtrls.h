#pragma once
// Extended controls of the in-house library: a panel that reports the mouse
// entering and leaving it, and plain radio-group and image controls.

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

class QEnterEvent;
class QGridLayout;

class TEuCustomPanel : public QFrame {
    Q_OBJECT
public:
    explicit TEuCustomPanel(QWidget *parent = nullptr);

signals:
    void OnMouseEnter(QObject *Sender);
    void OnMouseLeave(QObject *Sender);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// Raised panel of button-face colour with a caption (centred by default).
class TEuPanel : public TEuCustomPanel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TEuPanel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

// Captioned group of exclusive choices laid out in columns.
class TEuRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TEuRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const { return m_items; }
    void setItems(const QStringList &items); // keeps ItemIndex, at most the last item
    // -1 when nothing is chosen.
    int ItemIndex() const;
    void setItemIndex(int index);
    int Columns() const { return m_columns; }
    void setColumns(int columns);

signals:
    // The choice changed, by the user or by setItemIndex.
    void OnClick(QObject *Sender);

private:
    void rebuild();
    void restoreChoice(int index); // rebuilds the buttons, checks index without OnClick

    QStringList m_items;
    int m_columns = 1;
    QButtonGroup m_group;
    QGridLayout *m_layout;
};

class TEuImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};
