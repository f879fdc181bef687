#pragma once
// The application object of every program of the toolset and what it sets
// up (name, version, style, font, icon, translations, left-to-right
// layout), the window captions' title, and the two small conventions the
// windows share: the decimal separator and the integer Tag of controls.

#include <QApplication>
#include <QLocale>
#include <QString>

#include "numbers/text_format.h"

class QObject;
class QWidget;

namespace forms {

// Who the running program is: its name (the window class on X11, the
// application id on Wayland), the id of its menu entry, and the caption of
// its main window and of every error message box.
struct Program {
    QString Name;             // "Lumavek"
    QString DesktopFileName;  // "cz.hangarix.Lumavek"
    QString Title;            // "Lumavek 1.0"
};

// The caption of every error message box (the program's title).
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The decimal separator of the user's locale (QLocale's default, which is the
// system locale unless a test sets another one).
QString DecimalSeparator();
// The format the windows write their texts in: the language their texts
// are translated into (the program's language, chosen at start-up, until a
// translation is installed or removed at run time), numbers with
// DecimalSeparator().
lumavek::TFormat WindowFormat();

// The integer Tag of a control: the reset empties text fields with a Tag
// above 0 and the chooser's highlight reads the Tag of its pictures.
void SetTag(QWidget* widget, int tag);
int Tag(const QObject* object);

// The application object: single place of last resort for failures that
// escape a handler, the widget style the windows were laid out with, the
// window icon and the fonts.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const Program& program);
    // Frees the windows handed over with KeepUntilApplicationEnds.
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;
};

// A top-level window the application owns: it outlives the window that
// opened it and is freed when the application object ends (while the
// widget machinery is still there to take it down).
void KeepUntilApplicationEnds(QWidget* window);

// What every application object sets up for its program; the tests call it
// for their own.
void InitialiseApplication(const Program& program);

// Loads Qt's own translations for the locale (the fields' context menus, the
// buttons of standard boxes), replacing those loaded before. False when the
// machine has none for that language.
bool LoadQtTranslations(const QLocale& locale);

}  // namespace forms
