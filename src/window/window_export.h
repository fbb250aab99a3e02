#pragma once

#include "grouping/tables.h"
#include "window/window_services.h"

#include <QString>
#include <string>

class GroupWindow;

// "Send to Excel": writes the workbook beside the ANL file under the first
// free name (exportTarget), then the column drawing beside it under the
// same name with ".dxf", from the tables as they are with their groups
// numbered, hands the workbook to the opener and says in the status line
// where both went and whether an application opened it; the window stays
// open for more changes and further exports. A failed export shows its
// error number, its numbering and description and leaves no file; a
// drawing that fails after its workbook is said in a message and the
// status line.
// Before anything is written, columns in no group and members without a
// design record are listed in one table (zone, size, column, member,
// reason) with "Export anyway" and "Cancel"; Cancel writes nothing.
class WindowExport {
public:
    WindowExport(GroupWindow& window, const Tables& tables, const WindowServices& services);

    // Exports the tables, the pictures drawn pictureWidth by pictureHeight
    // pixels as the drawing area's image is.
    void send(int pictureWidth, int pictureHeight);

private:
    GroupWindow& m_window;
    const Tables& m_tables;
    const WindowServices& m_services;

    // True when nothing is missed or the user exports anyway.
    bool missedAccepted();

    // The export's outcome in the status line: where the workbook and the
    // drawing went (drawing "" when it could not be written) and whether
    // the opener took the workbook.
    void report(const std::string& target, const std::string& drawing, bool opened);
};
