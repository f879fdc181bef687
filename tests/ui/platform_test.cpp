// The platform layer: error reporting, picture loading and paths, fonts.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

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
