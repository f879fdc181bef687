#include "forms/decoded_pictures.h"

#include "forms/pictures.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QImageReader>

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace forms {
namespace {

// The program reads 49 pictures, each also at twice the size, well within
// the budget; the tests read them from many folders, so the least recently
// used go when the list or the budget is full.
constexpr std::size_t kKept = 64;

struct TKept {
    QString Path;
    TFileStamp Stamp;
    std::size_t Hash = 0;
    QImage Picture;
};

struct TStore {
    std::mutex Lock;
    std::vector<TKept> Pictures;  // the most recently used last
    std::int64_t Bytes = 0;       // of the pictures kept
    std::int64_t Decodes = 0;

    void Erase(std::vector<TKept>::iterator kept)
    {
        Bytes -= kept->Picture.sizeInBytes();
        Pictures.erase(kept);
    }
};

TStore& Store()
{
    static TStore store;
    return store;
}

constexpr TFileStamp kNoStamp{-1, -1};

QImage Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is given and never guessed, and no other reader is asked
    // whether it reads GIF: only the GIF plugin is loaded.
    QImageReader reader(&buffer, "gif");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) throw EPictureError(reader.errorString().toStdString());
    return image;
}

}  // namespace

TFileStamp StampOfOpenFile(int descriptor)
{
    struct stat st {};
    if (descriptor < 0 || fstat(descriptor, &st) != 0) return kNoStamp;
    return {static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

QImage DecodeGifFromFile(const QString& path, const TFileStamp& stamp, const QByteArray& bytes,
                         qreal devicePixelRatio)
{
    // A fixed seed: the hash only has to tell this file's bytes from the
    // bytes it held before, within one run.
    const std::size_t hash = qHashBits(bytes.constData(), static_cast<std::size_t>(bytes.size()), 0);
    TStore& store = Store();
    {
        const std::lock_guard lock(store.Lock);
        const auto kept = std::find_if(store.Pictures.begin(), store.Pictures.end(),
                                       [&](const TKept& k) { return k.Path == path; });
        if (kept != store.Pictures.end()) {
            if (stamp != kNoStamp && kept->Stamp == stamp && kept->Hash == hash
                && kept->Picture.devicePixelRatio() == devicePixelRatio) {
                std::rotate(kept, kept + 1, store.Pictures.end());
                return store.Pictures.back().Picture;
            }
            store.Erase(kept);
        }
        ++store.Decodes;
    }
    QImage picture = Decode(bytes);
    picture.setDevicePixelRatio(devicePixelRatio);
    const std::int64_t size = picture.sizeInBytes();
    const bool keep = stamp != kNoStamp && picture.width() <= kLargestKeptWidth
                      && picture.height() <= kLargestKeptHeight && size <= kKeptPictureBytes;
    if (keep) {
        const std::lock_guard lock(store.Lock);
        const auto same = std::find_if(store.Pictures.begin(), store.Pictures.end(),
                                       [&](const TKept& k) { return k.Path == path; });
        if (same != store.Pictures.end()) store.Erase(same);
        while (!store.Pictures.empty()
               && (store.Pictures.size() >= kKept || store.Bytes + size > kKeptPictureBytes))
            store.Erase(store.Pictures.begin());
        store.Pictures.push_back({path, stamp, hash, picture});
        store.Bytes += size;
    }
    return picture;
}

std::int64_t GifDecodes()
{
    const std::lock_guard lock(Store().Lock);
    return Store().Decodes;
}

std::int64_t KeptPictureBytes()
{
    const std::lock_guard lock(Store().Lock);
    return Store().Bytes;
}

}  // namespace forms
