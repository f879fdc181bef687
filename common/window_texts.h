#pragma once
// A window's user texts are written once, in Czech (the source language),
// where the window is built. Each is kept with the control it belongs to and
// how it is set there, so that when the application's translation changes
// (QEvent::LanguageChange) the window's RetranslateTexts sets every one of
// them again from its source, and a window turned English at run time
// shows exactly the texts of one built in English, and back.
//
// A text is a function giving it in the translation installed now:
// TR_TEXT("…") for a text of the class it is written in (lupdate reads it
// as tr(); scripts/update-translations.sh names the alias), TR_TEXT_IN for
// one of a named context, a lambda calling tr() for a text made of data
// (a title with a file name, a count).

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

class QObject;
class QWidget;

namespace common {

// What makes a text: a function giving it in the translation installed
// now, or a text that is the same in every language (a unit, "%", a text
// made by a caller that keeps it up to date itself). An empty one is no text.
class TrText {
public:
    TrText() = default;
    TrText(const QString& fixed);
    TrText(const char* fixed) : TrText(QString::fromUtf8(fixed)) {}
    template <class Make, std::enable_if_t<std::is_invocable_r_v<QString, Make&>, int> = 0>
    TrText(Make make) : make_(std::move(make))
    {
    }
    QString operator()() const { return make_ ? make_() : QString(); }
    explicit operator bool() const { return bool(make_); }
    // The same in every language: set once, as the caller may change it
    // later on its own.
    bool Fixed() const { return fixed_; }

private:
    std::function<QString()> make_;
    bool fixed_ = false;
};

// The texts a control is given.
enum class TextRole {
    Text,                   // a label's, button's or action's text; a group box's or menu's title
    WindowTitle,
    ToolTip,
    AccessibleName,
    AccessibleDescription,
    Placeholder,            // of a line edit
};

// Sets the role's text of target now and again at every ApplyTexts of its
// window; a later text for the same role replaces the earlier one. An
// empty function clears the role's text and forgets it; a fixed one is
// only set.
void SetText(QObject* target, TextRole role, TrText text);

// A text the caller sets itself (a tab's caption, a label that is sized to
// its text): apply runs now and again at every ApplyTexts, under key; a
// later one of the same key replaces the earlier.
void SetText(QObject* target, const char* key, std::function<void()> apply);

// The control, its text set as SetText does: for a control made where it is
// placed (new QLabel(this)).
template <class Control>
Control* WithText(Control* control, TrText text, TextRole role = TextRole::Text)
{
    SetText(control, role, std::move(text));
    return control;
}

// Sets again every text kept for the controls of window (its own, its
// children's, its menus' and actions'), from their sources; not those of
// the other windows it owns, which do their own.
void ApplyTexts(QWidget* window);

// Sets again the texts kept for the one control.
void ApplyTextsOf(QObject* target);

// Runs when a window's texts have all been set again at a change of language
// (the end of its RetranslateTexts): the step registered with
// OnTextsRetranslated, e.g. one that fits the window to its new texts.
void TextsRetranslated(QWidget* window);
// The step TextsRetranslated runs; replaces the one registered before.
void OnTextsRetranslated(std::function<void(QWidget*)> step);

// A dialog made where it is shown (a message box, a small form), whose
// texts are all kept with SetText: set again at a change of language.
template <class Dialog>
class Retranslated : public Dialog {
public:
    using Dialog::Dialog;
    // Sets every text of the dialog again in the language the installed
    // translations give (on a QEvent::LanguageChange).
    void RetranslateTexts()
    {
        ApplyTexts(this);
        TextsRetranslated(this);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        Dialog::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) RetranslateTexts();
    }
};

// The language the installed translations give the windows' texts in:
// Czech, unless a translation of the program into English is installed.
bool TranslatedToEnglish();

}  // namespace common

// A text of the class whose member it is written in.
#define TR_TEXT(...) (::common::TrText([] { return tr(__VA_ARGS__); }))
// A text of the named context, for texts outside a class.
#define TR_TEXT_IN(context, ...) \
    (::common::TrText([] { return QCoreApplication::translate(context, __VA_ARGS__); }))
