#pragma once
// The window of one of the launcher's small programs: a described window
// with the menus "Soubor" and "Nápověda" ("Jak na to?", "O programu"), the
// buttons "Výpočet", "Vynulovat" and "Zavřít", and the reading of its entry
// fields, where a text that cannot be used is refused with a message box
// and the focus goes to its field.
//
// Czech is the source language of every text; RetranslateTexts() sets each
// of them from the translations installed now, at the end of the derived
// window's constructor and again on every QEvent::LanguageChange, so that a
// window built in one language and one switched to it read the same.

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "command_line/command_line.h"
#include "forms/application.h"
#include "forms/described_window.h"
#include "utility/message.h"

class QAction;
class QEvent;
class QMenu;

class QGroupBox;
class QLabel;

namespace forms {

class HelpWindow;

class UtilityWindow : public DescribedWindow {
    Q_OBJECT
public:
    // caption: the window's title; about: what "O programu" says (the
    // title and the description in each language); help: the lines "Jak na
    // to?" shows. Caption and help are read in the language of the moment.
    UtilityWindow(QString (*caption)(), QSize clientSize, QPoint position, const command_line::Program& about,
                  QStringList (*help)());

    QPushButton* Button1 = nullptr;  // "Výpočet"
    QPushButton* Button2 = nullptr;  // "Vynulovat"
    QPushButton* Button3 = nullptr;  // "Zavřít"

    // "Výpočet": the results of the entered texts, or a message box about the
    // first text that cannot be used, with the focus in its field.
    void Calculate();
    // "Vynulovat": every entry empty, or at its default, and no result.
    void Reset();
    // "Nápověda" ▸ "Jak na to?" and "O programu".
    void ShowHelp();
    void ShowAbout();
    QStringList HelpLines() const { return help_(); }
    // The help window "Jak na to?" opens, not yet shown.
    std::unique_ptr<HelpWindow> MakeHelp();

    // Every text of the window in the language of the translations
    // installed now: the kit's menus and buttons here, the derived window's
    // own after them.
    virtual void RetranslateTexts();
    // Gives every text that needs more room than the window was laid out
    // with its room: its control widens, and what stands to the right of it
    // moves along (see GiveRoom). A window whose texts fit stays as it is.
    void FitTexts();

    // A text of a core, in the window's language: a wording the core gives
    // as it is (a note, a name), or a message with its arguments.
    static QString CoreText(const char* context, const std::string& wording);
    static QString CoreText(const utility::TMessage& message);

protected:
    void changeEvent(QEvent* event) override;
    // The text of the named control of the window: a label (sized anew to
    // its text where its width follows the text), a group box's caption, a
    // button's, a menu's or a menu entry's text. A name the window lacks is
    // a fault of the program.
    void SetText(const char* name, const QString& text);
    void SetText(QObject* control, const QString& text);
    // A control whose text RetranslateTexts sets from its Czech source, in
    // the derived window's translation context (marked with QT_TR_NOOP).
    template <class Control>
    Control* KeepText(Control* control, const char* source)
    {
        kept_.append({control, source});
        return control;
    }

    // The labels inside a result group read in the designed window-text
    // colour, as the fields beside them; the group's caption alone keeps the
    // result colour.
    static void LabelsInWindowText(QGroupBox* group);
    // The notes on the results ("LabelNotes"), wrapped, in a frameless area
    // that scrolls when more notes come than its room holds.
    QLabel* AddNotes(QWidget* parent, const QRect& geometry);
    // The three buttons, one below the other in the rectangle's column.
    void AddButtons(QPoint at, QSize size, int gap);
    // "Soubor": an entry before "Zavřít".
    QAction* AddFileAction(const QString& name, const QString& text, QKeySequence::StandardKey shortcut,
                           std::function<void()> triggered);

    // What the derived window computes and shows; it throws to refuse.
    virtual void Compute() = 0;
    // Empties its results that are not result fields (tables, notes).
    virtual void ClearResults() {}
    // The defaults the reset puts back.
    virtual void SetDefaults() {}

    // Refuses the field's text: the focus goes to the field, its text is
    // selected, and the message is thrown for the message box.
    [[noreturn]] void Refuse(QLineEdit* field, const QString& message) const;
    // The number in a field; `what` names it in a message ("průměr vrtule"),
    // translated as the window's own text: it stands in whole sentences of
    // the kit ("Zadejte %1.") as their one argument.
    // Empty, no number, too large: refused.
    double ReadNumber(QLineEdit* field, const QString& what) const;
    // A whole number.
    int ReadWhole(QLineEdit* field, const QString& what) const;
    static bool IsEmpty(const QLineEdit* field);
    // Shows a number text of a core in a result field.
    static void ShowText(QLineEdit* field, const std::string& text);

    void EntryEdited(QLineEdit* field) override;

private:
    QString (*caption_)();
    const command_line::Program& about_;
    QStringList (*help_)();
    QList<QPair<QPointer<QObject>, const char*>> kept_;
    QMenu* file_ = nullptr;
    QAction* close_ = nullptr;
    bool separated_ = false;
};

// What each of the small programs runs from main(): the command line, the
// application object for the program, and its window.
struct UtilityRun {
    const command_line::Program& CommandLine;
    Program Identity;
    std::function<std::unique_ptr<QWidget>()> Window;
};
int RunUtility(int argc, char** argv, const UtilityRun& run);

}  // namespace forms
