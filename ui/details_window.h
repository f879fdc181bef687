#pragma once
// "Podrobnosti…": what the last successful calculation of a calculator
// window rests on.

#include <QCoreApplication>
#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ui/calculation_record.h"
#include "calc/details.h"
#include "model/model.h"

class QDoubleSpinBox;
class QPushButton;
class QTextBrowser;

namespace lumavek::ui {

// What the details and the balance check say while the entry texts are no
// longer those of the last successful calculation, in Czech (NotCalculated
// gives them in the program's language).
inline const QString kDetailsNotCalculated =
    QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::DetailsWindow", "Podrobnosti neodpovídají zadaným hodnotám – stiskněte „Výpočet“."));
inline const QString kBalanceNotCalculated =
    QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::DetailsWindow", "Vypočtené těžiště neodpovídá zadaným hodnotám – stiskněte „Výpočet“."));
inline QString NotCalculated(const QString& text)
{
    return QCoreApplication::translate("lumavek::ui::DetailsWindow", text.toUtf8().constData());
}

// The details in a plain monospaced view, line for line as DetailsText
// writes them: the top-level lines bold, the band's rows of the CG range
// highlighted with the palette's highlight colours.
QString DetailsHtml(const TDetails& details, const TFormat& format, const QPalette& palette);
// A message in place of the details, in the same view.
QString DetailsMessageHtml(const QString& message);

class DetailsWindow : public QDialog {
    Q_OBJECT
public:
    DetailsWindow(QWidget* calculatorWindow);

    // The text "Kopírovat" copies (the shown one).
    QString Text() const { return text_; }

    QTextBrowser* View = nullptr;
    QDoubleSpinBox* BandLow = nullptr;
    QDoubleSpinBox* BandHigh = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // Sets every text of the window again in the language the installed
    // translations give (on a QEvent::LanguageChange), the details
    // written again in it.
    void RetranslateTexts();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Refresh();
    void BandEdited();
    CalculationRecord* record_;
    QString text_;
};

// Opens the window for the calculator window, modally.
void OpenDetailsWindow(QWidget* calculatorWindow);
// "Model" ▸ "Podrobnosti…" in every calculator window.
void RegisterDetailsWindow();

}  // namespace lumavek::ui
