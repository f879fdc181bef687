#pragma once
// The flying wing's help window ("Jak na to?"): how to read the chart.

#include <QDialog>
#include <QStringList>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace lumavek::ui {

class TFormWinf : public QDialog {
    Q_OBJECT
public:
    explicit TFormWinf(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;  // "OK"

    // The help text, line by line, laid out with blanks: the advice on
    // reading the chart, then what the window does beyond it.
    static QStringList HelpLines();
    // How many of the first lines are the advice on reading the chart.
    static int DescribedLineCount();

    // "OK": the window closes; it is hidden, not destroyed.
    void Button1Click();

    // Sets the title, the help text and what screen readers are told again
    // in the language the installed translations give (on a
    // QEvent::LanguageChange).
    void RetranslateTexts();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace lumavek::ui
