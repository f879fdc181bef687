/*
 * Draws the plan of a calculated model in a window beside its calculator, and saves or prints it.
 * The document's signals drive it: Redraw makes the drawing from the calculated model into drawn_,
 * ShowArranged lays it out for the chosen paper and arrangement, and the view holds the result,
 * which all outputs of the drawing take from there. The view maps millimetres to pixels by one
 * offset and one scale, which the scroll bars mirror. Every output of the drawing first passes
 * Refused, so a missing or outdated drawing is neither saved nor printed. Printing sets up the
 * sheets before a painter begins on the printer.
 */
#include "ui/drawing_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QGridLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/calculator_window.h"
#include "ui/template_printing.h"
#include "calc/layout_table.h"
#include "ui/model_document.h"
#include "common/message_box.h"
#include "ui/model_files.h"
#include "ui/model_menu.h"
#include "ui/platform.h"
#include "common/language.h"
#include "common/settings.h"

namespace lumavek::ui {

// The sources of the library are compiled as one: the helpers below carry a
// namespace of their own instead of an anonymous one.
namespace drawing_window_impl {

// One wheel notch, key press or menu command. Zooming out multiplies by 1 / 1.25 = 0.8, so a step
// in and a step out cancel each other.
constexpr double kZoomStep = 1.25;
// A fitted drawing fills 96 % of the tighter direction, which leaves 2 % free on either side.
constexpr double kFitMargin = 0.96;
constexpr int kGapToCalculator = 8;
// Narrower than this, the drawing beside the calculator shows too little to
// be of use.
constexpr int kMinimumBesideWidth = 360;
// A function and not a constant, so that the text is translated at the moment of use and follows a
// change of language.
QString NoDrawing() { return QCoreApplication::translate("lumavek::ui::DrawingWindow", "Výkres se ukáže po úspěšném výpočtu."); }
// The layout's name in the program's language.
QString LayoutName(model::Layout layout)
{
    const TLayoutDescription& d = LayoutDescription(layout);
    return QString::fromUtf8(WindowFormat().Lang == Language::English ? d.EnglishName : d.Name);
}

QString OutdatedText() { return QCoreApplication::translate("lumavek::ui::DrawingWindow", "Výkres neodpovídá zadaným hodnotám – stiskněte „Výpočet“."); }
// The outdated drawing's message: a framed box this far from the view's top
// and sides, its text this far inside the frame, and at most this wide.
constexpr int kOutdatedMargin = 12;
constexpr int kOutdatedPadding = 12;
constexpr int kOutdatedMaxWidth = 460;

// The printer's key in the settings: PDF printers have no name.
QString PrinterKey(const QString& name) { return name.isEmpty() ? QStringLiteral("PDF") : name; }

// The drawing's colours washed out towards the background, as grey: the
// drawing is still there to be recognised, but reads as no longer valid.
drawing::DrawingColours Greyed(const drawing::DrawingColours& c)
{
    // Moves the grey value of a colour part of the way to that of the background. Black on white
    // at 0.5 gives 0 + 255 * 0.5 = 127.5, so level 128; on a dark background the same formula
    // darkens. The alpha is kept, so see-through fills stay see-through.
    const auto grey = [&](const QColor& colour, double towardsBackground) {
        const int own = qGray(colour.rgb()), ground = qGray(c.background.rgb());
        const int level = static_cast<int>(std::lround(own + (ground - own) * towardsBackground));
        return QColor(level, level, level, colour.alpha());
    };
    // Starts from a copy, so the background and whatever is not set below keep their colours.
    drawing::DrawingColours g = c;
    g.ink = grey(c.ink, 0.5);
    g.construction = grey(c.construction, 0.5);
    g.surfaceFill = grey(c.surfaceFill, 0.3);
    g.mac = grey(c.mac, 0.5);
    g.neutralPoint = grey(c.neutralPoint, 0.5);
    g.cg = grey(c.cg, 0.5);
    g.extraCg = grey(c.extraCg, 0.5);
    g.band = grey(c.band, 0.3);
    return g;
}

// The folder a file of the drawing was last saved into, this session.
QString& LastFolder()
{
    // Handed out by reference: AskPath writes through it. Empty until the first file is chosen,
    // and SuggestedSavePath then passes over it.
    static QString folder;
    return folder;
}

constexpr double kPanStep = 0.1;  // of the view, per arrow key

// Larger than the window's texts: the sentence is what the view says first.
QFont OutdatedFont(const QFont& font)
{
    // A font set in pixels reports a point size of -1, hence the second branch. Measuring in
    // OutdatedArea and painting in paintEvent both have to use this font, or the text would not
    // fit its box.
    QFont bold = font;
    bold.setBold(true);
    if (font.pointSizeF() > 0) bold.setPointSizeF(font.pointSizeF() * 1.25);
    else bold.setPixelSize(std::lround(font.pixelSize() * 1.25));
    return bold;
}

}  // namespace drawing_window_impl
using namespace drawing_window_impl;

// ---------------------------------------------------------------- view

DrawingView::DrawingView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawingView"));
    setAutoFillBackground(false);
    // Without a focus policy the view would get no key presses, and the arrows and the plus and
    // minus keys would do nothing.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    SetText(this, TextRole::AccessibleName, TR_TEXT("Výkres modelu"));
}

// message is what the view says when there is no drawing. A view still fitted is fitted to the new
// drawing; one the user zoomed or moved keeps its scale and place, so a new calculation does not
// throw the user out of the detail being looked at.
void DrawingView::SetDrawing(std::optional<drawing::PlanformDrawing> drawing, const QString& message)
{
    drawing_ = std::move(drawing);
    message_ = message;
    if (fitted_) ZoomToFit();
    update();
    emit ViewChanged();
}

// An empty message means the drawing is valid; the message itself is the state that paintEvent,
// OutdatedArea and the window's Outdated ask about. It is also given to assistive technology,
// which can't see the greyed picture.
void DrawingView::SetOutdated(const QString& message)
{
    if (outdated_ == message) return;
    outdated_ = message;
    setAccessibleDescription(message);
    update();
}

// The rectangle is empty without a message or without a drawing, and paintEvent then draws no box.
// For a view 600 pixels wide the text gets min(460, 600 - 48) = 460; for one of 200 it gets 152.
// The padding is added to the measured text afterwards.
QRect DrawingView::OutdatedArea() const
{
    if (outdated_.isEmpty() || !drawing_) return {};
    const QFontMetrics metrics(OutdatedFont(font()));
    const int room = std::min(kOutdatedMaxWidth, width() - 2 * (kOutdatedMargin + kOutdatedPadding));
    const QRect text = metrics.boundingRect(QRect(0, 0, std::max(room, 40), 10000),
                                            Qt::AlignHCenter | Qt::TextWordWrap, outdated_);
    const QSize box = text.size() + QSize(2 * kOutdatedPadding, 2 * kOutdatedPadding);
    return QRect(QPoint((width() - box.width()) / 2, kOutdatedMargin), box);
}

// offset_ is the place of the drawing's origin in the widget, scale_ the pixels per millimetre.
// With offset (50, 20) and scale 2 the point (10, 5) mm lies at (70, 30). The painter in
// paintEvent is set up to the same mapping.
QPointF DrawingView::ToWidget(QPointF mm) const { return offset_ + mm * scale_; }

// The view is marked as fitted even while there is nothing to fit, so that the next drawing given
// to SetDrawing is fitted at once.
void DrawingView::ZoomToFit()
{
    fitted_ = true;
    if (!drawing_ || width() <= 0 || height() <= 0) return;
    QRectF b = drawing_->Bounds();
    // The tighter direction decides: 1000 by 500 mm in a view of 900 by 600 pixels gives min(0.9,
    // 1.2) * 0.96 = 0.864 pixels per millimetre.
    scale_ = std::min(width() / b.width(), height() / b.height()) * kFitMargin;
    // A title block too small to read is left out, and with it its room.
    if (drawing::PlanformDrawing::kTitleTextHeight * scale_ < kReadablePixels) {
        drawing::PaintOptions o;
        o.titleBlock = false;
        b = drawing_->Bounds(o);
        scale_ = std::min(width() / b.width(), height() / b.height()) * kFitMargin;
    }
    // Puts the middle of the bounds on the middle of the view; b has to be the rectangle the scale
    // was taken from.
    offset_ = QPointF(width() / 2.0, height() / 2.0) - b.center() * scale_;
    update();
    emit ViewChanged();
}

// Moving by hand ends the fitted state, so the next drawing leaves the place alone.
void DrawingView::PanBy(QPointF pixels)
{
    offset_ += pixels;
    fitted_ = false;
    update();
    emit ViewChanged();
}

// Gives a scroll bar's numbers in pixels along one direction. A drawing from 0 to 1000 mm at scale
// 2, in a view of 500 pixels with offset -300, has the value 300 and the range 0 to 2000 - 500 =
// 1500.
DrawingView::ScrollRange DrawingView::Range(Qt::Orientation orientation) const
{
    ScrollRange r;
    const bool across = orientation == Qt::Horizontal;
    // At least 1, as the page also serves as the bar's page step while the view has no size yet.
    r.page = std::max(1, across ? width() : height());
    if (!drawing_) return r;
    const QRectF b = drawing_->Bounds();
    // The view's edge in pixels of the drawing from its millimetre 0.
    r.value = static_cast<int>(std::lround(-(across ? offset_.x() : offset_.y())));
    // The range is widened to hold the current value. With the drawing pulled 40 pixels inwards
    // the value is -40, and the minimum becomes -40 too; otherwise the bar would cut the value to
    // 0 and show a place where the view is not.
    const double lo = (across ? b.left() : b.top()) * scale_, hi = (across ? b.right() : b.bottom()) * scale_;
    r.minimum = std::min(static_cast<int>(std::floor(lo)), r.value);
    r.maximum = std::max(static_cast<int>(std::ceil(hi)) - r.page, r.value);
    return r;
}

// The value runs against the offset: going from 300 to 350 gives by = -50 and the drawing moves 50
// pixels left or up. A value that is already reached does nothing, so a fitted view stays fitted.
void DrawingView::ScrollTo(Qt::Orientation orientation, int value)
{
    const ScrollRange now = Range(orientation);
    const int by = now.value - value;
    if (by != 0) PanBy(orientation == Qt::Horizontal ? QPointF(by, 0) : QPointF(0, by));
}

void DrawingView::keyPressEvent(QKeyEvent* e)
{
    // A tenth of the view, but at least 20 pixels: 80 in a view 800 wide, 20 in one 150 high.
    const QPointF step(std::max(20.0, width() * kPanStep), std::max(20.0, height() * kPanStep));
    switch (e->key()) {
    // The arrow moves the view that way over the drawing.
    case Qt::Key_Left: PanBy(QPointF(step.x(), 0)); break;
    case Qt::Key_Right: PanBy(QPointF(-step.x(), 0)); break;
    case Qt::Key_Up: PanBy(QPointF(0, step.y())); break;
    case Qt::Key_Down: PanBy(QPointF(0, -step.y())); break;
    // The equals key counts as plus, since on many keyboards plus is the same key with Shift.
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomIn(); break;
    case Qt::Key_Minus: ZoomOut(); break;
    // Returns before accept, so that keys the view has no use for can go on to the parent.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

// Keeps the point of the drawing under around where it is. With offset 100, scale 2 and around at
// 300 that point is 100 mm; a factor of 1.25 makes the scale 2.5 and the offset 300 - 250 = 50.
void DrawingView::ZoomBy(double factor, QPointF around)
{
    // Held between 0.01 and 200 pixels per millimetre, so the scale never gets to zero and the
    // division in the next line stays possible.
    const double next = std::clamp(scale_ * factor, 0.01, 200.0);
    // Has to be worked out with the old scale and offset, before either is changed.
    const QPointF mm = (around - offset_) / scale_;
    scale_ = next;
    offset_ = around - mm * scale_;
    fitted_ = false;
    update();
    emit ViewChanged();
}

void DrawingView::ZoomIn() { ZoomBy(kZoomStep, rect().center()); }
void DrawingView::ZoomOut() { ZoomBy(1 / kZoomStep, rect().center()); }

void DrawingView::TrueSize()
{
    const QScreen* s = screen();
    // Some screens report no physical size; the view is then left as it is, as there is nothing to
    // divide by.
    if (!s || s->physicalSize().width() <= 0) return;
    // Logical pixels per physical millimetre of this screen.
    const double pxPerMm = s->geometry().width() / s->physicalSize().width();
    // ZoomBy takes a factor, so the wanted scale is divided by the present one. A screen of 1920
    // pixels on 480 mm wants 4; from a scale of 2 the factor is 2.
    ZoomBy(pxPerMm / scale_, rect().center());
}

void DrawingView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Only what is exposed: zoomed in on a large drawing, its lines run for
    // millions of pixels outside, and the drawing leaves out (and cuts)
    // what lies beyond the clip.
    p.setClipRect(event->rect());
    const drawing::DrawingColours colours = drawing::DrawingColours::FromPalette(palette());
    // The whole background is painted here, as the automatic filling is switched off in the
    // constructor.
    p.fillRect(rect(), colours.background);
    if (!drawing_) {
        p.setPen(colours.ink);
        p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    // Saved so that the message box further down is drawn in plain widget pixels again.
    p.save();
    // Moved first and scaled second: the offset is in pixels and would be multiplied by the scale
    // the other way round.
    p.translate(offset_);
    p.scale(scale_, scale_);
    drawing::PaintOptions o;
    o.colours = outdated_.isEmpty() ? colours : Greyed(colours);
    // Zoomed out, lines of paper width would fade below a pixel, and texts
    // would be smudges: those are left out, the title block with its text.
    o.lineScale = std::max(1.0, 1.2 / (scale_ * 0.35));
    // The limit of legibility in pixels, turned into millimetres of the drawing: the further
    // zoomed out, the larger a text has to be to be drawn.
    o.smallestText = kReadablePixels / scale_;
    // The same test by which ZoomToFit decides whether to leave room for the title block, here
    // with the scale now in use.
    o.titleBlock = drawing::PlanformDrawing::kTitleTextHeight * scale_ >= kReadablePixels;
    drawing_->Paint(p, o);
    p.restore();
    if (const QRect box = OutdatedArea(); !box.isEmpty()) {
        // In the window's own colours, in front of the greyed drawing.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(palette().color(QPalette::Window));
        // Half a pixel inwards, so that the outline one pixel wide falls on whole pixels and stays
        // inside the box.
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setFont(OutdatedFont(font()));
        p.drawText(box.adjusted(kOutdatedPadding, kOutdatedPadding, -kOutdatedPadding, -kOutdatedPadding),
                   Qt::AlignHCenter | Qt::TextWordWrap, outdated_);
    }
}

// Every change of size fits the drawing again, also after the user zoomed or moved it.
void DrawingView::resizeEvent(QResizeEvent*) { ZoomToFit(); }

void DrawingView::wheelEvent(QWheelEvent* e)
{
    // A notch of a usual wheel reports 120, so it gives the factor 1.25, two notches at once
    // 1.5625 and one backwards 0.8. Fine wheels and touchpads report less and get a matching part
    // of a step. The place under the pointer stays put.
    ZoomBy(std::pow(kZoomStep, e->angleDelta().y() / 120.0), e->position());
    e->accept();
}

void DrawingView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // A set dragFrom_ is also the sign that a drag is going on; mouseMoveEvent does nothing
        // without it.
        dragFrom_ = e->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragFrom_) return;
    const QPointF by = e->position() - *dragFrom_;
    // Set anew at each move, as PanBy adds to the offset: measured from the first press, the
    // distances would add up and the drawing would run ahead of the pointer.
    dragFrom_ = e->position();
    PanBy(by);
}

void DrawingView::mouseReleaseEvent(QMouseEvent*)
{
    dragFrom_.reset();
    unsetCursor();
}

// ---------------------------------------------------------------- window

DrawingWindow::DrawingWindow(CalculatorWindow* calculator) : QWidget(calculator, Qt::Window), calculator_(calculator)
{
    // A window of its own on the screen, yet a child of the calculator: it is destroyed with it,
    // and Open finds it among its children.
    setObjectName(QStringLiteral("DrawingWindow"));
    setWindowTitle(tr("Výkres – %1").arg(LayoutName(calculator->Layout())));
    setFont(UiFont(8));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    box->setMenuBar(menuBar_);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(6, 4, 6, 4);
    auto* paperLabel = WithText(new QLabel(this), TR_TEXT("&Papír:"));
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("Paper"));
    // Each entry carries its enum value as data. Paper, SetPaper and their counterparts for the
    // arrangement go by that data, so the order of the entries doesn't matter to them.
    paper_->addItem(QStringLiteral("A4"), static_cast<int>(drawing::Paper::A4));
    paper_->addItem(QStringLiteral("A3"), static_cast<int>(drawing::Paper::A3));
    paper_->addItem(QStringLiteral("Letter"), static_cast<int>(drawing::Paper::Letter));
    paperLabel->setBuddy(paper_);
    auto* fit = WithText(new QPushButton(this), TR_TEXT("Přizpůsobit &oknu"));
    auto* trueSize = WithText(new QPushButton(this), TR_TEXT("1:1 na &obrazovce"));
    trueSize->setObjectName(QStringLiteral("TrueSize"));
    auto* arrangementLabel = WithText(new QLabel(this), TR_TEXT("&Rozmístění:"));
    arrangement_ = new QComboBox(this);
    arrangement_->setObjectName(QStringLiteral("Arrangement"));
    arrangement_->addItem(QString(), static_cast<int>(drawing::Arrangement::Compact));
    arrangement_->addItem(QString(), static_cast<int>(drawing::Arrangement::True));
    // The texts go by index: 0 has to stay the compact arrangement and 1 the true one, in the
    // order in which they were added above. The entries are added without text and named here, by
    // a function that can run again in another language.
    SetText(arrangement_, "items", [box = arrangement_] {
        box->setItemText(0, tr("úsporné (VOP vedle křídla)"));
        box->setItemText(1, tr("skutečné"));
    });
    SetText(arrangement_, TextRole::ToolTip, TR_TEXT(
        "Úsporné rozmístění položí VOP (nebo přední plochu) vedle křídla a její skutečnou polohu okótuje: "
        "šablona zabere méně listů. Skutečné ukáže celý model, jak je."));
    arrangementLabel->setBuddy(arrangement_);
    tools->addWidget(paperLabel);
    tools->addWidget(paper_);
    tools->addSpacing(12);
    tools->addWidget(arrangementLabel);
    tools->addWidget(arrangement_);
    tools->addSpacing(12);
    tools->addWidget(fit);
    tools->addWidget(trueSize);
    tools->addStretch();
    box->addLayout(tools);
    view_ = new DrawingView(this);
    // Scroll bars that show where the view lies on the drawing.
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    horizontal_->setObjectName(QStringLiteral("HorizontalScrollBar"));
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->setObjectName(QStringLiteral("VerticalScrollBar"));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(view_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    box->addLayout(grid, 1);
    // View and bars drive each other: a moved view sets the bars, a moved bar scrolls the view.
    // syncing_ breaks the circle, as it is set while the bars are being adjusted.
    connect(view_, &DrawingView::ViewChanged, this, [this] { SyncScrollBars(); });
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) view_->ScrollTo(Qt::Horizontal, v);
    });
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) view_->ScrollTo(Qt::Vertical, v);
    });
    const auto rearrange = [this] { ShowArranged(); };
    // Connected after the entries were added, since the first entry of an empty box already
    // changes its index. The paper counts here too, because the arrangement depends on it.
    connect(paper_, &QComboBox::currentIndexChanged, this, rearrange);
    connect(arrangement_, &QComboBox::currentIndexChanged, this, rearrange);

    QMenu* file = WithText(menuBar_->addMenu(QString()), TR_TEXT("&Soubor"));
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { SavePdfAs(); }); }), TR_TEXT("Uložit jako &PDF…"));
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { SaveSvgAs(); }); }), TR_TEXT("Uložit jako &SVG…"));
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { SavePngAs(); }); }), TR_TEXT("Uložit jako P&NG…"));
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { SaveCorrectedPdfAs(); }); }),
             TR_TEXT("Uložit jako PDF p&ro tiskárnu…"));
    file->addSeparator();
    QAction* print = WithText(file->addAction(QString(), this, [this] { Guarded([this] { Print(); }); }), TR_TEXT("&Tisk…"));
    print->setShortcut(QKeySequence::Print);
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { PrintPreview(); }); }), TR_TEXT("Ná&hled tisku…"));
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { EnterPrinterCorrection(); }); }), TR_TEXT("&Korekce tiskárny…"));
    file->addSeparator();
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { SaveRulerAs(); }); }),
             TR_TEXT("Pravítko těžiště – &uložit jako PDF…"));
    WithText(file->addAction(QString(), this, [this] { Guarded([this] { PrintRulerStrip(); }); }), TR_TEXT("Pravítko těžiště – t&isk…"));
    file->addSeparator();
    QAction* close = WithText(file->addAction(QString(), this, [this] { this->close(); }), TR_TEXT("&Zavřít"));
    close->setShortcut(QKeySequence::Close);

    QMenu* viewMenu = WithText(menuBar_->addMenu(QString()), TR_TEXT("&Zobrazení"));
    QAction* zoomIn = WithText(viewMenu->addAction(QString(), view_, &DrawingView::ZoomIn), TR_TEXT("Z&většit"));
    // Ctrl and the equals key is given as well, so that zooming in needs no Shift where plus lies
    // on that key.
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoomOut = WithText(viewMenu->addAction(QString(), view_, &DrawingView::ZoomOut), TR_TEXT("Z&menšit"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction* fitAction = WithText(viewMenu->addAction(QString(), view_, &DrawingView::ZoomToFit), TR_TEXT("&Přizpůsobit oknu"));
    fitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction* oneToOne = WithText(viewMenu->addAction(QString(), view_, &DrawingView::TrueSize), TR_TEXT("&1:1 na obrazovce"));
    oneToOne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(fit, &QPushButton::clicked, view_, &DrawingView::ZoomToFit);
    connect(trueSize, &QPushButton::clicked, view_, &DrawingView::TrueSize);

    // The signals report later calculations only; the Redraw at the end fetches the one that may
    // already stand. It comes last because it needs the view and both boxes.
    FollowState();
    calculator->installEventFilter(this);
    resize(wanted_);
    Redraw();
}

void DrawingWindow::Register()
{
    RegisterModelMenuEntries("drawing", [](QMenu* menu, CalculatorWindow* calculator) {
        AddMenuAction(menu, "ActionDrawing", TR_TEXT_IN("lumavek::ui::DrawingWindow", "&Výkres a šablona…"), QKeySequence::UnknownKey,
                      [calculator] { Open(calculator); })
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    });
}

// One drawing window for each calculator: closing hides it, and the next call finds it again with
// its paper, arrangement and size. Direct children suffice, as the constructor makes the
// calculator the parent.
DrawingWindow* DrawingWindow::Open(CalculatorWindow* calculator)
{
    auto* window = calculator->findChild<DrawingWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new DrawingWindow(calculator);
    // Placed before it is shown, so that it doesn't first appear elsewhere and jump; showEvent
    // places it once more when its frame is known.
    window->FollowCalculator();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void DrawingWindow::RetranslateTexts()
{
    ApplyTexts(this);
    // The title, the texts within the drawing and the message over it are made in Redraw, so they
    // need it to change language.
    Redraw();
    TextsRetranslated(this);
}

void DrawingWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

void DrawingWindow::FollowState()
{
    // A new drawing after each successful calculation; greyed as soon as a
    // text differs from those it was drawn from.
    ModelDocument* document = calculator_->Document();
    // This window is the context of both connections, so they end with it.
    connect(document, &ModelDocument::Calculated, this, [this] { Redraw(); });
    connect(document, &ModelDocument::Stale, this, [this] {
        if (!calculator_ || !calculator_->Document()->CalculatedModel()) Redraw();
        else view_->SetOutdated(OutdatedText());
    });
}

// Returns whether there is a drawing to show. The model comes from the last calculation and not
// from the fields, so texts typed since then don't get into the drawing.
bool DrawingWindow::Redraw()
{
    if (!calculator_) return false;
    const std::optional<model::Model>& m = calculator_->Document()->CalculatedModel();
    std::optional<drawing::PlanformDrawing> d;
    QString error;
    // Without a calculated model both d and error stay empty, and the view gets the general
    // sentence instead of a reason.
    if (m) d = drawing::PlanformDrawing::FromModel(*m, &error, WindowFormat());
    // The title names the model.
    const QString name = m ? QString::fromStdString(m->name) : QString();
    setWindowTitle(tr("Výkres – %1").arg(LayoutName(calculator_->Layout())) +
                   (name.isEmpty() ? QString() : QStringLiteral(" – ") + name));
    // Kept as made from the model, before any arranging. ShowArranged starts from it each time, so
    // switching to and fro never arranges a drawing twice.
    drawn_ = d;
    if (!d) {
        // The previous model's drawing goes: what stays in the view, and
        // any output, would be of another model. Why is said in its place.
        view_->SetDrawing(std::nullopt, m && !error.isEmpty() ? error : NoDrawing());
        // The note about outdated values goes too: it belongs to a drawing, and there is none.
        view_->SetOutdated({});
        return false;
    }
    ShowArranged();
    // The document is asked, as Redraw also runs on a change of language, when the fields may
    // already differ from the calculated model.
    view_->SetOutdated(calculator_->Document()->IsStale() ? OutdatedText() : QString());
    return true;
}

void DrawingWindow::ShowArranged()
{
    if (!drawn_) return;
    view_->SetDrawing(drawing::Arranged(*drawn_, Arrangement(), Paper()), {});
}

drawing::Arrangement DrawingWindow::Arrangement() const
{
    return static_cast<drawing::Arrangement>(arrangement_->currentData().toInt());
}

void DrawingWindow::SetArrangement(drawing::Arrangement arrangement)
{
    arrangement_->setCurrentIndex(arrangement_->findData(static_cast<int>(arrangement)));
}

// Carries the place of the view over to both bars. syncing_ has to cover setRange as well as
// setValue, since a new range alone can change a bar's value.
void DrawingWindow::SyncScrollBars()
{
    syncing_ = true;
    for (const auto& [bar, orientation] : {std::pair{horizontal_, Qt::Horizontal}, std::pair{vertical_, Qt::Vertical}}) {
        const DrawingView::ScrollRange r = view_->Range(orientation);
        // The range goes first: setValue cuts its number to the range in force, and the old one
        // may not reach far enough.
        bar->setRange(r.minimum, r.maximum);
        bar->setPageStep(r.page);
        bar->setSingleStep(std::max(1, r.page / 10));
        bar->setValue(r.value);
    }
    syncing_ = false;
}

bool DrawingWindow::Outdated() const { return !view_->Outdated().isEmpty(); }

// The gate before every output of the drawing: true means it was refused and the user was told
// why. After false, view_->Drawing() holds a drawing, and the callers dereference it without a
// further check. The commands ask before they open a dialog, the saving methods again, as they can
// be called by themselves.
bool DrawingWindow::Refused()
{
    if (!view_->Drawing()) ShowError(view_->Message());
    else if (Outdated()) ShowError(OutdatedText());
    else return false;
    return true;
}

drawing::Paper DrawingWindow::Paper() const { return static_cast<drawing::Paper>(paper_->currentData().toInt()); }

void DrawingWindow::SetPaper(drawing::Paper paper) { paper_->setCurrentIndex(paper_->findData(static_cast<int>(paper))); }

QRect PlaceBeside(const QRect& calculator, QSize wanted, const QRect& screen, int minimumWidth)
{
    // The calculator's results must stay in sight: the drawing goes into the
    // free room on the right, else on the left, narrowed to that room; only
    // where neither side has room for a usable drawing does it cover part of
    // the calculator, kept on the screen.
    const int gap = kGapToCalculator;
    // QRect::right is the last column inside. On a screen 1920 wide with the calculator ending at
    // column 799, the room is 1919 - 807 = 1112 columns, from 808 to 1919.
    const int roomRight = screen.right() - (calculator.right() + gap);
    const int roomLeft = (calculator.left() - gap) - screen.left();
    // A window the user made narrower than the minimum needs no more than its own width.
    const int needed = std::min(wanted.width(), minimumWidth);
    QRect placed(QPoint(calculator.right() + gap + 1, calculator.top()), wanted);
    if (roomRight >= needed) {
        // With 1112 columns of room, a wanted width of 900 is kept and one of 1300 becomes 1112.
        placed.setWidth(std::min(wanted.width(), roomRight));
    } else if (roomLeft >= needed) {
        // Narrowed before it is moved: moveRight shifts the rectangle at its present width.
        placed.setWidth(std::min(wanted.width(), roomLeft));
        placed.moveRight(calculator.left() - gap - 1);
    } else if (placed.right() > screen.right()) {
        placed.moveRight(screen.right());
        if (placed.left() < screen.left()) placed.moveLeft(screen.left());
    }
    // Never larger than the screen.
    placed.setWidth(std::min(placed.width(), screen.width()));
    // With both sizes cut to the screen, the moves below can't undo one another: a rectangle
    // pushed in at one edge still fits at the opposite one.
    placed.setHeight(std::min(placed.height(), screen.height()));
    if (placed.right() > screen.right()) placed.moveRight(screen.right());
    if (placed.left() < screen.left()) placed.moveLeft(screen.left());
    if (placed.bottom() > screen.bottom()) placed.moveBottom(screen.bottom());
    if (placed.top() < screen.top()) placed.moveTop(screen.top());
    return placed;
}

// Runs at opening, after showing and at each move of the calculator. It starts from wanted_, the
// size the user chose, and not from the present size, so a window narrowed for lack of room grows
// again when there is room.
void DrawingWindow::FollowCalculator()
{
    if (!calculator_) return;
    const QScreen* s = calculator_->screen();
    if (!s) {
        // Without a screen there are no bounds to keep to: the window goes beside the frame, one
        // gap away.
        move(calculator_->frameGeometry().topRight() + QPoint(kGapToCalculator + 1, 0));
        return;
    }
    // Placed by the frame; the window's own size is without it. Before its
    // first showing the window has no frame yet: the calculator's (a window
    // of the same kind on the same screen) stands for it.
    QSize decoration = frameGeometry().size() - size();
    // expandedTo takes the larger number in each direction: an empty decoration beside the
    // calculator's 2 by 30 gives 2 by 30.
    if (!testAttribute(Qt::WA_WState_Created) || decoration.isEmpty())
        decoration = decoration.expandedTo(calculator_->frameGeometry().size() - calculator_->size());
    // wanted_ and the least width are meant without the frame, PlaceBeside works with it: the
    // decoration is added to both here and taken off again before resize.
    const QRect frame = PlaceBeside(calculator_->frameGeometry(), wanted_ + decoration, s->availableGeometry(),
                                    kMinimumBesideWidth + decoration.width());
    // Marks the resize as the program's own, so that resizeEvent does not store the narrowed size
    // as the user's wish.
    placing_ = true;
    if (frame.size() - decoration != size()) resize(frame.size() - decoration);
    move(frame.topLeft());
    placing_ = false;
}

void DrawingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once the frame is known, placed again by it.
    if (!event->spontaneous()) QTimer::singleShot(0, this, [this] { FollowCalculator(); });
}

void DrawingWindow::resizeEvent(QResizeEvent* event)
{
    // The size is taken over while the window is visible and not being placed, that is, when the
    // user drags its edge.
    if (!placing_ && isVisible()) wanted_ = size();
    QWidget::resizeEvent(event);
}

bool DrawingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Watches without consuming: each event goes on to the calculator, whatever was done here.
    if (watched == calculator_) {
        switch (event->type()) {
        case QEvent::Move: FollowCalculator(); break;
        // Once the calculator is gone, not when it is asked to close: the
        // question about unsaved changes may keep it, and its drawing with it.
        case QEvent::Hide: close(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawingWindow::ShowError(const QString& message) { ReportError(message); }

QString SuggestedSavePath(const QString& modelPath, const QString& modelName, const QString& lastFolder,
                          const QString& suffix)
{
    // The empty text is sorted out first, so that an unknown folder is never taken for an existing
    // one.
    const auto isFolder = [](const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); };
    QString folder;
    const QString besideModel = modelPath.isEmpty() ? QString() : QFileInfo(modelPath).absolutePath();
    // The first folder that exists wins: that of the model file, the last one used, the documents,
    // the home folder. If none exists, folder stays empty, and QDir then takes the current one.
    for (const QString& candidate : {besideModel, lastFolder,
                                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                     QDir::homePath()})
        if (isFolder(candidate)) {
            folder = candidate;
            break;
        }
    // The name of the model file goes before the model's own name. Just the last ending is
    // dropped: "wing.v2.json" gives "wing.v2".
    QString name = !modelPath.isEmpty() ? QFileInfo(modelPath).completeBaseName() : modelName;
    // A slash in a model's name would be read as a folder: "A/B" becomes "A-B".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.trimmed().isEmpty()) name = QStringLiteral("model");
    return QDir(folder).filePath(name + suffix);
}

// Returns an empty path when the user cancels, and the callers then do nothing.
QString DrawingWindow::AskPath(const QString& caption, const QString& filter, const QString& suffix)
{
    const QString suggested = SuggestedSavePath(calculator_ ? calculator_->Document()->ModelPath() : QString(),
                                                view_->Drawing() ? view_->Drawing()->ModelName() : QString(),
                                                LastFolder(), suffix);
    QString path = QFileDialog::getSaveFileName(this, caption, suggested, filter);
    // "wing" becomes "wing.pdf", while "wing.PDF" stays as typed.
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    if (!path.isEmpty()) LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

bool DrawingWindow::SavePdf(const QString& path)
{
    if (Refused()) return false;
    QString error;
    // The empty correction leaves the lengths as drawn; SaveCorrectedPdf is the way to a file with
    // a printer's correction.
    if (drawing::WriteTemplatePdf(*view_->Drawing(), path, Paper(), {}, &error)) return true;
    ShowError(error);
    return false;
}

bool DrawingWindow::SaveSvg(const QString& path)
{
    if (Refused()) return false;
    QString error;
    if (drawing::WriteSvg(*view_->Drawing(), path, &error)) return true;
    ShowError(error);
    return false;
}

bool DrawingWindow::SavePng(const QString& path, double dpi)
{
    if (Refused()) return false;
    // Drawn and written off the window's thread: the largest picture takes
    // about a second, during which the windows keep painting; a box says
    // what goes on when it takes longer than half a second.
    const drawing::PlanformDrawing drawing = *view_->Drawing();
    // The worker writes both results through references to these locals, so the method must not
    // return before the thread has ended. They are read after wait.
    QString error;
    bool written = false;
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { written = drawing::WritePng(drawing, path, dpi, &error); }));
    QEventLoop loop;
    // Connected before the thread starts. Should it finish before the loop runs, the quit waits in
    // this thread's event queue and ends the loop then.
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // No text for a cancel button, hence no button; a range of 0 to 0 shows work going on without
    // a share done.
    QProgressDialog wait(tr("Ukládá se obrázek PNG…"), QString(), 0, 0, this);
    wait.setWindowModality(Qt::WindowModal);
    wait.setMinimumDuration(500);
    worker->start();
    loop.exec();
    // finished is emitted while the thread is still winding up; wait makes sure it is over before
    // the results are read and the thread object is deleted.
    worker->wait();
    if (written) return true;
    ShowError(error);
    return false;
}

bool DrawingWindow::SaveRulerPdf(const QString& path)
{
    if (Refused()) return false;
    QString error;
    if (drawing::WriteRulerPdf(*view_->Drawing(), path, Paper(), {}, &error)) return true;
    ShowError(error);
    return false;
}

void DrawingWindow::SavePdfAs()
{
    if (Refused()) return;
    const QString path = AskPath(tr("Uložit šablonu jako PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty()) SavePdf(path);
}

void DrawingWindow::SaveSvgAs()
{
    if (Refused()) return;
    const QString path = AskPath(tr("Uložit výkres jako SVG"), QStringLiteral("SVG (*.svg)"), QStringLiteral(".svg"));
    if (!path.isEmpty()) SaveSvg(path);
}

void DrawingWindow::SavePngAs()
{
    if (Refused()) return;
    bool ok = false;
    // Up to the resolution whose picture is not too large; 300 where that
    // allows it.
    const int most = std::clamp(drawing::LargestPngDpi(*view_->Drawing()), 10, 2400);
    // The box starts at 300 or at the limit, whichever is lower: with a limit of 180 it offers 180
    // and nothing above. The limit is never below 10, the least value of the box.
    const int dpi = QInputDialog::getInt(this, tr("Uložit výkres jako PNG"),
                                         tr("Rozlišení (bodů na palec):"), std::min(300, most), 10, most,
                                         50, &ok);
    if (!ok) return;
    const QString path = AskPath(tr("Uložit výkres jako PNG"), QStringLiteral("PNG (*.png)"), QStringLiteral(".png"));
    if (!path.isEmpty()) SavePng(path, dpi);
}

void DrawingWindow::SaveRulerAs()
{
    if (Refused()) return;
    const QString path =
        AskPath(tr("Uložit pravítko těžiště jako PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty()) SaveRulerPdf(path);
}

drawing::Correction DrawingWindow::PrinterCorrection(const QString& printerName)
{
    // Asked by the same key under which SetPrinterCorrection stores it; a printer without a name
    // shares the entry "PDF". A factor of 1 means no correction.
    const common::settings::PrinterScale kept = common::settings::PrinterCorrection(PrinterKey(printerName));
    drawing::Correction c;
    c.x = kept.x;
    c.y = kept.y;
    // A damaged setting gives no correction rather than a wrong scale. What
    // the dialog can give (50 to 150 mm measured: the factors 2 to 2/3) is
    // kept, its ends too.
    if (!(c.x >= 0.5 && c.x <= 2)) c.x = 1;
    // Put as "not within the range", so that a value that is not a number, for which every
    // comparison fails, also becomes 1. Each direction is checked by itself.
    if (!(c.y >= 0.5 && c.y <= 2)) c.y = 1;
    return c;
}

void DrawingWindow::SetPrinterCorrection(const QString& printerName, drawing::Correction c)
{
    common::settings::SetPrinterCorrection(PrinterKey(printerName), {c.x, c.y});
}

// A preview whose printer cannot take the paper shows why on its page.
void ShowProblemOnPage(QPrinter* printer, const QString& problem)
{
    QPainter p(printer);
    if (!p.isActive()) return;
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    QFont font = p.font();
    // A sixth of an inch in the printer's own pixels: 200 at 1200 dots per inch, and never under
    // 8.
    font.setPixelSize(std::max(8, printer->resolution() / 6));
    p.setFont(font);
    p.drawText(page.adjusted(page.width() / 10, page.height() / 10, -page.width() / 10, 0),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, problem);
}

// Paints the chosen sheets on the given printer, for the dialog as for the preview. The tiling is
// made again here with this printer's correction, as the user may have picked another printer than
// the default one the earlier checks went by.
void DrawingWindow::PrintTemplate(QPrinter* printer)
{
    if (Refused()) return;
    const drawing::PlanformDrawing& d = *view_->Drawing();
    const drawing::Correction c = PrinterCorrection(printer->printerName());
    const drawing::Tiling t = drawing::TemplateTiling(d, Paper(), c);
    if (const QString refusal = drawing::TemplateRefusal(t, d.Format()); !refusal.isEmpty()) {
        ShowError(refusal);
        return;
    }
    QString problem;
    // The return value is the factor from the drawing's millimetres to the painter's units; zero
    // or less means that the printer can't take the sheets, with the reason in problem.
    const double scale = PrepareSheets(printer, Paper(), t.landscape, &problem, d.Format());
    if (scale <= 0) {
        // A preview asks for its pages again whenever it needs them, and a message box at each
        // request would get in its way.
        if (previewing_) ShowProblemOnPage(printer, problem);
        else ShowError(problem);
        return;
    }
    KeepTrueSize(printer);
    const std::vector<int> pages = PagesToPrint(*printer, t.Pages());
    QPainter p(printer);
    if (!p.isActive()) return;
    bool first = true;
    for (int page : pages) {
        // A new page between sheets and not before the first: the painter has already begun one,
        // which would come out empty.
        if (!first) printer->newPage();
        first = false;
        // The scale multiplies what is already set; without the reset the second sheet would be
        // scaled twice.
        p.resetTransform();
        p.scale(scale, scale);
        // The printer's name is passed along only if one of the factors differs from 1, so an
        // uncorrected sheet doesn't name a printer.
        drawing::PaintTemplatePage(p, d, t, page, c, d.ModelName(),
                                   c.x != 1 || c.y != 1 ? PrinterKey(printer->printerName()) : QString());
    }
}

// Like PrintTemplate, but upright and with no page range: all sheets of the ruler are printed.
void DrawingWindow::PrintRuler(QPrinter* printer)
{
    if (Refused()) return;
    const drawing::Correction c = PrinterCorrection(printer->printerName());
    QString problem;
    const double scale = PrepareSheets(printer, Paper(), false, &problem, view_->Drawing()->Format());
    if (scale <= 0) {
        ShowError(problem);
        return;
    }
    KeepTrueSize(printer);
    QPainter p(printer);
    if (!p.isActive()) return;
    const drawing::PaperSize size = drawing::PaperMm(Paper());
    // The correction goes into the count as well as into the painting: both need the same one, or
    // the strip and its number of sheets would not agree.
    const int sheets = drawing::RulerSheets(*view_->Drawing(), size.width, size.height, c);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0) printer->newPage();
        p.resetTransform();
        p.scale(scale, scale);
        drawing::PaintRulerStrip(p, *view_->Drawing(), size.width, size.height, c, nullptr, sheet);
    }
}

// Stops a template that can't be printed before any dialog opens. No printer is chosen yet, so the
// default one's correction is used. Needs a drawing, so Refused has to be asked first.
bool DrawingWindow::SheetsRefused()
{
    const drawing::Tiling t =
        drawing::TemplateTiling(*view_->Drawing(), Paper(), PrinterCorrection(QPrinterInfo::defaultPrinterName()));
    const QString refusal = drawing::TemplateRefusal(t, view_->Drawing()->Format());
    if (refusal.isEmpty()) return false;
    ShowError(refusal);
    return true;
}

bool DrawingWindow::ManySheetsConfirmed()
{
    const drawing::Tiling t =
        drawing::TemplateTiling(*view_->Drawing(), Paper(), PrinterCorrection(QPrinterInfo::defaultPrinterName()));
    // Up to and including this number the printing goes ahead without a question.
    if (t.Pages() <= drawing::kTemplateSheetsAskedAbout) return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), QString(), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ManySheets"));
    common::SetPlainTexts(box, tr("Šablona se vytiskne na %n listů papíru. Tisknout?", nullptr, int(t.Pages())));
    QPushButton* print = box.addButton(tr("&Tisknout"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(tr("&Zrušit"), QMessageBox::RejectRole);
    print->setObjectName(QStringLiteral("Print"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter and Escape both cancel: a large number of sheets is printed only on a deliberate click
    // or key on the print button.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == print;
}

void DrawingWindow::PrintOn(QPrinter* printer, const std::function<void()>& paint)
{
    QString error;
    if (!PaintToPrinter(printer, paint, &error, WindowFormat())) ShowError(error);
}

void DrawingWindow::Print()
{
    // The order matters: the second and third checks dereference the drawing whose existence the
    // first one makes sure of, and the question about many sheets comes last, when nothing else
    // stands in the way.
    if (Refused() || SheetsRefused() || !ManySheetsConfirmed()) return;
    QPrinter printer(QPrinter::HighResolution);
    // The dialog's page range: one spoiled sheet can be printed again.
    const int pages = drawing::TemplateTiling(*view_->Drawing(), Paper(), PrinterCorrection(printer.printerName())).Pages();
    // The range starts as all pages, and setMinMax keeps what the user enters within them.
    printer.setFromTo(1, pages);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Tisk šablony"));
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() == QDialog::Accepted) PrintOn(&printer, [this, &printer] { PrintTemplate(&printer); });
}

void DrawingWindow::PrintPreview()
{
    if (Refused() || SheetsRefused()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Náhled tisku šablony"));
    // Printed from the preview, the sheets may go to a file too.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        PrintOn(p, [this, p] {
            // Set just around the painting, as PrintTemplate also serves the print dialog, where a
            // problem belongs in a message box.
            previewing_ = true;
            PrintTemplate(p);
            previewing_ = false;
        });
    });
    preview.exec();
}

void DrawingWindow::PrintRulerStrip()
{
    if (Refused()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Tisk pravítka těžiště"));
    if (dialog.exec() == QDialog::Accepted) PrintOn(&printer, [this, &printer] { PrintRuler(&printer); });
}

// Asks for the lengths of two printed lines and stores the resulting correction for the chosen
// printer. Nothing is stored before the dialog is accepted; the test sheet can be printed from
// within it.
void DrawingWindow::EnterPrinterCorrection()
{
    Retranslated<QDialog> dialog(this);
    dialog.setObjectName(QStringLiteral("PrinterCorrection"));
    SetText(&dialog, TextRole::WindowTitle, TR_TEXT("Korekce tiskárny"));
    auto* form = new QFormLayout(&dialog);
    auto* printers = new QComboBox(&dialog);
    printers->setObjectName(QStringLiteral("Printer"));
    printers->addItems(QPrinterInfo::availablePrinterNames());
    // With no printer installed an entry without a name remains, whose correction is kept under
    // "PDF".
    if (printers->count() == 0) printers->addItem(QString());
    printers->setCurrentText(QPrinterInfo::defaultPrinterName());
    auto* about = WithText(new QLabel(&dialog), TR_TEXT(
        "Korekce platí pro „Tisk…“ z tohoto okna a pro „Uložit jako PDF pro tiskárnu…“. PDF uložené "
        "příkazem „Uložit jako PDF…“ (i z lumavek-calc) je bez korekce: vytištěné z prohlížeče ji nemá.\n"
        "Vytiskněte zkušební list (je bez korekce), změřte obě úsečky a zadejte je. Měřili-li jste list "
        "vytištěný už s korekcí, zvolte to: nová korekce na dosavadní naváže."));
    about->setObjectName(QStringLiteral("About"));
    about->setWordWrap(true);
    form->addRow(about);
    const auto row = [&dialog, form](const TrText& caption, QWidget* field) {
        auto* label = WithText(new QLabel(&dialog), caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(TR_TEXT("&Tiskárna:"), printers);
    auto* kept = new QLabel(&dialog);
    kept->setObjectName(QStringLiteral("Kept"));
    row(TR_TEXT("Dosavadní korekce:"), kept);
    auto* testSheet = WithText(new QPushButton(&dialog), TR_TEXT("Vytisknout &zkušební list…"));
    testSheet->setObjectName(QStringLiteral("TestSheet"));
    // Enter in one of the number fields would otherwise be able to start the printing of a test
    // sheet.
    testSheet->setAutoDefault(false);
    form->addRow(QString(), testSheet);
    auto* measured = new QComboBox(&dialog);
    measured->setObjectName(QStringLiteral("MeasuredPrint"));
    measured->addItem(QString(), static_cast<int>(MeasuredPrint::Uncorrected));
    measured->addItem(QString(), static_cast<int>(MeasuredPrint::Corrected));
    SetText(measured, "items", [measured] {
        measured->setItemText(0, tr("zkušební list (bez korekce)"));
        measured->setItemText(1, tr("šablona vytištěná s dosavadní korekcí"));
    });
    row(TR_TEXT("Změřený t&isk:"), measured);
    const auto spin = [&](const char* name) {
        auto* s = new QDoubleSpinBox(&dialog);
        s->setObjectName(QLatin1String(name));
        // These limits and the check in PrinterCorrection belong together: 50 mm gives the factor
        // 2 and 150 mm gives 2/3. A wider range here would store factors that are read back as 1.
        // The starting value of 100 stands for an exact print.
        s->setRange(50, 150);
        s->setDecimals(1);
        s->setSingleStep(0.1);
        SetText(s, "suffix", [s] { s->setSuffix(tr(" mm")); });
        s->setValue(100);
        return s;
    };
    auto* measuredX = spin("MeasuredX");
    auto* measuredY = spin("MeasuredY");
    row(TR_TEXT("&Vodorovná úsečka měří:"), measuredX);
    row(TR_TEXT("&Svislá úsečka měří:"), measuredY);
    const auto showKept = [this, kept](const QString& name) {
        const drawing::Correction c = PrinterCorrection(name);
        // c is captured by value, because the function is kept for a later change of language,
        // when showKept has long returned.
        SetText(kept, TextRole::Text, [c] {
            return c.x == 1 && c.y == 1 ? tr("žádná")
                                        : QStringLiteral("X %1, Y %2").arg(QLocale().toString(c.x, 'f', 4),
                                                                            QLocale().toString(c.y, 'f', 4));
        });
    };
    showKept(printers->currentText());
    connect(printers, &QComboBox::currentTextChanged, &dialog, showKept);
    connect(testSheet, &QPushButton::clicked, &dialog, [this, printers] { PrintTestSheet(printers->currentText()); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString name = printers->currentText();
    // The correction kept so far is handed over together with the kind of print measured: it
    // matters when the measured sheet was already printed with it.
    SetPrinterCorrection(name, Calibrated(PrinterCorrection(name), measuredX->value(), measuredY->value(),
                                          static_cast<MeasuredPrint>(measured->currentData().toInt())));
}

void DrawingWindow::PrintTestSheet(const QString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a name the printer object stays with the system's default printer.
    if (!printerName.isEmpty()) printer.setPrinterName(printerName);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Tisk zkušebního listu"));
    if (dialog.exec() != QDialog::Accepted) return;
    PrintOn(&printer, [this, &printer] { PaintTestSheetOn(&printer); });
}

// No correction is applied here, so the measured lengths show the printer's own error. The sheet
// doesn't need a drawing either, and so Refused is not asked.
void DrawingWindow::PaintTestSheetOn(QPrinter* printer)
{
    QString problem;
    const TFormat format = WindowFormat();
    const double scale = PrepareSheets(printer, Paper(), false, &problem, format);
    if (scale <= 0) {
        ShowError(problem);
        return;
    }
    KeepTrueSize(printer);
    QPainter p(printer);
    if (!p.isActive()) return;
    p.scale(scale, scale);
    const drawing::PaperSize size = drawing::PaperMm(Paper());
    drawing::PaintTestSheet(p, size.width, size.height, printer->printerName(), format);
}

bool DrawingWindow::SaveCorrectedPdf(const QString& path, const QString& printerName)
{
    if (Refused()) return false;
    // The same correction as for printing directly on this printer, written into the file; its
    // name goes along as the key.
    const drawing::Correction c = PrinterCorrection(printerName);
    QString error;
    if (drawing::WriteTemplatePdf(*view_->Drawing(), path, Paper(), c, &error, PrinterKey(printerName))) return true;
    ShowError(error);
    return false;
}

void DrawingWindow::SaveCorrectedPdfAs()
{
    if (Refused()) return;
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        ShowError(tr("Není nastavena žádná tiskárna: PDF pro tiskárnu nemá pro koho být."));
        return;
    }
    bool ok = false;
    // indexOf gives -1 when the default printer isn't in the list, and the choice then starts at
    // the first name. The list can't be edited, so the name is one of those offered.
    const QString name = QInputDialog::getItem(this, tr("Uložit jako PDF pro tiskárnu"),
                                               tr("PDF s korekcí &tiskárny:"), names,
                                               std::max(0, static_cast<int>(names.indexOf(QPrinterInfo::defaultPrinterName()))),
                                               false, &ok);
    if (!ok) return;
    const QString path = AskPath(tr("Uložit šablonu pro tiskárnu jako PDF"), QStringLiteral("PDF (*.pdf)"),
                                 QStringLiteral(".pdf"));
    if (!path.isEmpty()) SaveCorrectedPdf(path, name);
}

}  // namespace lumavek::ui
