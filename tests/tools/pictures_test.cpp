// The picture tool's GIF writer and the pictures the build draws.

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/pictures/draw.h"
#include "tools/pictures/gif_writer.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// A picture's text as the picture tool draws it, on a white canvas at the
// drawing scale.
QImage DrawnText(const QString& text, int pixelSize, int scale)
{
    pictures::SetDrawingScale(scale);
    QImage canvas = pictures::NewCanvas(160, 30);
    QPainter painter;
    pictures::BeginDrawing(painter, canvas);
    pictures::Text(painter, QPointF(6, 6), text, pictures::colour::Outline, pixelSize, true);
    painter.end();
    pictures::SetDrawingScale(1);
    return canvas;
}

// The first and last column where two pictures differ; -1 when they do not.
std::pair<int, int> ChangedColumns(const QImage& before, const QImage& after)
{
    int first = -1, last = -1;
    for (int x = 0; x < after.width(); ++x)
        for (int y = 0; y < after.height(); ++y)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Where each letter's ink lies, from its left edge to the column after its
// right edge: what it adds to the letters before it. Letters without ink
// (spaces) get none.
std::vector<std::pair<double, double>> LetterEdges(const QString& text, const std::function<QImage(const QString&)>& draw)
{
    std::vector<std::pair<double, double>> edges;
    QImage before = draw(QString());
    for (int i = 1; i <= text.size(); ++i) {
        const QImage after = draw(text.left(i));
        const auto [left, right] = ChangedColumns(before, after);
        if (left >= 0) edges.emplace_back(left, right + 1);
        before = after;
    }
    return edges;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

    static QImage ReadBack(const QString& path)
    {
        QImageReader reader(path, "gif");
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    // Each letter of a picture's text stands where the font's own advances
    // put it, and is as wide as the font draws it: no letter moves or
    // shrinks by whole pixels, which left "Sam okř ídlo" with gaps of two
    // pixels beside gaps of none.
    void textKeepsTheFontsSpacing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            const QByteArray at = scale == 1 ? " 1x" : " 2x";
            QTest::newRow("Samokřídlo" + at) << QStringLiteral("Samokřídlo") << 12 << scale;
            QTest::newRow("dolní vpředu" + at) << QStringLiteral("dolní vpředu") << 11 << scale;
        }
    }
    void textKeepsTheFontsSpacing()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(int, scale);
        const std::vector<std::pair<double, double>> drawn = LetterEdges(
            text, [&](const QString& prefix) { return DrawnText(prefix, pixelSize, scale); });

        // The font's own design: the same letters ten times as large,
        // unhinted and smoothed, measured in the small picture's pixels.
        constexpr int kLarge = 10;
        QFont large = pictures::PictureFont(pixelSize * scale * kLarge, true);
        large.setHintingPreference(QFont::PreferNoHinting);
        const std::vector<std::pair<double, double>> design = LetterEdges(text, [&](const QString& prefix) {
            QImage canvas(160 * scale * kLarge, 3 * pixelSize * scale * kLarge, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(large);
            painter.setPen(Qt::black);
            painter.drawText(canvas.rect(), Qt::AlignLeft | Qt::AlignTop, prefix);
            return canvas;
        });
        QCOMPARE(drawn.size(), design.size());
        QVERIFY(!drawn.empty());

        // Smoothing spreads an edge into the pixel it crosses, so a letter
        // may cover up to a column more on either side than its outline:
        // each letter's middle lies within a pixel of the font's, and it is
        // no more than a pixel narrower and two wider.
        const auto middle = [](const std::pair<double, double>& e) { return (e.first + e.second) / 2; };
        const auto width = [](const std::pair<double, double>& e) { return e.second - e.first; };
        const double offset = middle(drawn[0]) - middle(design[0]) / kLarge;
        QStringList misplaced;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const double wantMiddle = offset + middle(design[i]) / kLarge;
            const double wantWidth = width(design[i]) / kLarge;
            if (std::abs(middle(drawn[i]) - wantMiddle) > 1 || width(drawn[i]) < wantWidth - 1
                || width(drawn[i]) > wantWidth + 2)
                misplaced << QStringLiteral("letter %1: middle %2, width %3; font %4, %5")
                                 .arg(i + 1).arg(middle(drawn[i])).arg(width(drawn[i]))
                                 .arg(wantMiddle, 0, 'f', 1).arg(wantWidth, 0, 'f', 1);
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
    }

    // The letters' edges are smoothed, in a few steps of grey so that the
    // picture's palette stays small.
    void textIsSmoothed_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void textIsSmoothed()
    {
        QFETCH(int, scale);
        const QImage drawn = DrawnText(QStringLiteral("Samokřídlo"), 12, scale);
        QSet<QRgb> colours;
        int ink = 0, partial = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                colours.insert(pixel);
                if (qGray(pixel) == 255) continue;
                ++ink;
                partial += qGray(pixel) != 0;
            }
        QVERIFY(ink > 0);
        QVERIFY2(partial * 5 > ink, qPrintable(QStringLiteral("%1 of %2").arg(partial).arg(ink)));
        QVERIFY2(colours.size() > 4 && colours.size() <= pictures::kTextCoverageLevels,
                 qPrintable(QString::number(colours.size())));
    }

    // The flying wing's pictures as the build writes them: the smoothed
    // name (in either language), and the drawing's flat colours exact beside it (no palette
    // squeezed by the letters' greys).
    void builtPicturesCarrySmoothedTextAndExactColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QTest::newRow("wing01.gif") << "wing01.gif" << 1;
        QTest::newRow("wing01@2x.gif") << "wing01@2x.gif" << 2;
        QTest::newRow("wing06.gif") << "wing06.gif" << 1;
        QTest::newRow("wing06@2x.gif") << "wing06@2x.gif" << 2;
        // The English ones, "Flying wing" in the same corner.
        QTest::newRow("en/wing01.gif") << "en/wing01.gif" << 1;
        QTest::newRow("en/wing06@2x.gif") << "en/wing06@2x.gif" << 2;
    }
    void builtPicturesCarrySmoothedTextAndExactColours()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);
        QImageReader reader(QDir(BuiltImagesFolder()).filePath(name), "gif");
        const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(400, 300) * scale);
        // "Samokřídlo" in the bottom left corner.
        int greys = 0;
        for (int y = 276 * scale; y < 298 * scale; ++y)
            for (int x = 4 * scale; x < 100 * scale; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                greys += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qGray(pixel) > 0
                         && qGray(pixel) < 255;
            }
        QVERIFY2(greys > 10 * scale * scale, qPrintable(QString::number(greys)));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y) | 0xff000000);
        for (const QColor& flat : {pictures::colour::Wing, pictures::colour::Fuselage, pictures::colour::Dimension})
            QVERIFY2(colours.contains(flat.rgb()), qPrintable(flat.name()));
    }

    void flatDrawingKeepsItsExactColours()
    {
        QImage image(37, 23, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.fillRect(0, 0, 10, 10, QColor(0, 255, 255));
        p.fillRect(10, 10, 9, 13, QColor(255, 0, 255));
        p.setPen(QColor(255, 0, 0));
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
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
        QTemporaryDir dir;
        const QString path = dir.filePath("many.gif");
        pictures::WriteGif(image, path);
        const QImage back = ReadBack(path);
        QCOMPARE(back.size(), image.size());
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 64, qPrintable(QString::number(worst)));
    }

    void transparentPixelsStayTransparent()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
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
        QList<QImage> seen{ui::EmbeddedPicture(sketch)};
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("%1%2.gif").arg(prefix).arg(i, 2, 10, QChar('0'));
            const QImage picture = ui::LoadGif(images.filePath(name));
            QCOMPARE(picture.size(), QSize(193, 233));
            QVERIFY2(!seen.contains(picture), qPrintable(name));
            seen << picture;
        }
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
