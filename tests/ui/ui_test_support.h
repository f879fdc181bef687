#pragma once
// What the window tests share: the application object they run in, the
// recorder that takes error reports instead of boxes, the watchdog that
// keeps a stray modal window from hanging the run, a fixture program
// folder, typing helpers and the check that every text fits its control.

#include <QDateTime>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QObject>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRgb>
#include <QStatusBar>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "tests/support/modal_watchdog.h"
#include "ui/platform.h"
#include "tests/support/test_classes.h"

namespace lumavek::test {

// Records every reported failure while it lives.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;
    const QStringList& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }

private:
    QStringList messages_;
    ui::ErrorInterceptor previous_;
};

// The watchdog of the window tests, made with the application object.
ModalWatchdog& TheWatchdog();

// A GIF of a few dozen bytes that claims a picture of `size` pixels, one
// pixel of `colour` drawn in its corner: the decoder makes a picture of the
// whole size, as a decompression bomb would.
QByteArray TinyGifOfSize(QSize size, QRgb colour = qRgb(255, 0, 0));

// A program folder for the windows: its images/ holds copies of the built
// pictures that are asked for (all when none are named).
class FixtureFolder {
public:
    FixtureFolder();
    bool IsValid() const { return dir_.isValid(); }
    QString Path() const;  // with a trailing separator
    QString ImagesPath() const;
    // Copies built pictures into images/ ("*" for all of them).
    void AddPictures(const QStringList& names = {QStringLiteral("*")});
    void RemovePicture(const QString& name);
    void WriteFile(const QString& name, const QByteArray& contents);
    // Makes this the AppFolder of the windows.
    void Use() const;

private:
    QTemporaryDir dir_;
};

// The folder the build writes the pictures into.
QString BuiltImagesFolder();

// The program folder the tests of one test program share: all built
// pictures, copied once. Tests only read it; a test that removes or damages
// pictures works on a private copy (WindowFixture::UsePrivatePictures).
const FixtureFolder& SharedFolder();
// Empty while the shared folder holds what it held when it was made;
// otherwise what changed.
QString SharedFolderChanges();

// Shows a window and waits until it is active and has handled its focus.
bool ShowAndActivate(QWidget* window);
// Types text character by character into the widget that has the focus.
void Type(const QString& text);
// Types text into one field after giving it the focus.
void TypeInto(QLineEdit* field, const QString& text);
void PressTab();
// A window holding typed values but no file asks before it closes; a test
// that closes one only to go on answers the next question "Neukládat".
void DontSaveWhenAsked();
// Sends a mouse move without buttons to the widget, as the platform would
// (the offscreen platform does not move a pointer over widgets).
void MoveMouse(QWidget* widget, QPoint at);

// The name of a control's parent; the window's own name for a control in
// the window's client area, where the window was designed to hold it.
QString ParentName(const QWidget* control);
// The window holds a client area of the designed size below its menu bar
// and, in a calculator window, above its status bar, and is as large as
// they are together.
template <class Window>
void ExpectClientArea(const Window& w, QSize designed)
{
    QCOMPARE(w.Client()->size(), designed);
    QCOMPARE(w.Client()->pos(), QPoint(0, w.MenuBar()->height()));
    QVERIFY(w.MenuBar()->height() > 0);
    int below = 0;
    if (const auto* status = w.template findChild<QStatusBar*>(QStringLiteral("StatusBar"))) {
        QCOMPARE(status->geometry(), QRect(0, w.MenuBar()->height() + designed.height(), designed.width(),
                                           status->height()));
        QVERIFY(status->height() > 0);
        below = status->height();
    }
    QCOMPARE(w.size(), designed + QSize(0, w.MenuBar()->height() + below));
}

// Every label, group-box title and button text under root whose text does
// not fit its control (or leaves its parent), whose ink (accents, descenders
// included) leaves the control's rectangle, or that the font cannot show.
// counts, where given, picks the controls that are checked.
QStringList ClippedTexts(QWidget* root, const std::function<bool(const QWidget*)>& counts = {});
// The same for the window as a user sees it: each page of its stacks and
// tabs in turn, only the controls shown, and a word-wrapped label by the
// lines its width gives it (all of them within its height and its parent).
QStringList ClippedShownTexts(QWidget* window);
// The ink of text drawn with QPainter::drawText(rect, flags, text) in the
// font: the tight rectangle of its glyphs where they land.
QRect TextInk(const QFont& font, const QRect& rect, int flags, const QString& text);

// What every calculator window's test starts from: a program folder with all
// pictures as AppFolder, failure reports recorded instead of shown, and the
// window under test, opened fresh. A test class derives from QObject first
// and from this second.
template <class Form>
class WindowFixture {
protected:
    // The window's entry fields in display order, for Fill.
    explicit WindowFixture(QStringList entryNames) : entryNames_(std::move(entryNames)) {}

    // The program folder of the test: the shared one, or the test's own
    // copy after UsePrivatePictures.
    const FixtureFolder* folder_ = nullptr;
    std::unique_ptr<ErrorRecorder> errors_;
    std::unique_ptr<Form> window_;

    // For the test's init().
    void SetUpFixture()
    {
        folder_ = &SharedFolder();
        folder_->Use();
        errors_ = std::make_unique<ErrorRecorder>();
    }
    // For a test that removes or damages pictures, before its window opens:
    // a private copy of all pictures becomes the program folder.
    FixtureFolder& UsePrivatePictures()
    {
        if (window_) qFatal("UsePrivatePictures: the window already reads the shared pictures");
        own_ = std::make_unique<FixtureFolder>();
        own_->AddPictures();
        own_->Use();
        folder_ = own_.get();
        return *own_;
    }
    // For the test's cleanup().
    void TearDownFixture()
    {
        window_.reset();
        errors_.reset();
        folder_ = nullptr;
        own_.reset();
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        const QString changes = SharedFolderChanges();
        QVERIFY2(changes.isEmpty(), qPrintable("the shared pictures were changed (a test that changes "
                                               "pictures uses UsePrivatePictures): " + changes));
    }
    // A fresh window, shown and active.
    Form& Open()
    {
        window_ = std::make_unique<Form>();
        ShowAndActivate(window_.get());
        return *window_;
    }
    QLineEdit* Field(const QString& name) const { return window_->template findChild<QLineEdit*>(name); }
    // Sets the first texts.size() entry fields, in display order.
    void Fill(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i) Field(entryNames_[i])->setText(texts[i]);
    }

private:
    QStringList entryNames_;
    std::unique_ptr<FixtureFolder> own_;
};

// The texts with the one at index replaced.
inline QStringList With(QStringList texts, int index, const QString& text)
{
    texts[index] = text;
    return texts;
}

// Runs the test object inside the program's own application object, with a
// Czech number format (decimal comma) as the default locale.
int RunUiTest(int argc, char** argv, QObject* test);

// The window tests are one program, and each test class runs in a process of
// its own: the program's first argument names the class, the rest are
// QtTest's options ("window_tests FormKlasTest -v2 reset").
struct WindowTest {
    const char* ClassName;
    std::unique_ptr<QObject> (*Make)();
    // What must hold before the application object exists; may be null.
    void (*BeforeApplication)();
};
// Registers the class with the test program's runner (test_classes.h).
bool RegisterWindowTest(const WindowTest& test);

// Every text a window shows or says: its title, labels, group boxes, fields,
// text views (line by line), buttons, combo items, table headers and cells,
// menus and their entries, tooltips and what screen readers are told.
QStringList WindowTexts(QWidget* window);

}  // namespace lumavek::test

#define LUMAVEK_UI_TEST_WITH_SETUP(TestClass, beforeApplication)                                        \
    namespace {                                                                                         \
    [[maybe_unused]] const bool registered##TestClass = lumavek::test::RegisterWindowTest(              \
        {#TestClass, [] { return std::unique_ptr<QObject>(new TestClass); }, beforeApplication});       \
    }
#define LUMAVEK_UI_TEST(TestClass) LUMAVEK_UI_TEST_WITH_SETUP(TestClass, nullptr)
