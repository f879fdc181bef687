#include "common/text_fit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QVariant>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace common {
namespace {

const char* const kPixelSized = "textFitPixelSized";
const char* const kSizedToText = "textFitSizedToText";
// The width a label placed by PlaceLabel was given (0: its text's).
const char* const kPlacedWidth = "textFitPlacedWidth";
const char* const kOwnWidth = "textFitOwnWidth";
const char* const kFactor = "textFitFactor";

// The factor is found to a thousandth; a few rounds settle the pixels'
// rounding. A text that would need the window more than twice as wide is
// not fitted further: the legibility checks name it.
constexpr double kStep = 0.001;
constexpr int kRounds = 60;
constexpr double kMostFactor = 2;

// The text a label with a buddy shows: its mnemonic's "&" is an underline,
// "&&" one "&".
QString ShownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Where drawText(rect, flags, text) puts the ink of the text.
QRect Ink(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect line = metrics.boundingRect(rect, flags, text);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

bool IsPicture(const QWidget* w)
{
    if (w->property(kPixelSized).toBool()) return true;
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->pixmap().isNull();
}

// A control that shows no text of its own and holds no controls: a frame,
// a strip, a fill.
bool IsBare(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return false;
    return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// A control whose children stand at coordinates of their own in it.
bool IsContainer(const QWidget* w)
{
    if (w->layout()) return false;
    if (qobject_cast<const QGroupBox*>(w)) return true;
    const QByteArray name = w->metaObject()->className();
    return name == "QWidget" || name == "QFrame";
}

struct Placed {
    QPointer<QWidget> Control;
    QRect Designed;        // in its parent
    bool SizedToText = false;  // placed by PlaceLabel
    bool OwnWidth = false;     // sized by its window: moved, never resized
    int PlacedWidth = 0;       // placed by PlaceLabel at a given width
    QPoint TextAt;         // a label sized to its text: where its text starts
    QString Text;          // ... and the text it was sized to
    int Group = -1;        // the picture group it moves with
};

// One text that does not fit, and the factor that would give it the
// pixels it lacks where they were lacking.
struct Shortfall {
    QString What;
    double Needs;
};

// The factor under which `span` pixels (now at `factor`) would grow by `missing`.
double Needs(double factor, int span, int missing)
{
    return span > 0 ? factor * double(span + missing) / double(span) : factor + 1;
}

class TextFit : public QObject {
public:
    TextFit(QWidget* window, QWidget* area) : QObject(window), window_(window), area_(area)
    {
        setObjectName(QStringLiteral("qt_text_fit"));
    }

    void FitWhenShown() { window_->installEventFilter(this); }

    double Fit()
    {
        if (!area_) return 1;
        if (!recorded_) Record();
        bool changed = factor_ != 1;
        for (const Placed& p : placed_)
            if (p.SizedToText && p.Control && static_cast<QLabel*>(p.Control.data())->text() != p.Text) changed = true;
        double factor = 1;
        if (changed) Apply(factor);
        for (int round = 0; round < kRounds; ++round) {
            const QList<Shortfall> shortfalls = Measure(factor);
            if (shortfalls.isEmpty()) break;
            if (factor >= kMostFactor) break;
            double next = factor + kStep;
            for (const Shortfall& s : shortfalls) next = std::max(next, s.Needs);
            factor = std::min(kMostFactor, std::ceil(next / kStep - 1e-9) * kStep);
            Apply(factor);
        }
        factor_ = factor;
        area_->setProperty(kFactor, factor);
        window_->setProperty(kFactor, factor);
        return factor;
    }

    QStringList NotFitting()
    {
        QStringList lines;
        if (!recorded_) Record();
        for (const Shortfall& s : Measure(factor_)) lines << s.What;
        return lines;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Collect(QWidget* container)
    {
        if (container->layout()) return;
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow()) continue;
            Placed p{child, child->geometry(), false, false, 0, QPoint(), QString(), -1};
            p.SizedToText = qobject_cast<QLabel*>(child) && child->property(kSizedToText).toBool();
            p.OwnWidth = p.SizedToText || child->property(kOwnWidth).toBool();
            if (qobject_cast<QLabel*>(child)) p.PlacedWidth = child->property(kPlacedWidth).toInt();
            if (p.OwnWidth || p.PlacedWidth > 0) {
                const QMargins m = child->contentsMargins();
                p.TextAt = child->geometry().topLeft() + QPoint(m.left(), m.top());
            }
            if (auto* label = qobject_cast<QLabel*>(child)) p.Text = label->text();
            placed_.append(p);
            if (IsContainer(child)) Collect(child);
        }
    }

    void Record()
    {
        recorded_ = true;
        areaWidth_ = area_->width();
        fixedWidth_ = area_->minimumWidth() == area_->maximumWidth();
        Collect(area_);
        // A picture and the bare controls framing it move as one.
        int groups = 0;
        for (Placed& picture : placed_) {
            if (!IsPicture(picture.Control)) continue;
            picture.Group = groups;
            const QRect reach = picture.Designed.adjusted(-kFrameReach, -kFrameReach, kFrameReach, kFrameReach);
            for (Placed& frame : placed_)
                if (frame.Group < 0 && frame.Control->parentWidget() == picture.Control->parentWidget()
                    && IsBare(frame.Control) && !IsPicture(frame.Control) && reach.contains(frame.Designed))
                    frame.Group = groups;
            ++groups;
        }
        shifts_.fill(0, groups);
        centres_.fill(0, groups);
        for (int g = 0; g < groups; ++g) {
            QRect bounds;
            for (const Placed& p : placed_)
                if (p.Group == g) bounds |= p.Designed;
            centres_[g] = bounds.left() + bounds.width() / 2.0;
        }
    }

    static int Scaled(int x, double factor) { return qRound(x * factor); }

    void Apply(double factor)
    {
        for (int g = 0; g < centres_.size(); ++g) shifts_[g] = qRound(centres_[g] * factor - centres_[g]);
        for (const Placed& p : placed_) {
            if (!p.Control) continue;
            if (p.Group >= 0) {
                p.Control->setGeometry(p.Designed.translated(shifts_[p.Group], 0));
            } else if (p.SizedToText) {
                PlaceLabel(static_cast<QLabel*>(p.Control.data()), QPoint(Scaled(p.TextAt.x(), factor), p.TextAt.y()));
            } else if (p.PlacedWidth > 0) {
                // Grown round the ink of the text it shows now, which a
                // retranslation may have changed since it was recorded.
                const int left = Scaled(p.TextAt.x(), factor);
                const int right = Scaled(p.TextAt.x() + p.PlacedWidth, factor);
                PlaceLabel(static_cast<QLabel*>(p.Control.data()), QPoint(left, p.TextAt.y()), right - left);
            } else if (p.OwnWidth) {
                const QMargins m = p.Control->contentsMargins();
                p.Control->move(Scaled(p.TextAt.x(), factor) - m.left(), p.TextAt.y() - m.top());
            } else {
                const int left = Scaled(p.Designed.left(), factor);
                const int right = Scaled(p.Designed.left() + p.Designed.width(), factor);
                p.Control->setGeometry(left, p.Designed.top(), right - left, p.Designed.height());
            }
        }
        const int width = Scaled(areaWidth_, factor);
        if (fixedWidth_) area_->setFixedWidth(width);
        else area_->resize(width, area_->height());
        if (window_->layout()) window_->layout()->activate();
    }

    // The texts that do not fit at the factor, by the measures the windows'
    // legibility checks take: a label's line inside the label, its parent
    // and short of its right neighbour, a group box's title inside its
    // frame, a button's caption inside its contents, a text view's lines
    // inside its view.
    QList<Shortfall> Measure(double factor) const
    {
        QList<Shortfall> shortfalls;
        const auto lacks = [&](const QWidget* w, const QString& text, int span, int missing) {
            if (missing > 0)
                shortfalls.append({QStringLiteral("%1 \"%2\": %3 px short").arg(w->objectName(), text).arg(missing),
                                   Needs(factor, span, missing)});
        };
        for (const Placed& p : placed_) {
            QWidget* w = p.Control;
            if (!w) continue;
            QWidget* parent = w->parentWidget();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                const QString text = label->buddy() ? ShownText(label->text()) : label->text();
                if (text.isEmpty() || !label->pixmap().isNull()) continue;
                if (label->wordWrap()) {
                    if (label->heightForWidth(label->width()) > label->height())
                        shortfalls.append({QStringLiteral("%1 \"%2\": wraps to more lines than it has").arg(w->objectName(), text),
                                           factor * 1.02});
                    continue;
                }
                const QFontMetrics metrics(label->font());
                const int advance = metrics.horizontalAdvance(text);
                const int m = label->margin();
                const QRect drawn = label->contentsRect().adjusted(m, m, -m, -m);
                const QRect ink = Ink(label->font(), drawn, QStyle::visualAlignment(label->layoutDirection(), label->alignment()), text);
                // A label sized to its text is as wide as its text by itself.
                if (!p.OwnWidth)
                    lacks(w, text, w->width(), std::max(advance - w->width(), ink.right() - label->rect().right()));
                const int textX = w->x() + drawn.left();
                lacks(w, text, parent->width() - textX, textX + advance - parent->width());
                lacks(w, text, parent->width() - w->x(), w->x() + ink.right() + 1 - parent->width());
                // A label sized to its text is within its parent as a whole.
                if (p.OwnWidth) lacks(w, text, parent->width() - w->x(), w->x() + w->width() - parent->width());
                // The nearest control to the right of the text's ink.
                const int top = w->y() + ink.top(), bottom = w->y() + ink.bottom() + 1;
                int neighbour = -1;
                for (QWidget* s : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // A control shown only at times (the reading of a chart)
                    // stands there then; a hidden bare strip does not count.
                    if (s == w || s->isWindow() || (s->isHidden() && IsBare(s)) || s->x() <= textX) continue;
                    if (s->y() >= bottom || s->y() + s->height() <= top) continue;
                    if (neighbour < 0 || s->x() < neighbour) neighbour = s->x();
                }
                if (neighbour >= 0) lacks(w, text, neighbour - textX, textX + advance - neighbour);
            } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                const QString text = box->title();
                if (text.trimmed().isEmpty()) continue;
                QStyleOptionGroupBox option;
                option.initFrom(box);
                option.text = text;
                option.textAlignment = box->alignment();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                option.lineWidth = 1;
                const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
                const int needed = QFontMetrics(box->font()).horizontalAdvance(text.trimmed());
                const QRect ink = Ink(box->font(), title, Qt::AlignLeft | int(box->alignment()), text);
                lacks(w, text, box->width(), std::max(title.left() + needed - (box->width() - 2), ink.right() - box->rect().right()));
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                const QString text = ShownText(button->text());
                if (text.isEmpty()) continue;
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = text;
                const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const int needed = QFontMetrics(button->font()).horizontalAdvance(text);
                const QRect ink = Ink(button->font(), contents, Qt::AlignCenter, text);
                lacks(w, text, button->width(),
                      std::max({needed - contents.width(), ink.right() - button->rect().right(), button->rect().left() - ink.left()}));
            } else if (auto* other = qobject_cast<QAbstractButton*>(w)) {
                if (!other->text().isEmpty()) lacks(w, other->text(), w->width(), other->sizeHint().width() - w->width());
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                if (memo->lineWrapMode() != QPlainTextEdit::NoWrap) continue;
                const QFontMetrics metrics(memo->font());
                int widest = 0;
                for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
                    widest = std::max(widest, metrics.horizontalAdvance(line));
                const bool bar = memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
                const int room = memo->contentsRect().width() - (bar ? memo->verticalScrollBar()->sizeHint().width() : 0)
                                 - 2 * int(memo->document()->documentMargin());
                lacks(w, QStringLiteral("the widest line"), w->width(), widest - room);
            }
        }
        return shortfalls;
    }

    QWidget* window_;
    QPointer<QWidget> area_;
    bool recorded_ = false;
    int areaWidth_ = 0;
    bool fixedWidth_ = false;
    QList<Placed> placed_;
    QList<double> centres_;
    QList<int> shifts_;
    double factor_ = 1;
};

TextFit* FitOf(QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* fit = dynamic_cast<TextFit*>(child)) return fit;
    return nullptr;
}

TextFit* MakeFit(QWidget* window, QWidget* area)
{
    TextFit* fit = FitOf(window);
    if (!fit) fit = new TextFit(window, area ? area : window);
    return fit;
}

}  // namespace

void KeepPixelSize(QWidget* control) { control->setProperty(kPixelSized, true); }

void KeepOwnWidth(QWidget* control) { control->setProperty(kOwnWidth, true); }

void PlaceLabel(QLabel* label, QPoint textAt, int width)
{
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    // As wide as the line at its fractional width: a line wider than the
    // label's contents is clipped to them, and its accents with it. An
    // overhanging last letter lays the line out wider still; where the
    // clip would then cut the accents above the ascent, the contents take
    // the whole line.
    const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    int w = width > 0 ? width : qCeil(QFontMetricsF(label->font()).horizontalAdvance(text));
    const int line = metrics.boundingRect(QRect(0, 0, 0xffff, 0xffff), Qt::AlignLeft | Qt::AlignTop, text).width();
    if (width <= 0 && line > w && ink.top() < 0) w = line;
    // A label of a designed width holds its line whole as well: the text
    // stays where it starts, the label reaches as far as the line.
    if (width > 0 && line > w) w = line;
    // The text stands where it was laid out; the label grows round its ink
    // (the accents above the ascent, an overhanging last letter), so that
    // no glyph is cut.
    const QRect designed(0, 0, w, metrics.height());
    const QMargins grow(std::max(0, -ink.left()), std::max(0, -ink.top()),
                        std::max(0, ink.right() - designed.right()), std::max(0, ink.bottom() - designed.bottom()));
    label->setGeometry(QRect(textAt, designed.size()).marginsAdded(grow));
    label->setContentsMargins(grow);
    label->setProperty(kSizedToText, width <= 0);
    label->setProperty(kPlacedWidth, std::max(width, 0));
}

QStringList TextsNotFitting(QWidget* area)
{
    TextFit probe(area, area);
    return probe.NotFitting();
}

double FitArea(QWidget* area) { return MakeFit(area, area)->Fit(); }

void FitTextsWhenShown(QWidget* window, QWidget* area) { MakeFit(window, area)->FitWhenShown(); }

double FitToTexts(QWidget* window) { return MakeFit(window, nullptr)->Fit(); }

void StopTextFit(QWidget* window) { delete FitOf(window); }

double FitAgainIfFitted(QWidget* window)
{
    TextFit* fit = FitOf(window);
    return fit ? fit->Fit() : 1.0;
}

double TextFitFactor(const QWidget* window)
{
    const QVariant factor = window->property(kFactor);
    return factor.isValid() ? factor.toDouble() : 1.0;
}

}  // namespace common
