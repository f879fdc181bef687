// The launcher window: its controls, the hover colours, and which program
// each label starts. The programs are stand-ins, shell scripts that note
// how they were started, put into the numbered folders beside this test's
// executable, which stands in for the launcher's.

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <unistd.h>

#include "launcher/form1.h"
#include "tests/support/legibility.h"
#include "tests/support/modal_watchdog.h"
#include "tests/support/test_classes.h"
#include "common/shape.h"

using hangarix::TForm1;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);

// Resolves symbolic links, so the result can be compared with AppFolder as text. The trailing
// slash lets callers append a path such as "1/Kolinda" directly.
QString ExecutableFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).canonicalPath() + QLatin1Char('/');
}

int Lightness(QRgb pixel)
{
    // qGray weighs green most and blue least, on a scale of 0 to 255: pure navy (0, 0, 128) comes
    // out at 20, white at 255. The sky thresholds of 170 and the aircraft threshold of 110 are on
    // this scale.
    return qGray(pixel);
}

QColor TextColour(const QWidget* widget)
{
    // WindowText is the palette role a QLabel draws its text with, so a hover colour kept in
    // another role would not show up here.
    return widget->palette().color(QPalette::WindowText);
}

// What a stand-in wrote: one line per start, "path it was started as|argument count".
QStringList StartRecords(const QString& folder)
{
    QFile file(folder + QStringLiteral("/started.txt"));
    // No file means no start, so an absent folder and a program that never ran both give an empty
    // list. Tests compare with QStringList() to show that nothing was started.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Each record ends in a newline, so splitting leaves an empty last piece; skipping it makes
    // "a|0\n" one record instead of two.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void WriteStandIn(const QString& path, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script finds its folder from $0, so the record lands beside the script whatever the
    // current folder is, and the quotes keep a path with spaces in one piece. Appending with >> is
    // what lets a second start show as a second line.
    file.write("#!/bin/sh\n"
               "printf '%s|%s\\n' \"$0\" \"$#\" >> \"$(dirname \"$0\")/started.txt\"\n");
    // Closed before anyone starts it: this flushes the text, and Linux may refuse to execute a
    // file still open for writing.
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    // Without these two bits the file exists and can be read but cannot be started, which is the
    // "not executable" case. Others get no rights either way, so a test that starts the script as
    // another user has to widen them.
    if (executable) permissions |= QFile::ExeOwner | QFile::ExeGroup;
    QVERIFY(file.setPermissions(permissions));
}

}  // namespace

using lumavek::test::ModalWatchdog;

// Qt Test runs the private slots in order, and init() and cleanup() surround every data row, so
// each row gets a new window. The numbered folders beside the executable are shared by all rows
// and have to be emptied between them. A slot ending in _data fills the table for the slot named
// without that ending.
class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controls_data();
    void controls();
    void pictureAndIcon();
    void captionsLieOnPlainSky_data();
    void captionsLieOnPlainSky();
    void labelsShowThePictureAroundTheLetters_data();
    void labelsShowThePictureAroundTheLetters();
    void hoverColours_data();
    void hoverColours();
    void appFolderIsTheExecutablesFolder();
    void labelStartsItsProgram_data();
    void labelStartsItsProgram();
    void failedStartShowsMessage_data();
    void failedStartShowsMessage();
    void startFromFolderThatMayNotBeEntered_data();
    void startFromFolderThatMayNotBeEntered();
    void konecClosesTheWindow();
    void keyboardReachesAndStartsEachLabel_data();
    void keyboardReachesAndStartsEachLabel();
    void focusedLabelShowsAFrame();
    void screenReadersSeeButtonsNamedByWhatTheyStart();
    void legibleUnderADarkPalette();
    void boldLabelsAreVisiblyBold();

private:
    // Searches all descendants by object name and gives null when none matches.
    QLabel* Label(const QString& name) const { return form_->findChild<QLabel*>(name); }
    void ClearStandIns();
    void InstallStandIns();

    ModalWatchdog* watchdog_ = nullptr;
    // The current folder during the tests; it has to live as long as the fixture, because
    // QTemporaryDir deletes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> elsewhere_;
    std::unique_ptr<TForm1> form_;
    // Set once in initTestCase() and ends in a slash.
    QString startFolder_;
};

void LauncherTest::initTestCase()
{
    // Any box the test does not wait for is closed at once.
    watchdog_ = new ModalWatchdog(0, 20);
    // The fixture becomes the owner, so one watchdog serves all rows and is deleted with the test
    // object.
    watchdog_->setParent(this);
    startFolder_ = ExecutableFolder();
    // The path cases the launcher must survive are in this folder's name.
    QVERIFY2(startFolder_.contains(QLatin1Char(' ')) && startFolder_.contains(QStringLiteral("š")),
             qPrintable(startFolder_));
    // Clicks happen from an unrelated current folder.
    elsewhere_ = std::make_unique<QTemporaryDir>();
    QVERIFY(elsewhere_->isValid());
    // A launcher that looked for its programs relative to the current folder would find nothing
    // here, so such a mistake fails the start tests.
    QVERIFY(QDir::setCurrent(elsewhere_->path()));
}

void LauncherTest::ClearStandIns()
{
    // Removes whole folders, including started.txt, so no record from one row can be counted in
    // the next. A folder that does not exist is no error.
    for (const auto& entry : hangarix::kLaunchTable)
        QDir(startFolder_ + QLatin1String(entry.Folder)).removeRecursively();
}

void LauncherTest::InstallStandIns()
{
    // Gives every table entry a program, not just the one under test, so that a label starting the
    // wrong program leaves a record in the wrong folder instead of failing quietly.
    for (const auto& entry : hangarix::kLaunchTable) {
        const QString folder = startFolder_ + QLatin1String(entry.Folder);
        QVERIFY(QDir().mkpath(folder));
        WriteStandIn(folder + QLatin1Char('/') + QLatin1String(entry.Program), true);
    }
}

void LauncherTest::init()
{
    // Cleared before as well as after each row, since a run that was broken off may have left
    // folders behind.
    ClearStandIns();
    form_ = std::make_unique<TForm1>();
    form_->show();
    // Tests grab the window's drawing and send it input, so none begins before the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void LauncherTest::cleanup()
{
    // The window and folders go first: the checks below return at once on failure, and by then
    // nothing is left over for the next row.
    form_.reset();
    ClearStandIns();
    // A test may have called Expect(); a true result here fails the row even if the test's own
    // checks passed.
    QVERIFY(!watchdog_->CancelExpectation());
    const QStringList unexpected = watchdog_->TakeTripped();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

void LauncherTest::windowFrame()
{
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Hangarix 1.0"));
    QCOMPARE(form_->size(), QSize(391, 295));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form_->minimumSize(), QSize(391, 295));
    QCOMPARE(form_->maximumSize(), QSize(391, 295));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->font().pixelSize(), 11);

    auto* shape = form_->findChild<hangarix::Shape*>(QStringLiteral("Shape1"));
    QVERIFY(shape);
    QCOMPARE(shape->BrushColor(), kNavy);
    // The navy shows as a 5-pixel frame around the picture.
    const QImage window = form_->grab().toImage();
    // The picture covers x 5 to 384 and y 5 to 289, so these three points lie left of it, right of
    // it and below it.
    QCOMPARE(window.pixelColor(2, 150), kNavy);
    QCOMPARE(window.pixelColor(387, 150), kNavy);
    QCOMPARE(window.pixelColor(200, 292), kNavy);
}

void LauncherTest::controls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");  // width and height -1: sized to the text
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // An invalid QColor() in this column means that the text colour is not checked.
    QTest::addColumn<QColor>("colour");

    QTest::newRow("Label1") << "Přepočet rozměrů vrtule" << QRect(16, 36, -1, -1) << 13 << true << false << kBlack;
    QTest::newRow("Label2") << "Výpočet převodového poměru" << QRect(168, 60, -1, -1) << 13 << true << false << kBlack;
    QTest::newRow("Label3") << "Výpočet plochy křídla" << QRect(16, 208, -1, -1) << 13 << true << false << kBlack;
    QTest::newRow("Label4") << "Výpočet polohy těžiště" << QRect(200, 224, -1, -1) << 13 << true << false << kBlack;
    QTest::newRow("Label5") << "Kliknutím spusť zvolený program" << QRect(62, 10, -1, -1) << 16 << true << true << kBlue;
    QTest::newRow("Button5") << "Konec" << QRect(152, 256, 75, 25) << 16 << true << false << QColor();
    // From (5, 5) this reaches x 384 and y 289, the limits that the labels sized to their text
    // must stay within.
    QTest::newRow("Image1") << "" << QRect(5, 5, 380, 285) << 11 << false << false << QColor();
}

void LauncherTest::controls()
{
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);

    // The row's name doubles as the widget's object name, so renaming a row makes this lookup
    // fail.
    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);

    QCOMPARE(widget->pos(), geometry.topLeft());
    // A width of -1 selects the other branch, where the expected size comes from the widget's own
    // size hint and does not depend on exact font metrics.
    if (geometry.width() > 0) {
        QCOMPARE(widget->size(), geometry.size());
    } else {
        // Sized to its text: nothing cut off, and all of it on the picture.
        QCOMPARE(widget->size(), widget->sizeHint());
        const QRect picture = form_->findChild<QWidget*>(QStringLiteral("Image1"))->geometry();
        QVERIFY2(picture.contains(widget->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
            .arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height())));
    }

    QCOMPARE(widget->font().pixelSize(), pixelSize);
    // QFontInfo describes the font really used after matching, while font() gives the one asked
    // for. If Tahoma were not available, font() could still name it, but this comparison would
    // fail.
    const QFontInfo shown(widget->font());
    QCOMPARE(shown.family(), QStringLiteral("Tahoma"));
    QCOMPARE(shown.bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    if (colour.isValid()) QCOMPARE(TextColour(widget), colour);
}

void LauncherTest::pictureAndIcon()
{
    auto* image = form_->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    const QImage picture = image->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(380, 285));
    // Shown unscaled in its place: the window shows the picture's pixels.
    const QImage shown = form_->grab(image->geometry()).toImage();
    // Columns 3 and 376 are equally far from the two edges, and row 140 lies between the captions
    // placed at y 60 and y 208, so no letters cover the sampled pixels.
    QCOMPARE(shown.pixel(3, 140), picture.pixel(3, 140));
    QCOMPARE(shown.pixel(376, 140), picture.pixel(376, 140));

    // A pale sky along the edges, the aircraft's dark parts in the middle.
    for (const QPoint at : {QPoint(0, 0), QPoint(379, 0), QPoint(0, 200), QPoint(379, 200)})
        QVERIFY2(Lightness(picture.pixel(at)) > 170, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    int dark = 0;
    // Each comparison adds 0 or 1. Rows 70 to 199 of a 380-pixel picture hold 49400 pixels, of
    // which slightly over 2 percent must be dark.
    for (int y = 70; y < 200; ++y)
        for (int x = 0; x < picture.width(); ++x) dark += Lightness(picture.pixel(x, y)) < 110;
    QVERIFY2(dark > 1000, qPrintable(QString::number(dark)));

    // The window carries the program's icon.
    const QList<QSize> sizes = form_->windowIcon().availableSizes();
    // The sizes must be present in the icon itself; one large image scaled down on demand would
    // not list them.
    for (int size : {16, 32, 48, 64}) QVERIFY(sizes.contains(QSize(size, size)));
}

void LauncherTest::captionsLieOnPlainSky_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LauncherTest::captionsLieOnPlainSky()
{
    // Black and blue letters without a background of their own read only on
    // light parts of the picture: the aircraft must not pass behind them.
    QFETCH(QString, name);
    auto* image = form_->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    const QImage picture = image->pixmap().toImage();
    // Turns window coordinates into picture coordinates: a label at (16, 36) over an image at (5,
    // 5) starts at picture pixel (11, 31). This needs the label and the image to share a parent.
    const QRect under = Label(name)->geometry().translated(-image->pos());
    // Has to hold before the loop, which reads every pixel of this rectangle.
    QVERIFY(picture.rect().contains(under));
    // Starts at the lightest value and keeps the minimum, so a single pixel at 170 or darker under
    // the caption fails the row.
    int darkest = 255;
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x)
            darkest = std::min(darkest, Lightness(picture.pixel(x, y)));
    QVERIFY2(darkest > 170, qPrintable(QString::number(darkest)));
}

void LauncherTest::labelsShowThePictureAroundTheLetters_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LauncherTest::labelsShowThePictureAroundTheLetters()
{
    QFETCH(QString, name);
    QLabel* label = Label(name);
    QVERIFY(label);
    const QRect area = label->geometry();
    // The focus frame the first label shows as the window opens is no
    // background (LaunchLabelTest checks it).
    form_->findChild<QPushButton*>(QStringLiteral("Button5"))->setFocus();

    // Two grabs of the same area, with the label shown and then hidden, differ exactly where the
    // label paints something.
    const QImage with = form_->grab(area).toImage();
    label->hide();
    const QImage without = form_->grab(area).toImage();
    label->show();
    QCOMPARE(with.size(), without.size());

    // Where the letters' ink lands: the text drawn alone on nothing.
    QImage ink(area.size(), QImage::Format_ARGB32_Premultiplied);
    // The image must start fully transparent, as the loop below takes any pixel with some alpha
    // for ink.
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        // Font, rectangle, alignment and wrapping are taken from the label, so the text falls on
        // the same pixels as in the window.
        painter.setFont(label->font());
        painter.drawText(label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                         label->text());
    }
    // Grows into the bounding box of all inked pixels; joining a null rectangle with the first
    // pixel gives just that pixel.
    QRect letters;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) != 0) letters |= QRect(x, y, 1, 1);
    // One pixel of slack on each side allows for letter edges smoothed differently in the window.
    letters.adjust(-1, -1, 1, 1);

    // Only the letters may differ from what lies under the label: no
    // background is painted around them.
    int changed = 0;
    QStringList outside;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++changed;
                // At most five positions are kept, enough to locate a fault without flooding the
                // message.
                if (!letters.contains(x, y) && outside.size() < 5)
                    outside << QStringLiteral("(%1,%2)").arg(x).arg(y);
            }
    // A label that drew nothing would have no pixels outside its letters either, so this keeps the
    // next check from passing emptily.
    QVERIFY(changed > 0);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(' ')));
}

void LauncherTest::hoverColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("before");
    QTest::addColumn<QColor>("inside");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
        QTest::newRow(name) << QString::fromLatin1(name) << kBlack << kRed;
    // The title is no launch label and keeps its colour.
    QTest::newRow("Label5") << QStringLiteral("Label5") << kBlue << kBlue;
}

void LauncherTest::hoverColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, before);
    QFETCH(QColor, inside);
    QLabel* label = Label(name);
    QVERIFY(label);

    QCOMPARE(TextColour(label), before);
    // The event is made by hand, so the test does not depend on where the real pointer is.
    // sendEvent() delivers it before returning, and the colour can be read on the next line.
    QEnterEvent enter(QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), label->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(label, &enter);
    QCOMPARE(TextColour(label), inside);
    // Only the label under the mouse changes.
    for (const auto& entry : hangarix::kLaunchTable) {
        // The label just entered is left out, as it was compared with its own expected colour
        // above.
        if (name == QLatin1String(entry.Label)) continue;
        QCOMPARE(TextColour(Label(QLatin1String(entry.Label))), kBlack);
    }
    // The colour is drawn, not only kept.
    const QImage drawn = label->grab().toImage();
    // One pixel of exactly the expected colour is enough; smoothed letter edges are blends and do
    // not match.
    bool seen = false;
    for (int y = 0; y < drawn.height() && !seen; ++y)
        for (int x = 0; x < drawn.width() && !seen; ++x) seen = drawn.pixelColor(x, y) == inside;
    QVERIFY(seen);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QCOMPARE(TextColour(label), before);
}

void LauncherTest::appFolderIsTheExecutablesFolder()
{
    QCOMPARE(form_->AppFolder, startFolder_);
    // Makes sure the two folders really differ; otherwise AppFolder taken from the current folder
    // would pass as well.
    QVERIFY(QDir::currentPath() != QDir(startFolder_).canonicalPath());

    // It is taken anew each time the window is shown.
    form_->hide();
    // A value that cannot be right, so the comparison after show() passes only if showing the
    // window sets the folder again.
    form_->AppFolder = QStringLiteral("/nowhere/");
    form_->show();
    QCOMPARE(form_->AppFolder, startFolder_);
}

void LauncherTest::labelStartsItsProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    QTest::newRow("Label1") << "Label1" << "1/Kolinda";
    QTest::newRow("Label2") << "Label2" << "2/Merota";
    QTest::newRow("Label3") << "Label3" << "3/Sarvina";
    QTest::newRow("Label4") << "Label4" << "4/Lumavek";
}

void LauncherTest::labelStartsItsProgram()
{
    QFETCH(QString, name);
    QFETCH(QString, program);
    InstallStandIns();
    const QString path = startFolder_ + program;
    // The last character of the label's name is the program's number: "Label3" gives 3, and the
    // expected path ends in "3/Sarvina".
    QCOMPARE(form_->ProgramPath(name.right(1).toInt()), path);

    // The same program may be started again while it runs, once a second
    // has passed since its last start.
    const auto now = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    // The lambda shares ownership of the time point, so the window's clock stays valid after this
    // function returns and until cleanup() destroys the window. The test moves the time by
    // changing the shared value.
    form_->SetClock([now] { return *now; });
    // The clock stands still between clicks except for the step of exactly kRestartInterval, so a
    // second start must be allowed at the very moment the interval is over, with no real waiting.
    QTest::mouseClick(Label(name), Qt::LeftButton, {}, QPoint(3, 3));
    *now += hangarix::kRestartInterval;
    QTest::mouseClick(Label(name), Qt::LeftButton, {}, QPoint(3, 3));

    const QString folder = QFileInfo(path).path();
    const QString started = path + QStringLiteral("|0");
    // The scripts are separate processes and write after the click has returned, hence the polling
    // for up to ten seconds. "|0" says that the program got no arguments; both records are equal,
    // so their order does not matter.
    QTRY_COMPARE_WITH_TIMEOUT(StartRecords(folder), QStringList({started, started}), 10000);
    for (const auto& entry : hangarix::kLaunchTable) {
        const QString other = startFolder_ + QLatin1String(entry.Folder);
        if (other != folder) QCOMPARE(StartRecords(other), QStringList());
    }
    QVERIFY(form_->isVisible());
}

void LauncherTest::failedStartShowsMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    // Names the state to prepare on disk; the test compares it as text, and "empty folder" needs
    // nothing beyond the folder itself.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("says");

    // The message tells two cases apart: nothing at the path, whether the folder or only the file
    // is absent, and something there that cannot be started.
    QTest::newRow("folder absent") << "Label1" << "1/Kolinda" << "no folder" << "nebyl nalezen";
    QTest::newRow("file absent") << "Label4" << "4/Lumavek" << "empty folder" << "nebyl nalezen";
    QTest::newRow("not executable") << "Label2" << "2/Merota" << "not executable" << "nelze spustit";
    QTest::newRow("a folder in its place") << "Label3" << "3/Sarvina" << "folder" << "nelze spustit";
}

void LauncherTest::failedStartShowsMessage()
{
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(QString, setUp);
    QFETCH(QString, says);

    const QString path = startFolder_ + program;
    const QString folder = QFileInfo(path).path();
    // init() has removed the numbered folders, so the "no folder" row only has to leave this step
    // out.
    if (setUp != QLatin1String("no folder")) QVERIFY(QDir().mkpath(folder));
    if (setUp == QLatin1String("not executable")) WriteStandIn(path, false);
    if (setUp == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));

    QLabel* label = Label(name);
    QEnterEvent enter(QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), label->mapToGlobal(QPointF(2, 2)));
    // Puts the label in its hover colour first, so that the check for red at the end can show that
    // the failure did not reset it.
    QApplication::sendEvent(label, &enter);

    QString text, title;
    QWidget* owner = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
    // Must be set before the click, because the results are checked as soon as mouseClick()
    // returns. The values are copied out of the box while it exists, rather than keeping a pointer
    // to it.
    watchdog_->Expect([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        title = box->windowTitle();
        owner = box->parentWidget();
        icon = box->icon();
        modal = box->isModal();
    });
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));

    QVERIFY2(!watchdog_->StillExpecting(), "no message box");
    QVERIFY2(text.contains(path), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
    QCOMPARE(title, QStringLiteral("Hangarix 1.0"));
    QCOMPARE(owner, form_.get());
    QCOMPARE(icon, QMessageBox::Critical);
    // The path is shown as it is, whatever the folders are called.
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(modal);

    // The launcher stays as it was.
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->AppFolder, startFolder_);
    QCOMPARE(TextColour(label), kRed);
    // Matters most for the "not executable" row, where a script that could have left a record is
    // really there.
    QCOMPARE(StartRecords(folder), QStringList());
}

void LauncherTest::startFromFolderThatMayNotBeEntered_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("outcome");
    // Merota does exist here, so "Refused" in place of "Missing" shows that the probe does not
    // report a file it cannot see as absent.
    QTest::newRow("in a folder that may not be entered") << "closed/Merota" << "Refused";
    // The same user sees that a program is missing from a folder it may enter.
    QTest::newRow("absent from an open folder") << "open/Kolinda" << "Missing";
    QTest::newRow("in an open folder") << "open/Sarvina" << "Started";
}

// The program is there, in a folder the user may not enter: the user cannot
// tell it is missing, and it cannot be started. Run as another user than the
// test's (root may enter any folder).
void LauncherTest::startFromFolderThatMayNotBeEntered()
{
    QFETCH(QString, program);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    // Read and enter for everyone, write for the owner only, which is 0755 in octal.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir creates its folder for the owner alone; unless it is opened up, another user
    // could not reach anything below it and every row would look refused.
    QVERIFY(QFile::setPermissions(dir.path(), open));
    for (const char* folder : {"open", "closed"}) {
        QVERIFY(QDir().mkpath(root + QLatin1String(folder)));
        QVERIFY(QFile::setPermissions(root + QLatin1String(folder), open));
    }
    WriteStandIn(root + QStringLiteral("closed/Merota"), true);
    WriteStandIn(root + QStringLiteral("open/Sarvina"), true);
    // WriteStandIn() gives others no rights, so this script needs wider ones to be started by
    // another user.
    QVERIFY(QFile::setPermissions(root + QStringLiteral("open/Sarvina"), open));
    // Copied into the opened folder so that the other user can reach the probe wherever it was
    // built.
    QVERIFY(QFile::copy(QStringLiteral(START_PROBE), root + QStringLiteral("start_probe")));
    QVERIFY(QFile::setPermissions(root + QStringLiteral("start_probe"), open));
    // Only its owner may enter it, and the probe runs as someone else.
    const bool asRoot = ::geteuid() == 0;
    // As root the probe runs under another user id, so shutting out everyone but the owner is
    // enough. Otherwise it runs as the folder's owner, and even the owner's rights have to go.
    QVERIFY(QFile::setPermissions(root + QStringLiteral("closed"),
                                  asRoot ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                         : QFile::Permissions()));

    QProcess probe;
    QStringList command{root + QStringLiteral("start_probe"), root + program};
    // The user, the group and the supplementary groups are all replaced, since any of them left
    // over from root could still give access.
    if (asRoot)
        command = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} + command;
    // Without root, takeFirst() removes the probe's path from the list and only the program's path
    // remains as its argument. start() takes the list by reference and so sees it after the
    // removal.
    probe.start(asRoot ? QStringLiteral("setpriv") : command.takeFirst(), command);
    QVERIFY(probe.waitForFinished(10000));
    const QString said = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    // Restored before the comparison, which returns on failure: QTemporaryDir must be able to
    // enter the folder to empty and delete it.
    QVERIFY(QFile::setPermissions(root + QStringLiteral("closed"), open));
    QCOMPARE(said, outcome);
}

void LauncherTest::konecClosesTheWindow()
{
    // Closing the only window is what ends the program.
    QVERIFY(form_->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // With both settings on, Qt leaves the event loop when the last window closes, so it is enough
    // to show that the click closes this one.
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Button5")), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
}

void LauncherTest::keyboardReachesAndStartsEachLabel_data()
{
    // Number of Tab presses from Label1 to the label under test: 0 stays on Label1, 3 reaches
    // Label4.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("program");
    QTest::newRow("Label1, Enter") << 0 << int(Qt::Key_Return) << "1/Kolinda";
    QTest::newRow("Label2, Space") << 1 << int(Qt::Key_Space) << "2/Merota";
    QTest::newRow("Label3, keypad Enter") << 2 << int(Qt::Key_Enter) << "3/Sarvina";
    QTest::newRow("Label4, Enter") << 3 << int(Qt::Key_Return) << "4/Lumavek";
}

void LauncherTest::keyboardReachesAndStartsEachLabel()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, program);
    InstallStandIns();
    form_->activateWindow();
    // Focus and key presses need an active window; until then QApplication::focusWidget() may be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The first label has the focus as the window opens; Tab goes on in the
    // order of the launch table, then to "Konec".
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Label(QStringLiteral("Label1"))));
    // The focus widget is asked for again at each step, because every Tab moves it.
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label%1").arg(tabs + 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const QString path = startFolder_ + program;
    QTRY_COMPARE_WITH_TIMEOUT(StartRecords(QFileInfo(path).path()), QStringList({path + QStringLiteral("|0")}), 10000);
    // Goes on from the label just used, which also shows that starting a program leaves the focus
    // there. With tabs at 2, two more presses lead from Label3 over Label4 to the button.
    for (int i = tabs; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button5"));
}

void LauncherTest::focusedLabelShowsAFrame()
{
    QLabel* label = Label(QStringLiteral("Label3"));
    QPushButton* konec = form_->findChild<QPushButton*>(QStringLiteral("Button5"));
    // Moves the focus to the button first, so the plain picture is surely taken without a frame.
    konec->setFocus();
    const QImage plain = label->grab().toImage();
    label->setFocus();
    QVERIFY(label->hasFocus());
    const QImage focused = label->grab().toImage();
    // The frame runs round the label's edge: black and white dots there,
    // the letters inside as before.
    int changedOnEdge = 0, changedInside = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == focused.pixel(x, y)) continue;
            const bool edge = x == 0 || y == 0 || x == plain.width() - 1 || y == plain.height() - 1;
            (edge ? changedOnEdge : changedInside)++;
        }
    // A dotted frame changes only part of the edge, so the bar is more than one label width. A
    // label of 100 by 16 pixels has 228 edge pixels, and over 100 of them must change.
    QVERIFY2(changedOnEdge > plain.width(), qPrintable(QString::number(changedOnEdge)));
    QCOMPARE(changedInside, 0);
    // The hover colours stay those of the mouse.
    QCOMPARE(TextColour(label), kBlack);
}

void LauncherTest::screenReadersSeeButtonsNamedByWhatTheyStart()
{
    InstallStandIns();
    QStringList names;
    for (const auto& entry : hangarix::kLaunchTable) {
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(Label(QLatin1String(entry.Label)));
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::Button);
        QCOMPARE(item->text(QAccessible::Name), QString::fromUtf8(entry.Caption));
        QVERIFY2(item->text(QAccessible::Description).contains(QLatin1String(entry.Program)),
                 qPrintable(item->text(QAccessible::Description)));
        QVERIFY(item->state().focusable);
        names << item->text(QAccessible::Name);
    }
    names << QAccessible::queryAccessibleInterface(form_->findChild<QPushButton*>(QStringLiteral("Button5")))
                 ->text(QAccessible::Name);
    // A set drops duplicates, so equal sizes mean that no two controls are announced by the same
    // name.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // The reader's press action starts the program as a click does.
    QAccessibleInterface* fourth = QAccessible::queryAccessibleInterface(Label(QStringLiteral("Label4")));
    QAccessibleActionInterface* actions = fourth->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    const QString path = startFolder_ + QStringLiteral("4/Lumavek");
    QTRY_COMPARE_WITH_TIMEOUT(StartRecords(QFileInfo(path).path()), QStringList({path + QStringLiteral("|0")}), 10000);
}

void LauncherTest::legibleUnderADarkPalette()
{
    const QPalette before = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(legibility::DarkPalette());
    // A second window, built after the palette was changed; the one from init() was created under
    // the old palette.
    TForm1 dark;
    dark.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dark));
    const QStringList illegible = legibility::IllegibleTexts(&dark);
    // The palette belongs to the whole application. It is put back before the check, which returns
    // on failure and would otherwise leave later tests dark, but after the texts were examined.
    QApplication::setPalette(before);
    QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QLatin1Char('\n'))));
}


// Ink of a caption in a font: how many pixels its letters darken.
static int InkOf(const QFont& font, const QString& text)
{
    // The canvas is the same for every call, so two results can be compared directly.
    QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    int ink = 0;
    // Sums alpha rather than counting pixels: a fully covered pixel adds 255 and a half covered
    // one about 128, so strokes that are only slightly thicker still raise the total.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y));
    return ink;
}

// The launch labels are described bold: their letters must look heavier
// than the regular face's, not merely carry a bold face's name.
void LauncherTest::boldLabelsAreVisiblyBold()
{
    QLabel* label = Label(QStringLiteral("Label4"));
    QVERIFY(label);
    QVERIFY(label->font().bold());
    // A copy of the label's own font in which only the weight changes, so family, size and slant
    // cannot cause the difference.
    QFont regular = label->font();
    regular.setBold(false);
    const int bold = InkOf(label->font(), label->text());
    const int plain = InkOf(regular, label->text());
    // Bold must carry over 30 percent more ink: against a plain total of 10000 it needs more than
    // 13000. The product stays within int, as the canvas holds at most 400 x 60 x 255 = 6120000.
    QVERIFY2(bold > plain * 13 / 10, qPrintable(QStringLiteral("%1 against %2").arg(bold).arg(plain)));
}

LUMAVEK_QT_TEST(LauncherTest, QApplication)
#include "launcher_test.moc"
