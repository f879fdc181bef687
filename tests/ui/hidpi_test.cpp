// Lumavek on a screen with a device pixel ratio of 2 (QT_SCALE_FACTOR=2):
// pictures drawn at twice the size where the picture tool wrote them, at the
// same logical size, positions and chart readings unchanged, and a
// cross-hair one logical pixel wide and sharp.

#include <QDir>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QRegion>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

const QColor kRed(255, 0, 0);

void ShowChart(ui::TFormWing& w)
{
    w.EditL->setText(QStringLiteral("1000"));
    w.EditB1->setText(QStringLiteral("300"));
    w.EditB2->setText(QStringLiteral("90"));
    w.EditX->setText(QStringLiteral("210"));
    w.EditR->setText(QStringLiteral("5"));
    w.Button1Click();
}

// Spoils the picture file `name` of the folder in the way `damage` names.
void DamagePicture(FixtureFolder& folder, const QString& name, const QString& damage)
{
    const QString path = folder.ImagesPath() + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // A header of 13 bytes, a global colour table, the picture.
    QVERIFY(bytes.size() > 1000 && (bytes.at(10) & 0x80) != 0);
    const int colourTableEnd = 13 + 3 * (2 << (bytes.at(10) & 7));
    QVERIFY(QFile::remove(path));
    const QByteArray encoded = QFile::encodeName(path);
    if (damage == QLatin1String("cut in the header")) {
        folder.WriteFile(name, bytes.left(10));
    } else if (damage == QLatin1String("cut in the colour table")) {
        folder.WriteFile(name, bytes.left((13 + colourTableEnd) / 2));
    } else if (damage == QLatin1String("empty")) {
        folder.WriteFile(name, QByteArray());
    } else if (damage == QLatin1String("not a GIF")) {
        folder.WriteFile(name, "this is text, not a GIF");
    } else if (damage == QLatin1String("PNG under a GIF name")) {
        folder.WriteFile(name, QByteArray("\x89PNG\r\n\x1a\n0000", 12));
    } else if (damage == QLatin1String("header of 65535 x 65535 pixels")) {
        folder.WriteFile(name, TinyGifOfSize(QSize(65535, 65535)));
    } else if (damage == QLatin1String("header over the allocation limit")) {
        folder.WriteFile(name, TinyGifOfSize(QSize(8192, 8192)));
    } else if (damage == QLatin1String("3 GB sparse file")) {
        folder.WriteFile(name, bytes);
        QCOMPARE(::truncate(encoded.constData(), 3'000'000'000), 0);
    } else if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (damage == QLatin1String("named pipe")) {
        QCOMPARE(::mkfifo(encoded.constData(), 0644), 0);
    } else if (damage == QLatin1String("link to /dev/zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QCOMPARE(damage, QStringLiteral("missing"));
    }
}

}  // namespace

// The marker of the user's wing and its legend, in screen pixels of a
// surface at twice the logical size: they lie over the chart, and are
// checked by the flying-wing window's own tests.
QRegion MarkerPixels(const ui::TFormWing& w)
{
    QRegion region;
    for (const QRect& r : {w.MarkerArea(), w.MarkerLegendArea()})
        if (!r.isEmpty()) region += QRect(r.topLeft() * 2, r.size() * 2);
    return region;
}

QImage WithoutMarker(QImage image, const QRegion& marker)
{
    for (const QRect& r : marker)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) image.setPixel(x, y, 0);
    return image;
}

class HiDpiTest : public QObject, public WindowFixture<ui::TFormWing> {
    Q_OBJECT
public:
    HiDpiTest() : WindowFixture({"EditL", "EditB1", "EditB2", "EditX", "EditR"}) {}

private slots:
    void init()
    {
        SetUpFixture();
        ui::ResetWingState();
    }
    void cleanup() { TearDownFixture(); }

    void screenHasRatioTwo() { QCOMPARE(ui::PictureRatio(), 2.0); }

    void doubledFileIsChosenAboveRatioOne_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("doubledExists");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("ratio 1") << 1.0 << true << false;
        QTest::newRow("ratio 1.5") << 1.5 << true << true;
        QTest::newRow("ratio 2") << 2.0 << true << true;
        QTest::newRow("ratio 2, no 2x file") << 2.0 << false << false;
    }
    void doubledFileIsChosenAboveRatioOne()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, doubledExists);
        QFETCH(bool, chosen);
        if (!doubledExists) UsePrivatePictures().RemovePicture(QStringLiteral("klasika01@2x.gif"));
        const QString plain = folder_->ImagesPath() + QStringLiteral("klasika01.gif");
        const QString doubled = folder_->ImagesPath() + QStringLiteral("klasika01@2x.gif");
        QCOMPARE(ui::PictureFileForRatio(plain, ratio), chosen ? doubled : plain);
        const QImage image = ui::LoadGifForRatio(plain, ratio);
        QCOMPARE(image.deviceIndependentSize().toSize(), QSize(193, 233));
        QCOMPARE(image.devicePixelRatio(), chosen ? 2.0 : 1.0);
    }

    // The picture tool writes every picture of the images folder and every
    // embedded one also at twice the size; the window icon alone has none.
    void everyPictureHasADoubledOne()
    {
        QStringList missing;
        // The English pictures in en/ too.
        int plainPictures = 0;
        for (const QString& folder : {QString(), QStringLiteral("/en")}) {
            const QDir built(BuiltImagesFolder() + folder);
            const QStringList plain = built.entryList({QStringLiteral("*.gif")}, QDir::Files).filter(QRegularExpression("^[^@]*\\.gif$"));
            plainPictures += plain.size();
            for (const QString& name : plain) {
                const QString twice = name.chopped(4) + QStringLiteral("@2x.gif");
                const QImage one(built.filePath(name)), two(built.filePath(twice));
                if (two.isNull() || two.size() != one.size() * 2) missing << twice;
            }
        }
        QVERIFY(plainPictures >= 48 + 17);
        QDirIterator embedded(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
        int doubledEmbedded = 0;
        while (embedded.hasNext()) {
            const QString path = embedded.next();
            if (path.contains(QLatin1Char('@'))) {
                ++doubledEmbedded;
                continue;
            }
            const QString twice = path.chopped(4) + QStringLiteral("@2x.gif");
            if (path.endsWith(QLatin1String("cg_icon.gif"))) {
                QVERIFY(!QFileInfo::exists(twice));
                continue;
            }
            if (QImage(twice).size() != QImage(path).size() * 2) missing << twice;
        }
        // The sketches, the tiles and the English tiles.
        QCOMPARE(doubledEmbedded, 7 + 4);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    // The picture area shows the doubled picture at the logical size of the
    // plain one; the source it names is the plain file.
    void pictureAreaShowsTheDoubledPicture()
    {
        ui::TFormKlas w;
        ShowAndActivate(&w);
        QCOMPARE(w.devicePixelRatioF(), 2.0);
        const QImage& shown = w.Image1->Picture();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(386, 466));
        QCOMPARE(w.Image1->Source(), folder_->ImagesPath() + QStringLiteral("klasika01.gif"));
        // Drawn one screen pixel for one picture pixel.
        const QImage grab = w.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage file = QImage(folder_->ImagesPath() + QStringLiteral("klasika01@2x.gif")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grab.size(), file.size());
        int differ = 0;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x) differ += grab.pixel(x, y) != file.pixel(x, y);
        QCOMPARE(differ, 0);
        // The built-in sketch of the window is the doubled one too.
        w.Image1->SetPicture(ui::EmbeddedPicture(QStringLiteral("sketch_classic.gif")));
        QCOMPARE(w.Image1->Picture().devicePixelRatio(), 2.0);
    }

    // The chart is drawn sharp from its doubled file, and reads as before.
    void chartIsSharpAndReadsAsBefore()
    {
        ui::TFormWing& w = Open();
        ShowChart(w);
        QVERIFY(errors_->Messages().isEmpty());
        QCOMPARE(w.WingPicture.devicePixelRatio(), 2.0);
        const QImage& surface = w.PaintBox1->Surface();
        QCOMPARE(surface.size(), QSize(800, 600));
        const QImage chart = QImage(folder_->ImagesPath() + QStringLiteral("graf1@2x.gif")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRegion marker = MarkerPixels(w);
        QVERIFY(!marker.isEmpty());
        QCOMPARE(WithoutMarker(surface.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(), marker),
                 WithoutMarker(chart, marker));

        MoveMouse(w.PaintBox1, QPoint(120, 200));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        w.PaintBox1Click();
        w.Button2Click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("41,98"));
    }

    // One logical pixel: two whole columns and two whole rows of screen
    // pixels, pure red, and the pixels beside them the picture's.
    void crossHairIsOneLogicalPixelAndSharp()
    {
        ui::TFormWing& w = Open();
        ShowChart(w);
        MoveMouse(w.PaintBox1, QPoint(120, 200));
        const QImage surface = w.PaintBox1->Surface().convertToFormat(QImage::Format_RGB32);
        const QRegion marker = MarkerPixels(w);
        const QImage chart = QImage(folder_->ImagesPath() + QStringLiteral("graf1@2x.gif")).convertToFormat(QImage::Format_RGB32);
        // Beside the lines the picture's own pixels, except where the marker
        // of the wing lies over it.
        const auto besideIsChart = [&](int x, int y) {
            return marker.contains(QPoint(x, y)) || surface.pixel(x, y) == chart.pixel(x, y);
        };
        for (int y = 0; y < 600; ++y) {
            QCOMPARE(QColor(surface.pixel(240, y)), kRed);
            QCOMPARE(QColor(surface.pixel(241, y)), kRed);
            if (y / 2 != 200) {
                QVERIFY(besideIsChart(239, y));
                QVERIFY(besideIsChart(242, y));
            }
        }
        for (int x = 0; x < 800; ++x) {
            QCOMPARE(QColor(surface.pixel(x, 400)), kRed);
            QCOMPARE(QColor(surface.pixel(x, 401)), kRed);
            if (x / 2 != 120) {
                QVERIFY(besideIsChart(x, 399));
                QVERIFY(besideIsChart(x, 402));
            }
        }
    }

    // A doubled picture that cannot be used gives way to the plain one on
    // every focus change, without a word: the plain picture beside it is
    // fine, and it is what a screen of ratio 1 shows anyway.
    void damagedDoubledPictureGivesWayToThePlainOne_data()
    {
        QTest::addColumn<QString>("damage");
        for (const char* damage : {"cut in the header", "cut in the colour table", "empty", "not a GIF",
                                   "PNG under a GIF name", "header of 65535 x 65535 pixels",
                                   "header over the allocation limit", "3 GB sparse file", "folder",
                                   "named pipe", "link to /dev/zero"})
            QTest::newRow(damage) << QString::fromLatin1(damage);
    }
    void damagedDoubledPictureGivesWayToThePlainOne()
    {
        QFETCH(QString, damage);
        FixtureFolder& folder = UsePrivatePictures();
        DamagePicture(folder, QStringLiteral("klasika02@2x.gif"), damage);
        if (QTest::currentTestFailed()) return;
        ui::TFormKlas w;
        QVERIFY(ShowAndActivate(&w));
        const QImage plain = ui::LoadGif(folder.ImagesPath() + QStringLiteral("klasika02.gif"));
        for (int round = 0; round < 3; ++round) {
            w.EditB1->setFocus();
            QCOMPARE(QApplication::focusWidget(), w.EditB1);
            QCOMPARE(w.Image1->Source(), folder.ImagesPath() + QStringLiteral("klasika02.gif"));
            QCOMPARE(w.Image1->Picture().devicePixelRatio(), 1.0);
            QCOMPARE(w.Image1->Picture(), plain);
            // The doubled picture beside it still works.
            w.EditL->setFocus();
            QCOMPARE(w.Image1->Picture().devicePixelRatio(), 2.0);
        }
        QCOMPARE(errors_->Messages(), QStringList());
    }

    // Only when the plain picture fails too is the failure reported, and it
    // is the plain picture's; the picture shown before stays. The messages
    // are the untranslated texts.
    void damagedPlainPictureIsReported_data()
    {
        QTest::addColumn<QString>("doubled");  // the damage of the 2x file, or "" for none
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("message");  // "Cannot open file" takes the plain file's path
        QTest::newRow("both not GIFs") << "not a GIF" << "not a GIF" << "Unable to read image data";
        QTest::newRow("2x missing, plain not a GIF") << "missing" << "not a GIF" << "Unable to read image data";
        QTest::newRow("2x cut, plain missing") << "cut in the header" << "missing" << "Cannot open file";
        QTest::newRow("2x too large, plain a folder") << "3 GB sparse file" << "folder" << "Cannot open file";
        QTest::newRow("2x fine, plain not a GIF") << "" << "not a GIF" << "";
    }
    void damagedPlainPictureIsReported()
    {
        QFETCH(QString, doubled);
        QFETCH(QString, plain);
        QFETCH(QString, message);
        FixtureFolder& folder = UsePrivatePictures();
        if (!doubled.isEmpty()) DamagePicture(folder, QStringLiteral("klasika02@2x.gif"), doubled);
        DamagePicture(folder, QStringLiteral("klasika02.gif"), plain);
        if (QTest::currentTestFailed()) return;
        ui::TFormKlas w;
        QVERIFY(ShowAndActivate(&w));
        const QImage first = w.Image1->Picture();
        QCOMPARE(first.devicePixelRatio(), 2.0);
        w.EditB1->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.EditB1);
        if (message.isEmpty()) {
            QCOMPARE(errors_->Messages(), QStringList());
            QCOMPARE(w.Image1->Picture().devicePixelRatio(), 2.0);
            QCOMPARE(w.Image1->Picture().size(), QSize(386, 466));
            return;
        }
        if (message == QLatin1String("Cannot open file"))
            message += QLatin1Char(' ') + folder.ImagesPath() + QStringLiteral("klasika02.gif");
        // Qt's own message, in the language of Qt's translation the program
        // loads for the user's locale.
        if (message == QLatin1String("Unable to read image data"))
            message = QImageReader::tr("Unable to read image data");
        QCOMPARE(errors_->Messages(), QStringList{message});
        QCOMPARE(w.Image1->Picture(), first);
        QVERIFY(w.Image1->Source().endsWith(QStringLiteral("klasika01.gif")));
    }

    // Without a doubled file the plain picture is drawn, at the same
    // logical size.
    void plainPictureWhereThereIsNoDoubledOne()
    {
        UsePrivatePictures().RemovePicture(QStringLiteral("wing01@2x.gif"));
        ui::TFormWing& w = Open();
        QVERIFY(errors_->Messages().isEmpty());
        QCOMPARE(w.WingPicture.devicePixelRatio(), 1.0);
        QCOMPARE(w.WingPicture.size(), QSize(400, 300));
        const QImage surface = w.PaintBox1->Surface();
        const QImage plain(folder_->ImagesPath() + QStringLiteral("wing01.gif"));
        // The picture's bottom-right pixel lands in the surface's bottom-right corner.
        QCOMPARE(QColor(surface.pixel(799, 599)).rgb(), plain.pixelColor(399, 299).rgb());
    }
};

// Before the application object: the scale of the whole run.
LUMAVEK_UI_TEST_WITH_SETUP(HiDpiTest, [] { qputenv("QT_SCALE_FACTOR", "2"); })

#include "hidpi_test.moc"
