#pragma once
// The thin platform layer every window of Lumavek builds on: the
// application object, the program's folder and picture paths, GIF loading,
// the one place where failures are reported, the screen fonts, the decimal
// separator and the integer Tag that controls carry.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QByteArray>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

class QObject;
class QWidget;

namespace lumavek::ui {

// Caption of the main window and of every error message box.
inline const QString kApplicationTitle = QStringLiteral("Lumavek 1.0");

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The folder of the running executable with a trailing separator, resolved
// to the real file (symbolic links followed); empty when it cannot be found,
// with the message to show in `problem`.
QString ExecutableFolder(QString* problem = nullptr);
// The folder the calculator windows read their pictures below. The chooser
// sets it when it is created; tests set a folder of their own.
QString AppFolder();
void SetAppFolder(const QString& folder);
// AppFolder + "images" + separator + name.
QString PicturePath(const QString& fileName);

// A picture that cannot be loaded.
class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The bytes of the regular file at the absolute `path` (links followed);
// nothing for anything else: a missing or unreadable file, a folder, a
// named pipe, a device, a file of more than `largest` bytes (refused by its
// size before anything is read, and again should it grow while it is read).
// Never waits for another process. The stamp, when asked for, is that of the
// file the bytes came from.
struct TFileStamp;
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, TFileStamp* stamp = nullptr);
// The largest picture file read: the pictures are GIFs of a few kilobytes,
// the largest of them, a chart at twice the size, well below 100 kB.
inline constexpr qint64 kLargestPictureFile = 16 * 1024 * 1024;
// How many bytes ReadRegularFile read in this process, for the tests.
qint64 RegularFileBytesRead();
// Loads a GIF file: "Cannot open file <path>" when it is no regular file that
// can be read or larger than kLargestPictureFile, the decoder's message when
// it is not a GIF picture the decoder accepts (among them pictures larger
// than Qt's image allocation limit).
QImage LoadGif(const QString& path);
// A picture compiled into the program (":/pictures/<name>").
QImage EmbeddedPicture(const QString& name);
// The centre-of-gravity icon of every window.
QIcon WindowIcon();

// The text of the error box: the message, with a full stop appended when its
// last character's code is greater than that of the full stop.
QString ErrorBoxText(const QString& message);
// Reports a failure: a modal message box with the error icon, one OK button,
// the application title as caption and the message as plain text, or the
// interceptor when one is set. Never throws, not even when memory runs out
// while reporting; the report is then reduced to a line on standard error.
void ReportError(const QString& message) noexcept;
// The same for a message in UTF-8, converted inside the guard (for catch
// blocks, where a failing conversion must not escape).
void ReportError(const char* message) noexcept;
using ErrorInterceptor = std::function<void(const QString& message)>;
// Tests record the reports instead of showing boxes; an empty function
// restores the box. Returns the previous interceptor.
ErrorInterceptor SetErrorInterceptor(ErrorInterceptor interceptor);

// Runs a handler of ours. Qt's own frames must never see an exception, so
// every handler runs through this: a failure ends the handler and is
// reported, and the window goes on.
template <class Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown failure");
    }
}
// The same, as a slot: connect(button, &QPushButton::clicked, this, GuardedSlot([this] {...})).
template <class Handler>
auto GuardedSlot(Handler handler)
{
    return [handler = std::move(handler)]() { Guarded(handler); };
}

// The decimal separator of the user's locale (QLocale's default, which is the
// system locale unless a test sets another one).
QString DecimalSeparator();

// The screen font the windows were laid out for, at a size given in points
// of a 96-dpi screen, rendered at the matching pixel size so that every
// caption fits its control whatever the screen's resolution. Tahoma when it
// is installed (fonts-wine), the default sans-serif font otherwise.
QFont UiFont(int points, bool bold = false, bool underline = false);
// The family UiFont uses.
QString UiFontFamily();

// The integer Tag of a control: the reset empties text fields with a Tag
// above 0 and the chooser's highlight reads the Tag of its pictures.
void SetTag(QWidget* widget, int tag);
int Tag(const QObject* object);

// The application object: single place of last resort for failures that
// escape a handler, the widget style the windows were laid out with, the
// window icon and the fonts.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // Frees the windows handed over with KeepUntilApplicationEnds.
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;
};

// A top-level window the application owns: it outlives the window that
// opened it and is freed when the application object ends (while the
// widget machinery is still there to take it down).
void KeepUntilApplicationEnds(QWidget* window);

// What every application object sets up; the tests call it for their own.
void InitialiseApplication();

// Loads Qt's own translations for the locale (the fields' context menus, the
// buttons of standard boxes), replacing those loaded before. False when the
// machine has none for that language.
bool LoadQtTranslations(const QLocale& locale);

// The picture file to read for a screen with the given device pixel ratio:
// beside "name.gif" the picture tool writes "name@2x.gif", drawn at twice the
// size; above a ratio of 1 that file is read where it exists. Embedded
// pictures (":/...") are chosen the same way.
QString PictureFileForRatio(const QString& path, qreal devicePixelRatio);
// Reads the picture for the ratio (LoadGif) and marks a 2x one as such, so
// that it is drawn at the same logical size as the plain one. A 2x picture
// that cannot be read or decoded gives way to the plain one without a word;
// only the plain picture's failure is reported.
QImage LoadGifForRatio(const QString& path, qreal devicePixelRatio);
// The device pixel ratio pictures are chosen for: the highest of the screens.
qreal PictureRatio();

}  // namespace lumavek::ui
