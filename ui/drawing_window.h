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
#include <optional>

#include "model.h"
#include "planform_drawing.h"
#include "template_output.h"

class QComboBox;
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

protected:
    void paintEvent(QPaintEvent*) override;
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

class DrawingWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrawingWindow(CalculatorWindow* calculator);

    // Opens (or raises) the drawing window of a calculator window.
    static DrawingWindow* Open(CalculatorWindow* calculator);
    // "Model" ▸ "Výkres a šablona…" (Ctrl+D) in every calculator window.
    static void Register();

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

    // Files and printing; each returns false with the message shown.
    bool SavePdf(const QString& path);
    bool SaveSvg(const QString& path);
    bool SavePng(const QString& path, double dpi);
    bool SaveRulerPdf(const QString& path);
    // Paints the template onto a printer (or a preview's printer), true
    // scale, with the printer's correction.
    void PrintTemplate(QPrinter* printer);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowCalculator();
    // Follows the calculator window's calculations and changes of texts.
    void FollowState();
    // No output while the drawing is outdated or missing: says why.
    bool Refused();
    void ShowError(const QString& message);
    QString AskPath(const QString& caption, const QString& filter, const QString& suffix);

    QPointer<CalculatorWindow> calculator_;
    DrawingView* view_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QComboBox* paper_ = nullptr;
    // The size the user gave the window (or its first size); placing it
    // beside the calculator may narrow it to the room there.
    QSize wanted_{820, 620};
    bool placing_ = false;
};

}  // namespace lumavek::ui
