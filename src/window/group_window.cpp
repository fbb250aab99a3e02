/*
 * Builds the main window's controls and keeps their sizes and places in step with the window and
 * its contents. The constructor stacks an option band that wraps, a line for the zone list and the
 * circular groups, the row table beside the curve chart, and the picture area, above a status bar.
 * Element 0 of the strip and cell arrays is a template made once; addRowStrip and setUpCells copy
 * its looks into the numbered elements, so the templates must exist first. Changes to the row
 * strips end in layRowStrips, which shares the width between strips and chart, while fitPicture
 * sizes the drawing. Design measures are in twips and pass through px before they reach a widget.
 */
#include "window/group_window.h"

#include "output/pictures/row_detail.h"
#include "window/flow_layout.h"
#include "window/program_identity.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The row table's strips stand at their design Tops less this, so that the
// table starts right under the option band.
constexpr int rowTableTop = 780;
// Below the last heading ("Over lightest", Top 2955, Height 255), under the
// design's "Missed Columns" (Top 2400).
constexpr int rowTableBottom = 3240;

// A control's place in the design, twips.
struct DesignPlace {
    int left;
    int top;
    int width;
    int height;
};

// The design's window and the option band's controls.
constexpr DesignPlace designWindow {0, 0, 13755, 7500};
constexpr DesignPlace diameterFrame {0, 0, 4335, 735};
// Diameter box d stands at diameterBox.left + diameterPitch * (d - 1).
constexpr DesignPlace diameterBox {120, 360, 495, 195};
// With five boxes the last one starts at 120 + 840 * 4 = 3480 and ends at 3975, inside the frame's
// width of 4335. A wider pitch or a sixth box needs a wider frame.
constexpr int diameterPitch = 840;
constexpr int optionGap = 105; // between a caption and its control
constexpr DesignPlace spacingCaption {0, 0, 1455, 255};
constexpr DesignPlace spacingList {0, 0, 735, 315};
constexpr int captionHeight = 255;
constexpr int zonesBoxWidth = 1800;
constexpr int exportStepWidth = 1815;

// The row table: the headings, element 0 of each strip array, at their
// design places.
constexpr DesignPlace sizeHeading {120, 840, 975, 255};
constexpr DesignPlace countHeading {360, 1080, 855, 255};
constexpr DesignPlace groupsHeading {120, 1440, 1440, 315};
constexpr DesignPlace missedHeading {0, 2400, 1335, 255};
constexpr DesignPlace steelHeading {0, 2700, 1335, 255};
constexpr DesignPlace premiumHeading {0, 2955, 1335, 255};
constexpr DesignPlace selectButton {2400, 1920, 615, 255};
// Strip places stand stripPitch apart; within its place, a strip's controls
// start at these lefts, its figures (missed columns, steel, premium) and its
// group figure this wide.
constexpr int stripPitch = 1500;
// These lefts count from the strip's place, not from the table's edge: in slot 2 the size caption
// starts at 1500 * 2 + 1000 = 4000 twips. They apply only while the strips stand at the design's
// pitch; drawn closer, the controls are centred instead.
constexpr int stripSizeLeft = 1000;
constexpr int stripCountLeft = 1200;
constexpr int stripGroupsLeft = 1350;
constexpr int stripGroupsWidth = 600;
constexpr int stripFigureLeft = 1000;
constexpr int stripFigureWidth = 1335;
constexpr int stripSelectLeft = 1350;
// The design's first strip ends a place and stripFigureLeft in.
constexpr int firstStripRight = stripPitch + stripFigureLeft;

// The drawing area and its first cell's box and label.
constexpr DesignPlace picture {0, 0, 2775, 3735};
constexpr DesignPlace cellBox {0, 240, 300, 195};
constexpr DesignPlace cellLabel {735, 1230, 300, 255};
// The curve chart beside the row table, pixels: its width, and the least it
// is narrowed to so that the row strips fit beside it.
constexpr int chartWidth = 320;
constexpr int minChartWidth = 200;
// The texts of a line of the row detail's candidates reach this far below
// its top.
constexpr int lineReach = 125;

// The style hint lets Qt choose another sans serif face where the named family is not installed.
// Text widths then differ from machine to machine, which is why the code below measures captions
// with fontMetrics instead of relying on design widths.
QFont designFont(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

// Sets the geometry relative to the widget's parent, so the parent must be given before the place
// means anything. Each of the four measures is converted on its own.
void place(QWidget* widget, const DesignPlace& at)
{
    using W = GroupWindow;
    widget->setGeometry(W::px(at.left), W::px(at.top), W::px(at.width), W::px(at.height));
}

// In the row table: the design's place moved up to the table's top.
void placeInTable(QWidget* widget, const DesignPlace& at)
{
    // The heading with Top 840 comes to stand at 840 - 780 = 60 twips below the table's upper
    // edge. Only the top is shifted; left, width and height stay the design's.
    place(widget, {at.left, at.top - rowTableTop, at.width, at.height});
}

// Hands back the same pointer with its own type, so that a widget can be created, named and stored
// in one expression. It takes no ownership: the widget belongs to whatever parent or layout
// receives it.
template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The number is the array index, so indexed("CmdSelect", 3) gives "CmdSelect_3", and element 0 of
// each array ends in "_0".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// A push button of the option band: at least its design size.
QPushButton* commandButton(const QString& caption, const char* name, int width, int height,
                           const QString& tip)
{
    // The button has no parent yet; it gets one when a layout takes it. The size is set as a
    // minimum, not fixed, so a caption that needs more room in the current font can still widen
    // the button.
    auto* button = named(new QPushButton(caption), QString::fromLatin1(name));
    button->setFont(designFont(9.75));
    button->setMinimumSize(GroupWindow::px(width), GroupWindow::px(height));
    button->setToolTip(tip);
    return button;
}

} // namespace

GroupWindow::GroupWindow()
{
    setObjectName(QStringLiteral("GROUP"));
    setFont(designFont(8.25));
    auto* central = named(new QWidget, QStringLiteral("central"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    // These calls create the band, the scroll areas and the picture that the layouts further down
    // take in, so they must come before them. The status line goes into the window's own status
    // bar and does not depend on that order.
    buildOptionBand();
    buildRowTable();
    buildPicture();
    buildStatusLine();
    m_comboZone = named(new QComboBox, QStringLiteral("ComboZone"));
    m_comboZone->setToolTip(QStringLiteral("The height zone whose size rows the row table shows"));
    m_comboZone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The zone list and the circular strip start hidden, and hidden widgets take no room in their
    // layout. The strip appears when showCircularGroups gets a text.
    m_comboZone->hide();
    m_circularStrip = named(new QLabel, QStringLiteral("circularStrip"));
    m_circularStrip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_circularStrip->setToolTip(
        QStringLiteral("The circular columns' groups: each column takes the group of its bars, "
                       "so there is nothing to tick"));
    m_circularStrip->hide();
    auto* zoneLine = new QHBoxLayout;
    zoneLine->setContentsMargins(8, 2, 8, 2);
    zoneLine->addWidget(m_comboZone);
    zoneLine->addSpacing(16);
    zoneLine->addWidget(m_circularStrip);
    zoneLine->addStretch(1);
    m_curveChart = named(new ChartBox, QStringLiteral("curveChart"));
    // Only a starting value: layRowStrips sets the width again, between minChartWidth and
    // chartWidth, whenever strips or window change.
    m_curveChart->setFixedWidth(chartWidth);
    m_curveChart->setToolTip(QStringLiteral(
        "The current row's fewest groups for each premium over the lightest grouping; the red "
        "disc is the current ticking. Click a point to tick its candidates."));
    m_rowLine = named(new QWidget, QStringLiteral("rowLine"));
    auto* rowLine = new QHBoxLayout(m_rowLine);
    rowLine->setContentsMargins(0, 0, 0, 0);
    rowLine->setSpacing(4);
    // The stretch of 1 gives the table what the chart leaves over. The spacing of 4 set above is
    // counted again as lineSpacing in layRowStrips, so the two must be changed together.
    rowLine->addWidget(m_rowScroll, 1);
    rowLine->addWidget(m_curveChart, 0, Qt::AlignTop);
    column->addWidget(m_optionBand);
    column->addLayout(zoneLine);
    column->addWidget(m_rowLine);
    // The only item of the column with a stretch factor, so the picture takes the height that the
    // band, the zone line and the row table do not need.
    column->addWidget(m_pictureArea, 1);
    resize(px(designWindow.width), px(designWindow.height));

    auto* quit = new QAction(QStringLiteral("Quit"), this);
    quit->setObjectName(QStringLiteral("quitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // A shortcut works only while its action belongs to a widget. There is no menu that would hold
    // these actions, so they are added to the window itself.
    addAction(quit);
    m_openAction = new QAction(QStringLiteral("Open"), this);
    m_openAction->setObjectName(QStringLiteral("openAction"));
    m_openAction->setShortcut(QKeySequence::Open);
    addAction(m_openAction);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    // Sets the interval in milliseconds without starting the timer.
    m_timer1.setInterval(500);
}

GroupWindow::~GroupWindow() = default;

// The order of the addWidget calls is the order of the controls in the band, and orderTabs later
// reads the same order for the Tab key. The program caption goes in last because addToOptionBand
// uses it as the mark to insert before.
void GroupWindow::buildOptionBand()
{
    m_optionBand = named(new QWidget, QStringLiteral("optionBand"));
    m_flow = new FlowLayout(m_optionBand, 16, 4);
    m_flow->setContentsMargins(8, 4, 8, 4);

    m_frame1 = named(new QGroupBox(QStringLiteral("         Allowable Dia in mm")),
                     QStringLiteral("Frame1"));
    // The fixed size keeps the flow layout from shrinking the frame below its check boxes, which
    // are placed by hand and belong to no layout. showRowOptionsCaption may widen it later for a
    // longer title.
    m_frame1->setFixedSize(px(diameterFrame.width), px(diameterFrame.height));
    m_frame1->setToolTip(
        QStringLiteral("The bar diameters the selected row's arrangements may use: these "
                       "options belong to the selected row alone"));
    // Element 0 is blank so that captions and m_chk10mm share the index d: box 1 allows 12 mm bars
    // and box 5 allows 32 mm bars.
    static constexpr std::array<const char*, 6> captions = {"", "12", "16", "20", "25", "32"};
    for (int d = 1; d <= 5; ++d) {
        auto* box = named(new ReleaseCheckBox(QString::fromLatin1(captions[d]), m_frame1),
                          indexed("Chk10mm", d));
        place(box,
              {diameterBox.left + diameterPitch * (d - 1), diameterBox.top, diameterBox.width,
               diameterBox.height});
        box->setChecked(true);
        box->setToolTip(QStringLiteral("Allow %1 mm bars in the selected row (this row only)")
                            .arg(captions[d]));
        m_chk10mm[d] = box;
    }
    m_flow->addWidget(m_frame1);

    auto* spacing = named(new QWidget, QStringLiteral("spacingBox"));
    auto* spacingLine = new QHBoxLayout(spacing);
    spacingLine->setContentsMargins(0, 0, 0, 0);
    spacingLine->setSpacing(px(optionGap));
    m_label2 = named(new QLabel(QStringLiteral("Min S&pacing in mm")), QStringLiteral("Label2"));
    m_label2->setMinimumSize(px(spacingCaption.width), px(spacingCaption.height));
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_comboSpace = named(new QComboBox, QStringLiteral("ComboSpace"));
    m_comboSpace->setMinimumSize(px(spacingList.width), px(spacingList.height));
    for (const char* choice : spacingChoices)
        m_comboSpace->addItem(QString::fromLatin1(choice));
    m_comboSpace->setToolTip(
        QStringLiteral("The smallest clear spacing between bars in the selected row's "
                       "arrangements (this row only)"));
    // The buddy makes the label's mnemonic work: Alt+P moves the focus to the list, since a label
    // cannot take it. The letters after & in the band's captions differ from one another so that
    // each shortcut reaches one control.
    m_label2->setBuddy(m_comboSpace);
    spacingLine->addWidget(m_label2);
    spacingLine->addWidget(m_comboSpace);
    m_cmdAllRows = commandButton(QStringLiteral("Apply to all ro&ws"), "CmdAllRows", 1455, 375,
                                 QStringLiteral("Give every row the selected row's allowable "
                                                "diameters and minimum spacing"));
    spacingLine->addWidget(m_cmdAllRows);
    m_flow->addWidget(spacing);

    m_cmdAuto = commandButton(QStringLiteral("&Auto Select"), "CmdAuto", 1215, 375,
                              QStringLiteral("Tick every candidate of the current row"));
    m_cmdClear = commandButton(QStringLiteral("&Clear "), "CmdClear", 975, 375,
                               QStringLiteral("Clear every candidate of the current row"));
    m_cmdPrint =
        commandButton(QStringLiteral("Send to E&xcel"), "CmdPrint", 1695, 375,
                      QStringLiteral("Write the workbook beside the ANL file and open it"));
    m_cmdAbout = commandButton(QStringLiteral("A&bout"), "CmdAbout", 975, 375,
                               QStringLiteral("The program's version and licence"));
    for (QPushButton* button : {m_cmdAuto, m_cmdClear, m_cmdPrint, m_cmdAbout})
        m_flow->addWidget(button);
    // buildZoneOptions returns its box for this call to add, while the next two methods add their
    // own boxes to m_flow. Moving any of the three moves its box in the band.
    m_flow->addWidget(buildZoneOptions());
    buildOptimiseBox();
    buildBuildingTotals();

    m_label1 = named(new QLabel(programCaption()), QStringLiteral("Label1"));
    m_label1->setMinimumHeight(px(captionHeight));
    m_flow->addWidget(m_label1);
}

// Makes the zone controls in a box of their own, so that the flow layout wraps them as one item
// and never parts the label from its field. The box is returned without a parent, and the caller
// must put it into a layout.
QWidget* GroupWindow::buildZoneOptions()
{
    auto* zones = named(new QWidget, QStringLiteral("zonesBox"));
    auto* line = new QHBoxLayout(zones);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(optionGap));
    auto* label = named(new QLabel(QStringLiteral("&Zones (m)")), QStringLiteral("LabZones"));
    m_txtZones = named(new QLineEdit, QStringLiteral("TxtZones"));
    m_txtZones->setMinimumWidth(px(zonesBoxWidth));
    m_txtZones->setPlaceholderText(QStringLiteral("none"));
    m_txtZones->setToolTip(QStringLiteral("Break levels in metres, separated by blanks or commas: "
                                          "each height zone is grouped on its own"));
    label->setBuddy(m_txtZones);
    m_cmdZones = commandButton(QStringLiteral("Appl&y"), "CmdZones", 735, 375,
                               QStringLiteral("Group the rows again with these zones"));
    m_comboEvery = named(new QComboBox, QStringLiteral("ComboEvery"));
    // Fills the list for ten storeys so that it is usable before a model's storey count is known;
    // a later call replaces the entries. It works on m_comboEvery, so the list must have been
    // created by this point.
    setStoreyCount(10);
    m_comboEvery->setToolTip(QStringLiteral(
        "Zone the building every N storeys from the model's storey levels, at once"));
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // order here is also the order in which the widgets become children of the box, and orderTabs
    // follows that order.
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(m_txtZones),
                            static_cast<QWidget*>(m_cmdZones), static_cast<QWidget*>(m_comboEvery)})
        line->addWidget(widget);
    return zones;
}

// The spin box itself holds the premium within 0 to 50 with one decimal, so a reader of its value
// needs no range check. It starts at 5 and the arrows move it by 0.5.
void GroupWindow::buildOptimiseBox()
{
    auto* box = named(new QWidget, QStringLiteral("optimiseBox"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* label = named(new QLabel(QStringLiteral("Pre&mium %")), QStringLiteral("LabPremiumBox"));
    m_premiumBox = named(new QDoubleSpinBox, QStringLiteral("PremiumBox"));
    m_premiumBox->setRange(0, 50);
    m_premiumBox->setDecimals(1);
    m_premiumBox->setSingleStep(0.5);
    m_premiumBox->setValue(5);
    m_premiumBox->setToolTip(QStringLiteral(
        "How much more main steel than the lightest grouping the optimum may use, 0 to 50 %"));
    label->setBuddy(m_premiumBox);
    m_cmdOptimise = commandButton(QStringLiteral("&Optimise"), "CmdOptimise", 975, 375,
                                  QStringLiteral("Tick, in every row, the fewest groups whose main "
                                                 "steel stays within the premium"));
    line->addWidget(label);
    line->addWidget(m_premiumBox);
    m_labOptimum = named(new QLabel, QStringLiteral("LabOptimum"));
    // Wide enough for the largest figures, so that the band keeps its layout.
    m_labOptimum->setMinimumWidth(m_labOptimum->fontMetrics().horizontalAdvance(
        QStringLiteral("0000 groups, steel 00 000.0 t")));
    m_labOptimum->setToolTip(QStringLiteral(
        "What Optimise would tick at this premium: the size rows' groups and main steel"));
    line->addWidget(m_cmdOptimise);
    line->addWidget(m_labOptimum);
    m_flow->addWidget(box);
}

// The six labels start blank and get their texts from showTotals. The small function creates each
// one and adds it to the line at once, so they stand from left to right in the order of the calls
// below.
void GroupWindow::buildBuildingTotals()
{
    auto* box = named(new QWidget, QStringLiteral("buildingTotals"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    const auto total = [&](const char* name, const QString& tip) {
        auto* label = named(new QLabel, QString::fromLatin1(name));
        label->setToolTip(tip);
        line->addWidget(label);
        return label;
    };
    const QString lengths = QStringLiteral(" Design lengths: no laps, no anchorage, no wastage.");
    m_labTotalSteel =
        total("LabTotalSteel",
              QStringLiteral("Main steel of the columns in groups, rectangular and circular "
                             "columns, in tonnes.")
                  + lengths);
    m_labTotalSchedule = total(
        "LabTotalSchedule",
        QStringLiteral("Steel of the bar bending schedule, in tonnes: the main bars with their "
                       "laps, their anchorage into the footing and the roof and the members "
                       "without a design record, and the ties, hoops and crossties storey by "
                       "storey; without the 3 % wastage and without the missed columns."));
    m_labTotalOverLightest = total(
        "LabTotalOverLightest",
        QStringLiteral("Main steel over the lightest grouping (every candidate ticked), over the "
                       "columns that are in a group: what the grouping costs"));
    m_labTotalOverRequired = total(
        "LabTotalOverRequired",
        QStringLiteral("Main steel over the required steel of the columns that are in a group "
                       "(missed columns left out): what catalogue and grouping cost together"));
    m_labTotalGroups =
        total("LabTotalGroups", QStringLiteral("Groups in total, rectangular and circular"));
    m_labTotalMissed = total(
        "LabTotalMissed",
        QStringLiteral("Missed columns in total and their required steel, which no total "
                       "beside it includes: columns no ticked arrangement carries. Members "
                       "without a design record (not designed as columns by the analysis) are "
                       "listed when exporting"));
    m_flow->addWidget(box);
}

void GroupWindow::showTotals(const QString& steel, const QString& schedule,
                             const QString& overLightest, const QString& overRequired,
                             const QString& groups, const QString& missed)
{
    m_labTotalSteel->setText(steel);
    m_labTotalSchedule->setText(schedule);
    m_labTotalOverLightest->setText(overLightest);
    m_labTotalOverRequired->setText(overRequired);
    m_labTotalGroups->setText(groups);
    m_labTotalMissed->setText(missed);
    // The labels are children of the buildingTotals box, so the parent reached here is that box
    // and it takes its new size first. New texts change its size hint, and with it perhaps the
    // number of lines in the band: invalidate drops what the layout has worked out, and
    // updateGeometry tells the window's layout that the band's height may differ.
    m_labTotalSteel->parentWidget()->adjustSize();
    m_flow->invalidate();
    m_optionBand->updateGeometry();
}

// An empty text hides the strip, so a model without circular groups leaves no blank label in the
// zone line.
void GroupWindow::showCircularGroups(const QString& text)
{
    m_circularStrip->setText(text);
    m_circularStrip->setVisible(!text.isEmpty());
}

// Keeps each entry's index equal to its interval: 0 is the invitation, 1 is every storey, n is
// every n storeys, and the entry for section changes comes last. For 3 storeys that last index is
// 4; for 1 or fewer the loop adds nothing and it is 2. Code that reads the index depends on this
// order.
void GroupWindow::setStoreyCount(int storeys)
{
    // Clearing and refilling the list changes its current index, which would otherwise signal as
    // if the user had picked a zoning. The blocker lifts itself when the method returns.
    const QSignalBlocker quiet(m_comboEvery);
    m_comboEvery->clear();
    m_comboEvery->addItem(QStringLiteral("every N storeys"));
    m_comboEvery->addItem(QStringLiteral("every storey"));
    for (int n = 2; n <= storeys; ++n)
        m_comboEvery->addItem(QStringLiteral("every %1 storeys").arg(n));
    m_comboEvery->addItem(QStringLiteral("at section changes"));
}

void GroupWindow::showRowOptionsCaption(const QString& rowCaption)
{
    const QString title = QStringLiteral("Row %1: Allowable Dia in mm").arg(rowCaption);
    // With the same row selected again nothing changes, and the band is spared a new layout.
    if (m_frame1->title() == title)
        return;
    m_frame1->setTitle(title);
    m_label2->setText(QStringLiteral("Min S&pacing in mm"));
    // The 24 pixels leave room for the frame's edges beside the title. The frame takes the larger
    // of this and the design's width, so it grows for a long row caption and goes back for a short
    // one, without cutting into the check boxes.
    const int needed = m_frame1->fontMetrics().horizontalAdvance(title) + 24;
    m_frame1->setFixedWidth(std::max(px(diameterFrame.width), needed));
    m_flow->invalidate();
    m_optionBand->updateGeometry();
}

void GroupWindow::addToOptionBand(QWidget* widget)
{
    // Inserting at the caption's current index pushes the caption one place on. It therefore stays
    // last, and widgets added one after the other stand in the order of the calls.
    m_flow->insertWidget(m_flow->indexOf(m_label1), widget);
}

// Makes element 0 of m_strips, which serves twice: its labels are the visible headings at the
// left, and addRowStrip copies their height, font, colours and alignment for each row. A change to
// a heading here therefore changes the strips too.
void GroupWindow::buildRowTable()
{
    m_rowScroll = named(new QScrollArea, QStringLiteral("rowTableArea"));
    m_rowScroll->setFrameShape(QFrame::NoFrame);
    // The table keeps the size that layRowStrips gives it instead of being stretched to the
    // viewport. The vertical bar can stay off because the scroll area is always made as high as
    // the table plus any horizontal bar.
    m_rowScroll->setWidgetResizable(false);
    m_rowScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_rowTable = named(new QWidget, QStringLiteral("rowTable"));
    m_rowScroll->setWidget(m_rowTable);

    auto heading = [this](const char* name, const QString& caption, Qt::Alignment align) {
        auto* label = named(new ClickLabel(caption, m_rowTable), indexed(name, 0));
        label->setAlignment(align | Qt::AlignTop);
        return label;
    };
    RowStrip& headings = m_strips[0];
    headings.size = heading("LabColSize", QStringLiteral("Col size"), Qt::AlignRight);
    placeInTable(headings.size, sizeHeading);
    headings.count = heading("labNoc", QStringLiteral("No. of Col"), Qt::AlignHCenter);
    placeInTable(headings.count, countHeading);
    headings.groups = heading("LabGdis", QStringLiteral("No of Groups"), Qt::AlignHCenter);
    placeInTable(headings.groups, groupsHeading);
    headings.groups->setFont(designFont(9.75));
    // Sets the text colour explicitly from the application's palette. copyLabel passes the palette
    // on, so the strips' group figures start with the same colour.
    QPalette windowText = headings.groups->palette();
    windowText.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    headings.groups->setPalette(windowText);
    headings.missed = heading("LabMissed", QStringLiteral("Missed Columns"), Qt::AlignHCenter);
    placeInTable(headings.missed, missedHeading);
    headings.missed->setFont(designFont(9.75));
    headings.missed->setToolTip(QStringLiteral(
        "Columns no ticked arrangement of their row carries: they are in no group until one "
        "does. Members without a design record, which the analysis did not design as "
        "columns, are listed when exporting."));
    // Wide enough for its caption, which the design's width clips at both ends.
    const int captionWidth =
        headings.missed->fontMetrics().horizontalAdvance(headings.missed->text()) + 8;
    // Grows to the right only, since the left edge stays where it is, and never falls below the
    // design's width. This must follow setFont, because the caption is measured in the larger
    // font.
    headings.missed->resize(std::max(headings.missed->width(), captionWidth),
                            headings.missed->height());

    headings.steel = heading("LabSteel", QStringLiteral("Main steel"), Qt::AlignHCenter);
    placeInTable(headings.steel, steelHeading);
    headings.steel->setToolTip(QStringLiteral(
        "Each row's main steel: its groups' bar areas over its columns' heights, steel at 7850 "
        "kg/m3. Design lengths: no laps, no anchorage, no wastage."));
    headings.premium = heading("LabPremium", QStringLiteral("Over lightest"), Qt::AlignHCenter);
    placeInTable(headings.premium, premiumHeading);
    headings.premium->setToolTip(QStringLiteral(
        "Each row's main steel over the lightest grouping its candidates allow (every candidate "
        "ticked), over the columns that are in a group"));

    headings.select =
        named(new QPushButton(QStringLiteral("&Select"), m_rowTable), indexed("CmdSelect", 0));
    placeInTable(headings.select, selectButton);
    // This button is only a pattern for place, font and caption, and is not meant to be pressed.
    // The non-null pointer in element 0 therefore says nothing about rows, and loops over the rows
    // start at 1.
    headings.select->hide();
    // Fixes the table's height, 3240 - 780 = 2460 twips; layRowStrips later changes only the
    // width.
    m_rowTable->resize(px(firstStripRight), px(rowTableBottom - rowTableTop));
}

void GroupWindow::buildPicture()
{
    m_pictureArea = named(new QScrollArea, QStringLiteral("pictureArea"));
    m_pictureArea->setFrameShape(QFrame::NoFrame);
    m_pictureArea->setWidgetResizable(false);
    m_pictureArea->setBackgroundRole(QPalette::Base);
    m_picture1 = named(new PictureBox(nullptr), QStringLiteral("Picture1"));
    m_picture1->setFont(designFont(8.25));
    m_picture1->resize(px(picture.width), px(picture.height));
    m_pictureArea->setWidget(m_picture1);
    // The picture does not resize with its scroll area, so eventFilter watches the area's resize
    // events and calls fitPicture. Without it the drawing would keep its old size when the window
    // grows.
    m_pictureArea->installEventFilter(this);

    // Element 0 of both cell arrays is a hidden pattern. setUpCells takes only the size of this
    // box, and the size and looks of the label, and places its copies by the grid.
    m_chkSubG[0] = named(new ReleaseCheckBox(m_picture1), indexed("ChkSubG", 0));
    place(m_chkSubG[0], cellBox);
    m_chkSubG[0]->hide();
    m_labelCol[0] = named(new ClickLabel(QStringLiteral("99"), m_picture1), indexed("LabelCol", 0));
    place(m_labelCol[0], cellLabel);
    m_labelCol[0]->setFrameShape(QFrame::Box);
    m_labelCol[0]->setLineWidth(1);
    m_labelCol[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelCol[0]->hide();

    m_hint = named(new QLabel(m_picture1), QStringLiteral("noCandidateHint"));
    m_hint->setWordWrap(true);
    m_hint->setFont(designFont(9.75));
    // Starts 8 pixels to the right of the spacing gutter. The width is left to fitPicture, which
    // sets it only while the hint is visible.
    m_hint->move(spacingGutter + 8, 8);
    m_hint->hide();
}

void GroupWindow::buildStatusLine()
{
    m_statusLine = named(new QLabel, QStringLiteral("statusLine"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_statusLine, 1);

    // The export's progress, shown while it runs; the caption stays hidden
    // (the version is the About box's).
    m_labStatus = named(new QLabel(QStringLiteral("000")), QStringLiteral("LabStatus"));
    m_labStatus->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_labStatus->setFont(designFont(14.25));
    // As wide as its longest step, so that the status bar never cuts it.
    int stepWidth = px(exportStepWidth);
    // Starts at step 0 so that the closing text is measured too, not only the texts of the running
    // steps. The 12 pixels are a margin around the longest text.
    for (int step = 0; step <= exportSteps; ++step)
        stepWidth = std::max(
            stepWidth, m_labStatus->fontMetrics().horizontalAdvance(exportStepText(step)) + 12);
    m_labStatus->setMinimumWidth(stepWidth);
    m_labStatus->hide();
    m_labKorvest = named(new QLabel(programCaption()), QStringLiteral("LabKorvest"));
    m_labKorvest->setFont(designFont(14.25));
    m_labKorvest->hide();
    statusBar()->addPermanentWidget(m_labStatus);
    statusBar()->addPermanentWidget(m_labKorvest);
}

// Copies what a label looks like and where it stands, but not its tool tip, which differs between
// headings and rows. The copy starts hidden, so the caller must show it; its parent owns it.
ClickLabel* GroupWindow::copyLabel(const ClickLabel* original, const QString& name, QWidget* parent)
{
    auto* copy = named(new ClickLabel(original->text(), parent), name);
    copy->setGeometry(original->geometry());
    copy->setFont(original->font());
    copy->setPalette(original->palette());
    copy->setAlignment(original->alignment());
    copy->setFrameShape(original->frameShape());
    copy->setLineWidth(original->lineWidth());
    copy->hide();
    return copy;
}

// Builds row r's strip from the headings and lays the table out again. r counts from 1, since 0
// holds the headings, and its element must be empty: the pointers are overwritten here, and
// removeRowStrips deletes only widgets it still finds in the array.
void GroupWindow::addRowStrip(int r, const QString& sizeCaption, const QString& countCaption,
                              int slot)
{
    const RowStrip& headings = m_strips[0];
    RowStrip& strip = m_strips.at(r);
    const auto copy = [&](const ClickLabel* heading, const char* name, const QString& tip) {
        ClickLabel* label = copyLabel(heading, indexed(name, r), m_rowTable);
        label->setText(QString());
        label->setToolTip(tip);
        return label;
    };
    strip.size = copy(headings.size, "LabColSize", QString());
    strip.size->setText(sizeCaption);
    strip.count =
        copy(headings.count, "labNoc", QStringLiteral("Columns of this size; click for the list"));
    strip.count->setText(countCaption);
    strip.groups =
        copy(headings.groups, "LabGdis", QStringLiteral("Groups: candidates that carry columns"));
    strip.missed = copy(headings.missed, "LabMissed",
                        QStringLiteral("Columns no ticked candidate carries; click for the list"));
    // copyLabel leaves its copies hidden, so they are shown here.
    for (QWidget* label : {strip.size, strip.count, strip.groups, strip.missed})
        label->show();
    // The steel and premium figures are plain labels, so they are made new instead of copied. They
    // start blank, and only their tool tips name the size.
    const auto figure = [&](const char* name, const DesignPlace& at, const QString& tip) {
        auto* label = named(new QLabel(m_rowTable), indexed(name, r));
        placeInTable(label, at);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setToolTip(tip);
        label->show();
        return label;
    };
    strip.steel = figure("LabSteel", steelHeading,
                         QStringLiteral("Main steel of %1 in kg (design lengths: no laps, no "
                                        "anchorage, no wastage)")
                             .arg(sizeCaption));
    strip.premium =
        figure("LabPremium", premiumHeading,
               QStringLiteral("Main steel of %1 over its lightest grouping").arg(sizeCaption));

    // The caption loses its & so that the row buttons do not all claim the same Alt+S.
    strip.select = named(
        new QPushButton(QString(headings.select->text()).remove(QLatin1Char('&')), m_rowTable),
        indexed("CmdSelect", r));
    strip.select->setGeometry(headings.select->geometry());
    strip.select->setFont(headings.select->font());
    strip.select->setToolTip(QStringLiteral("Show the candidates of %1").arg(sizeCaption));
    strip.select->show();

    // The slot is the place in the table, which may differ from the row number. Rows of different
    // zones can share places: row 7 with slot 2 stands in the second place while the rows of
    // another zone are hidden. Zero or less means the row's own number.
    strip.slot = slot > 0 ? slot : r;
    strip.shown = true;
    // Lays out every strip, not just the new one, because a longer caption or a higher slot can
    // change the pitch for the whole table.
    layRowStrips();
}

// Sets the horizontal place and width of a strip's seven controls; their heights and tops stay as
// they are. A pitch of 0 means the design's places, and centre is then ignored. A positive pitch,
// in pixels, means the strips are drawn closer and each control is centred on centre.
void GroupWindow::placeRowStrip(RowStrip& strip, int centre, int pitch)
{
    const RowStrip& headings = m_strips[0];
    const int left = stripPitch * strip.slot;
    // Centred on centre, the design's width or the pitch less a gap.
    const auto centred = [&](QWidget* widget, int designWidth) {
        // The 4 pixels keep neighbouring strips apart. At a pitch of 70 a figure 89 pixels wide is
        // cut to 66, and around centre 145 it runs from 112.
        const int width = std::min(designWidth, pitch - 4);
        widget->setGeometry(centre - width / 2, widget->y(), width, widget->height());
    };
    const auto atDesign = [&](QWidget* widget, int x, int designWidth) {
        // The units are mixed here: left and x are twips and are converted, while designWidth
        // already comes in pixels.
        widget->setGeometry(px(left + x), widget->y(), designWidth, widget->height());
    };
    const int captionWidth = headings.size->width();
    // Each entry holds a control, its left within the place in twips, and its width in pixels. The
    // left is used only at the design's pitch.
    const std::array<std::pair<QWidget*, std::pair<int, int>>, 7> places {{
        // Drawn closer, the caption takes the whole place: a zone's caption
        // is wider than the design's.
        {strip.size, {stripSizeLeft, pitch > 0 ? pitch : captionWidth}},
        {strip.count, {stripCountLeft, headings.count->width()}},
        {strip.groups, {stripGroupsLeft, px(stripGroupsWidth)}},
        {strip.missed, {stripFigureLeft, px(stripFigureWidth)}},
        {strip.steel, {stripFigureLeft, px(stripFigureWidth)}},
        {strip.premium, {stripFigureLeft, px(stripFigureWidth)}},
        {strip.select, {stripSelectLeft, headings.select->width()}},
    }};
    for (const auto& [widget, design] : places) {
        if (pitch > 0)
            centred(widget, design.second);
        else
            atDesign(widget, design.first, design.second);
    }
    ClickLabel* size = strip.size;
    if (pitch > 0) {
        size->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return;
    }
    // Restores the heading's alignment, since an earlier layout at a closer pitch may have left
    // the caption centred.
    size->setAlignment(headings.size->alignment());
    // A zone's caption ("Z2  300 X 450") grows to the left, into the gap
    // before the strip, keeping its right edge.
    const int needed = size->fontMetrics().horizontalAdvance(size->text()) + 4;
    // QRect's right() is the last pixel inside, hence the 1. A caption at left 100 and 65 wide has
    // its right at 164; if it needs 90 pixels it moves to 164 + 1 - 90 = 75 and still ends at 164.
    if (needed > size->width())
        size->setGeometry(size->geometry().right() + 1 - needed, size->y(), needed, size->height());
}

// Shares the window's width between strips and chart in two passes: the first finds the highest
// shown slot and the widest text, the second places the strips with the pitch that follows from
// them. It depends on the window's width and on the texts as they are now, so it has to run again
// after either changes.
void GroupWindow::layRowStrips()
{
    int places = 0;
    // A sample figure sets the lower bound, so that strips whose steel figure is still blank are
    // not drawn too close for the figure to come.
    int widest = m_strips[0].steel->fontMetrics().horizontalAdvance(QStringLiteral("888 888 kg"));
    for (int r = 1; r <= maxRows; ++r) {
        const RowStrip& strip = m_strips[r];
        if (strip.select == nullptr || !strip.shown)
            continue;
        // Counts places by the highest slot, not by the number of strips, so an unused slot
        // between two strips keeps its room.
        places = std::max(places, strip.slot);
        for (QLabel* label : {static_cast<QLabel*>(strip.size), strip.steel, strip.premium})
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
    }
    // The headings end 105 pixels in; the design's last strip ends with its
    // missed figure, 155 pixels into its place.
    constexpr int headings = 110;
    constexpr int gap = 8;
    constexpr int lineSpacing = 4;
    const int designRight = px(stripPitch) * places + 155 + gap;
    // The central widget has no margins, so the row line is as wide as the window; what remains
    // after the gap is for table and chart together.
    const int room = width() - lineSpacing;
    int chart = chartWidth;
    int pitch = 0;
    // The strips move closer only when the design's layout would not fit beside a chart of full
    // width. Otherwise the pitch stays 0, which placeRowStrip reads as the design's places.
    if (places > 0 && designRight > room - chart) {
        const int least = widest + 6;
        // The strips' least width is served first, and the chart takes what is left within its
        // limits. Take a room of 913, a least of 70 and px(stripPitch) of 100: 5 places leave 913
        // - 110 - 8 - 350 = 445, so the chart keeps 320 and the pitch is 475 / 5 = 95. With 10
        // places only 95 is left, so the chart stops at 200, the pitch stays at 70 and the table
        // scrolls.
        chart = std::clamp(room - headings - gap - places * least, minChartWidth, chartWidth);
        pitch = std::clamp((room - chart - headings - gap) / places, least, px(stripPitch));
    }
    int right = px(firstStripRight);
    for (int r = 1; r <= maxRows; ++r) {
        RowStrip& strip = m_strips[r];
        if (strip.select == nullptr)
            continue;
        // Slot s fills the pixels from headings + pitch * (s - 1) to headings + pitch * s, and
        // this is their middle: at pitch 95, slot 1 is centred on 110 + 95 - 47 = 158. Hidden
        // strips are placed as well, but only shown ones widen the table.
        placeRowStrip(strip, headings + pitch * strip.slot - pitch / 2, pitch);
        if (strip.shown)
            right = std::max({right, strip.missed->geometry().right(),
                              strip.size->geometry().right(), strip.select->geometry().right()});
    }
    m_curveChart->setFixedWidth(chart);
    m_rowTable->resize(right + gap, m_rowTable->height());
    // When the table is wider than its share, a horizontal bar appears inside the scroll area. Its
    // height is added so that it does not cover the table's lowest line.
    const int barHeight = m_rowTable->width() > room - chart
        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                               m_rowScroll->horizontalScrollBar())
        : 0;
    m_rowScroll->setFixedHeight(m_rowTable->height() + barHeight);
    m_curveChart->setFixedHeight(m_rowTable->height());
}

// Deletes the rows' widgets and leaves the headings in element 0. Resetting each strip matters as
// much as the deleting: the other methods take a non-null select as the sign that a row exists and
// would otherwise use deleted widgets.
void GroupWindow::removeRowStrips()
{
    for (int r = 1; r <= maxRows; ++r) {
        RowStrip& strip = m_strips[r];
        for (QWidget* widget : strip.widgets())
            delete widget;
        strip = RowStrip {};
    }
    layRowStrips();
}

void GroupWindow::setRowStripShown(int r, bool shown)
{
    // A row number out of range or a row without a strip is passed over, so a caller may go
    // through row numbers without checking which exist.
    if (r < 1 || r > maxRows || m_strips[r].select == nullptr)
        return;
    RowStrip& strip = m_strips[r];
    for (QWidget* widget :
         {static_cast<QWidget*>(strip.size), static_cast<QWidget*>(strip.count),
          static_cast<QWidget*>(strip.steel), static_cast<QWidget*>(strip.premium),
          static_cast<QWidget*>(strip.select)})
        widget->setVisible(shown);
    if (!shown) {
        // The group and missed figures are only hidden here. Showing a strip again leaves them as
        // they are, so the caller decides whether they appear.
        strip.groups->hide();
        strip.missed->hide();
    }
    strip.shown = shown;
    // A hidden strip no longer counts for places and widest text, so those that remain may spread
    // out again.
    layRowStrips();
}

// Collects the controls in reading order, from the band through the row buttons to the cells, and
// links each to the next. Widgets added later are not in the chain, so it must run again after
// strips, cells or band controls are added.
void GroupWindow::orderTabs()
{
    std::vector<QWidget*> order;
    for (int d = 1; d <= 5; ++d)
        order.push_back(m_chk10mm[d]);
    for (int i = 0; i < m_flow->count(); ++i) {
        QWidget* widget = m_flow->itemAt(i)->widget();
        // The diameter boxes are already at the front of the list, so their frame is passed over
        // and they are not linked twice.
        if (widget == nullptr || widget == m_frame1)
            continue;
        if (widget->focusPolicy() & Qt::TabFocus)
            order.push_back(widget);
        // Children come in the order in which they were given to their box, which is the order of
        // the addWidget calls in the build methods. Only direct children are taken, so the inner
        // parts of a list or spin box stay out.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->focusPolicy() & Qt::TabFocus)
                order.push_back(child);
    }
    order.push_back(m_comboZone);
    // Stops at the first empty element, as does the loop over the cells, so both arrays must be
    // filled from 1 without gaps for every control to be reached.
    for (int r = 1; r <= maxRows && m_strips[r].select != nullptr; ++r)
        order.push_back(m_strips[r].select);
    order.push_back(m_picture1);
    for (int k = 1; k <= maxCells && m_chkSubG[k] != nullptr; ++k)
        order.push_back(m_chkSubG[k]);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Creates the numbered check boxes and labels for the window's size at this moment. Call it once,
// when the window has its frame and screen: a second call would make new widgets while the earlier
// ones stayed in the picture.
void GroupWindow::setUpCells()
{
    // A window manager may maximize the window only after a while: the
    // window is at least what the screen leaves inside its frame.
    const QSize frame = frameGeometry().size() - geometry().size();
    // expandedTo takes the larger value in each direction, so the window can grow but not shrink
    // here. With 1920 by 1040 available and a frame of 2 by 30, the inside becomes at least 1918
    // by 1010.
    const QSize inner = size().expandedTo(screen()->availableGeometry().size() - frame);
    if (inner != size())
        resize(inner);
    // Carries out the pending layout now. Otherwise the picture area would still report its old
    // size, and the grid below would be worked out from it.
    if (QLayout* outer = layout())
        outer->activate();
    // Keeps the grid's measures above zero even if the area has been given no room.
    const int width = std::max(m_pictureArea->width(), 1);
    const int height = std::max(m_pictureArea->height(), 1);
    m_grid = std::make_unique<CellGrid>(static_cast<float>(width), static_cast<float>(height));
    for (int n = 1; n <= maxCells; ++n) {
        const CellPlace check = m_grid->checkPlace[n];
        auto* box = named(new ReleaseCheckBox(m_picture1), indexed("ChkSubG", n));
        box->setGeometry(check.left, check.top, m_chkSubG[0]->width(), m_chkSubG[0]->height());
        box->setFocusPolicy(Qt::StrongFocus);
        box->setChecked(true);
        box->setToolTip(QStringLiteral("Candidate %1: ticked, it may take columns").arg(n));
        box->hide();
        m_chkSubG[n] = box;
        ClickLabel* label = copyLabel(m_labelCol[0], indexed("LabelCol", n), m_picture1);
        label->move(m_grid->labelPlace[n].left, m_grid->labelPlace[n].top);
        label->setToolTip(QStringLiteral("Columns this candidate carries; click for the list"));
        m_labelCol[n] = label;
    }
    // A count of 0 is treated as one cell, so the picture starts with the size for a single line.
    fitPicture(0);
}

// Gives a size that holds the full grid and the row detail of maxCells candidates, whatever is
// shown at present, and never less than the picture area. Before setUpCells there is no grid, and
// the picture's own width stands in.
QSize GroupWindow::pictureCanvasSize() const
{
    const int width =
        m_grid ? m_grid->cellMargin * 2 + 100 * m_grid->cellCols : m_picture1->width();
    const int shownWidth = std::max(m_pictureArea->width(), width);
    return {shownWidth, std::max(m_pictureArea->height(), rowDetailHeight(maxCells))};
}

int GroupWindow::rowDetailHeight(int count)
{
    // Rounds up to whole lines: if a line held 10 cells, 11 cells would give (11 + 9) / 10 = 2
    // lines. A count of 0 or less still gives one line.
    const int lines = (std::max(count, 1) + detailCellsPerLine - 1) / detailCellsPerLine;
    return detailTop + detailLinePitch * (lines - 1) + lineReach;
}

// Sizes the picture for count cells, so that it fills the area and scrolls only when the cells
// need more. The count is kept because a later resize of the area repeats the work without knowing
// it.
void GroupWindow::fitPicture(int count)
{
    m_shownCount = count;
    const int margin = m_grid ? m_grid->cellMargin : 0;
    const int cellsRight =
        margin + spacingGutter + 100 * std::min(std::max(count, 1), detailCellsPerLine) + 4;
    // The viewport without scroll bars; a vertical bar narrows it when the
    // lines are higher than it.
    const QSize shown = m_pictureArea->maximumViewportSize();
    const int height = std::max(shown.height(), rowDetailHeight(count));
    // The bar's width is taken off only when the lines are higher than the viewport. Without this
    // the picture would reach under the vertical bar and call up a horizontal one for no need.
    const int barWidth = height > shown.height()
        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                               m_pictureArea->verticalScrollBar())
        : 0;
    const int width = std::max(shown.width() - barWidth, cellsRight);
    if (m_picture1->size() != QSize(width, height))
        m_picture1->resize(width, height);
    // The hint takes its width only while visible, so it must be shown before this method runs. It
    // keeps 16 pixels free at the right but stays at least 200 wide.
    if (m_hint->isVisible())
        m_hint->setFixedWidth(std::max(200, width - m_hint->x() - 16));
}

bool GroupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pictureArea && event->type() == QEvent::Resize)
        fitPicture(m_shownCount);
    // The event is passed on and not consumed, so the scroll area still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

void GroupWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The strips' pitch and the chart's width follow from the window's width, so they are worked
    // out afresh at each resize.
    layRowStrips();
}

// Hides the cells without deleting them, so that the next row can use the same widgets. The null
// checks let it run before setUpCells has made any.
void GroupWindow::clearCells()
{
    for (int n = 1; n <= maxCells; ++n) {
        if (m_chkSubG[n] != nullptr)
            m_chkSubG[n]->hide();
        if (m_labelCol[n] != nullptr)
            m_labelCol[n]->hide();
    }
    m_hint->hide();
    m_picture1->setImage(nullptr);
}

void GroupWindow::setFramed(QLabel* label, bool framed)
{
    label->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
    label->setLineWidth(1);
}

void GroupWindow::beginExport()
{
    // Keeps the button from starting a second export while one runs. endExport enables it again,
    // so each beginExport needs its endExport, also when the export fails.
    m_cmdPrint->setEnabled(false);
    m_labStatus->show();
}

void GroupWindow::showExportStep(int step)
{
    m_labStatus->setText(exportStepText(step));
    // repaint draws at once, where update would wait for the event loop. An export that keeps this
    // thread busy would otherwise show no step until it ended.
    m_labStatus->repaint();
}

// Steps count down while the text counts up. With exportSteps at 3, step 3 reads "Exporting 1/3:
// the Groups picture", step 1 reads "Exporting 3/3: the Layout and the rest", and 0 or any step
// out of range reads "Export written". That check also keeps the index within parts.
QString GroupWindow::exportStepText(int step)
{
    static constexpr std::array<const char*, exportSteps + 1> parts = {
        "", "the Layout and the rest", "the Columns sheet", "the Groups picture"};
    if (step <= 0 || step > exportSteps)
        return QStringLiteral("Export written");
    return QStringLiteral("Exporting %1/%2: %3")
        .arg(exportSteps + 1 - step)
        .arg(exportSteps)
        .arg(QLatin1String(parts[static_cast<std::size_t>(step)]));
}

void GroupWindow::endExport()
{
    m_cmdPrint->setEnabled(true);
    m_labStatus->hide();
}

void GroupWindow::showStatus(const QString& text, bool warning)
{
    // The normal colour is set explicitly from the application's palette and not left alone,
    // because the label keeps its palette between calls and would stay red after a warning.
    QPalette palette = m_statusLine->palette();
    palette.setColor(QPalette::WindowText,
                     warning ? QColor(192, 0, 0)
                             : QApplication::palette().color(QPalette::WindowText));
    m_statusLine->setPalette(palette);
    m_statusLine->setText(text);
}
