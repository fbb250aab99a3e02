/*
 * Lays widgets out in lines from left to right and starts a new line when the next one does not
 * fit. arrange() does the work both for measuring and for placing: heightForWidth calls it without
 * applying, setGeometry with, so the promised height and the real layout follow the same rules.
 * Items that report themselves empty, such as hidden widgets, take no space. The layout owns its
 * items but not the widgets in them.
 */
#include "window/flow_layout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent),
      m_hSpacing(horizontalSpacing),
      m_vSpacing(verticalSpacing)
{
}

FlowLayout::~FlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    addChildWidget(widget);
    // An index out of range is moved to the nearest end, so a large one appends.
    const auto at = static_cast<qsizetype>(std::clamp(index, 0, count()));
    m_items.insert(at, new QWidgetItem(widget));
    invalidate();
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < count() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The rectangle's height plays no part in the line breaks, so 0 will do.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // The widest and the tallest item decide, as the lines can break down to one item each.
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // One line as wide as all items together.
    int width = 0;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            width += item->sizeHint().width() + m_hSpacing;
    return {width, heightForWidth(std::max(width, 1))};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Placed {
        QLayoutItem* item;
        QSize size;
    };
    // The line being filled is kept because its height, needed for centring, is known only when it
    // is complete.
    QList<Placed> line;
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    auto finishLine = [&] {
        if (apply)
            for (const Placed& placed : line) {
                const int top = y + (lineHeight - placed.size.height()) / 2;
                placed.item->setGeometry(
                    QRect(QPoint(placed.item->geometry().x(), top), placed.size));
            }
        line.clear();
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // The first item of a line is placed even when it is too wide, so no line stays empty.
        // With a width of 100, spacing 5 and items of 40, the second ends at 85 and stays; the
        // third would end at 130 and wraps. QRect's right() is one less than the true edge, hence
        // the + 1.
        if (!line.isEmpty() && x + size.width() > area.right() + 1) {
            finishLine();
            x = area.x();
            y += lineHeight + m_vSpacing;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        line.append({item, size});
        x += size.width() + m_hSpacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    // The last line has no following item to finish it.
    finishLine();
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so only the bottom one is added; subtracting rect.y()
    // makes this a height whatever the position.
    return y + lineHeight - rect.y() + margins.bottom();
}
