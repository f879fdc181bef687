#include "drawing_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "calculator_window.h"
#include "layout_table.h"
#include "model_document.h"
#include "model_files.h"
#include "model_menu.h"
#include "platform.h"
#include "settings.h"

namespace lumavek::ui {

// The sources of the library are compiled as one: the helpers below carry a
// namespace of their own instead of an anonymous one.
namespace drawing_window_impl {

constexpr double kZoomStep = 1.25;
constexpr double kFitMargin = 0.96;
constexpr int kGapToCalculator = 8;
// Narrower than this, the drawing beside the calculator shows too little to
// be of use.
constexpr int kMinimumBesideWidth = 360;
const QString kNoDrawing = QStringLiteral("Výkres se ukáže po úspěšném výpočtu.");
const QString kOutdated = QStringLiteral("Výkres neodpovídá zadaným hodnotám – stiskněte „Výpočet“.");
// The outdated drawing's message: a framed box this far from the view's top
// and sides, its text this far inside the frame, and at most this wide.
constexpr int kOutdatedMargin = 12;
constexpr int kOutdatedPadding = 12;
constexpr int kOutdatedMaxWidth = 460;

// The printer's key in the settings: PDF printers have no name.
QString PrinterKey(const QString& name) { return name.isEmpty() ? QStringLiteral("PDF") : name; }

// The printer set for pages of the paper without margins: the painter's
// origin is the sheet's corner.
double PreparePrinter(QPrinter* printer, drawing::Paper paper, bool landscape)
{
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(drawing::PageSizeId(paper)),
                                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return printer->resolution() / 25.4;
}

// The drawing's colours washed out towards the background, as grey: the
// drawing is still there to be recognised, but reads as no longer valid.
drawing::DrawingColours Greyed(const drawing::DrawingColours& c)
{
    const auto grey = [&](const QColor& colour, double towardsBackground) {
        const int own = qGray(colour.rgb()), ground = qGray(c.background.rgb());
        const int level = static_cast<int>(std::lround(own + (ground - own) * towardsBackground));
        return QColor(level, level, level, colour.alpha());
    };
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

// Larger than the window's texts: the sentence is what the view says first.
QFont OutdatedFont(const QFont& font)
{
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
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    setAccessibleName(QStringLiteral("Výkres modelu"));
}

void DrawingView::SetDrawing(std::optional<drawing::PlanformDrawing> drawing, const QString& message)
{
    drawing_ = std::move(drawing);
    message_ = message;
    if (fitted_) ZoomToFit();
    update();
}

void DrawingView::SetOutdated(const QString& message)
{
    if (outdated_ == message) return;
    outdated_ = message;
    setAccessibleDescription(message);
    update();
}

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

QPointF DrawingView::ToWidget(QPointF mm) const { return offset_ + mm * scale_; }

void DrawingView::ZoomToFit()
{
    fitted_ = true;
    if (!drawing_ || width() <= 0 || height() <= 0) return;
    const QRectF b = drawing_->Bounds();
    scale_ = std::min(width() / b.width(), height() / b.height()) * kFitMargin;
    offset_ = QPointF(width() / 2.0, height() / 2.0) - b.center() * scale_;
    update();
}

void DrawingView::ZoomBy(double factor, QPointF around)
{
    const double next = std::clamp(scale_ * factor, 0.01, 200.0);
    const QPointF mm = (around - offset_) / scale_;
    scale_ = next;
    offset_ = around - mm * scale_;
    fitted_ = false;
    update();
}

void DrawingView::ZoomIn() { ZoomBy(kZoomStep, rect().center()); }
void DrawingView::ZoomOut() { ZoomBy(1 / kZoomStep, rect().center()); }

void DrawingView::TrueSize()
{
    const QScreen* s = screen();
    if (!s || s->physicalSize().width() <= 0) return;
    // Logical pixels per physical millimetre of this screen.
    const double pxPerMm = s->geometry().width() / s->physicalSize().width();
    ZoomBy(pxPerMm / scale_, rect().center());
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const drawing::DrawingColours colours = drawing::DrawingColours::FromPalette(palette());
    p.fillRect(rect(), colours.background);
    if (!drawing_) {
        p.setPen(colours.ink);
        p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    p.save();
    p.translate(offset_);
    p.scale(scale_, scale_);
    drawing::PaintOptions o;
    o.colours = outdated_.isEmpty() ? colours : Greyed(colours);
    // Zoomed out, lines of paper width would fade below a pixel.
    o.lineScale = std::max(1.0, 1.2 / (scale_ * 0.35));
    drawing_->Paint(p, o);
    p.restore();
    if (const QRect box = OutdatedArea(); !box.isEmpty()) {
        // In the window's own colours, in front of the greyed drawing.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(palette().color(QPalette::Window));
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setFont(OutdatedFont(font()));
        p.drawText(box.adjusted(kOutdatedPadding, kOutdatedPadding, -kOutdatedPadding, -kOutdatedPadding),
                   Qt::AlignHCenter | Qt::TextWordWrap, outdated_);
    }
}

void DrawingView::resizeEvent(QResizeEvent*) { ZoomToFit(); }

void DrawingView::wheelEvent(QWheelEvent* e)
{
    ZoomBy(std::pow(kZoomStep, e->angleDelta().y() / 120.0), e->position());
    e->accept();
}

void DrawingView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        dragFrom_ = e->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragFrom_) return;
    offset_ += e->position() - *dragFrom_;
    dragFrom_ = e->position();
    fitted_ = false;
    update();
}

void DrawingView::mouseReleaseEvent(QMouseEvent*)
{
    dragFrom_.reset();
    unsetCursor();
}

// ---------------------------------------------------------------- window

DrawingWindow::DrawingWindow(CalculatorWindow* calculator) : QWidget(calculator, Qt::Window), calculator_(calculator)
{
    setObjectName(QStringLiteral("DrawingWindow"));
    setWindowTitle(QStringLiteral("Výkres – ") +
                   QString::fromUtf8(LayoutDescription(calculator->Layout()).Name));
    setFont(UiFont(8));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    box->setMenuBar(menuBar_);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(6, 4, 6, 4);
    auto* paperLabel = new QLabel(QStringLiteral("&Papír:"), this);
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("Paper"));
    paper_->addItem(QStringLiteral("A4"), static_cast<int>(drawing::Paper::A4));
    paper_->addItem(QStringLiteral("A3"), static_cast<int>(drawing::Paper::A3));
    paper_->addItem(QStringLiteral("Letter"), static_cast<int>(drawing::Paper::Letter));
    paperLabel->setBuddy(paper_);
    auto* fit = new QPushButton(QStringLiteral("Přizpůsobit &oknu"), this);
    auto* trueSize = new QPushButton(QStringLiteral("1:1 na &obrazovce"), this);
    trueSize->setObjectName(QStringLiteral("TrueSize"));
    tools->addWidget(paperLabel);
    tools->addWidget(paper_);
    tools->addSpacing(12);
    tools->addWidget(fit);
    tools->addWidget(trueSize);
    tools->addStretch();
    box->addLayout(tools);
    view_ = new DrawingView(this);
    box->addWidget(view_, 1);

    QMenu* file = menuBar_->addMenu(QStringLiteral("&Soubor"));
    file->addAction(QStringLiteral("Uložit jako &PDF…"), this, [this] { Guarded([this] { SavePdfAs(); }); });
    file->addAction(QStringLiteral("Uložit jako &SVG…"), this, [this] { Guarded([this] { SaveSvgAs(); }); });
    file->addAction(QStringLiteral("Uložit jako P&NG…"), this, [this] { Guarded([this] { SavePngAs(); }); });
    file->addSeparator();
    QAction* print = file->addAction(QStringLiteral("&Tisk…"), this, [this] { Guarded([this] { Print(); }); });
    print->setShortcut(QKeySequence::Print);
    file->addAction(QStringLiteral("&Náhled tisku…"), this, [this] { Guarded([this] { PrintPreview(); }); });
    file->addAction(QStringLiteral("&Korekce tiskárny…"), this, [this] { Guarded([this] { EnterPrinterCorrection(); }); });
    file->addSeparator();
    file->addAction(QStringLiteral("Pravítko těžiště – &uložit jako PDF…"), this,
                    [this] { Guarded([this] { SaveRulerAs(); }); });
    file->addAction(QStringLiteral("Pravítko těžiště – t&isk…"), this, [this] { Guarded([this] { PrintRulerStrip(); }); });
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Zavřít"), this, [this] { this->close(); });
    close->setShortcut(QKeySequence::Close);

    QMenu* viewMenu = menuBar_->addMenu(QStringLiteral("&Zobrazení"));
    QAction* zoomIn = viewMenu->addAction(QStringLiteral("Z&většit"), view_, &DrawingView::ZoomIn);
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoomOut = viewMenu->addAction(QStringLiteral("Z&menšit"), view_, &DrawingView::ZoomOut);
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction* fitAction = viewMenu->addAction(QStringLiteral("&Přizpůsobit oknu"), view_, &DrawingView::ZoomToFit);
    fitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction* oneToOne = viewMenu->addAction(QStringLiteral("&1:1 na obrazovce"), view_, &DrawingView::TrueSize);
    oneToOne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(fit, &QPushButton::clicked, view_, &DrawingView::ZoomToFit);
    connect(trueSize, &QPushButton::clicked, view_, &DrawingView::TrueSize);

    FollowState();
    calculator->installEventFilter(this);
    resize(wanted_);
    Redraw();
}

void DrawingWindow::Register()
{
    RegisterModelMenuEntries("drawing", [](QMenu* menu, CalculatorWindow* calculator) {
        AddMenuAction(menu, "ActionDrawing", QStringLiteral("&Výkres a šablona…"), QKeySequence::UnknownKey,
                      [calculator] { Open(calculator); })
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    });
}

DrawingWindow* DrawingWindow::Open(CalculatorWindow* calculator)
{
    auto* window = calculator->findChild<DrawingWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new DrawingWindow(calculator);
    window->FollowCalculator();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void DrawingWindow::FollowState()
{
    // A new drawing after each successful calculation; greyed as soon as a
    // text differs from those it was drawn from.
    ModelDocument* document = calculator_->Document();
    connect(document, &ModelDocument::Calculated, this, [this] { Redraw(); });
    connect(document, &ModelDocument::Stale, this, [this] {
        if (!calculator_ || !calculator_->Document()->CalculatedModel()) Redraw();
        else view_->SetOutdated(kOutdated);
    });
}

bool DrawingWindow::Redraw()
{
    if (!calculator_) return false;
    const std::optional<model::Model>& m = calculator_->Document()->CalculatedModel();
    std::optional<drawing::PlanformDrawing> d;
    QString error;
    if (m) d = drawing::PlanformDrawing::FromModel(*m, &error, DecimalSeparator());
    if (!d) {
        view_->SetDrawing(std::nullopt, kNoDrawing);
        view_->SetOutdated({});
        return false;
    }
    view_->SetDrawing(std::move(d), {});
    view_->SetOutdated(calculator_->Document()->IsStale() ? kOutdated : QString());
    return true;
}

bool DrawingWindow::Outdated() const { return !view_->Outdated().isEmpty(); }

bool DrawingWindow::Refused()
{
    if (!view_->Drawing()) ShowError(kNoDrawing);
    else if (Outdated()) ShowError(kOutdated);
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
    const int roomRight = screen.right() - (calculator.right() + gap);
    const int roomLeft = (calculator.left() - gap) - screen.left();
    const int needed = std::min(wanted.width(), minimumWidth);
    QRect placed(QPoint(calculator.right() + gap + 1, calculator.top()), wanted);
    if (roomRight >= needed) {
        placed.setWidth(std::min(wanted.width(), roomRight));
    } else if (roomLeft >= needed) {
        placed.setWidth(std::min(wanted.width(), roomLeft));
        placed.moveRight(calculator.left() - gap - 1);
    } else if (placed.right() > screen.right()) {
        placed.moveRight(screen.right());
        if (placed.left() < screen.left()) placed.moveLeft(screen.left());
    }
    if (placed.bottom() > screen.bottom()) placed.moveBottom(screen.bottom());
    if (placed.top() < screen.top()) placed.moveTop(screen.top());
    return placed;
}

void DrawingWindow::FollowCalculator()
{
    if (!calculator_) return;
    const QScreen* s = calculator_->screen();
    if (!s) {
        move(calculator_->frameGeometry().topRight() + QPoint(kGapToCalculator + 1, 0));
        return;
    }
    // Placed by the frame; the window's own size is without it.
    const QSize decoration = frameGeometry().size() - size();
    const QRect frame = PlaceBeside(calculator_->frameGeometry(), wanted_ + decoration, s->availableGeometry(),
                                    kMinimumBesideWidth + decoration.width());
    placing_ = true;
    if (frame.size() - decoration != size()) resize(frame.size() - decoration);
    move(frame.topLeft());
    placing_ = false;
}

void DrawingWindow::resizeEvent(QResizeEvent* event)
{
    if (!placing_ && isVisible()) wanted_ = size();
    QWidget::resizeEvent(event);
}

bool DrawingWindow::eventFilter(QObject* watched, QEvent* event)
{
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

QString DrawingWindow::AskPath(const QString& caption, const QString& filter, const QString& suffix)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, caption, folder, filter);
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    return path;
}

bool DrawingWindow::SavePdf(const QString& path)
{
    if (Refused()) return false;
    QString error;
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
    QString error;
    if (drawing::WritePng(*view_->Drawing(), path, dpi, &error)) return true;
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
    const QString path = AskPath(QStringLiteral("Uložit šablonu jako PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty()) SavePdf(path);
}

void DrawingWindow::SaveSvgAs()
{
    if (Refused()) return;
    const QString path = AskPath(QStringLiteral("Uložit výkres jako SVG"), QStringLiteral("SVG (*.svg)"), QStringLiteral(".svg"));
    if (!path.isEmpty()) SaveSvg(path);
}

void DrawingWindow::SavePngAs()
{
    if (Refused()) return;
    bool ok = false;
    const int dpi = QInputDialog::getInt(this, QStringLiteral("Uložit výkres jako PNG"),
                                         QStringLiteral("Rozlišení (bodů na palec):"), 300, 10, 2400, 50, &ok);
    if (!ok) return;
    const QString path = AskPath(QStringLiteral("Uložit výkres jako PNG"), QStringLiteral("PNG (*.png)"), QStringLiteral(".png"));
    if (!path.isEmpty()) SavePng(path, dpi);
}

void DrawingWindow::SaveRulerAs()
{
    if (Refused()) return;
    const QString path =
        AskPath(QStringLiteral("Uložit pravítko těžiště jako PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty()) SaveRulerPdf(path);
}

drawing::Correction DrawingWindow::PrinterCorrection(const QString& printerName)
{
    const common::settings::PrinterScale kept = common::settings::PrinterCorrection(PrinterKey(printerName));
    drawing::Correction c;
    c.x = kept.x;
    c.y = kept.y;
    // A damaged setting gives no correction rather than a wrong scale.
    if (!(c.x > 0.5 && c.x < 2)) c.x = 1;
    if (!(c.y > 0.5 && c.y < 2)) c.y = 1;
    return c;
}

void DrawingWindow::SetPrinterCorrection(const QString& printerName, drawing::Correction c)
{
    common::settings::SetPrinterCorrection(PrinterKey(printerName), {c.x, c.y});
}

void DrawingWindow::PrintTemplate(QPrinter* printer)
{
    if (Refused()) return;
    const drawing::PlanformDrawing& d = *view_->Drawing();
    const drawing::Correction c = PrinterCorrection(printer->printerName());
    const drawing::Tiling t = drawing::TemplateTiling(d, Paper(), c);
    const double scale = PreparePrinter(printer, Paper(), t.landscape);
    QPainter p(printer);
    if (!p.isActive()) return;
    for (int page = 0; page < t.Pages(); ++page) {
        if (page > 0) printer->newPage();
        p.resetTransform();
        p.scale(scale, scale);
        drawing::PaintTemplatePage(p, d, t, page, c, d.ModelName());
    }
}

void DrawingWindow::PrintRuler(QPrinter* printer)
{
    if (Refused()) return;
    const drawing::Correction c = PrinterCorrection(printer->printerName());
    const double scale = PreparePrinter(printer, Paper(), false);
    QPainter p(printer);
    if (!p.isActive()) return;
    p.scale(scale, scale);
    const drawing::PaperSize size = drawing::PaperMm(Paper());
    drawing::PaintRulerStrip(p, *view_->Drawing(), size.width, size.height, c);
}

void DrawingWindow::Print()
{
    if (Refused()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Tisk šablony"));
    if (dialog.exec() == QDialog::Accepted) PrintTemplate(&printer);
}

void DrawingWindow::PrintPreview()
{
    if (Refused()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Náhled tisku šablony"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintTemplate(p); });
    preview.exec();
}

void DrawingWindow::PrintRulerStrip()
{
    if (Refused()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Tisk pravítka těžiště"));
    if (dialog.exec() == QDialog::Accepted) PrintRuler(&printer);
}

void DrawingWindow::EnterPrinterCorrection()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Korekce tiskárny"));
    auto* form = new QFormLayout(&dialog);
    auto* printers = new QComboBox(&dialog);
    printers->addItems(QPrinterInfo::availablePrinterNames());
    if (printers->count() == 0) printers->addItem(QString());
    printers->setCurrentText(QPrinterInfo::defaultPrinterName());
    form->addRow(new QLabel(QStringLiteral("Vytiskněte šablonu ve skutečné velikosti a změřte obě kontrolní úsečky."),
                            &dialog));
    form->addRow(QStringLiteral("&Tiskárna:"), printers);
    const auto spin = [&](double value) {
        auto* s = new QDoubleSpinBox(&dialog);
        s->setRange(50, 150);
        s->setDecimals(1);
        s->setSingleStep(0.1);
        s->setSuffix(QStringLiteral(" mm"));
        s->setValue(value);
        return s;
    };
    const drawing::Correction now = PrinterCorrection(printers->currentText());
    auto* measuredX = spin(100 / now.x);
    auto* measuredY = spin(100 / now.y);
    form->addRow(QStringLiteral("&Vodorovná úsečka měří:"), measuredX);
    form->addRow(QStringLiteral("&Svislá úsečka měří:"), measuredY);
    connect(printers, &QComboBox::currentTextChanged, &dialog, [&](const QString& name) {
        const drawing::Correction c = PrinterCorrection(name);
        measuredX->setValue(100 / c.x);
        measuredY->setValue(100 / c.y);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    SetPrinterCorrection(printers->currentText(),
                         drawing::Correction::FromMeasured(measuredX->value(), measuredY->value()));
}

}  // namespace lumavek::ui
