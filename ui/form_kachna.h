#pragma once
// The calculator window of a canard: a wing with a foreplane ahead of it,
// which the window captions "VOP" like a tailplane. The centre of gravity
// may lie ahead of the wing root's leading edge or behind it.

#include "ui/calculator_window.h"

class QLineEdit;
class QPushButton;

namespace lumavek::ui {

class TFormKachna : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TFormKachna(QWidget* parent = nullptr);

    // Entry fields, in tab order: wing, foreplane, distance, margin.
    QLineEdit* EditL = nullptr;
    QLineEdit* EditB1 = nullptr;
    QLineEdit* EditB2 = nullptr;
    QLineEdit* EditX = nullptr;
    QLineEdit* EditLv = nullptr;
    QLineEdit* EditB1v = nullptr;
    QLineEdit* EditB2v = nullptr;
    QLineEdit* EditXv = nullptr;
    QLineEdit* EditLkv = nullptr;
    QLineEdit* EditR = nullptr;
    // Results: the percentage, then millimetres ahead of ("mm před") or
    // behind ("mm za") the wing root's leading edge.
    QLineEdit* EditTproc = nullptr;
    QLineEdit* EditT = nullptr;
    QLineEdit* EditTza = nullptr;

    QPushButton* Button1 = nullptr;  // "Výpočet"
    QPushButton* Button3 = nullptr;  // "Zavřít"
    QPushButton* Button4 = nullptr;  // "Vynulovat"
    PictureArea* Image1 = nullptr;

    // "Výpočet": the canard calculation; results are written only after it
    // has succeeded, then the picture of the side the CG lies on is shown.
    void Button1Click();
    void Calculate() override { Button1Click(); }
    // "Zavřít".
    void Button3Click();
    // "Vynulovat".
    void Button4Click();
};

}  // namespace lumavek::ui
