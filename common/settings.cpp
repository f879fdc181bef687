#include "common/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace common::settings {
namespace {

// What Qt files settings under while a program has no organisation.
const QString kNoOrganisation = QStringLiteral("Unknown Organization");

const QString kRecentModels = QStringLiteral("models/recent");
const QString kLastModelFolder = QStringLiteral("models/lastFolder");
const QString kPrinters = QStringLiteral("tiskárny");
const QString kPrinterX = QStringLiteral("korekceX");
const QString kPrinterY = QStringLiteral("korekceY");

QString& Folder()
{
    static QString folder;
    return folder;
}

// The file of the program under an organisation. Qt's own way for the
// user's folder, so that it stays where QSettings has always put it.
std::unique_ptr<QSettings> Open(const QString& organisation)
{
    const QString program = QCoreApplication::applicationName();
    if (!Folder().isEmpty())
        return std::make_unique<QSettings>(QDir(Folder()).filePath(organisation + QLatin1Char('/') + program +
                                                                   QStringLiteral(".conf")),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation, program);
}

// The old file's keys that the program's file lacks move over; the old
// file goes once they are safely written, so this happens once.
void TakeOverOldFile(QSettings& current)
{
    const QString old = OldFile();
    if (!QFileInfo::exists(old)) return;
    {
        const QSettings previous(old, QSettings::IniFormat);
        for (const QString& key : previous.allKeys())
            if (!current.contains(key)) current.setValue(key, previous.value(key));
    }
    current.sync();
    if (current.status() != QSettings::NoError) return;
    QFile::remove(old);
    // The folder too, unless another program keeps its file there.
    QDir().rmdir(QFileInfo(old).absolutePath());
}

// The program's file as Qt names it, without opening it.
QString FilePath(const QString& organisation)
{
    const QString program = QCoreApplication::applicationName();
    const QString folder = !Folder().isEmpty()
                               ? Folder()
                               : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(organisation + QLatin1Char('/') + program + QStringLiteral(".conf"));
}

// The settings of this run, read once. A FIFO in the file's place would keep
// the program from ever showing a window and a huge file would cost seconds;
// such a file is left as it is and the run keeps its settings in a file of
// its own, saying so once.
QSettings& Current()
{
    static QString path;
    static std::unique_ptr<QSettings> settings;
    static QTemporaryDir standIn;
    const QString wanted = FilePath(kOrganisation);
    if (settings && path == wanted) {
        // Written at once and read again only when another run changed it.
        settings->sync();
        return *settings;
    }
    path = wanted;
    if (FileReadable(wanted)) {
        settings = Open(kOrganisation);
        TakeOverOldFile(*settings);
    } else {
        std::fprintf(stderr,
                     "%s: soubor nastavení %s není obyčejný soubor do %lld KiB; nastavení se v tomto spuštění "
                     "nebudou ukládat.\n",
                     QCoreApplication::applicationName().toLocal8Bit().constData(), QFile::encodeName(wanted).constData(),
                     static_cast<long long>(kLargestFile / 1024));
        settings = std::make_unique<QSettings>(standIn.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    }
    return *settings;
}

QString PrinterKey(const QString& printer, const QString& key)
{
    return kPrinters + QLatin1Char('/') + printer + QLatin1Char('/') + key;
}

}  // namespace

bool FileReadable(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size <= kLargestFile;
}

void SetUp() { QCoreApplication::setOrganizationName(kOrganisation); }

QString File() { return Open(kOrganisation)->fileName(); }

void SetFolder(const QString& folder) { Folder() = folder; }

QString OldFile() { return Open(kNoOrganisation)->fileName(); }

QStringList RecentModels() { return Current().value(kRecentModels).toStringList(); }

void SetRecentModels(const QStringList& paths) { Current().setValue(kRecentModels, paths); }

QString LastModelFolder() { return Current().value(kLastModelFolder).toString(); }

void SetLastModelFolder(const QString& folder) { Current().setValue(kLastModelFolder, folder); }

PrinterScale PrinterCorrection(const QString& printer)
{
    const QSettings& settings = Current();
    return {settings.value(PrinterKey(printer, kPrinterX), 1.0).toDouble(),
            settings.value(PrinterKey(printer, kPrinterY), 1.0).toDouble()};
}

void SetPrinterCorrection(const QString& printer, PrinterScale correction)
{
    QSettings& settings = Current();
    settings.setValue(PrinterKey(printer, kPrinterX), correction.x);
    settings.setValue(PrinterKey(printer, kPrinterY), correction.y);
    settings.sync();
}

}  // namespace common::settings
