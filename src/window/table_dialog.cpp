/*
 * Builds a question over a table in one pass: caption, read-only grid and a pair of buttons
 * stacked in a column. The constructor copies the texts into widgets, so the WindowTable need not
 * outlive it, and the answer comes back as the result of exec().
 */
#include "window/table_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TableDialog::TableDialog(const WindowTable& table, QWidget* parent)
    : QDialog(parent),
      m_table(new QTableWidget(static_cast<int>(table.rows.size()),
                               static_cast<int>(table.headings.size())))
{
    setObjectName(QStringLiteral("tableDialog"));
    setWindowTitle(table.title);
    auto* column = new QVBoxLayout(this);
    auto* caption = new QLabel(table.caption);
    caption->setObjectName(QStringLiteral("tableCaption"));
    caption->setWordWrap(true);
    column->addWidget(caption);

    m_table->setObjectName(QStringLiteral("tableRows"));
    m_table->setHorizontalHeaderLabels(table.headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // The headings fix the column count: value(c) gives an empty text where a row is shorter, and
    // entries beyond the last heading are not shown. The table owns the items.
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < m_table->columnCount(); ++c)
            m_table->setItem(
                r, c, new QTableWidgetItem(table.rows[static_cast<std::size_t>(r)].value(c)));
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(m_table, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* goOn = buttons->addButton(table.goOn, QDialogButtonBox::AcceptRole);
    goOn->setObjectName(QStringLiteral("goOn"));
    QPushButton* goBack = buttons->addButton(table.goBack, QDialogButtonBox::RejectRole);
    goBack->setObjectName(QStringLiteral("goBack"));
    goBack->setDefault(true);
    goBack->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    // Columns totalling 600 pixels ask for 640; a total of 300 gives 340, raised to 480, and 1200
    // gives 1240, cut to 1000.
    int width = 40;
    for (int c = 0; c < m_table->columnCount(); ++c)
        width += m_table->columnWidth(c);
    resize(std::clamp(width, 480, 1000), 420);
}
