// The one settings file: where it lies, what each key keeps, and the file of
// the earlier versions taken over once.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/settings.h"
#include "tests/support/test_classes.h"

namespace settings = common::settings;

namespace {

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Lumavek"));
        settings::SetUp();
    }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        settings::SetFolder(folder_->path());
    }
    void cleanup()
    {
        settings::SetFolder(QString());
        folder_.reset();
    }

    // Without a folder of the test's own the file is the user's, under the
    // organisation, beside the one an organisation-less Qt program writes.
    void theUsersFileLiesUnderTheOrganisation()
    {
        settings::SetFolder(QString());
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Hangarix"));
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        QCOMPARE(settings::File(), config + QStringLiteral("/Hangarix/Lumavek.conf"));
        QCOMPARE(settings::OldFile(), config + QStringLiteral("/Unknown Organization/Lumavek.conf"));
    }

    // Every key lands in the one file, under the name it has always had, and
    // reads back as written.
    void everyKeyLandsInTheOneFile()
    {
        const QStringList recent{QStringLiteral("/modely/Čáp.lumavek"), QStringLiteral("/modely/b.lumavek")};
        settings::SetRecentModels(recent);
        settings::SetLastModelFolder(QStringLiteral("/modely/hangár"));
        settings::SetPrinterCorrection(QStringLiteral("PDF"), {0.98, 1.02});

        QCOMPARE(settings::File(), folder_->filePath(QStringLiteral("Hangarix/Lumavek.conf")));
        QCOMPARE(Entries(folder_->path()), QStringList{QStringLiteral("Hangarix")});
        QCOMPARE(Entries(folder_->filePath(QStringLiteral("Hangarix"))), QStringList{QStringLiteral("Lumavek.conf")});
        const QSettings file(settings::File(), QSettings::IniFormat);
        QCOMPARE(file.allKeys(), QStringList({QStringLiteral("models/lastFolder"), QStringLiteral("models/recent"),
                                              QStringLiteral("tiskárny/PDF/korekceX"),
                                              QStringLiteral("tiskárny/PDF/korekceY")}));

        QCOMPARE(settings::RecentModels(), recent);
        QCOMPARE(settings::LastModelFolder(), QStringLiteral("/modely/hangár"));
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).x, 0.98);
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).y, 1.02);
    }

    void nothingStoredReadsAsNothing()
    {
        QCOMPARE(settings::RecentModels(), QStringList());
        QCOMPARE(settings::LastModelFolder(), QString());
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).x, 1.0);
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).y, 1.0);
    }

    // The printer corrections of the earlier versions, in the file of a
    // program without organisation, move into the one file the first time
    // the settings are opened; what the one file holds already stays.
    void theOldFileIsTakenOverOnce()
    {
        const QString old = folder_->filePath(QStringLiteral("Unknown Organization/Lumavek.conf"));
        QCOMPARE(settings::OldFile(), old);
        Write(old, "[tisk%E1rny]\nPDF\\korekceX=0.97\nPDF\\korekceY=1.03\nHP\\korekceX=1.01\nHP\\korekceY=0.99\n");
        Write(folder_->filePath(QStringLiteral("Hangarix/Lumavek.conf")),
              "[tisk%E1rny]\nHP\\korekceX=1.1\nHP\\korekceY=0.9\n[models]\nlastFolder=/modely\n");

        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).x, 0.97);
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).y, 1.03);
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("HP")).x, 1.1);
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("HP")).y, 0.9);
        QCOMPARE(settings::LastModelFolder(), QStringLiteral("/modely"));
        // The old file and its folder are gone: nothing is taken over twice.
        QCOMPARE(Entries(folder_->path()), QStringList{QStringLiteral("Hangarix")});

        settings::SetPrinterCorrection(QStringLiteral("PDF"), {1.0, 1.0});
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).x, 1.0);
        const QSettings file(settings::File(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("tiskárny/PDF/korekceY")).toDouble(), 1.0);
    }

    // Another program's file in the old folder keeps it.
    void theOldFolderStaysForOtherPrograms()
    {
        const QString folder = folder_->filePath(QStringLiteral("Unknown Organization"));
        Write(folder + QStringLiteral("/Lumavek.conf"), "[tisk%E1rny]\nPDF\\korekceX=0.97\n");
        Write(folder + QStringLiteral("/Jiný.conf"), "[a]\nb=1\n");
        QCOMPARE(settings::PrinterCorrection(QStringLiteral("PDF")).x, 0.97);
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("Jiný.conf")});
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

LUMAVEK_QT_TEST(SettingsTest, QCoreApplication)
#include "settings_test.moc"
