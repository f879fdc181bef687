#pragma once
// Pictures decoded from files, kept by the bytes they were decoded from.
// The windows read a picture's file every time they show it (a repaint of
// the flying wing's paint box, every focus change); decoding the same bytes
// again gives the same picture, so the last picture decoded from a file is
// kept and handed out again while the file's size, modification time and a
// hash of its bytes stay the same. Reading the file is the caller's part.
//
// What is kept is bounded by the memory it takes, not by the number of
// pictures: a GIF of a few kilobytes may decode to a hundred megabytes, and
// a list of such pictures would hold gigabytes. A picture larger than the
// windows can show is never kept.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace forms {

// What the file system says of a file that was read.
struct TFileStamp {
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;  // nanoseconds since the epoch
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of an open file (by its descriptor, so that it belongs to the
// bytes read through it). A descriptor that cannot be asked gives a stamp
// no file matches, so nothing is kept for it.
TFileStamp StampOfOpenFile(int descriptor);

// The GIF picture in bytes, read from the file at path with the given
// stamp, with the given device pixel ratio: the picture kept from last time
// when the stamp, the bytes and the ratio are the same, otherwise decoded
// now (and kept, when it fits). Throws EPictureError with the decoder's
// message when the bytes are not a GIF picture it accepts; nothing is kept
// then.
QImage DecodeGifFromFile(const QString& path, const TFileStamp& stamp, const QByteArray& bytes,
                         qreal devicePixelRatio = 1.0);

// The most memory the kept pictures take together.
inline constexpr std::int64_t kKeptPictureBytes = 64 * 1024 * 1024;
// The largest picture kept, in pixels: 800 x 600 at twice the size, room to
// spare beyond the largest picture the windows show (the flying wing's
// 400 x 300 paint box, drawn at twice the size on a high-density screen).
inline constexpr int kLargestKeptWidth = 1600;
inline constexpr int kLargestKeptHeight = 1200;

// How many times the decoder ran in this process, and how much memory the
// kept pictures take now, for the tests.
std::int64_t GifDecodes();
std::int64_t KeptPictureBytes();

}  // namespace forms
