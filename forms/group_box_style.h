#pragma once
// The windows' widget style: Fusion under one proxy. It places the group-box
// captions low enough in their boxes for the accents of Czech capitals to
// show whole, and draws the frame of a group box from pixels held in memory: Fusion draws it from a
// PNG picture named by a file path, and at the first paint this asks every
// image plugin whether it reads PNG, and every repaint of a group box asks
// the file's modification time again (and with it the time zone). The
// windows repaint group boxes on every cross-hair move, and they read GIF
// pictures only. For the same reason the menu bar's extension button (its »
// for menus that do not fit) gets an icon drawn in memory: Fusion's is a PNG
// file too, and every menu bar asks for it when it is made.

#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QRect>

namespace forms {

// The style the windows are drawn with: the base style (Fusion when none is
// given) with the group boxes' frame drawn from memory, the menu bar's
// extension icon drawn in memory, and, unless asked to keep them where the
// base style puts them, the group-box captions low enough in their boxes for
// the accents of Czech capitals ("Ú", "Š") to show whole.
class WindowStyle : public QProxyStyle {
    Q_OBJECT
public:
    enum class Captions { RoomForAccents, AsBaseStyle };
    explicit WindowStyle(QStyle* base = nullptr, Captions captions = Captions::RoomForAccents);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;

private:
    QPixmap frame_;
    Captions captions_;
    // The extension buttons' icons, horizontal and vertical, once drawn.
    mutable QIcon extension_[2];
};

}  // namespace forms
