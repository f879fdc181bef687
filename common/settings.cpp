#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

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

std::unique_ptr<QSettings> Open()
{
    std::unique_ptr<QSettings> settings = Open(kOrganisation);
    TakeOverOldFile(*settings);
    return settings;
}

QString PrinterKey(const QString& printer, const QString& key)
{
    return kPrinters + QLatin1Char('/') + printer + QLatin1Char('/') + key;
}

}  // namespace

void SetUp() { QCoreApplication::setOrganizationName(kOrganisation); }

QString File() { return Open(kOrganisation)->fileName(); }

void SetFolder(const QString& folder) { Folder() = folder; }

QString OldFile() { return Open(kNoOrganisation)->fileName(); }

QStringList RecentModels() { return Open()->value(kRecentModels).toStringList(); }

void SetRecentModels(const QStringList& paths) { Open()->setValue(kRecentModels, paths); }

QString LastModelFolder() { return Open()->value(kLastModelFolder).toString(); }

void SetLastModelFolder(const QString& folder) { Open()->setValue(kLastModelFolder, folder); }

PrinterScale PrinterCorrection(const QString& printer)
{
    const std::unique_ptr<QSettings> settings = Open();
    return {settings->value(PrinterKey(printer, kPrinterX), 1.0).toDouble(),
            settings->value(PrinterKey(printer, kPrinterY), 1.0).toDouble()};
}

void SetPrinterCorrection(const QString& printer, PrinterScale correction)
{
    const std::unique_ptr<QSettings> settings = Open();
    settings->setValue(PrinterKey(printer, kPrinterX), correction.x);
    settings->setValue(PrinterKey(printer, kPrinterY), correction.y);
}

}  // namespace common::settings
