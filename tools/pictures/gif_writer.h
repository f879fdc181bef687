#pragma once
// Writing a QImage as a GIF file with giflib.

#include <QImage>
#include <QString>

namespace pictures {

// Writes image as a single-frame GIF. Images with at most 256 colours keep
// them exactly; richer images are quantized by Qt's Indexed8 conversion.
// Throws std::runtime_error with giflib's message on failure.
void WriteGif(const QImage& image, const QString& path);

}  // namespace pictures
