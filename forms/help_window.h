#pragma once
// A program's help ("Jak na to?"): the lines laid out with blanks on a
// light yellow sheet that scrolls, and "OK"; Esc closes it too. The small
// programs' help looks as the flying wing's does.

#include <QDialog>
#include <QSize>
#include <QStringList>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace forms {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // size: the window's; the sheet fills it above the button.
    HelpWindow(QWidget* parent, const QString& caption, const QStringList& lines, QSize size = QSize(415, 330));

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;  // "OK"

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace forms
