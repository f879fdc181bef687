#include "decoded_pictures.h"

#include "platform.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QImageReader>

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace lumavek::ui {
namespace {

// The program reads 49 pictures at most; the tests read them from many
// folders, so the oldest go when the list is full.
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
    std::int64_t Decodes = 0;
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

QImage DecodeGifFromFile(const QString& path, const TFileStamp& stamp, const QByteArray& bytes)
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
            if (stamp != kNoStamp && kept->Stamp == stamp && kept->Hash == hash) {
                std::rotate(kept, kept + 1, store.Pictures.end());
                return store.Pictures.back().Picture;
            }
            store.Pictures.erase(kept);
        }
        ++store.Decodes;
    }
    QImage picture = Decode(bytes);
    if (stamp != kNoStamp) {
        const std::lock_guard lock(store.Lock);
        std::erase_if(store.Pictures, [&](const TKept& k) { return k.Path == path; });
        if (store.Pictures.size() >= kKept) store.Pictures.erase(store.Pictures.begin());
        store.Pictures.push_back({path, stamp, hash, picture});
    }
    return picture;
}

std::int64_t GifDecodes()
{
    const std::lock_guard lock(Store().Lock);
    return Store().Decodes;
}

}  // namespace lumavek::ui
