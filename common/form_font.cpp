#include "form_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace common {

QString FormFontFamily()
{
    static const QString family = [] {
        // Wine's fonts are not in fontconfig's folders; registered here.
        // Only the regular face: Wine's "Tahoma Bold" (tahomabd.ttf) has
        // strokes no heavier than the regular face's, so bold captions set in
        // it do not look bold; without it the font engine emboldens the
        // regular face, which does.
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) return families.first();
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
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
