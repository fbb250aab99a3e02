#pragma once

#include "grouping/size_rows.h"
#include "grouping/view_state.h"
#include "output/cell_grid.h"
#include "window/window_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <array>
#include <memory>

// The main window: the option band, the row table with one strip per size
// row, and the drawing area Picture1 with the 156 candidate cells. Controls
// stand where the design puts them (twips at 15 per pixel) on a canvas that
// scrolls when the screen is smaller. Every control carries its design name
// as object name, array elements with their index ("ChkSubG_12").
class GroupWindow : public QMainWindow {
public:
    static constexpr int maxRows = SizeRows::maxRows;
    static constexpr int maxCells = ViewState::nCells;

    GroupWindow();
    ~GroupWindow() override;

    // Twips of the design to pixels.
    static constexpr int px(int twips) { return twips / 15; }

    // Creates element r (1..15) of the five row-strip arrays as copies of
    // element 0, placed at the strip's Left and shown.
    void addRowStrip(int r, const QString& sizeCaption, const QString& countCaption);

    // Places Picture1 at Left 0, Top 2750 twips, as wide as the window's
    // inner width and 750 twips less high than its inner height (the inner
    // size being at least the extent of the design), and creates the 156
    // cell check boxes and labels hidden at their first places.
    void setUpCells();
    // The cell grid measured on Picture1 by setUpCells.
    const CellGrid& cellGrid() const { return *m_grid; }

    // Hides ChkSubG(1..156) and LabelCol(1..156) and shows Picture1 blank.
    void clearCells();

    // The controls, for the start-up sequence and the event wiring.
    ReleaseCheckBox* chk10mm(int d) const { return m_chk10mm.at(d); }
    QComboBox* comboSpace() const { return m_comboSpace; }
    QPushButton* cmdAuto() const { return m_cmdAuto; }
    QPushButton* cmdClear() const { return m_cmdClear; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    ClickLabel* labColSize(int r) const { return m_labColSize.at(r); }
    ClickLabel* labNoc(int r) const { return m_labNoc.at(r); }
    ClickLabel* labGdis(int r) const { return m_labGdis.at(r); }
    ClickLabel* labMissed(int r) const { return m_labMissed.at(r); }
    QPushButton* cmdSelect(int r) const { return m_cmdSelect.at(r); }
    PictureBox* picture1() const { return m_picture1; }
    ReleaseCheckBox* chkSubG(int k) const { return m_chkSubG.at(k); }
    ClickLabel* labelCol(int k) const { return m_labelCol.at(k); }
    QLabel* labStatus() const { return m_labStatus; }
    QLabel* labKorvest() const { return m_labKorvest; }
    QTimer& timer1() { return m_timer1; }

    // Frames (single line) or unframes a label, as the group figure of the
    // selected row is framed.
    static void setFramed(QLabel* label, bool framed);

    // The export has begun: CmdPrint hidden, LabKorvest shown, both status
    // labels raised above the drawing area.
    void beginExport();
    // LabStatus shows step and is painted at once.
    void showExportStep(int step);

private:
    QWidget* m_canvas;
    QScrollArea* m_scroll;
    QGroupBox* m_frame1;
    std::array<ReleaseCheckBox*, 6> m_chk10mm{};
    QLabel* m_label2;
    QComboBox* m_comboSpace;
    QPushButton* m_cmdAuto;
    QPushButton* m_cmdClear;
    QPushButton* m_cmdPrint;
    QLabel* m_label1;
    std::array<ClickLabel*, maxRows + 1> m_labColSize{};
    std::array<ClickLabel*, maxRows + 1> m_labNoc{};
    std::array<ClickLabel*, maxRows + 1> m_labGdis{};
    std::array<ClickLabel*, maxRows + 1> m_labMissed{};
    std::array<QPushButton*, maxRows + 1> m_cmdSelect{};
    PictureBox* m_picture1;
    std::array<ReleaseCheckBox*, maxCells + 1> m_chkSubG{};
    std::array<ClickLabel*, maxCells + 1> m_labelCol{};
    QLabel* m_labStatus;
    QLabel* m_labKorvest;
    QTimer m_timer1;
    std::unique_ptr<CellGrid> m_grid;

    void buildOptionBand();
    void buildRowTable();
    void buildPictureAndStatus();
    ClickLabel* copyLabel(const ClickLabel* original, const QString& name, QWidget* parent);
    void fitCanvas();
};
