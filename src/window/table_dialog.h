#pragma once

#include "window/message_boxes.h"

#include <QDialog>

class QTableWidget;

// The dialog of a WindowTable: its caption, the table (read-only, columns
// as wide as their entries, rows selectable for copying) and the two
// buttons, goBack the default so that Enter never goes on by accident.
class TableDialog : public QDialog {
public:
    TableDialog(const WindowTable& table, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table;
};
