// The platform layer: error reporting, picture loading and paths, fonts.

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform.h"
#include "ui_test_support.h"
#include "widgets.h"

using namespace lumavek;
using namespace lumavek::test;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open"); }

    void errorBoxTextAppendsFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Cannot open file /x/a.gif" << "Cannot open file /x/a.gif.";
        QTest::newRow("quote") << "'' is not a valid floating point value"
                               << "'' is not a valid floating point value.";
        QTest::newRow("ends with full stop") << "Done." << "Done.";
        QTest::newRow("ends with digit") << "value 5" << "value 5.";
        QTest::newRow("ends with comma, below the stop") << "a," << "a,";
        QTest::newRow("ends with minus, below the stop") << "a -" << "a -";
        QTest::newRow("ends with slash, above the stop") << "dir/" << "dir/.";
        QTest::newRow("Czech letter") << "chyba č" << "chyba č.";
        QTest::newRow("empty") << "" << "";
    }
    void errorBoxTextAppendsFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::ErrorBoxText(message), shown);
    }

    void reportShowsErrorBoxWithTitleAndSingleOk()
    {
        TheWatchdog().ExpectBoxes(true);
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        ui::ReportError(QStringLiteral("'x' is not a valid floating point value"));
        TheWatchdog().ExpectBoxes(false);
        QCOMPARE(caption, QStringLiteral("Lumavek 1.0"));
        QCOMPARE(text, QStringLiteral("'x' is not a valid floating point value."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Whatever the failure's message holds is shown as it is: a field's text
    // or a folder's name never becomes markup, let alone a picture to load.
    void reportShowsTheMessageAsPlainText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("bold") << "'<b>250</b>' is not a valid floating point value";
        QTest::newRow("picture") << QStringLiteral("'<img src=\"%1\">' is not a valid floating point value")
                                        .arg(BuiltImagesFolder() + QStringLiteral("/klasika11.gif"));
        QTest::newRow("folder name") << "Cannot open file /tmp/<i>a&amp;b</i>/images/wing01.gif";
    }
    void reportShowsTheMessageAsPlainText()
    {
        QFETCH(QString, message);
        TheWatchdog().ExpectBoxes(true);
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        int height = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            format = box->textFormat();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                height = label->sizeHint().height();
            }
            box->button(QMessageBox::Ok)->click();
        });
        ui::ReportError(message);
        TheWatchdog().ExpectBoxes(false);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, ui::ErrorBoxText(message));
        // One line of text, no 233-pixel picture in it.
        QVERIFY2(height > 0 && height < 100, qPrintable(QString::number(height)));
    }

    // Running out of memory while reporting a failure ends the report, not
    // the program.
    void reportThatRunsOutOfMemoryDoesNotEndTheProgram()
    {
        int reports = 0;
        const ui::ErrorInterceptor previous = ui::SetErrorInterceptor([&](const QString&) {
            ++reports;
            throw std::bad_alloc();
        });
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, &button, ui::GuardedSlot([] {
                             throw std::runtime_error("'x' is not a valid floating point value");
                         }));
        button.click();
        button.click();
        ui::ReportError(QStringLiteral("direct"));
        ui::SetErrorInterceptor(previous);
        QCOMPARE(reports, 3);
    }

    // A handler that throws ends there; the failure is reported and the
    // program goes on.
    void guardedHandlerReportsAndGoesOn()
    {
        ErrorRecorder errors;
        QPushButton button;
        int after = 0;
        QObject::connect(&button, &QPushButton::clicked, &button, ui::GuardedSlot([&] {
                             throw std::runtime_error("Floating point division by zero");
                             ++after;
                         }));
        button.click();
        button.click();
        QCOMPARE(errors.Messages(), QStringList({"Floating point division by zero",
                                                 "Floating point division by zero"}));
        QCOMPARE(after, 0);
    }

    void appFolderEndsWithSeparator()
    {
        ui::SetAppFolder(QStringLiteral("/some/where"));
        QCOMPARE(ui::AppFolder(), QStringLiteral("/some/where/"));
        ui::SetAppFolder(QStringLiteral("/some/where/"));
        QCOMPARE(ui::AppFolder(), QStringLiteral("/some/where/"));
        QCOMPARE(ui::PicturePath(QStringLiteral("klasika01.gif")),
                 QStringLiteral("/some/where/images/klasika01.gif"));
    }

    // A program folder that could not be found is no folder: pictures are
    // read neither from the root nor from the working folder.
    void unknownAppFolderReadsNoPicture()
    {
        FixtureFolder working;
        working.AddPictures({QStringLiteral("klasika01.gif")});
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.Path()));
        ui::SetAppFolder(QString());
        const QString appFolder = ui::AppFolder();
        QString message;
        try {
            ui::LoadGif(ui::PicturePath(QStringLiteral("klasika01.gif")));
        } catch (const ui::EPictureError& e) {
            message = QString::fromUtf8(e.what());
        }
        QDir::setCurrent(before);
        QCOMPARE(appFolder, QString());
        QCOMPARE(message, QStringLiteral("Cannot open file images/klasika01.gif"));
    }

    // How a desktop matches the program's windows to its menu entry and icon:
    // the application id on Wayland, the window class on X11. The test runs
    // inside the program's own application object.
    void applicationNamesMatchTheMenuEntry()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("cz.hangarix.Lumavek"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lumavek"));
    }

    void executableFolderIsTheTestsOwn()
    {
        const QString folder = ui::ExecutableFolder();
        QVERIFY(folder.endsWith(QDir::separator()));
        QVERIFY(QFile::exists(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    }

    void loadGifFailures_data()
    {
        QTest::addColumn<QByteArray>("contents");  // empty: no file at all
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing file") << QByteArray() << true;
        QTest::newRow("not a picture") << QByteArray("this is text, not a GIF") << false;
        QTest::newRow("PNG under a GIF name") << QByteArray("\x89PNG\r\n\x1a\n0000") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void loadGifFailures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, missing);
        FixtureFolder folder;
        folder.Use();
        if (!missing) folder.WriteFile(QStringLiteral("bad.gif"), contents);
        const QString path = ui::PicturePath(QStringLiteral("bad.gif"));
        QString message;
        try {
            ui::LoadGif(path);
        } catch (const ui::EPictureError& e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY(!message.isEmpty());
        if (missing)
            QCOMPARE(message, QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(path));
        else
            QVERIFY2(!message.startsWith(QStringLiteral("Cannot open file")), qPrintable(message));
    }

    // Only a regular file is opened, and deciding that never waits: a named
    // pipe would hold the window until some process writes to it, a device
    // may never end. They get the message of an unreadable file.
    void loadGifOpensOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("link to a named pipe") << "link to fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << false;
        QTest::newRow("dangling link") << "dangling link" << false;
        QTest::newRow("link to a picture") << "link to picture" << true;
    }
    void loadGifOpensOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        FixtureFolder folder;
        folder.AddPictures({QStringLiteral("klasika01.gif")});
        const QString path = folder.ImagesPath() + QStringLiteral("shown.gif");
        const QString fifo = folder.ImagesPath() + QStringLiteral("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        if (kind == QLatin1String("link to fifo")) QVERIFY(QFile::link(fifo, path));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        if (kind == QLatin1String("link to /dev/zero")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(folder.ImagesPath() + QStringLiteral("nothing.gif"), path));
        if (kind == QLatin1String("link to picture"))
            QVERIFY(QFile::link(folder.ImagesPath() + QStringLiteral("klasika01.gif"), path));

        // Should the loader wait on the pipe, a writer comes along after a
        // while and lets it go on, so that the test fails instead of hanging.
        std::atomic<bool> done = false;
        std::thread writer([&] {
            const QByteArray target = QFile::encodeName(path);
            for (int i = 0; i < 60 && !done; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
            }
        });
        QString message;
        QImage picture;
        try {
            picture = ui::LoadGif(path);
        } catch (const ui::EPictureError& e) {
            message = QString::fromUtf8(e.what());
        }
        done = true;
        writer.join();

        if (loads) {
            QCOMPARE(message, QString());
            QCOMPARE(picture.size(), QSize(193, 233));
        } else {
            QCOMPARE(message, QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(path));
        }
    }

    void loadGifReadsTheBuiltPictures()
    {
        const QImage picture = ui::LoadGif(BuiltImagesFolder() + QStringLiteral("/klasika01.gif"));
        QCOMPARE(picture.size(), QSize(193, 233));
    }

    void failedLoadKeepsThePicture()
    {
        FixtureFolder folder;
        folder.AddPictures({QStringLiteral("klasika01.gif")});
        ui::PictureArea area;
        area.LoadFile(folder.ImagesPath() + QStringLiteral("klasika01.gif"));
        const QImage before = area.Picture();
        QVERIFY_THROWS_EXCEPTION(ui::EPictureError,
                                 area.LoadFile(folder.ImagesPath() + QStringLiteral("nothing.gif")));
        QCOMPARE(area.Picture(), before);
        QVERIFY(area.Source().endsWith(QStringLiteral("klasika01.gif")));
    }

    void fontSizesArePixelsOfA96DpiScreen_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("8 pt") << 8 << 11;
        QTest::newRow("10 pt") << 10 << 13;
        QTest::newRow("12 pt") << 12 << 16;
    }
    void fontSizesArePixelsOfA96DpiScreen()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QCOMPARE(ui::UiFont(points).pixelSize(), pixels);
        // The font the scripts install is the one used.
        QCOMPARE(QFontInfo(ui::UiFont(points, true)).family(), QStringLiteral("Tahoma"));
    }

    void separatorFollowsTheLocale()
    {
        QCOMPARE(ui::DecimalSeparator(), QStringLiteral(","));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QString english = ui::DecimalSeparator();
        QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
        QCOMPARE(english, QStringLiteral("."));
    }
};

LUMAVEK_UI_TEST_MAIN(PlatformTest)
#include "platform_test.moc"
