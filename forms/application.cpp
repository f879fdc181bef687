#include "forms/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <utility>

#include "forms/errors.h"
#include "forms/fonts.h"
#include "forms/group_box_style.h"
#include "forms/pictures.h"
#include "common/settings.h"
#include "common/language.h"
#include "toolset_version.h"
#include "forms/widgets.h"
#include "forms/window_texts.h"

namespace forms {
namespace {

QString& TitleStore()
{
    static QString title;
    return title;
}

QList<QPointer<QWidget>>& ApplicationOwnedStore()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

}  // namespace

QString ApplicationTitle() { return TitleStore(); }
void SetApplicationTitle(const QString& title) { TitleStore() = title; }

QString DecimalSeparator() { return QLocale().decimalPoint(); }

lumavek::TFormat WindowFormat()
{
    // The language the windows' texts are in now: the one chosen at start-up,
    // or the one a translation installed since gives them.
    return {TranslatedToEnglish() ? lumavek::Language::English : lumavek::Language::Czech,
            DecimalSeparator().toStdString()};
}

void SetTag(QWidget* widget, int tag) { widget->setProperty("Tag", tag); }

int Tag(const QObject* object)
{
    const QVariant tag = object ? object->property("Tag") : QVariant();
    return tag.isValid() ? tag.toInt() : 0;
}

void InitialiseApplication(const Program& program)
{
    // The window class on X11 (the menu entry's StartupWMClass) and the
    // application id on Wayland: how a dock finds the menu entry and its icon.
    QApplication::setApplicationName(program.Name);
    QApplication::setApplicationVersion(QStringLiteral(TOOLSET_VERSION));
    QGuiApplication::setDesktopFileName(program.DesktopFileName);
    common::settings::SetUp();
    // The windows are laid out pixel by pixel; one style everywhere keeps
    // every caption inside its control.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new WindowStyle(fusion));
    QApplication::setFont(UiFont(8));
    QApplication::setWindowIcon(WindowIcon());
    SetApplicationTitle(program.Title);
    // The windows are placed by coordinates. Qt's translation for
    // a right-to-left language (Arabic, Hebrew) would mirror them: captions
    // flush right, "což je:" drawn as ":což je", menus opening leftwards.
    // Set explicitly, the direction stays whatever translation is loaded;
    // Qt's own texts are still translated.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    common::UseLanguageOfLocale({program.Name.toLower()});
    InstallAccessibleWidgets();
}

Application::Application(int& argc, char** argv, const Program& program) : QApplication(argc, argv)
{
    InitialiseApplication(program);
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

bool LoadQtTranslations(const QLocale& locale) { return common::LoadQtTranslations(locale); }

}  // namespace forms
