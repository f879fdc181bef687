#pragma once
// The windows' widget style: Fusion, with the frame of a group box drawn
// from pixels held in memory. Fusion draws that frame from a PNG picture
// named by a file path: at the first paint this asks every image plugin
// whether it reads PNG, and every repaint of a group box asks the file's
// modification time again (and with it the time zone). The windows repaint
// group boxes on every cross-hair move, and they read GIF pictures only.
// For the same reason the menu bar's extension button (its » for menus that
// do not fit) gets an icon drawn in memory: Fusion's is a PNG file too, and
// every menu bar asks for it when it is made.

#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

namespace lumavek::ui {

class GroupBoxFrameStyle : public QProxyStyle {
public:
    // Takes over the base style (Fusion when none is given).
    explicit GroupBoxFrameStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    QPixmap frame_;
    // The extension buttons' icons, horizontal and vertical, once drawn.
    mutable QIcon extension_[2];
};

}  // namespace lumavek::ui
