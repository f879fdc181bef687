// The decoded pictures kept between loads: bounded by the memory they take,
// so that GIFs of a few bytes that decode to huge pictures cannot pile up.

#include <QFile>
#include <QTest>
#include <algorithm>

#include "forms/decoded_pictures.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// The peak of the process's resident memory since it was last reset, in
// bytes; -1 where the system cannot tell.
qint64 PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Starts measuring the peak afresh (Linux: 5 in clear_refs resets it).
bool ResetPeakResidentBytes()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

}  // namespace

class DecodedPicturesTest : public QObject {
    Q_OBJECT

    // A fresh folder of `count` tiny GIFs claiming `size` pixels each,
    // "<n>.gif"; their paths.
    static QStringList WriteTinyGifs(FixtureFolder& folder, int count, QSize size)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1.gif").arg(i);
            folder.WriteFile(name, TinyGifOfSize(size, qRgb(i, 255 - i, 7)));
            paths << folder.ImagesPath() + name;
        }
        return paths;
    }

private slots:
    // Pictures as large as the windows show are kept, the least recently
    // used giving way, while all of them together stay within the budget.
    void keptPicturesStayWithinTheBudget()
    {
        FixtureFolder folder;
        const QStringList paths = WriteTinyGifs(folder, 24, QSize(1600, 1200));
        qint64 most = 0;
        for (const QString& path : paths) {
            const QImage picture = ui::LoadGif(path);
            QCOMPARE(picture.size(), QSize(1600, 1200));
            most = std::max<qint64>(most, ui::KeptPictureBytes());
        }
        // 24 pictures of 7.3 MiB: not all of them fit.
        QVERIFY2(most <= ui::kKeptPictureBytes, qPrintable(QString::number(most)));
        QVERIFY(most >= ui::kKeptPictureBytes - 2 * 1600 * 1200 * 4);
        // The latest is kept, the first has been given up.
        const auto decodes = ui::GifDecodes();
        ui::LoadGif(paths.last());
        QCOMPARE(ui::GifDecodes(), decodes);
        ui::LoadGif(paths.first());
        QCOMPARE(ui::GifDecodes(), decodes + 1);
        QVERIFY(ui::KeptPictureBytes() <= ui::kKeptPictureBytes);
    }

    // A picture larger than the windows can show, even at twice the size,
    // is decoded every time and never kept.
    void picturesLargerThanTheWindowsShowAreNotKept_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kept");
        QTest::newRow("800 x 600 at twice the size") << QSize(1600, 1200) << true;
        QTest::newRow("a column wider") << QSize(1601, 1200) << false;
        QTest::newRow("a row taller") << QSize(1600, 1201) << false;
        QTest::newRow("64 MiB") << QSize(4096, 4096) << false;
    }
    void picturesLargerThanTheWindowsShowAreNotKept()
    {
        QFETCH(QSize, size);
        QFETCH(bool, kept);
        FixtureFolder folder;
        const QString path = WriteTinyGifs(folder, 1, size).first();
        const auto decodes = ui::GifDecodes();
        QCOMPARE(ui::LoadGif(path).size(), size);
        const qint64 held = ui::KeptPictureBytes();
        QCOMPARE(ui::LoadGif(path).size(), size);
        QCOMPARE(ui::GifDecodes(), decodes + (kept ? 1 : 2));
        QCOMPARE(ui::KeptPictureBytes(), held);
        QVERIFY(ui::KeptPictureBytes() <= ui::kKeptPictureBytes);
    }

    // Decompression bombs one after the other: each is given back as soon
    // as it is no longer shown, so the memory of the process rises by about
    // one of them, not by all of them.
    void decompressionBombsDoNotPileUp()
    {
        // Each as large as the budget: six kept would hold 384 MiB.
        constexpr int kBombs = 6;
        constexpr qint64 kBomb = qint64(4096) * 4096 * 4;
        FixtureFolder folder;
        const QStringList paths = WriteTinyGifs(folder, kBombs, QSize(4096, 4096));
        if (!ResetPeakResidentBytes() || PeakResidentBytes() < 0)
            QSKIP("the system does not tell the peak of a process's memory");
        const qint64 before = PeakResidentBytes();
        for (const QString& path : paths) QCOMPARE(ui::LoadGif(path).sizeInBytes(), kBomb);
        const qint64 rise = PeakResidentBytes() - before;
        // The bombs are really made (the measure works), and at most a
        // couple of them exist at a time, beside what the budget holds.
        QVERIFY2(rise >= kBomb / 2, qPrintable(QString::number(rise)));
        QVERIFY2(rise <= 2 * kBomb + ui::kKeptPictureBytes, qPrintable(QString::number(rise)));
        QVERIFY(ui::KeptPictureBytes() <= ui::kKeptPictureBytes);
    }
};

LUMAVEK_UI_TEST(DecodedPicturesTest)
#include "decoded_pictures_test.moc"
