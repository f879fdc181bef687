#pragma once
// The calculator window of the flying wing ("Samokřídlo"). Stage 1 of the
// calculation either gives the result at once or shows a chart; the user
// then reads the chart with a red cross-hair that follows the mouse (or the
// arrow keys), reading only inside the chart's plot area; a click (or Space,
// Enter) freezes the reading, and "Výpočet 2" finishes the calculation with
// a frozen reading only. Over the chart a marker shows where the user's own
// wing lies on it; a click on its legend or M takes its exact value. The
// rules live in FlyingWingSession; the window turns events into its calls.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "ui/calculator_window.h"
#include "vlm/chart_point.h"
#include "ui/flying_wing_session.h"
#include "calc/lumavek_calc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumavek::ui {

// What the flying-wing windows keep for the whole run of the program: a
// window opened later finds these as the previous one left them.
struct TWingState {
    // Stage 1, the chart being read, the cross-hair and its reading.
    FlyingWingSession Session;
    QString PicturePath;         // full path of the picture loaded last
    // The chart the latest "Výpočet 1" showed (empty when it showed none),
    // and the legend of the wing's marker on it.
    QString ChartPath;
    QString MarkerLegend;
};
TWingState& WingState();
// Back to the state of a program that has just started.
void ResetWingState();

// The marker of the user's wing on the chart: a colour that no chart curve,
// no grid line and not the cross-hair uses.
inline const QColor kMarkerColour{0, 160, 170};
// The window's messages in Czech; the window shows them through tr().
// "Výpočet 2" before a reading of the chart.
inline const QString kReadChartFirst = QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Nejprve odečtěte z grafu hodnotu x/bSAT."));
// "Výpočet 2" with a reading far from the marker's value: the question's
// buttons, the first the default.
inline const QString kUseMarkerValue = QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Použít hodnotu vašeho křídla"));
inline const QString kUseReading = QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Použít odečtenou hodnotu"));
inline const QString kCancelStage2 = QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Zrušit"));
// "Výpočet 2" while the reading still follows the pointer or the keys.
inline const QString kFreezeReadingFirst =
    QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Kliknutím do grafu nejprve zastavte odměřování na odečtené hodnotě."));
// The cross-hair stopped on a reading: a square round the point it reads,
// this many logical pixels from the point to the square's outer edge, and
// the reading field in bold on this ground.
inline constexpr int kFrozenSquareRadius = 6;
inline constexpr int kFrozenSquareWidth = 2;
inline const QColor kFrozenFieldColour{255, 226, 160};
// Accessible descriptions of the reading field, following and stopped.
inline const QString kReadingFollows = QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Hodnota pod vodorovnou čarou odměřovacího kříže."));
inline const QString kReadingFrozen =
    QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::TFormWing", "Hodnota pod vodorovnou čarou odměřovacího kříže, zastaveno."));

class TFormWing : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TFormWing(QWidget* parent = nullptr);

    // Entry fields, in tab order.
    QLineEdit* EditL = nullptr;
    QLineEdit* EditB1 = nullptr;
    QLineEdit* EditB2 = nullptr;
    QLineEdit* EditX = nullptr;
    QLineEdit* EditR = nullptr;
    // Results and the information for reading the chart.
    QLineEdit* EditTproc = nullptr;
    QLineEdit* EditT = nullptr;
    QLineEdit* EditStih = nullptr;
    QLineEdit* EditAlfa = nullptr;
    QLineEdit* EditXC = nullptr;

    QPushButton* Button1 = nullptr;     // "Výpočet 1"
    QPushButton* Button2 = nullptr;     // "Výpočet 2"
    QPushButton* Button3 = nullptr;     // "Zavřít"
    QPushButton* Button5 = nullptr;     // "Vynulovat"
    QPushButton* ButtonInfo = nullptr;  // "Jak na to?"
    PaintBox* PaintBox1 = nullptr;

    // The picture loaded last into this window; drawn again with every
    // cross-hair move while measuring.
    QImage WingPicture;
    // The cross-hair follows the mouse (or the arrow keys).
    bool Measuring() const { return WingState().Session.Measuring(); }
    // Picture files read by this window so far.
    int PictureLoads() const { return pictureLoads_; }
    // Times this window drew the cross-hair: once for each burst of moves.
    int CrossHairDraws() const { return crossHairDraws_; }
    // Where the marker (a diamond centred on the wing's point) and its legend
    // are drawn over the chart; empty while the picture shown is not the
    // chart of the latest "Výpočet 1", the marker's also when the wing lies
    // off the chart.
    QRect MarkerArea() const;
    QRect MarkerLegendArea() const;
    // The cross-hair's place, which the arrow keys move on from.
    QPoint CrossHair() const { return WingState().Session.CrossHair(); }
    // A frozen reading restored (from a model file) onto the chart being
    // read, shown as if the user had stopped the cross-hair there. False,
    // and nothing changes, when no such chart is being read.
    bool RestoreFrozenReading(const TFrozenReading& frozen);

    void FormCreate();
    // Loads the picture at path, remembers it as the one loaded last and
    // draws it at the paint box's top-left corner.
    void ShowWingPicture(const QString& path);
    // "Výpočet 1": stage 1; the result at once, or the chart to read.
    void Button1Click();
    // Opening a model and "Výpočet" elsewhere: "Výpočet 1".
    void Calculate() override { Button1Click(); }
    // "Výpočet 2": stage 2 with the last reading; a reading far from the
    // marker's value is asked about first.
    void Button2Click();
    void Button3Click();
    // "Vynulovat": back to the input state with empty fields.
    void Button5Click();
    // "Jak na to?": a new help window, shown modally.
    void ButtonInfoClick();
    void PaintBox1MouseMove(int x, int y);
    // Arrows move the cross-hair by a pixel (ten with Shift) as the mouse
    // would; Space, Enter and Return act as a click; M takes the marker's
    // value.
    void PaintBox1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A click at a point of the paint box: on the marker's legend it takes
    // the marker's value, elsewhere it stops or resumes the measuring.
    void PaintBox1Click(QPoint at = QPoint(-1, -1));
    // The system repaints the paint box: the picture loaded last, read again
    // from its file, without the cross-hair.
    void PaintBox1Paint();
    void FormClose();


protected:
    // Also the marker's legend over the chart being read.
    void RemakeTexts() override;
    // The model file (form_wing_model.cpp): the help, the stored reading.
    void ShowHelp() override;
    void AddToModel(model::Model& model) const override;
    void ModelShown(const model::Model& model) override;
    void ClearForModel() override;
    void EntryFieldEnter(QLineEdit* field) override;
    void ShowPicture(const QString& fileName) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The legend of the wing's marker on the chart.
    static QString MarkerLegendText(const TChartPoint& marker);
    // The window's parts, built in this order: the paint box the pictures
    // and charts are drawn on, the focus frame around it, the entry fields,
    // the results, the information for reading a chart, the buttons.
    void BuildPictureArea();
    void BuildFocusFrame();
    void BuildInputs();
    void BuildResults();
    void BuildChartInfo();
    void BuildButtons();
    void BuildTabOrder();
    // Names and descriptions for screen readers.
    void SpeakControls();
    // EditXC and the six instruction labels: shown while a chart is read.
    void ShowReadingControls(bool shown);
    // From "Výpočet 1" showing a chart until "Vynulovat" the paint box takes
    // the keyboard focus.
    void SetChartReading(bool reading);
    void DrawMarker(QPainter& canvas) const;
    void RefreshOnChart();
    // Moves come in bursts (a held key, a fast pointer): each only asks for
    // the cross-hair to be drawn, and the drawing and the reading happen once,
    // for the last position, when the event loop turns.
    void CrossHairMoved();
    // Draws now what a move asked for, if anything.
    void FlushCrossHair();
    // readingChanged: the reading is new wherever the cross-hair stands.
    void DrawCrossHairNow(bool readingChanged = false);
    // The reading field's text: what the cross-hair reads.
    void ShowReadingText();
    // The reading field's look and description: following or stopped.
    void ShowReading();
    // Any entry field's text changed.
    void EntryTextChanged();
    // The window back in the input state after the fields changed under a
    // chart being read.
    void EndChartReading();
    QStringList EntryTexts() const;
    // Stage 2 with the frozen reading; asks about one far from the marker's
    // value when ask is set (not for a reading restored from a model file,
    // which was kept on purpose). Whichever value is taken, its result
    // carries the warning when that puts the CG behind the neutral point.
    void Stage2(bool ask);
    // Where the wing of this stage 1 lies on a chart of this calibration.
    static TChartPoint WingMarker(const TFlyingWingStage1& stage1, const TChartScale& scale);
    QList<QWidget*> readingControls_;
    QList<QWidget*> focusFrame_;
    int pictureLoads_ = 0;
    int crossHairDraws_ = 0;
    // The picture in WingPicture is the chart of the latest "Výpočet 1".
    bool onChart_ = false;
    // A move waits to be drawn.
    bool crossHairPending_ = false;
    // The surface shows the cross-hair over the picture loaded last.
    bool crossHairShown_ = false;
    // What the reading field's look was set to last.
    int frozenLook_ = -1;
    // The reading as the opened model file wrote it: saved again as it was
    // while the window's reading is still that one.
    std::optional<model::Reading> readingAsRead_;
};

}  // namespace lumavek::ui
