// The desktop icons the picture tool draws for both programs: a PNG per size
// that fills its square, and an SVG that shows the same drawing.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "tests/support/test_classes.h"

namespace {

const QString kIconsDir = QStringLiteral(HANGARIX_ICONS_DIR);
const char* const kIcons[] = {"cz.hangarix.Hangarix", "cz.hangarix.Lumavek"};

QString PngPath(const QString& icon, int size)
{
    return kIconsDir + QStringLiteral("/%1x%1/apps/%2.png").arg(size).arg(icon);
}

QString SvgPath(const QString& icon)
{
    return kIconsDir + QStringLiteral("/scalable/apps/%1.svg").arg(icon);
}

// The box around the pixels that clearly show (a line one pixel wide that
// falls between two rows still shows in both).
QRect DrawnArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 96) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void pngFillsItsSize_data();
    void pngFillsItsSize();
    void svgShowsTheSameDrawing_data();
    void svgShowsTheSameDrawing();
    void programsHaveDifferentIcons();
};

void IconsTest::pngFillsItsSize_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("size");
    for (const char* icon : kIcons)
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%s %d", icon, size) << QString::fromLatin1(icon) << size;
}

void IconsTest::pngFillsItsSize()
{
    QFETCH(QString, icon);
    QFETCH(int, size);
    QImageReader reader(PngPath(icon, size));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));

    // Drawn to the scale of its size: out to the edges but not cut off,
    // on a transparent ground that shows in the corners.
    const QRect drawn = DrawnArea(image);
    QVERIFY2(drawn.width() >= size * 85 / 100 && drawn.height() >= size * 85 / 100,
             qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void IconsTest::svgShowsTheSameDrawing_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("size");
    for (const char* icon : kIcons)
        for (int size : {32, 256}) QTest::addRow("%s %d", icon, size) << QString::fromLatin1(icon) << size;
}

void IconsTest::svgShowsTheSameDrawing()
{
    QFETCH(QString, icon);
    QFETCH(int, size);
    QSvgRenderer svg(SvgPath(icon));
    QVERIFY2(svg.isValid(), qPrintable(SvgPath(icon)));
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 32, 32));

    QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    rendered = rendered.convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(PngPath(icon, size)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), rendered.size());

    // Edges may be smoothed a little differently; shapes, colours and
    // places must agree.
    int differing = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = png.pixel(x, y), b = rendered.pixel(x, y);
            const int alpha = std::abs(qAlpha(a) - qAlpha(b));
            const int colour = qAlpha(a) > 200 && qAlpha(b) > 200
                                   ? std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                               std::abs(qBlue(a) - qBlue(b))})
                                   : 0;
            if (alpha > 64 || colour > 64) ++differing;
        }
    QVERIFY2(differing <= size * size / 50, qPrintable(QString::number(differing)));
}

void IconsTest::programsHaveDifferentIcons()
{
    const QImage hangarix(PngPath(QString::fromLatin1(kIcons[0]), 48));
    const QImage lumavek(PngPath(QString::fromLatin1(kIcons[1]), 48));
    QVERIFY(!hangarix.isNull() && !lumavek.isNull());
    QVERIFY(hangarix != lumavek);
}

LUMAVEK_QT_TEST(IconsTest, QGuiApplication)
#include "icons_test.moc"
