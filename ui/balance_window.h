#pragma once
// "Kontrola vyvážení…": the model as built against the calculated CG. The
// user weighs or balances the model in one of three ways; the window shows
// the real static margin, a verdict against the band, what to do, and how
// sure the answer is. Each check is added to the history of the window's
// record (and from there to the model file), never changed.

#include <QDialog>
#include <QString>
#include <optional>

#include "calc/balance.h"
#include "ui/details_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace lumavek::ui {

// The history line of a check: its date, method and answer.
QString BalanceHistoryLine(const model::BalanceEntry& entry, const TDetails& details);

class BalanceWindow : public QDialog {
    Q_OBJECT
public:
    explicit BalanceWindow(QWidget* calculatorWindow);

    // "Vyhodnotit": reads the fields of the chosen method, answers, and adds
    // the check to the history. A reading that is no number or that the
    // check cannot take is said in a message box; nothing is added then.
    void Evaluate();
    // Asks, then removes the check chosen in the history from the model.
    void RemoveChosenCheck();
    // The check the fields describe, texts as typed with "." as the
    // separator; throws EBalanceInput naming a field that holds no number.
    model::BalanceEntry EntryFromFields() const;

    QRadioButton* MethodMeasured = nullptr;
    QRadioButton* MethodTwoSupports = nullptr;
    QRadioButton* MethodHeldAtTarget = nullptr;
    QStackedWidget* Methods = nullptr;
    QLineEdit* EditCg = nullptr;
    QLineEdit* EditMass = nullptr;
    QLineEdit* EditFrontX = nullptr;
    QLineEdit* EditFrontMass = nullptr;
    QLineEdit* EditRearX = nullptr;
    QLineEdit* EditRearMass = nullptr;
    QLineEdit* EditTailX = nullptr;
    QLineEdit* EditTailMass = nullptr;
    QLineEdit* EditHeldMass = nullptr;
    QLineEdit* EditScaleStep = nullptr;
    QLineEdit* EditPositionStep = nullptr;
    QLineEdit* EditBatteryMass = nullptr;
    QLineEdit* EditBallastAt = nullptr;
    QLabel* Reminder = nullptr;
    QLabel* Target = nullptr;
    QLabel* Result = nullptr;
    QLabel* Verdict = nullptr;
    QListWidget* History = nullptr;
    QPushButton* EvaluateButton = nullptr;
    QPushButton* CloseButton = nullptr;
    // Removes the check chosen in History, after a question.
    QPushButton* RemoveButton = nullptr;

    // The colour the verdict "nestabilní" is shown in, for this palette.
    static QColor UnstableColour(const QPalette& palette);

    // Sets every text of the window again in the language the installed
    // translations give (on a QEvent::LanguageChange), the target, the
    // result and the earlier checks written again in it.
    void RetranslateTexts();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RefreshTarget();
    void RefreshHistory();
    CalculationRecord* record_;
};

void OpenBalanceWindow(QWidget* calculatorWindow);
// "Model" ▸ "Kontrola vyvážení…" in every calculator window.
void RegisterBalanceWindow();

}  // namespace lumavek::ui
