#include "tools/pictures/gif_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pictures {
namespace {

[[noreturn]] void Fail(const QString& path, int error)
{
    const char* why = GifErrorString(error);
    throw std::runtime_error(path.toStdString() + ": " + (why ? why : "GIF error"));
}

// A colour the drawings do not use.
constexpr QRgb kTransparentKey = 0xff010203;

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

void WriteGif(const QImage& image, const QString& path)
{
    if (image.isNull()) throw std::runtime_error(path.toStdString() + ": empty picture");

    // Transparent pixels (the icon's corners) get a key colour of their own
    // that becomes the GIF's transparent index.
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    bool transparent = false;
    if (image.hasAlphaChannel()) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(argb.pixel(x, y)) < 128) {
                    opaque.setPixel(x, y, kTransparentKey);
                    transparent = true;
                }
    }

    // Without dithering the flat technical drawings keep crisp edges; only
    // pictures with more than 256 colours get a quantized palette.
    const QImage indexed =
        opaque.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
    const QList<QRgb> table = indexed.colorTable();
    const int transparentIndex = transparent ? table.indexOf(kTransparentKey) : -1;

    // giflib wants a power-of-two palette of at least two entries.
    int size = 2;
    while (size < table.size()) size *= 2;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, nullptr));
    if (!map) throw std::runtime_error(path.toStdString() + ": out of memory");
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(c)),
                                      static_cast<GifByteType>(qGreen(c)),
                                      static_cast<GifByteType>(qBlue(c))};
    }

    // giflib's own EGifOpenFileName creates files readable by their owner
    // only; installed pictures must be readable by every user.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error(path.toStdString() + ": " + std::strerror(errno));
    ::fchmod(fd, 0644);  // also when an older picture of another mode is overwritten
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    if (!gif) {
        ::close(fd);
        Fail(path, error);
    }
    EGifSetGifVersion(gif, true);

    const int width = indexed.width();
    const int height = indexed.height();
    bool ok = EGifPutScreenDesc(gif, width, height, GifBitSize(size), 0, map.get()) == GIF_OK;
    if (ok && transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension)
             == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
        // EGifPutLine takes a non-const buffer but does not write to it.
        auto* line = const_cast<GifPixelType*>(indexed.constScanLine(y));
        ok = EGifPutLine(gif, line, width) == GIF_OK;
    }
    const int putError = ok ? 0 : gif->Error;
    int closeError = 0;
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) Fail(path, closeError);
    if (!ok) Fail(path, putError);
}

}  // namespace pictures
