#pragma once

#include <QLayout>
#include <QList>

// A layout that sets its items side by side in lines, left to right, and
// starts a new line below when the next item would pass the right edge, so
// that a band of controls wraps instead of hiding what does not fit. Each
// item keeps its size hint (never less than its minimum size) and stands
// vertically centred in its line. The layout's height follows its width.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // Inserts widget as item index (0 first; past the end appends).
    void insertWidget(int index, QWidget* widget);

    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> m_items;
    int m_hSpacing;
    int m_vSpacing;

    // Lays the items out in rect (moving them only when apply is true) and
    // gives the height the lines take.
    int arrange(const QRect& rect, bool apply) const;
};
