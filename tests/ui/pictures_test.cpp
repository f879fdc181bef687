// The picture tool's GIF writer and the pictures the build draws.

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "gif_writer.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

// Paints small images in memory, writes them with pictures::WriteGif and decodes the files again
// through ReadBack, so that Qt's own GIF reader judges what the writer produced. The other tests
// take pictures that already exist, by path with ui::LoadGif or by name with ui::EmbeddedPicture,
// and check their sizes and, for numbered series, that no two are alike. The tests share no state
// and may run in any order. Files they write go into a QTemporaryDir, which deletes them when it
// leaves scope.
class PicturesTest : public QObject {
    Q_OBJECT

    static QImage ReadBack(const QString& path)
    {
        QImageReader reader(path, "gif");
        // A failed read gives a null image, which stays null through the conversion, so a broken
        // file shows up as a failed comparison. The fixed format matters because QImage's equality
        // also compares formats.
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void flatDrawingKeepsItsExactColours()
    {
        QImage image(37, 23, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.fillRect(0, 0, 10, 10, QColor(0, 255, 255));
        p.fillRect(10, 10, 9, 13, QColor(255, 0, 255));
        p.setPen(QColor(255, 0, 0));
        // The painter does not antialias by default, so the line adds pure red and no blends. The
        // image holds four colours, white, cyan, magenta and red, and a GIF's colour table can
        // hold them exactly.
        p.drawLine(0, 22, 36, 0);
        p.end();
        QTemporaryDir dir;
        const QString path = dir.filePath("flat.gif");
        pictures::WriteGif(image, path);
        QCOMPARE(ReadBack(path), image.convertToFormat(QImage::Format_ARGB32));
    }

    void manyColoursAreQuantizedNotLost()
    {
        QImage image(64, 64, QImage::Format_RGB32);
        // Red follows x and green follows y, so the 64 x 64 pixels have 4096 different colours,
        // while a GIF colour table has room for 256. Pixel (10, 20), for example, is (40, 80, 60).
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
        QTemporaryDir dir;
        const QString path = dir.filePath("many.gif");
        pictures::WriteGif(image, path);
        const QImage back = ReadBack(path);
        // A failed comparison returns from the test, so the loops below never ask for a pixel
        // outside the image read back.
        QCOMPARE(back.size(), image.size());
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
                // Keeps the largest error of a single channel over the whole image; one badly
                // matched pixel is enough to fail, which an average would hide.
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 64, qPrintable(QString::number(worst)));
    }

    void transparentPixelsStayTransparent()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Qt::transparent is black with alpha 0, so this opaque black pixel differs from its
        // neighbours in alpha alone. A writer that matched palette entries by red, green and blue
        // only would merge the two.
        image.setPixel(3, 4, qRgba(0, 0, 0, 255));
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.gif");
        pictures::WriteGif(image, path);
        const QImage back = ReadBack(path);
        QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
        QCOMPARE(back.pixel(3, 4), qRgba(0, 0, 0, 255));
    }

    void unwritablePathFails()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 pictures::WriteGif(image, "/nonexistent-folder/x.gif"));
    }

    void buildWritesTheClassicPictures()
    {
        const QDir images(BuiltImagesFolder());
        QList<QImage> seen;
        for (int i = 1; i <= 11; ++i) {
            // The number is padded to two digits: 1 gives klasika01.gif and 11 gives
            // klasika11.gif.
            const QString name = QStringLiteral("klasika%1.gif").arg(i, 2, 10, QChar('0'));
            const QImage picture = ui::LoadGif(images.filePath(name));
            QCOMPARE(picture.size(), QSize(193, 233));
            // Each picture marks something different.
            QVERIFY2(!seen.contains(picture), qPrintable(name));
            seen << picture;
        }
    }

    // Every field picture and result picture of the biplane and canard
    // windows is a sketch of the picture area's size, each one different.
    void buildWritesTheBiplaneAndCanardPictures_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("biplane") << "biplane" << 16 << "sketch_biplane.gif";
        QTest::newRow("canard") << "kachna" << 12 << "sketch_canard.gif";
    }
    void buildWritesTheBiplaneAndCanardPictures()
    {
        QFETCH(QString, prefix);
        QFETCH(int, count);
        QFETCH(QString, sketch);
        const QDir images(BuiltImagesFolder());
        // The list starts with the plain sketch, so a picture that marks nothing on it fails as a
        // duplicate, even the first one.
        QList<QImage> seen{ui::EmbeddedPicture(sketch)};
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("%1%2.gif").arg(prefix).arg(i, 2, 10, QChar('0'));
            const QImage picture = ui::LoadGif(images.filePath(name));
            QCOMPARE(picture.size(), QSize(193, 233));
            QVERIFY2(!seen.contains(picture), qPrintable(name));
            seen << picture;
        }
        // The number after the last must not exist, which makes the count exact: with 16 biplane
        // pictures, biplane17.gif has to be absent.
        QVERIFY(!images.exists(QStringLiteral("%1%2.gif").arg(prefix).arg(count + 1, 2, 10, QChar('0'))));
    }

    void buildWritesTheFlyingWingPictures()
    {
        const QDir images(BuiltImagesFolder());
        QList<QImage> seen;
        for (int i = 1; i <= 6; ++i) {
            const QString name = QStringLiteral("wing%1.gif").arg(i, 2, 10, QChar('0'));
            const QImage picture = ui::LoadGif(images.filePath(name));
            // Drawn unscaled into the window's paint box, which they fill.
            QCOMPARE(picture.size(), QSize(400, 300));
            QVERIFY2(!seen.contains(picture), qPrintable(name));
            seen << picture;
        }
    }

    void programCarriesItsPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("classic sketch") << "sketch_classic.gif" << QSize(193, 233);
        QTest::newRow("biplane sketch") << "sketch_biplane.gif" << QSize(193, 233);
        QTest::newRow("canard sketch") << "sketch_canard.gif" << QSize(193, 233);
        QTest::newRow("canard tile") << "tile_canard.gif" << QSize(154, 106);
        QTest::newRow("biplane tile") << "tile_biplane.gif" << QSize(154, 106);
        QTest::newRow("flying-wing tile") << "tile_wing.gif" << QSize(154, 106);
        QTest::newRow("classic tile") << "tile_classic.gif" << QSize(154, 106);
        QTest::newRow("icon") << "cg_icon.gif" << QSize(32, 32);
    }
    void programCarriesItsPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(ui::EmbeddedPicture(name).size(), size);
    }
};

LUMAVEK_UI_TEST(PicturesTest)
#include "pictures_test.moc"
