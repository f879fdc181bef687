// The pictures in the windows' language: the English copies the picture tool
// draws of the pictures that carry words, the Czech pictures left byte for
// byte as they were, and the windows reading the picture of their language.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <memory>

#include "common/language.h"
#include "ui/form1.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// The pictures that carry words, by their plain names (each also at twice
// the size): the chooser's tiles with the layouts' names, the sketches with
// the centre of gravity, the neutral point, the static margin or a note,
// every flying-wing picture (its name in the corner) and the charts.
const QStringList kWorded = {
    "tile_canard.gif", "tile_biplane.gif", "tile_wing.gif", "tile_classic.gif",
    "klasika10.gif", "klasika11.gif",
    "biplane14.gif", "biplane15.gif", "biplane16.gif",
    "kachna10.gif", "kachna11.gif", "kachna12.gif",
    "wing01.gif", "wing02.gif", "wing03.gif", "wing04.gif", "wing05.gif", "wing06.gif",
    "graf1.gif", "graf2.gif", "graf3.gif",
};

QString PlainName(const QString& fileName)
{
    QString name = fileName;
    return name.replace(QLatin1String("@2x."), QLatin1String("."));
}

// The picture files of a folder (not of the folders below it).
QStringList PictureFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
}

QImage Pixels(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

QString HashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(cannot be read)");
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

bool English()
{
    return common::UseLanguage(Language::English, {QStringLiteral("lumavek")},
                               QStringLiteral(LUMAVEK_TEST_TRANSLATIONS_DIR));
}

}  // namespace

class PictureLanguageTest : public QObject {
    Q_OBJECT

    // Every picture of the folder has an English copy in en/ exactly when
    // it carries words, of the same size and other pixels; en/ holds
    // nothing else.
    static void CheckEnglishCopies(const QString& folder, int expected)
    {
        const QStringList czech = PictureFiles(folder);
        QVERIFY(!czech.isEmpty());
        QStringList wrong;
        int english = 0;
        for (const QString& name : czech) {
            const QString copy = folder + QStringLiteral("/en/") + name;
            const bool worded = kWorded.contains(PlainName(name));
            if (QFileInfo::exists(copy) != worded) {
                wrong << name + (worded ? QStringLiteral(": no English copy") : QStringLiteral(": an English copy"));
                continue;
            }
            if (!worded) continue;
            ++english;
            const QImage original = Pixels(folder + QLatin1Char('/') + name), translated = Pixels(copy);
            if (original.isNull() || translated.size() != original.size())
                wrong << name + QStringLiteral(": English copy of another size");
            else if (translated == original)
                wrong << name + QStringLiteral(": English copy is the Czech picture");
        }
        for (const QString& name : PictureFiles(folder + QStringLiteral("/en")))
            if (!czech.contains(name)) wrong << QStringLiteral("en/") + name + QStringLiteral(": no Czech picture");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(english, expected);
    }

private slots:
    void init()
    {
        SharedFolder().Use();
        errors_ = std::make_unique<ErrorRecorder>();
    }
    void cleanup()
    {
        common::UseLanguage(Language::Czech, {}, {});
        QCOMPARE(errors_->Messages().join(QLatin1Char('|')), QString());
        errors_.reset();
    }

    // ---- what the build writes ----

    void englishCopiesOfThePicturesWithWords_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("copies");
        // The sketches, the flying wing's pictures and the charts, each also
        // at twice the size.
        QTest::newRow("images folder") << BuiltImagesFolder() << 2 * 17;
        // The tiles; the sketches without marks and the icon carry no words.
        QTest::newRow("compiled in") << QStringLiteral(":/pictures") << 2 * 4;
    }
    void englishCopiesOfThePicturesWithWords()
    {
        QFETCH(QString, folder);
        QFETCH(int, copies);
        CheckEnglishCopies(folder, copies);
    }

    // Drawing the English copies leaves the Czech pictures as they were,
    // byte for byte: every Czech picture the build draws has the recorded
    // hash, and none is left unrecorded.
    void czechPicturesAreUnchanged()
    {
        QFile list(QStringLiteral(LUMAVEK_TEST_CZECH_PICTURE_HASHES));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        const QDir build(QStringLiteral(LUMAVEK_TEST_BUILD_DIR));
        QStringList recorded, changed;
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            const QString hash = line.section(QLatin1Char(' '), 0, 0);
            const QString path = line.section(QLatin1Char(' '), 1).trimmed();
            recorded << path;
            if (HashOf(build.filePath(path)) != hash) changed << path;
        }
        QVERIFY(recorded.size() > 100);
        QVERIFY2(changed.isEmpty(), qPrintable("changed: " + changed.join(QLatin1Char(' '))));
        QStringList unrecorded;
        for (const char* folder : {"ready/4/images", "pictures/embedded", "pictures/hangarix", "pictures/icons"}) {
            QDirIterator files(build.filePath(QString::fromLatin1(folder)), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = build.relativeFilePath(files.next());
                if (!path.contains(QLatin1String("/en/")) && !recorded.contains(path)) unrecorded << path;
            }
        }
        QVERIFY2(unrecorded.isEmpty(), qPrintable("no hash recorded: " + unrecorded.join(QLatin1Char(' '))));
    }

    // ---- which file is read ----

    void choosingTheFile_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("read");
        const QString images = SharedFolder().ImagesPath();
        QTest::newRow("Czech, words") << false << images + "wing01.gif" << images + "wing01.gif";
        QTest::newRow("English, words") << true << images + "wing01.gif" << images + "en/wing01.gif";
        QTest::newRow("English, no words") << true << images + "klasika01.gif" << images + "klasika01.gif";
        QTest::newRow("English, no such picture") << true << images + "nothing.gif" << images + "nothing.gif";
        QTest::newRow("English, compiled in") << true << ":/pictures/tile_wing.gif" << ":/pictures/en/tile_wing.gif";
        QTest::newRow("Czech, compiled in") << false << ":/pictures/tile_wing.gif" << ":/pictures/tile_wing.gif";
        QTest::newRow("English, icon") << true << ":/pictures/cg_icon.gif" << ":/pictures/cg_icon.gif";
        // A relative path would be the working folder's (here the images
        // folder, which has en/wing01.gif): never looked into.
        QTest::newRow("English, relative") << true << "wing01.gif" << "wing01.gif";
    }
    void choosingTheFile()
    {
        QFETCH(bool, english);
        QFETCH(QString, path);
        QFETCH(QString, read);
        const Language language = english ? Language::English : Language::Czech;
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(SharedFolder().ImagesPath()));
        const QString chosen = ui::PictureFileForLanguage(QDir::toNativeSeparators(path), language);
        QDir::setCurrent(working);
        QCOMPARE(chosen, QDir::toNativeSeparators(read));
    }

    // The windows read the picture of their language: measured by the file
    // the picture came from and by its pixels.
    void windowsShowThePictureOfTheirLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Czech") << false;
        QTest::newRow("English") << true;
    }
    void windowsShowThePictureOfTheirLanguage()
    {
        QFETCH(bool, english);
        if (english) QVERIFY(English());
        const QString images = SharedFolder().ImagesPath();
        const QString in = english ? QStringLiteral("en/") : QString();
        const QString other = english ? QString() : QStringLiteral("en/");

        {
            ui::TForm1 chooser;
            QVERIFY(ShowAndActivate(&chooser));
            const QImage shown = chooser.Image3->Picture().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, Pixels(":/pictures/" + in + "tile_wing.gif"));
            QVERIFY(shown != Pixels(":/pictures/" + other + "tile_wing.gif"));
        }
        // The chooser makes its own folder the program's.
        SharedFolder().Use();
        {
            ui::TFormKlas classic(nullptr);
            QVERIFY(ShowAndActivate(&classic));
            // The span's picture carries no words: one file for both.
            QCOMPARE(classic.Picture()->Source(), QDir::toNativeSeparators(images + "klasika01.gif"));
            classic.EditR->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            QCOMPARE(classic.Picture()->Source(), QDir::toNativeSeparators(images + in + "klasika10.gif"));
            QCOMPARE(classic.Picture()->Picture().convertToFormat(QImage::Format_ARGB32),
                     Pixels(images + in + "klasika10.gif"));
        }
        {
            ui::TFormKachna canard(nullptr);
            QVERIFY(ShowAndActivate(&canard));
            canard.EditR->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            QCOMPARE(canard.Picture()->Source(), QDir::toNativeSeparators(images + in + "kachna10.gif"));
        }
        {
            ui::TFormWing wing(nullptr);
            QVERIFY(ShowAndActivate(&wing));
            QCOMPARE(ui::WingState().PicturePath, QDir::toNativeSeparators(images + in + "wing01.gif"));
            // The chart is described with the taper class its caption names.
            QVERIFY2(wing.PictureDescription("graf2.gif").contains(english ? "0.3 to 0.7" : "0,3 až 0,7"),
                     qPrintable(wing.PictureDescription("graf2.gif")));
            wing.close();
        }
    }

private:
    std::unique_ptr<ErrorRecorder> errors_;
};

LUMAVEK_UI_TEST(PictureLanguageTest)
#include "picture_language_test.moc"
