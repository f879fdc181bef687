#pragma once
// The calculator window of the flying wing ("Samokřídlo"). Stage 1 of the
// calculation either gives the result at once or shows a chart; the user
// then reads the chart with a red cross-hair that follows the mouse, a click
// freezes the reading, and "Výpočet 2" finishes the calculation with it.

#include <QImage>
#include <QString>

#include "calculator_window.h"
#include "lumavek_calc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumavek::ui {

// What the flying-wing windows keep for the whole run of the program: a
// window opened later finds these as the previous one left them.
struct TWingState {
    TChartScale ChartScale;      // calibration of the chart shown last
    double LastReading = 0;      // the last x/bSAT read with the cross-hair
    QString PicturePath;         // full path of the picture loaded last
    TFlyingWingStage1 Stage1;    // the record of the last stage 1
};
TWingState& WingState();
// Back to the state of a program that has just started.
void ResetWingState();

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

    // The picture loaded last into this window; drawn again on every mouse
    // move while measuring.
    QImage WingPicture;
    // The cross-hair follows the mouse.
    bool Measuring = false;
    // Picture files read by this window so far.
    int PictureLoads() const { return pictureLoads_; }

    void FormCreate();
    // Loads the picture at path, remembers it as the one loaded last and
    // draws it at the paint box's top-left corner.
    void ShowWingPicture(const QString& path);
    // "Výpočet 1": stage 1; the result at once, or the chart to read.
    void Button1Click();
    // "Výpočet 2": stage 2 with the last reading.
    void Button2Click();
    void Button3Click();
    // "Vynulovat": back to the input state with empty fields.
    void Button5Click();
    // "Jak na to?": a new help window, shown modally.
    void ButtonInfoClick();
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1Click();
    // The system repaints the paint box: the picture loaded last, read again
    // from its file, without the cross-hair.
    void PaintBox1Paint();
    void FormClose();

protected:
    void EntryFieldEnter(QLineEdit* field) override;
    void ShowPicture(const QString& fileName) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Names and descriptions for screen readers.
    void SpeakControls();
    // EditXC and the six instruction labels: shown while a chart is read.
    void ShowReadingControls(bool shown);
    QList<QWidget*> readingControls_;
    int pictureLoads_ = 0;
};

}  // namespace lumavek::ui
