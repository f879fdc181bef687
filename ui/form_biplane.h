#pragma once
// The calculator window of a biplane with a tailplane ("VOP"): the upper
// and the lower wing, the tailplane, the distance between wing and
// tailplane, the stagger of the wings and the static margin.

#include "ui/calculator_window.h"

class QLineEdit;
class QPushButton;

namespace lumavek::ui {

class TFormBiplane : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TFormBiplane(QWidget* parent = nullptr);

    // Entry fields, in tab order: upper wing, lower wing, tailplane.
    QLineEdit* EditLh = nullptr;
    QLineEdit* EditB1h = nullptr;
    QLineEdit* EditB2h = nullptr;
    QLineEdit* EditXh = nullptr;
    QLineEdit* EditLd = nullptr;
    QLineEdit* EditB1d = nullptr;
    QLineEdit* EditB2d = nullptr;
    QLineEdit* EditXd = nullptr;
    QLineEdit* EditLv = nullptr;
    QLineEdit* EditB1v = nullptr;
    QLineEdit* EditB2v = nullptr;
    QLineEdit* EditXv = nullptr;
    QLineEdit* EditLkv = nullptr;
    QLineEdit* EditS = nullptr;  // stagger, negative when the lower wing is ahead
    QLineEdit* EditR = nullptr;
    // Results.
    QLineEdit* EditTproc = nullptr;
    QLineEdit* EditT = nullptr;

    QPushButton* Button1 = nullptr;  // "Výpočet"
    QPushButton* Button2 = nullptr;  // "Zavřít"
    QPushButton* Button4 = nullptr;  // "Vynulovat"
    PictureArea* Image1 = nullptr;

    // "Výpočet": the biplane calculation; results are written only after it
    // has succeeded, then the result picture is shown.
    void Button1Click();
    void Calculate() override { Button1Click(); }
    // "Zavřít".
    void Button2Click();
    // "Vynulovat".
    void Button4Click();
};

}  // namespace lumavek::ui
