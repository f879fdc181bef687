#include "platform.h"

#include "decoded_pictures.h"
#include "group_box_style.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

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
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}

}  // namespace

QString ApplicationTitle() { return TitleStore(); }
void SetApplicationTitle(const QString& title) { TitleStore() = title; }

QString ExecutableFolder()
{
    // applicationFilePath() reads /proc/self/exe on Linux: the real file even
    // when the program was started through a symbolic link.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return WithTrailingSeparator(exe.canonicalPath().isEmpty() ? exe.absolutePath()
                                                               : exe.canonicalPath());
}

QString AppFolder() { return AppFolderStore(); }
void SetAppFolder(const QString& folder) { AppFolderStore() = WithTrailingSeparator(folder); }

QString PicturePath(const QString& fileName)
{
    return AppFolder() + QStringLiteral("images") + QDir::separator() + fileName;
}

QImage LoadGif(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EPictureError(("Cannot open file " + QDir::toNativeSeparators(path)).toStdString());
    const QByteArray bytes = file.readAll();
    return DecodeGifFromFile(path, StampOfOpenFile(file.handle()), bytes);
}

QImage EmbeddedPicture(const QString& name)
{
    QImage image(QStringLiteral(":/pictures/") + name);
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

void ReportError(const QString& message)
{
    if (const ErrorInterceptor& intercept = InterceptorStore()) {
        intercept(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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
        QString found;
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf",
                                 "/usr/share/wine/fonts/tahomabd.ttf"}) {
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
    // The windows are laid out pixel by pixel; one style everywhere keeps
    // every caption inside its control.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new GroupBoxFrameStyle(fusion));
    QApplication::setFont(UiFont(8));
    QApplication::setWindowIcon(WindowIcon());
    SetApplicationTitle(kApplicationTitle);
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
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown failure"));
    }
    return false;
}

}  // namespace lumavek::ui
