/*
 * Builds fonts of a fixed pixel size in a family that is looked up once per process and then
 * reused.
 */
#include "common/form_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace common {

QString FormFontFamily(BoldFace bold)
{
    // Runs on the first call only. FormFont passes no face, so calling it first settles on
    // Emboldened for good.
    static const QString family = [bold] {
        // Wine's fonts are not in fontconfig's folders; registered here.
        QStringList files = {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")};
        if (bold == BoldFace::FromFile) files.append(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
        QString name;
        for (const QString& file : files) {
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            // The first file that loads gives the name, but the loop goes on so that the bold file
            // is registered too.
            if (name.isEmpty() && !families.isEmpty()) name = families.first();
        }
        return name.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : name;
    }();
    return family;
}

int FormFontPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont FormFont(int points, bool bold, bool italic)
{
    QFont font(FormFontFamily());
    font.setPixelSize(FormFontPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace common
