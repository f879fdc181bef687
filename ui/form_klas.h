#pragma once
// The calculator window of the classic layout: a wing with a tailplane
// ("VOP") behind it.

#include "ui/calculator_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumavek::ui {

class TFormKlas : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TFormKlas(QWidget* parent = nullptr);

    // Entry fields, in tab order.
    QLineEdit* EditL = nullptr;
    QLineEdit* EditB1 = nullptr;
    QLineEdit* EditB2 = nullptr;
    QLineEdit* EditXn = nullptr;
    QLineEdit* EditLvop = nullptr;
    QLineEdit* EditB1vop = nullptr;
    QLineEdit* EditB2vop = nullptr;
    QLineEdit* EditXnv = nullptr;
    QLineEdit* EditLkv = nullptr;
    QLineEdit* EditR = nullptr;
    // Results.
    QLineEdit* EditT = nullptr;
    QLineEdit* EditProc = nullptr;

    QPushButton* Button1 = nullptr;  // "Výpočet"
    QPushButton* Button2 = nullptr;  // "Zavřít"
    QPushButton* Button4 = nullptr;  // "Vynulovat"
    PictureArea* Image1 = nullptr;

    // "Výpočet": the classic calculation; results are written only after it
    // has succeeded, then the result picture is shown.
    void Button1Click();
    void Calculate() override { Button1Click(); }
    // "Zavřít".
    void Button2Click();
    // "Vynulovat".
    void Button4Click();
};

}  // namespace lumavek::ui
