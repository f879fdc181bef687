#pragma once
// A program's help ("Jak na to?"): the lines laid out with blanks on a
// light yellow sheet that scrolls, and "OK"; Esc closes it too. The small
// programs' help looks as the flying wing's does. Its caption and lines are
// read again in the new language on QEvent::LanguageChange.

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>

class QEvent;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace forms {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // size: the window's; the sheet fills it above the button.
    HelpWindow(QWidget* parent, std::function<QString()> caption, std::function<QStringList()> lines,
               QSize size = QSize(415, 330));

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;  // "OK"

    // The caption, the lines and the button in the language of the
    // translations installed now.
    void RetranslateTexts();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<QString()> caption_;
    std::function<QStringList()> lines_;
};

}  // namespace forms
