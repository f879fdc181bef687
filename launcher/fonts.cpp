#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace hangarix {

namespace {

QString FormFontFamily()
{
    static const QString family = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            return QStringLiteral("Tahoma");
        // Wine's fonts are not in fontconfig's folders; register them here.
        // Only the regular face: Wine's "Tahoma Bold" has strokes no heavier
        // than the regular one's, so bold captions set in it do not look
        // bold; without it the font engine emboldens the regular face.
        const QStringList files = {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")};
        QString name;
        for (const QString& file : files) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id < 0 || !name.isEmpty()) continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) name = families.first();
        }
        if (name.isEmpty()) name = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        return name;
    }();
    return family;
}

}  // namespace

int FormFontPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont FormFont(int points, bool bold, bool italic)
{
    QFont font(FormFontFamily());
    font.setPixelSize(FormFontPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace hangarix
