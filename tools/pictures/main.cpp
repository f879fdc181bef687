// Draws the pictures of the programs at build time.
//
//   lumavek_pictures [--icons=ICONS_DIR] IMAGES_DIR EMBEDDED_DIR [SET...]
//
// writes the sets named (all when none is named): pictures for the images
// folder into IMAGES_DIR, pictures compiled into a program into
// EMBEDDED_DIR, desktop icons below ICONS_DIR (the icon theme's folder).
// The file name's suffix decides the format: GIF, PNG or SVG. The pictures
// that carry words are written in English too, under the same name in the
// folder en/ beside the Czech ones.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "tools/pictures/draw.h"
#include "tools/pictures/gif_writer.h"
#include "tools/pictures/picture_set.h"

namespace {

// Installed pictures are read by every user, whatever the umask of the build.
void MakeReadable(const QString& path)
{
    if (::chmod(QFile::encodeName(path).constData(), 0644) != 0)
        throw std::runtime_error(path.toStdString() + ": cannot set its permissions");
}

void WritePicture(const pictures::Picture& picture, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gif")) {
        pictures::WriteGif(picture.Image, path);
        return;
    }
    if (suffix == QLatin1String("png")) {
        if (picture.Image.isNull() || !picture.Image.save(path, "PNG"))
            throw std::runtime_error(path.toStdString() + ": cannot write the PNG picture");
    } else if (suffix == QLatin1String("svg")) {
        QFile file(path);
        if (picture.Data.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(picture.Data) != picture.Data.size() || !file.flush())
            throw std::runtime_error(path.toStdString() + ": cannot write the SVG picture");
    } else {
        throw std::runtime_error(path.toStdString() + ": no format for this suffix");
    }
    MakeReadable(path);
}

// The set at both scales: every GIF picture also at twice the size,
// "name@2x.gif", for high-density screens; pictures that do not scale (the
// window icon, drawn pixel by pixel) have none.
pictures::Pictures AtBothScales(const pictures::PictureSet& set)
{
    pictures::SetDrawingScale(1);
    pictures::Pictures drawn = set.Draw();
    pictures::SetDrawingScale(2);
    const bool hasGif = std::any_of(drawn.begin(), drawn.end(), [](const pictures::Picture& p) {
        return p.FileName.endsWith(QLatin1String(".gif")) && p.Where != pictures::Destination::Icons;
    });
    if (hasGif) {
        const pictures::Pictures doubled = set.Draw();
        for (size_t i = 0; i < doubled.size() && i < drawn.size(); ++i) {
            const pictures::Picture& plain = drawn[i];
            if (!plain.FileName.endsWith(QLatin1String(".gif")) || plain.Where == pictures::Destination::Icons
                || doubled[i].Image.size() != plain.Image.size() * 2)
                continue;
            pictures::Picture two = doubled[i];
            two.FileName = plain.FileName.chopped(4) + QStringLiteral("@2x.gif");
            drawn.push_back(two);
        }
    }
    pictures::SetDrawingScale(1);
    return drawn;
}

// The set in Czech, and the English copies of the pictures that carry
// words, named "en/name". The set is drawn in both languages throughout:
// a picture marked as carrying words must come out different in English,
// and one not marked the same, so that no Czech word is left unmarked.
pictures::Pictures EveryLanguage(const pictures::PictureSet& set)
{
    using lumavek::Language;
    pictures::SetDrawingLanguage(Language::Czech);
    pictures::Pictures drawn = AtBothScales(set);
    pictures::SetDrawingLanguage(Language::English);
    const pictures::Pictures english = AtBothScales(set);
    pictures::SetDrawingLanguage(Language::Czech);
    if (english.size() != drawn.size())
        throw std::runtime_error(std::string("the set ") + set.Name + " draws other pictures in English");
    for (size_t i = 0; i < english.size(); ++i) {
        const pictures::Picture& czech = drawn[i];
        const bool same = english[i].Image == czech.Image && english[i].Data == czech.Data;
        if (czech.Words && same)
            throw std::runtime_error(czech.FileName.toStdString()
                                     + ": marked as carrying words, but the English picture is the Czech one");
        if (!czech.Words && !same)
            throw std::runtime_error(czech.FileName.toStdString()
                                     + ": differs in English, but is not marked as carrying words");
        if (!czech.Words) continue;
        pictures::Picture translated = english[i];
        translated.FileName = QLatin1String(pictures::kEnglishFolder) + QLatin1Char('/') + czech.FileName;
        drawn.push_back(translated);
    }
    return drawn;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a QGuiApplication; no display is wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString iconsDir;
    const QString iconsOption = QStringLiteral("--icons=");
    for (auto it = args.begin(); it != args.end();) {
        if (it->startsWith(iconsOption)) {
            iconsDir = it->mid(iconsOption.size());
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: lumavek_pictures [--icons=ICONS_DIR] IMAGES_DIR EMBEDDED_DIR [SET...]\n");
        return 2;
    }
    const QString imagesDir = args[0];
    const QString embeddedDir = args[1];
    const QStringList wanted = args.mid(2);

    try {
        int written = 0;
        for (const pictures::PictureSet& set : pictures::AllPictureSets()) {
            if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(set.Name))) continue;
            const pictures::Pictures drawn = EveryLanguage(set);
            for (const pictures::Picture& picture : drawn) {
                QString dir;
                switch (picture.Where) {
                case pictures::Destination::Images: dir = imagesDir; break;
                case pictures::Destination::Embedded: dir = embeddedDir; break;
                case pictures::Destination::Icons: dir = iconsDir; break;
                }
                if (dir.isEmpty()) {
                    std::fprintf(stderr, "%s: the set %s draws icons; name their folder with --icons=\n",
                                 qPrintable(picture.FileName), set.Name);
                    return 2;
                }
                const QString path = QDir(dir).filePath(picture.FileName);
                const QString folder = QFileInfo(path).path();
                if (!QDir().mkpath(folder)) {
                    std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
                    return 1;
                }
                WritePicture(picture, path);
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
