// Taken by Qt for the platform theme "gtk3", which the system does not have:
// asked for by QT_QPA_PLATFORMTHEME (as in a GNOME session), it is loaded
// while the application object is built. It makes no theme.
#include <QObject>
#include <QtPlugin>

#include "planted_marker.h"

class PlantedTheme : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "planted_theme.json")
};

#include "planted_theme.moc"
