#pragma once
// Everything the toolset's programs remember between runs, in one place: the
// organisation they file it under, the file, and one typed accessor per key.
// Nothing else opens QSettings, so that every key of a program lands in the
// same file, ~/.config/Hangarix/<program>.conf, and reads back with the type
// it was written with.

#include <QString>
#include <QStringList>

namespace common::settings {

// The organisation every program of the toolset files its settings under.
inline const QString kOrganisation = QStringLiteral("Hangarix");

// Once at start-up, after the application name is set and before anything
// is read or written.
void SetUp();

// The running program's file (named after the application).
QString File();
// The largest settings file read: its recent models, folders and printer
// corrections take a few KiB.
inline constexpr qint64 kLargestFile = 1 << 20;
// Whether the settings file at path may be read: nothing there yet, or a
// regular file of at most kLargestFile bytes. Asked before the file is
// opened; a run whose file may not be read keeps its settings elsewhere.
bool FileReadable(const QString& path);
// The folder that holds the organisations' folders: the user's
// configuration folder, or for a test a folder of its own (empty: the
// user's again).
void SetFolder(const QString& folder);

// Before the organisation was set, some keys went to the file Qt names for
// an application without one. What such a file holds and the program's own
// file lacks is moved over the first time the settings are opened; the old
// file goes.
QString OldFile();

// The models opened or saved last, newest first, as they were stored.
QStringList RecentModels();
void SetRecentModels(const QStringList& paths);

// The folder of the model opened or saved last; empty before the first.
QString LastModelFolder();
void SetLastModelFolder(const QString& folder);

// A printer's scale correction across and along the paper (1: none), by the
// printer's name as the print dialog gives it.
struct PrinterScale {
    double x = 1;
    double y = 1;
};
PrinterScale PrinterCorrection(const QString& printer);
void SetPrinterCorrection(const QString& printer, PrinterScale correction);

}  // namespace common::settings
