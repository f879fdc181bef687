#pragma once
// The wing seen from above as it was last calculated: both halves' outline
// scaled into the view, the root at the centre, the leading edge up, and the
// part the fuselage covers shaded, so that a mistyped panel shows at once.

#include <QPolygonF>
#include <QWidget>

#include "sarvina/wing_area.h"

namespace sarvina {

// The outline in mm: x across the span from the centre line (right
// positive), y behind the root's leading edge; the right half's leading
// edge from the root out, its trailing edge back in, then the left half the
// same way mirrored. Empty for a wing given by its area alone.
QPolygonF WingOutline(const TWingInput& in);

class TPlanView : public QWidget {
    Q_OBJECT
public:
    explicit TPlanView(QWidget* parent = nullptr);
    // Draws the wing of the input; an empty input clears the view.
    void Show(const TWingInput& in);
    void Clear();
    const QPolygonF& Outline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPolygonF outline_;
    double fuselage_ = 0;  // mm
};

}  // namespace sarvina
