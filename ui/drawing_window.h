#pragma once
// "Výkres – <layout>": the model of a calculator window drawn to scale,
// beside that window. Not modal; it follows the calculator window, closes
// with it and draws again after each successful calculation. It saves the
// template as PDF, SVG and PNG, prints it (with a preview) at true scale,
// keeps a correction per printer, and writes the one-page CG ruler strip.

#include <QPointer>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/model.h"
#include "drawing/planform_drawing.h"
#include "drawing/sheet_plan.h"
#include "drawing/template_output.h"

class QComboBox;
class QScrollBar;
class QLabel;
class QMenuBar;
class QPagedPaintDevice;
class QPrinter;

namespace lumavek::ui {

class CalculatorWindow;

// The drawing itself, zoomed and panned; drawing millimetres to pixels.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);
    void SetDrawing(std::optional<drawing::PlanformDrawing> drawing, const QString& message);
    const std::optional<drawing::PlanformDrawing>& Drawing() const { return drawing_; }
    // What the view says while it has no drawing.
    const QString& Message() const { return message_; }
    // The drawing no longer agrees with its window: drawn greyed, with the
    // message over it; an empty message ends it.
    void SetOutdated(const QString& message);
    const QString& Outdated() const { return outdated_; }
    // Where the message stands; empty while there is none.
    QRect OutdatedArea() const;

    // Pixels per millimetre.
    double Scale() const { return scale_; }
    // Where drawing millimetre point lands in the widget.
    QPointF ToWidget(QPointF mm) const;
    void ZoomToFit();
    void ZoomBy(double factor, QPointF around);
    void ZoomIn();
    void ZoomOut();
    // The screen's physical millimetre as a millimetre of the model.
    void TrueSize();
    bool Fitted() const { return fitted_; }
    // Moves the drawing by pixels.
    void PanBy(QPointF pixels);
    // Where the view lies on the drawing, for scroll bars: the range of the
    // view's left (top) edge in pixels of the drawing at this scale, the
    // edge itself, and the view's width (height).
    struct ScrollRange {
        int minimum = 0, maximum = 0, value = 0, page = 1;
    };
    ScrollRange Range(Qt::Orientation orientation) const;
    void ScrollTo(Qt::Orientation orientation, int value);
    // Texts lower than this many pixels are not drawn.
    static constexpr double kReadablePixels = 6;

signals:
    // The scale or the place changed.
    void ViewChanged();


protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    std::optional<drawing::PlanformDrawing> drawing_;
    QString message_;
    QString outdated_;
    double scale_ = 1;
    QPointF offset_;  // widget position of drawing millimetre (0, 0)
    bool fitted_ = true;
    std::optional<QPointF> dragFrom_;
};

// Where a window of the wanted size goes beside a calculator window (frame
// rectangles, on a screen's available area): in the free room on its right,
// else on its left, narrowed to that room but not below minimumWidth; only
// when neither side has that much room does it overlap the calculator.
QRect PlaceBeside(const QRect& calculator, QSize wanted, const QRect& screen, int minimumWidth);

// Where a save dialog starts: beside the model's file with its name, else
// in the folder last saved into, else in the documents folder, else in the
// home folder; never in a folder that is not there.
QString SuggestedSavePath(const QString& modelPath, const QString& modelName, const QString& lastFolder,
                          const QString& suffix);

class DrawingWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrawingWindow(CalculatorWindow* calculator);

    // Opens (or raises) the drawing window of a calculator window.
    static DrawingWindow* Open(CalculatorWindow* calculator);
    // "Model" ▸ "Výkres a šablona…" (Ctrl+D) in every calculator window.
    static void Register();

    // Sets every text of the window again in the language the installed
    // translations give (on a QEvent::LanguageChange), the drawing and its
    // title drawn again in it.
    void RetranslateTexts();

    DrawingView* View() const { return view_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // Draws the model of the calculator window's last successful
    // calculation; without one, says that the drawing comes with it.
    bool Redraw();
    // The texts in the calculator window are not those of the drawing: it
    // is shown greyed with this, and nothing is saved or printed from it.
    bool Outdated() const;
    drawing::Paper Paper() const;
    void SetPaper(drawing::Paper paper);
    // The surfaces as on the model, or the tailplane beside the wing.
    drawing::Arrangement Arrangement() const;
    void SetArrangement(drawing::Arrangement arrangement);

    // Files and printing; each returns false with the message shown.
    bool SavePdf(const QString& path);
    bool SaveSvg(const QString& path);
    bool SavePng(const QString& path, double dpi);
    bool SaveRulerPdf(const QString& path);
    // Paints the template onto a printer (or a preview's printer), true
    // scale, with the printer's correction.
    void PrintTemplate(QPrinter* printer);
    // Paints on a printer the print dialog chose, its file when it prints
    // to one written as every output is (PaintToPrinter).
    void PrintOn(QPrinter* printer, const std::function<void()>& paint);
    void PrintRuler(QPrinter* printer);

    // The correction kept for a printer (in the settings, by the printer's name).
    static drawing::Correction PrinterCorrection(const QString& printerName);
    static void SetPrinterCorrection(const QString& printerName, drawing::Correction correction);

    // The menu's handlers.
    void SavePdfAs();
    void SaveSvgAs();
    void SavePngAs();
    void SaveRulerAs();
    void Print();
    void PrintPreview();
    void PrintRulerStrip();
    void EnterPrinterCorrection();
    // The PDF corrected for a printer (its name and factors on every sheet);
    // "Uložit jako PDF…" stays uncorrected.
    bool SaveCorrectedPdf(const QString& path, const QString& printerName);
    void SaveCorrectedPdfAs();
    // The uncorrected sheet with the bars, to calibrate a printer by.
    void PrintTestSheet(const QString& printerName);
    void PaintTestSheetOn(QPrinter* printer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FollowCalculator();
    // Follows the calculator window's calculations and changes of texts.
    void FollowState();
    // No output while the drawing is outdated or missing: says why.
    bool Refused();
    // A template beyond the most sheets is refused, saying how many; above
    // a few dozen the user is asked before printing.
    bool SheetsRefused();
    bool ManySheetsConfirmed();
    void ShowError(const QString& message);
    QString AskPath(const QString& caption, const QString& filter, const QString& suffix);
    // The drawing in the chosen arrangement for the chosen paper, to the view.
    void ShowArranged();
    void SyncScrollBars();

    QPointer<CalculatorWindow> calculator_;
    DrawingView* view_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* arrangement_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    bool syncing_ = false;
    bool previewing_ = false;
    // The drawing as calculated (the true arrangement).
    std::optional<drawing::PlanformDrawing> drawn_;
    // The size the user gave the window (or its first size); placing it
    // beside the calculator may narrow it to the room there.
    QSize wanted_{820, 620};
    bool placing_ = false;
};

}  // namespace lumavek::ui
