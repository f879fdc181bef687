#pragma once
// A launch label: a transparent caption on the launcher's picture that
// starts its program when clicked, and also when reached with Tab and
// pressed with Enter or Space. It shows a focus frame while it has the
// keyboard focus; screen readers see it as a button.

#include <QLabel>

namespace hangarix {

class LaunchLabel : public QLabel {
    Q_OBJECT
public:
    explicit LaunchLabel(const QString& text, QWidget* parent = nullptr);

    // Pixels kept free between the letters' ink and the label's edge: the
    // focus frame's line on the edge and one of air inside it, so that the
    // frame crosses no accent.
    static constexpr int kFrameClearance = 2;

    // Lets screen readers see launch labels as buttons; installed once.
    static void InstallAccessible();

signals:
    // Enter, Space or the screen reader's press action.
    void Activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace hangarix
