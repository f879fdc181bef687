#pragma once
// A program's pictures: where they lie (below the program's folder), reading
// their files safely, decoding GIFs, choosing the English picture for the
// English windows and the @2x picture for a high-density screen, the
// pictures compiled into the program and the window icon.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <optional>
#include <stdexcept>

#include "numbers/text_format.h"

namespace forms {

// The folder of the running executable with a trailing separator, resolved
// to the real file (symbolic links followed); empty when it cannot be found,
// with the message to show in `problem`.
QString ExecutableFolder(QString* problem = nullptr);
// The folder the windows read their pictures below. The program sets it
// when its first window is created; tests set a folder of their own.
QString AppFolder();
void SetAppFolder(const QString& folder);
// The picture file to read in the window language (common::ProgramLanguage):
// the picture tool draws the pictures that carry words in English too, under
// the same name in the folder "en" beside the Czech picture; in English that
// file is read where it exists. A picture without words is one file for both
// languages. Embedded pictures (":/...") are chosen the same way.
QString PictureFileForLanguage(const QString& path, lumavek::Language language);
// AppFolder + "images" + separator + name, in the window language
// (PictureFileForLanguage).
QString PicturePath(const QString& fileName);

// A picture that cannot be loaded.
class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The bytes of the regular file at the absolute `path` (links followed);
// nothing for anything else: a missing or unreadable file, a folder, a
// named pipe, a device, a file of more than `largest` bytes (refused by its
// size before anything is read, and again should it grow while it is read).
// Never waits for another process. The stamp, when asked for, is that of the
// file the bytes came from.
struct TFileStamp;
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, TFileStamp* stamp = nullptr);
// The largest picture file read: the pictures are GIFs of a few kilobytes,
// the largest of them, a chart at twice the size, well below 100 kB.
inline constexpr qint64 kLargestPictureFile = 16 * 1024 * 1024;
// How many bytes ReadRegularFile read in this process, for the tests.
qint64 RegularFileBytesRead();
// Loads a GIF file: "Cannot open file <path>" when it is no regular file that
// can be read or larger than kLargestPictureFile, the decoder's message when
// it is not a GIF picture the decoder accepts (among them pictures larger
// than Qt's image allocation limit).
QImage LoadGif(const QString& path);
// A picture compiled into the program (":/pictures/<name>"), in the window
// language and for the screen's pixel ratio.
QImage EmbeddedPicture(const QString& name);
// The centre-of-gravity icon of every window.
QIcon WindowIcon();

// The picture file to read for a screen with the given device pixel ratio:
// beside "name.gif" the picture tool writes "name@2x.gif", drawn at twice the
// size; above a ratio of 1 that file is read where it exists. Embedded
// pictures (":/...") are chosen the same way.
QString PictureFileForRatio(const QString& path, qreal devicePixelRatio);
// Reads the picture for the ratio (LoadGif) and marks a 2x one as such, so
// that it is drawn at the same logical size as the plain one. A 2x picture
// that cannot be read or decoded gives way to the plain one without a word;
// only the plain picture's failure is reported.
QImage LoadGifForRatio(const QString& path, qreal devicePixelRatio);
// The device pixel ratio pictures are chosen for: the highest of the screens.
qreal PictureRatio();

}  // namespace forms
