#include "platform.h"
#include "widgets.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>


#include "decoded_pictures.h"
#include "group_box_style.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QStringList>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "message_box.h"
#include "program_folder.h"

namespace lumavek::ui {
namespace {

QString& TitleStore()
{
    static QString title = kApplicationTitle;
    return title;
}

QString& AppFolderStore()
{
    static QString folder;
    return folder;
}

QList<QPointer<QWidget>>& ApplicationOwnedStore()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

ErrorInterceptor& InterceptorStore()
{
    static ErrorInterceptor interceptor;
    return interceptor;
}

QString WithTrailingSeparator(const QString& folder)
{
    // No folder stays no folder; it must not turn into the root.
    if (folder.isEmpty()) return folder;
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}

}  // namespace

QString ApplicationTitle() { return TitleStore(); }
void SetApplicationTitle(const QString& title) { TitleStore() = title; }

QString ExecutableFolder(QString* problem)
{
    return WithTrailingSeparator(toolset::ProgramFolder(problem));
}

QString AppFolder() { return AppFolderStore(); }
void SetAppFolder(const QString& folder) { AppFolderStore() = WithTrailingSeparator(folder); }

QString PicturePath(const QString& fileName)
{
    return AppFolder() + QStringLiteral("images") + QDir::separator() + fileName;
}

namespace {

std::atomic<qint64> bytesRead = 0;

// The rest of the open file, up to one byte more than `largest` (so that a
// file that grew since it was measured is seen to be too large); nothing
// when reading fails.
std::optional<QByteArray> ReadAtMost(int fd, qint64 expected, qint64 largest)
{
    QByteArray bytes;
    // The size measured is where to start, not a promise: a file may shrink
    // or grow while it is read.
    bytes.resize(std::min(expected, largest) + 1);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > largest) break;
            bytes.resize(std::min<qint64>(largest + 1, std::max<qint64>(filled * 2, 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += got;
        bytesRead += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QImage LoadGifAtRatio(const QString& path, qreal ratio)
{
    TFileStamp stamp;
    std::optional<QByteArray> bytes = ReadRegularFile(path, kLargestPictureFile, &stamp);
    if (!bytes)
        throw EPictureError(("Cannot open file " + QDir::toNativeSeparators(path)).toStdString());
    return DecodeGifFromFile(path, stamp, *bytes, ratio);
}

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, TFileStamp* stamp)
{
    // Only by absolute path: a program folder that could not be found must
    // never turn into the working folder.
    if (!QDir::isAbsolutePath(path)) return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Decided before opening: opening a named pipe waits for a writer, and a
    // device may never end. stat() follows links, so a link to a picture is
    // a picture.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // The name may lead elsewhere by now: open without waiting and look again
    // at what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    // A file too large is refused by its size, unread: reading a sparse file
    // of gigabytes would hold the window for many seconds and take as much
    // memory.
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largest) {
        bytes = ReadAtMost(fd, status.st_size, largest);
        if (bytes && bytes->size() > largest) bytes.reset();
        if (bytes && stamp) *stamp = StampOfOpenFile(fd);
    }
    ::close(fd);
    return bytes;
}

qint64 RegularFileBytesRead() { return bytesRead; }

QImage LoadGif(const QString& path) { return LoadGifAtRatio(path, 1.0); }

QImage EmbeddedPicture(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    const QString chosen = PictureFileForRatio(path, PictureRatio());
    QImage image(chosen);
    if (chosen != path) image.setDevicePixelRatio(2);
    if (image.isNull())
        throw EPictureError(("Cannot open file " + name + " in the program").toStdString());
    return image;
}

QIcon WindowIcon()
{
    QImage image(QStringLiteral(":/pictures/cg_icon.gif"));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ReportError(const QString& message) noexcept
{
    try {
        if (const ErrorInterceptor& intercept = InterceptorStore()) {
            intercept(message);
            return;
        }
        toolset::ShowErrorBox(QApplication::activeWindow(), ApplicationTitle(), ErrorBoxText(message));
    } catch (...) {
        toolset::ReportUnshowable();
    }
}

void ReportError(const char* message) noexcept
{
    try {
        ReportError(QString::fromUtf8(message));
    } catch (...) {
        toolset::ReportUnshowable();
    }
}

ErrorInterceptor SetErrorInterceptor(ErrorInterceptor interceptor)
{
    return std::exchange(InterceptorStore(), std::move(interceptor));
}

QString DecimalSeparator() { return QLocale().decimalPoint(); }

QString UiFontFamily()
{
    static const QString family = [] {
        // Tahoma comes with Debian's fonts-wine; its metrics are close to the
        // old "MS Sans Serif" the windows were laid out with, and it has the
        // Czech letters.
        // Only the regular face: Wine's "Tahoma Bold" (tahomabd.ttf) has
        // strokes no heavier than the regular face's, so bold captions set in
        // it are not visibly bold; without it the font engine emboldens the
        // regular face, which is.
        QString found;
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (id < 0 || !found.isEmpty()) continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) found = families.first();
        }
        if (found.isEmpty()) found = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        return found;
    }();
    return family;
}

QFont UiFont(int points, bool bold, bool underline)
{
    QFont font(UiFontFamily());
    // 96 pixels per inch, 72 points per inch: 8 pt is 11 px.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetTag(QWidget* widget, int tag) { widget->setProperty("Tag", tag); }

int Tag(const QObject* object)
{
    const QVariant tag = object ? object->property("Tag") : QVariant();
    return tag.isValid() ? tag.toInt() : 0;
}

void InitialiseApplication()
{
    // The window class on X11 (the menu entry's StartupWMClass) and the
    // application id on Wayland: how a dock finds the menu entry and its icon.
    QApplication::setApplicationName(QStringLiteral("Lumavek"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.hangarix.Lumavek"));
    // The windows are laid out pixel by pixel; one style everywhere keeps
    // every caption inside its control.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new GroupBoxFrameStyle(new AccentRoomStyle(fusion)));
    QApplication::setFont(UiFont(8));
    QApplication::setWindowIcon(WindowIcon());
    SetApplicationTitle(kApplicationTitle);
    // The windows are Czech and placed by coordinates. Qt's translation for
    // a right-to-left language (Arabic, Hebrew) would mirror them: captions
    // flush right, "což je:" drawn as ":což je", menus opening leftwards.
    // Set explicitly, the direction stays whatever translation is loaded;
    // Qt's own texts are still translated.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    LoadQtTranslations(QLocale());
    InstallAccessibleWidgets();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    InitialiseApplication();
}

Application::~Application()
{
    for (const QPointer<QWidget>& window : std::exchange(ApplicationOwnedStore(), {})) delete window.data();
}

void KeepUntilApplicationEnds(QWidget* window)
{
    QList<QPointer<QWidget>>& windows = ApplicationOwnedStore();
    windows.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    windows.append(window);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Handlers catch their own failures (Guarded); this is the backstop for
    // anything that still gets here.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown failure");
    }
    return false;
}

bool LoadQtTranslations(const QLocale& locale)
{
    static QTranslator* installed = nullptr;
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete std::exchange(installed, nullptr);
    }
    if (!loaded) return false;
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return true;
}

QString PictureFileForRatio(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0) return path;
    const QFileInfo info(path);
    const QString doubled = info.path() + QLatin1Char('/') + info.completeBaseName()
                            + QStringLiteral("@2x.") + info.suffix();
    const QString native = path.startsWith(QLatin1Char(':')) ? doubled : QDir::toNativeSeparators(doubled);
    return QFileInfo::exists(native) ? native : path;
}

QImage LoadGifForRatio(const QString& path, qreal devicePixelRatio)
{
    const QString chosen = PictureFileForRatio(path, devicePixelRatio);
    if (chosen != path) {
        try {
            // Marked as doubled before it is kept, so that showing it again
            // shares the kept picture instead of copying it.
            return LoadGifAtRatio(chosen, 2.0);
        } catch (const EPictureError&) {
            // The doubled picture only sharpens the plain one; when it is
            // damaged the plain one is shown, and only its failure is
            // reported. Nothing of the damaged file is kept, so it is tried
            // again on the next load.
        }
    }
    return LoadGif(path);
}

qreal PictureRatio()
{
    qreal ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

}  // namespace lumavek::ui
