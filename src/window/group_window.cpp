#include "window/group_window.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// The design's extent in twips: the last row strip's group figure ends at
// 24450, the export status labels at 8055.
constexpr int designRight = 24450;
constexpr int designBottom = 8055;

QFont designFont(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    using W = GroupWindow;
    widget->setGeometry(W::px(left), W::px(top), W::px(width), W::px(height));
}

template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

GroupWindow::GroupWindow()
{
    setObjectName(QStringLiteral("GROUP"));
    setFont(designFont(8.25));
    m_scroll = named(new QScrollArea(this), QStringLiteral("scroll"));
    m_scroll->setWidgetResizable(false);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_canvas = named(new QWidget, QStringLiteral("canvas"));
    m_canvas->setAutoFillBackground(true);
    m_canvas->resize(px(designRight), px(designBottom));
    m_scroll->setWidget(m_canvas);
    setCentralWidget(m_scroll);
    resize(px(13755), px(7500));

    buildOptionBand();
    buildRowTable();
    buildPictureAndStatus();

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(500);
}

GroupWindow::~GroupWindow() = default;

void GroupWindow::buildOptionBand()
{
    m_frame1 = named(new QGroupBox(QStringLiteral("         Allowable Dia in mm"), m_canvas),
                     QStringLiteral("Frame1"));
    place(m_frame1, 960, 0, 4335, 735);
    static constexpr std::array<const char*, 6> captions = {"", "12", "16", "20", "25", "32"};
    for (int d = 1; d <= 5; ++d) {
        auto* box = named(new ReleaseCheckBox(QString::fromLatin1(captions[d]), m_frame1),
                          indexed("Chk10mm", d));
        place(box, 120 + 840 * (d - 1), 360, 495, 195);
        box->setChecked(true);
        m_chk10mm[d] = box;
    }

    m_label2 = named(new QLabel(QStringLiteral("Min Spacing in mm"), m_canvas),
                     QStringLiteral("Label2"));
    place(m_label2, 5520, 240, 1455, 255);
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignTop);

    m_comboSpace = named(new QComboBox(m_canvas), QStringLiteral("ComboSpace"));
    place(m_comboSpace, 7080, 240, 735, 315);
    for (const char* choice : spacingChoices)
        m_comboSpace->addItem(QString::fromLatin1(choice));

    const QFont buttonFont = designFont(9.75);
    m_cmdAuto = named(new QPushButton(QStringLiteral("Auto Select"), m_canvas),
                      QStringLiteral("CmdAuto"));
    place(m_cmdAuto, 11640, 120, 1215, 375);
    m_cmdClear = named(new QPushButton(QStringLiteral("Clear "), m_canvas),
                       QStringLiteral("CmdClear"));
    place(m_cmdClear, 13320, 120, 975, 375);
    m_cmdPrint = named(new QPushButton(QStringLiteral("Send to Excel"), m_canvas),
                       QStringLiteral("CmdPrint"));
    place(m_cmdPrint, 14760, 120, 1695, 375);
    for (QPushButton* button : {m_cmdAuto, m_cmdClear, m_cmdPrint})
        button->setFont(buttonFont);

    m_label1 = named(new QLabel(QStringLiteral("KORVEST  25 - 12 - 2021 "), m_canvas),
                     QStringLiteral("Label1"));
    place(m_label1, 19920, 240, 2415, 255);
}

void GroupWindow::buildRowTable()
{
    auto heading = [this](const char* name, const QString& caption, Qt::Alignment align) {
        auto* label = named(new ClickLabel(caption, m_canvas), indexed(name, 0));
        label->setAlignment(align | Qt::AlignTop);
        return label;
    };
    m_labColSize[0] = heading("LabColSize", QStringLiteral("Col size"), Qt::AlignRight);
    place(m_labColSize[0], 120, 840, 975, 255);
    m_labNoc[0] = heading("labNoc", QStringLiteral("No. of Col"), Qt::AlignHCenter);
    place(m_labNoc[0], 360, 1080, 855, 255);
    m_labGdis[0] = heading("LabGdis", QStringLiteral("No of Groups"), Qt::AlignHCenter);
    place(m_labGdis[0], 120, 1440, 1440, 315);
    m_labGdis[0]->setFont(designFont(9.75));
    QPalette windowText = m_labGdis[0]->palette();
    windowText.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    m_labGdis[0]->setPalette(windowText);
    m_labMissed[0] = heading("LabMissed", QStringLiteral("Missed Columns"), Qt::AlignHCenter);
    place(m_labMissed[0], 0, 2400, 1335, 255);
    m_labMissed[0]->setFont(designFont(9.75));

    m_cmdSelect[0] = named(new QPushButton(QStringLiteral("Select"), m_canvas),
                           indexed("CmdSelect", 0));
    place(m_cmdSelect[0], 2400, 1920, 615, 255);
    m_cmdSelect[0]->hide();
}

void GroupWindow::buildPictureAndStatus()
{
    // The export's status labels lie under Picture1, as on the design; the
    // export raises them.
    m_labStatus = named(new QLabel(QStringLiteral("000"), m_canvas), QStringLiteral("LabStatus"));
    place(m_labStatus, 6120, 7680, 1815, 375);
    m_labStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labStatus->setFont(designFont(14.25));
    m_labKorvest = named(new QLabel(QStringLiteral("KORVEST  1 Mar 2022"), m_canvas),
                         QStringLiteral("LabKorvest"));
    place(m_labKorvest, 8040, 7680, 3615, 375);
    m_labKorvest->setFont(designFont(14.25));
    m_labKorvest->hide();

    m_picture1 = named(new PictureBox(m_canvas), QStringLiteral("Picture1"));
    place(m_picture1, 1200, 6000, 2775, 3735);
    m_picture1->setFont(designFont(8.25));

    m_chkSubG[0] = named(new ReleaseCheckBox(m_picture1), indexed("ChkSubG", 0));
    place(m_chkSubG[0], 0, 240, 300, 195);
    m_chkSubG[0]->hide();
    m_labelCol[0] = named(new ClickLabel(QStringLiteral("99"), m_picture1), indexed("LabelCol", 0));
    place(m_labelCol[0], 735, 1230, 300, 255);
    m_labelCol[0]->setFrameShape(QFrame::Box);
    m_labelCol[0]->setLineWidth(1);
    m_labelCol[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelCol[0]->hide();
}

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

void GroupWindow::addRowStrip(int r, const QString& sizeCaption, const QString& countCaption)
{
    const int left = 1500 * r;
    auto strip = [&](std::array<ClickLabel*, maxRows + 1>& labels, const char* name, int x) {
        ClickLabel* label = copyLabel(labels[0], indexed(name, r), m_canvas);
        label->move(px(left + x), label->y());
        labels.at(r) = label;
        return label;
    };
    strip(m_labColSize, "LabColSize", 1000)->setText(sizeCaption);
    strip(m_labNoc, "labNoc", 1200)->setText(countCaption);
    ClickLabel* groups = strip(m_labGdis, "LabGdis", 1350);
    groups->resize(px(600), groups->height());
    groups->setText(QString());
    strip(m_labMissed, "LabMissed", 1000)->setText(QString());
    for (auto* labels : {&m_labColSize, &m_labNoc, &m_labGdis, &m_labMissed})
        (*labels)[r]->show();

    auto* select = named(new QPushButton(m_cmdSelect[0]->text(), m_canvas), indexed("CmdSelect", r));
    select->setGeometry(px(left + 1350), m_cmdSelect[0]->y(), m_cmdSelect[0]->width(),
                        m_cmdSelect[0]->height());
    select->setFont(m_cmdSelect[0]->font());
    select->show();
    m_cmdSelect.at(r) = select;
}

void GroupWindow::setUpCells()
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    // A window manager may maximize the window only after a while: the inner
    // size is at least what the screen leaves inside the window's frame.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize viewport = m_scroll->maximumViewportSize().expandedTo(
        screen()->availableGeometry().size() - frame);
    const int innerWidth = std::max(viewport.width() - scrollBar, px(designRight));
    const int innerHeight = std::max(viewport.height(), px(designBottom));
    m_picture1->setGeometry(0, px(2750), innerWidth, innerHeight - px(750));
    fitCanvas();

    m_grid = std::make_unique<CellGrid>(static_cast<float>(m_picture1->width()),
                                        static_cast<float>(m_picture1->height()));
    for (int n = 1; n <= maxCells; ++n) {
        const CellPlace check = m_grid->checkPlace[n];
        auto* box = named(new ReleaseCheckBox(m_picture1), indexed("ChkSubG", n));
        box->setGeometry(check.left, check.top, m_chkSubG[0]->width(), m_chkSubG[0]->height());
        box->setFocusPolicy(Qt::NoFocus);
        box->setChecked(true);
        box->hide();
        m_chkSubG[n] = box;
        ClickLabel* label = copyLabel(m_labelCol[0], indexed("LabelCol", n), m_picture1);
        label->move(m_grid->labelPlace[n].left, m_grid->labelPlace[n].top);
        m_labelCol[n] = label;
    }
}

void GroupWindow::fitCanvas()
{
    const QRect picture = m_picture1->geometry();
    m_canvas->resize(std::max(px(designRight), picture.right() + 1),
                     std::max(px(designBottom), picture.bottom() + 1));
}

void GroupWindow::clearCells()
{
    for (int n = 1; n <= maxCells; ++n) {
        if (m_chkSubG[n] != nullptr)
            m_chkSubG[n]->hide();
        if (m_labelCol[n] != nullptr)
            m_labelCol[n]->hide();
    }
    m_picture1->setImage(nullptr);
}

void GroupWindow::setFramed(QLabel* label, bool framed)
{
    label->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
    label->setLineWidth(1);
}

void GroupWindow::beginExport()
{
    m_cmdPrint->hide();
    m_labKorvest->show();
    m_labStatus->raise();
    m_labKorvest->raise();
}

void GroupWindow::showExportStep(int step)
{
    m_labStatus->setText(QString::number(step));
    m_labStatus->repaint();
}
