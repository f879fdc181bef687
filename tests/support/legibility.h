#pragma once
// Legibility checks shared by the window tests of both programs: where a
// text's ink lands, a dark desktop palette, and the contrast of every text
// against what is actually painted behind it, measured from grabs of the
// window.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace legibility {

// The ink of text drawn with QPainter::drawText(rect, flags, text) in the
// font: the tight rectangle of its glyphs where they land.
inline QRect TextInk(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    const QFontMetrics metrics(font);
    // The line lands where drawText(rect, flags) lays it out; the ink is the
    // tight rectangle of the glyphs around that line's baseline.
    const QRect line = metrics.boundingRect(rect, flags, text);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

// A dark colour scheme as dark desktops give it (Window 53, text white).
inline QPalette DarkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(25, 25, 25), text(240, 240, 240), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(75, 75, 75));
    p.setColor(QPalette::Midlight, QColor(64, 64, 64));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, disabled);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// WCAG relative luminance and contrast ratio.
inline double Luminance(QColor c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One text of a window, with the rectangle its ink covers in the window and
// a way to take the text away and put it back.
struct Text {
    QWidget* Control;
    QString Content;
    QRect Ink;             // in the window's coordinates
    QColor Colour;         // the colour the control's palette gives the text
    QPalette::ColorRole Role;
    std::function<void(const QString&)> Set;
};

inline QList<Text> TextsOf(QWidget* window)
{
    QList<Text> texts;
    const auto add = [&](QWidget* control, const QString& content, const QRect& ink, QPalette::ColorRole role,
                         std::function<void(const QString&)> set) {
        if (content.trimmed().isEmpty() || !control->isVisibleTo(window) || !control->isEnabled()) return;
        const QRect inWindow(control->mapTo(window, ink.topLeft()), ink.size());
        texts.append({control, content, inWindow.intersected(QRect(control->mapTo(window, QPoint(0, 0)), control->size())),
                      control->palette().color(role), role, std::move(set)});
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const int m = label->margin();
        const QRect drawn = label->contentsRect().adjusted(m, m, -m, -m);
        add(label, label->text(), TextInk(label->font(), drawn, int(label->alignment()), label->text()),
            QPalette::WindowText, [label](const QString& t) { label->setText(t); });
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // A blank title keeps the frame where it is.
        add(box, box->title(), TextInk(box->font(), title, Qt::AlignLeft | int(box->alignment()), box->title()),
            QPalette::WindowText, [box](const QString& t) { box->setTitle(t.isEmpty() ? QStringLiteral(" ") : t); });
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        add(button, button->text(), TextInk(button->font(), contents, Qt::AlignCenter, button->text()),
            QPalette::ButtonText, [button](const QString& t) { button->setText(t); });
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // The whole field: where its text lies depends on the style's margins.
        // Emptied and filled again only to be measured: the window is not
        // told, so that it does not react as to an edit.
        add(field, field->text(), field->rect().adjusted(2, 2, -2, -2), QPalette::Text, [field](const QString& t) {
            const QSignalBlocker quiet(field);
            field->setText(t);
        });
    }
    return texts;
}

// The contrast of a text against what is painted behind it: the grab with
// the text and the grab without it differ where the ink is; of those pixels
// the one that stands out most from its own background counts, as that is
// the text's full colour where a stroke covers a whole pixel.
// Only the ink's rectangle is rendered: the rest of the window cannot change.
inline double MeasuredContrast(QWidget* window, const Text& text)
{
    const QRect ink = text.Ink.intersected(window->rect());
    if (ink.isEmpty()) return 0;
    const QImage with = window->grab(ink).toImage().convertToFormat(QImage::Format_RGB32);
    text.Set(QString());
    const QImage without = window->grab(ink).toImage().convertToFormat(QImage::Format_RGB32);
    text.Set(text.Content);
    double best = 0;
    for (int y = 0; y < std::min(with.height(), without.height()); ++y)
        for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a != b) best = std::max(best, Contrast(QColor(a), QColor(b)));
        }
    return best;
}

// Every text of the window whose contrast is below what it needs: 4.5 for
// texts in the palette's colours, 3 for texts whose colour is fixed. The
// window is shown; exempt says which texts are exempt.
inline QStringList IllegibleTexts(QWidget* window, const std::function<bool(const Text&)>& exempt = {})
{
    QStringList problems;
    const QPalette application = QApplication::palette();
    for (const Text& text : TextsOf(window)) {
        if (exempt && exempt(text)) continue;
        const bool fixed = text.Colour != application.color(QPalette::Active, text.Role);
        const double needed = fixed ? 3.0 : 4.5;
        const double measured = MeasuredContrast(window, text);
        if (measured < needed)
            problems << QStringLiteral("%1 \"%2\": contrast %3, needs %4")
                            .arg(text.Control->objectName(), text.Content)
                            .arg(measured, 0, 'f', 2)
                            .arg(needed);
    }
    return problems;
}

}  // namespace legibility
