// Taken by Qt for the widget style "planted": asked for by QT_STYLE_OVERRIDE,
// it is loaded when a window first needs a style, after the application
// object is built. It makes no style.
#include <QObject>
#include <QtPlugin>

#include "planted_marker.h"

class PlantedStyle : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "planted_style.json")
};

#include "planted_style.moc"
