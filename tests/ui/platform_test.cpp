// The platform layer: error reporting, picture loading and paths, fonts.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "forms/decoded_pictures.h"
#include "forms/group_box_style.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"
#include "forms/widgets.h"

using namespace lumavek;
using namespace lumavek::test;

// Checks how the platform layer reports failures, loads GIF pictures, builds paths, draws group
// boxes, and chooses fonts and the decimal separator. QtTest runs each private slot as a test; a
// slot with a _data twin runs once per row, and QFETCH takes the columns by name and type. Much of
// what is tested is shared by the whole process: the app folder, the error interceptor, the
// default locale and the read and decode counters. Tests therefore set the folder they need,
// compare counters with a value taken just before, and put back a replaced interceptor, locale or
// working folder before the first check that could leave the function early.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this by its name after each test function and after each data row, so a window
    // left open is charged to the test that left it.
    void cleanup() { QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open"); }

    // The rows fit one rule: the stop is added when the last character's code is greater than that
    // of the full stop (0x2E). Comma (0x2C) and minus (0x2D) are below it and stay bare, while
    // slash (0x2F), digits and letters are above it.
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
        // The comparison has to work on the Unicode character: č is U+010D, well above the stop.
        QTest::newRow("Czech letter") << "chyba č" << "chyba č.";
        // Empty text has no last character to look at, and must stay empty rather than become a
        // lone stop.
        QTest::newRow("empty") << "" << "";
    }
    void errorBoxTextAppendsFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::ErrorBoxText(message), shown);
    }

    // ReportError blocks in the modal box, so the box can only be inspected from inside its own
    // event loop. The timer callback does that, copies what it needs into locals and clicks OK,
    // which lets ReportError return.
    void reportShowsErrorBoxWithTitleAndSingleOk()
    {
        TheWatchdog().ExpectBoxes(true);
        QString caption, text;
        // Starts as a value the box must not have, so that a callback that found no box fails the
        // comparison below.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Has to be queued before ReportError is called; a zero timer fires as soon as the box's
        // event loop runs. Queued afterwards it would never see the box.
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
        // Switched back before the first QCOMPARE, because a failing QCOMPARE returns from the
        // function at once and would leave boxes expected for the tests that follow.
        TheWatchdog().ExpectBoxes(false);
        QCOMPARE(caption, QStringLiteral("Lumavek 1.0"));
        QCOMPARE(text, QStringLiteral("'x' is not a valid floating point value."));
        QCOMPARE(icon, QMessageBox::Critical);
        // Compares the whole set of buttons, so a second button beside OK fails as well.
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
        // AutoText is the format that must not be found, so a callback that never met the box
        // cannot pass the check.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        int height = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            format = box->textFormat();
            // qt_msgbox_label is the object name Qt gives the label that shows a message box's
            // text. Its text and size hint tell what is really laid out, which box->text() alone
            // would not.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                height = label->sizeHint().height();
            }
            box->button(QMessageBox::Ok)->click();
        });
        ui::ReportError(message);
        TheWatchdog().ExpectBoxes(false);
        QCOMPARE(format, Qt::PlainText);
        // The label must hold the message character for character, with nothing but the full stop
        // rule applied to it.
        QCOMPARE(shown, ui::ErrorBoxText(message));
        // One line of text, no 233-pixel picture in it.
        QVERIFY2(height > 0 && height < 100, qPrintable(QString::number(height)));
    }

    // Running out of memory while reporting a failure ends the report, not
    // the program.
    void reportThatRunsOutOfMemoryDoesNotEndTheProgram()
    {
        int reports = 0;
        // The earlier interceptor is kept and set again before the check, since this one refers to
        // the local counter and must not outlive the function.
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
        // Two clicks and one direct call make three reports: a failed report does not switch off
        // the next one.
        QCOMPARE(reports, 3);
    }

    // A handler that throws ends there; the failure is reported and the
    // program goes on.
    void guardedHandlerReportsAndGoesOn()
    {
        ErrorRecorder errors;
        QPushButton button;
        int after = 0;
        // GuardedSlot wraps the handler so that the exception never travels through Qt's signal
        // code, which is not made to have exceptions pass through it.
        QObject::connect(&button, &QPushButton::clicked, &button, ui::GuardedSlot([&] {
                             throw std::runtime_error("Floating point division by zero");
                             ++after;
                         }));
        button.click();
        // The second click shows that the connection still works after a handler has thrown.
        button.click();
        // The recorded messages have no full stop at the end: the recorder receives the
        // exception's own text, and the stop belongs to the text of the box.
        QCOMPARE(errors.Messages(), QStringList({"Floating point division by zero",
                                                 "Floating point division by zero"}));
        QCOMPARE(after, 0);
    }

    void appFolderEndsWithSeparator()
    {
        ui::SetAppFolder(QStringLiteral("/some/where"));
        QCOMPARE(ui::AppFolder(), QStringLiteral("/some/where/"));
        // A folder that already ends with the separator must not get a second one, or paths would
        // read /some/where//images.
        ui::SetAppFolder(QStringLiteral("/some/where/"));
        QCOMPARE(ui::AppFolder(), QStringLiteral("/some/where/"));
        QCOMPARE(ui::PicturePath(QStringLiteral("klasika01.gif")),
                 QStringLiteral("/some/where/images/klasika01.gif"));
    }

    // A program folder that could not be found is no folder: pictures are
    // read neither from the root nor from the working folder.
    void unknownAppFolderReadsNoPicture()
    {
        // The picture does exist at images/klasika01.gif under the working folder, so a loader
        // that simply opened the relative path would succeed and leave the message empty.
        FixtureFolder working;
        working.AddPictures({QStringLiteral("klasika01.gif")});
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.Path()));
        ui::SetAppFolder(QString());
        // Read now and compared later, because the working folder must be restored before any
        // check can return.
        const QString appFolder = ui::AppFolder();
        QString message;
        try {
            ui::LoadGif(ui::PicturePath(QStringLiteral("klasika01.gif")));
        } catch (const ui::EPictureError& e) {
            message = QString::fromUtf8(e.what());
        }
        QDir::setCurrent(before);
        QCOMPARE(appFolder, QString());
        // The path in the message is relative, with no leading slash: an empty app folder gains no
        // separator, which would have turned it into the root.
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
        // The file name is joined without a separator of its own, so this relies on the trailing
        // one checked above. Finding the running test's executable there proves the folder is the
        // right one.
        QVERIFY(QFile::exists(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    }

    void loadGifFailures_data()
    {
        QTest::addColumn<QByteArray>("contents");  // empty: no file at all
        // Tells the missing file from the empty one, as both rows have empty contents.
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing file") << QByteArray() << true;
        QTest::newRow("not a picture") << QByteArray("this is text, not a GIF") << false;
        QTest::newRow("PNG under a GIF name") << QByteArray("\x89PNG\r\n\x1a\n0000") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // Qt's allocation limit stays in force: the decoder refuses to make
        // a picture of 256 MiB.
        QTest::newRow("header of 8192 x 8192 pixels") << TinyGifOfSize(QSize(8192, 8192)) << false;
    }
    void loadGifFailures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, missing);
        FixtureFolder folder;
        // Makes the fixture the app folder, so that PicturePath below leads to the file written
        // there.
        folder.Use();
        if (!missing) folder.WriteFile(QStringLiteral("bad.gif"), contents);
        const QString path = ui::PicturePath(QStringLiteral("bad.gif"));
        QString message;
        try {
            ui::LoadGif(path);
        } catch (const ui::EPictureError& e) {
            message = QString::fromUtf8(e.what());
        }
        // The two kinds of failure must stay apart: a file that cannot be opened is named with its
        // path, while one that was read but not decoded must not claim it could not be opened.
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
        // The pipe is made for every row, so the row with a link to it has a target. The link rows
        // matter because the decision must rest on what the link leads to, not on the link itself.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        if (kind == QLatin1String("link to fifo")) QVERIFY(QFile::link(fifo, path));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        // QFile::link takes the target first and the name of the new link second.
        if (kind == QLatin1String("link to /dev/zero")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(folder.ImagesPath() + QStringLiteral("nothing.gif"), path));
        if (kind == QLatin1String("link to picture"))
            QVERIFY(QFile::link(folder.ImagesPath() + QStringLiteral("klasika01.gif"), path));

        // Should the loader wait on the pipe, a writer comes along after a
        // while and lets it go on, so that the test fails instead of hanging.
        std::atomic<bool> done = false;
        // No check may stand between here and the join: a failing one would return with the thread
        // still joinable, and destroying such a std::thread ends the program.
        std::thread writer([&] {
            const QByteArray target = QFile::encodeName(path);
            // At most 60 rounds of 50 ms, about three seconds, and done ends it sooner, so a
            // passing row costs little more than one sleep.
            for (int i = 0; i < 60 && !done; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // With O_NONBLOCK, opening a pipe for writing fails while nobody has it open for
                // reading, so this succeeds on the pipe only once a reader is there. Closing it
                // again then gives that reader an end of file. Without O_TRUNC, the picture in the
                // last row is left unchanged.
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
            // Nothing but the path differs between the refused kinds; the message does not say
            // what was found there.
            QCOMPARE(message, QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(path));
        }
    }

    // A file far larger than any picture is refused by its size, before a
    // byte of it is read: a sparse file of gigabytes in place of a picture
    // would hold the window for many seconds and take as much memory.
    void loadGifRefusesFilesLargerThanAnyPictureUnread_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        // The limit itself is still accepted: 16,777,216 bytes are read, 16,777,217 are refused.
        QTest::newRow("16 MiB") << qint64(16) * 1024 * 1024 << false;
        QTest::newRow("16 MiB and a byte") << qint64(16) * 1024 * 1024 + 1 << true;
        QTest::newRow("3 GB") << qint64(3'000'000'000) << true;
        QTest::newRow("100 GB") << qint64(100'000'000'000) << true;
    }
    void loadGifRefusesFilesLargerThanAnyPictureUnread()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        FixtureFolder folder;
        folder.AddPictures({QStringLiteral("klasika01.gif")});
        const QString path = folder.ImagesPath() + QStringLiteral("klasika02.gif");
        // A sparse file: a GIF's first bytes, then nothing but holes.
        folder.WriteFile(QStringLiteral("klasika02.gif"), QByteArray("GIF89a"));
        // Extending a file with truncate adds a hole that reads as zeros, so on a file system with
        // sparse files even the 100 GB row takes next to no disk space.
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), size), 0);
        QCOMPARE(QFileInfo(path).size(), size);

        ui::PictureArea area;
        area.LoadFile(folder.ImagesPath() + QStringLiteral("klasika01.gif"));
        const QImage before = area.Picture();
        // A running count of bytes, so it is taken after the good picture was loaded and before
        // the load under test.
        const qint64 read = ui::RegularFileBytesRead();
        QString message;
        try {
            area.LoadFile(path);
        } catch (const ui::EPictureError& e) {
            message = QString::fromUtf8(e.what());
        }
        // Holds for every row: the 16 MiB file fails too, since zeros after GIF89a make no
        // picture, and a failed load must leave the area as it was.
        QCOMPARE(area.Picture(), before);
        if (refused) {
            QCOMPARE(message, QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(path));
            // An unchanged counter is the proof that the size alone decided; the message would be
            // the same had the file been read first.
            QCOMPARE(ui::RegularFileBytesRead(), read);
        } else {
            // Read whole, and judged by the decoder.
            QVERIFY2(!message.isEmpty() && !message.startsWith(QStringLiteral("Cannot open file")),
                     qPrintable(message));
            QCOMPARE(ui::RegularFileBytesRead(), read + size);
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
        // The exception has to leave LoadFile before the picture or its source is replaced, so
        // both are checked afterwards.
        QVERIFY_THROWS_EXCEPTION(ui::EPictureError,
                                 area.LoadFile(folder.ImagesPath() + QStringLiteral("nothing.gif")));
        QCOMPARE(area.Picture(), before);
        QVERIFY(area.Source().endsWith(QStringLiteral("klasika01.gif")));
    }

    // Every load reads the file; the decoder runs only when the file's
    // bytes are not those it decoded last time.
    void loadGifDecodesUnchangedBytesOnce()
    {
        FixtureFolder folder;
        folder.AddPictures({QStringLiteral("klasika01.gif")});
        const QString path = folder.ImagesPath() + QStringLiteral("klasika01.gif");
        const QImage first = ui::LoadGif(path);
        // Taken after the first load, which may itself have decoded, so the two loads below must
        // add nothing.
        const auto decodes = ui::GifDecodes();
        QCOMPARE(ui::LoadGif(path), first);
        QCOMPARE(ui::LoadGif(path), first);
        QCOMPARE(ui::GifDecodes(), decodes);
        // The same bytes in another file are that file's own.
        folder.AddPictures({QStringLiteral("klasika02.gif")});
        // QFile::copy does not overwrite an existing file, so the old one has to go first.
        QVERIFY(QFile::remove(folder.ImagesPath() + QStringLiteral("klasika02.gif")));
        QVERIFY(QFile::copy(path, folder.ImagesPath() + QStringLiteral("klasika02.gif")));
        QCOMPARE(ui::LoadGif(folder.ImagesPath() + QStringLiteral("klasika02.gif")), first);
        // Exactly one more decode: the remembered picture belongs to a path, and equal bytes under
        // another name do not share it.
        QCOMPARE(ui::GifDecodes(), decodes + 1);
    }

    void loadGifSeesEveryChangeOfTheFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another picture") << "another";
        // The hardest case to notice: size and modification time both stay the same, so only
        // comparing the bytes themselves can reveal the change.
        QTest::newRow("other colours, same size and time") << "colours";
        QTest::newRow("removed") << "removed";
        QTest::newRow("no GIF any more") << "garbage";
    }
    void loadGifSeesEveryChangeOfTheFile()
    {
        QFETCH(QString, change);
        FixtureFolder folder;
        folder.AddPictures({QStringLiteral("wing01.gif"), QStringLiteral("wing02.gif")});
        const QString path = folder.ImagesPath() + QStringLiteral("wing01.gif");
        const QImage first = ui::LoadGif(path);
        const QImage other = ui::LoadGif(folder.ImagesPath() + QStringLiteral("wing02.gif"));
        // Were the two pictures alike, the row that swaps them would pass even with a stale
        // picture.
        QVERIFY(first != other);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();

        // These two choose the check at the end. A picture means the load must succeed with it, a
        // message means it must fail with exactly that text, and neither means the decoder must
        // refuse the file.
        QImage expected;
        QString message;
        if (change == QLatin1String("another")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::copy(folder.ImagesPath() + QStringLiteral("wing02.gif"), path));
            expected = other;
        } else if (change == QLatin1String("colours")) {
            // Every colour of the global table turned into its negative,
            // written back with the old modification time.
            struct stat before {};
            QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);
            // Byte 10 of a GIF is the packed field of the screen descriptor. Bit 0x80 says that a
            // global colour table follows, and the low three bits n give its size as 2 << n
            // colours, so n = 7 means 256.
            const auto packed = static_cast<unsigned char>(bytes.at(10));
            QVERIFY(packed & 0x80);
            const int colours = 2 << (packed & 7);
            // The table starts at byte 13, after the 6-byte signature and the 7-byte screen
            // descriptor, with three bytes a colour. For 256 colours that is bytes 13 to 780.
            // Inverting a byte turns v into 255 - v, and the length of the file stays the same.
            for (int i = 13; i < 13 + 3 * colours; ++i) bytes[i] = static_cast<char>(~bytes[i]);
            folder.WriteFile(QStringLiteral("wing01.gif"), bytes);
            // Access time first, modification time second, as utimensat expects. The checks after
            // it make sure the row really has the unchanged size and time it promises.
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
            struct stat after {};
            QCOMPARE(stat(QFile::encodeName(path).constData(), &after), 0);
            QCOMPARE(after.st_size, before.st_size);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            // Converted before inverting, so that the colours are negated and not, in a picture
            // with a colour table, the indices into it.
            expected = first.convertToFormat(QImage::Format_RGB32);
            expected.invertPixels();
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
            message = QStringLiteral("Cannot open file ") + path;
        } else {
            folder.WriteFile(QStringLiteral("wing01.gif"), "GIF89a but not really");
        }

        // Both pictures were loaded above, so the count is taken here to see only the load of the
        // changed file.
        const auto decodes = ui::GifDecodes();
        QImage loaded;
        QString failure;
        try {
            loaded = ui::LoadGif(path);
        } catch (const ui::EPictureError& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!expected.isNull()) {
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
            // The changed bytes must cost one decode; no decode at all would mean the remembered
            // picture was handed out.
            QCOMPARE(ui::GifDecodes(), decodes + 1);
        } else if (!message.isEmpty()) {
            QCOMPARE(failure, message);
        } else {
            QVERIFY(!failure.isEmpty() && !failure.startsWith(QStringLiteral("Cannot open file")));
            // Nothing of the damaged file is kept: it fails again.
            QVERIFY_THROWS_EXCEPTION(ui::EPictureError, ui::LoadGif(path));
        }
    }

    // The windows' style draws the group-box frame from memory, pixel for
    // pixel as Fusion draws it from its picture file.
    void groupBoxFrameLooksAsFusionDrawsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::newRow("titled") << "Vstupní hodnoty" << false << QSize(123, 305) << QColor();
        QTest::newRow("untitled") << "" << false << QSize(113, 41) << QColor();
        QTest::newRow("checkable, untitled") << "" << true << QSize(130, 60) << QColor();
        QTest::newRow("result colour") << "Výsledek" << false << QSize(273, 83) << QColor(171, 175, 175);
        QTest::newRow("smaller than the frame's corners") << "x" << false << QSize(9, 30) << QColor();
    }
    void groupBoxFrameLooksAsFusionDrawsIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        // QStyleFactory::create hands the style over to the caller, and QWidget::setStyle does not
        // take it, so it is owned here and outlives the boxes drawn with it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // The frame alone: the captions stay where Fusion puts them.
        ui::WindowStyle ours(nullptr, ui::WindowStyle::Captions::AsBaseStyle);
        // Builds a fresh box for each style with everything else equal, so that any difference
        // between the two images comes from the style.
        const auto drawn = [&](QStyle* style) {
            QGroupBox box(title);
            box.setStyle(style);
            box.setCheckable(checkable);
            box.setFont(ui::UiFont(8));
            if (background.isValid()) {
                QPalette palette = box.palette();
                palette.setColor(QPalette::Window, background);
                box.setPalette(palette);
                // Without this the box would not paint its own background, and the colour just set
                // would not be sure to show behind the frame.
                box.setAutoFillBackground(true);
            }
            box.resize(size);
            return box.grab().toImage();
        };
        QCOMPARE(drawn(&ours), drawn(fusion.get()));
    }

    // A point is 1/72 inch, so pixels are points x 96 / 72, rounded to the nearest: 8 gives 10.67
    // and so 11, 10 gives 13.33 and so 13, and 12 gives 16 exactly.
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

    // The first check needs a default locale with a decimal comma to be in force already. The
    // second shows that the separator is looked up at each call and not kept from the first.
    void separatorFollowsTheLocale()
    {
        QCOMPARE(ui::DecimalSeparator(), QStringLiteral(","));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QString english = ui::DecimalSeparator();
        // Set back before the English result is checked, so that a failure cannot leave later
        // tests with a decimal point.
        QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
        QCOMPARE(english, QStringLiteral("."));
    }
};

// A class with Q_OBJECT that is defined in a source file needs its moc output included after it,
// as done below; without that the program would not link.
LUMAVEK_UI_TEST(PlatformTest)
#include "platform_test.moc"
