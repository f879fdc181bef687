// Draws the pictures of the program at build time.
//
//   lumavek_pictures IMAGES_DIR EMBEDDED_DIR [SET...]
//
// writes the sets named (all when none is named): pictures for the images
// folder into IMAGES_DIR, pictures compiled into the program into
// EMBEDDED_DIR.

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "gif_writer.h"
#include "picture_set.h"

int main(int argc, char** argv)
{
    // Drawing text needs a QGuiApplication; no display is wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: lumavek_pictures IMAGES_DIR EMBEDDED_DIR [SET...]\n");
        return 2;
    }
    const QString imagesDir = args[0];
    const QString embeddedDir = args[1];
    const QStringList wanted = args.mid(2);

    try {
        int written = 0;
        for (const pictures::PictureSet& set : pictures::AllPictureSets()) {
            if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(set.Name))) continue;
            for (const pictures::Picture& picture : set.Draw()) {
                const QString dir =
                    picture.Where == pictures::Destination::Images ? imagesDir : embeddedDir;
                if (!QDir().mkpath(dir)) {
                    std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
                    return 1;
                }
                pictures::WriteGif(picture.Image, QDir(dir).filePath(picture.FileName));
                ++written;
            }
        }
        if (written == 0) {
            std::fprintf(stderr, "no picture set matches %s\n", qPrintable(wanted.join(' ')));
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumavek_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
