/*
 * Keeps the surfaces of a calculator window that consist of several panels, while the window's own
 * fields describe a single trapezoid. Panels arrive through Show or SetSurface and are stored in
 * surfaces_; their outline goes into the fields, which Lock then makes read-only. Surface answers
 * from the stored panels when there are several, and from the fields otherwise. A described field
 * changed from elsewhere drops the stored entry, and writing_ marks the writes that must not do
 * so. Sums, doubles and halves are worked out on decimal text, so that binary rounding never shows
 * in a field.
 */
#include "ui/surface_panels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <algorithm>

#include "forms/application.h"
#include "ui/calculator_window.h"
#include "model/fields.h"
#include "calc/layout_table.h"
#include "model/evaluate.h"
#include "numbers/numbers.h"

namespace lumavek::ui {

namespace decimal_text {
namespace {

// A number text as digits (the integer they make) over a power of ten.
struct Decimal {
    // The value is digits / 10^scale: "-1.250" is held as negative, "1250" and 3. Needless zeros
    // stay until Text drops them.
    bool negative = false;
    std::string digits;  // at least one
    std::size_t scale = 0;
};

// Accepts an optional minus, digits and at most one point. A plus sign, an exponent, a space or a
// comma gives nullopt, so the window's separator has to be replaced beforehand. ".5" and "5."
// pass; "", "-" and "." fail for want of a digit.
std::optional<Decimal> Parse(std::string_view text)
{
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            d.digits += c;
            if (point) ++d.scale;
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.empty()) return std::nullopt;
    return d;
}

// Leaves one digit for zero: "007" gives "7", "000" gives "0".
std::string Stripped(std::string digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// -1, 0, 1 as a < b, a == b, a > b, both of the same scale.
int Compare(const std::string& a, const std::string& b)
{
    const std::string x = Stripped(a), y = Stripped(b);
    // Without leading zeros the longer number is the larger one; at equal length the order of
    // characters is the order of values.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
}

// Adds from the last digit backwards, and a shorter number counts as padded with zeros. The loop
// goes on while a carry is left, which makes the new leading digit: "95" + "7" writes 2, 0, 1 and
// reverses to "102".
std::string Add(const std::string& a, const std::string& b)
{
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int s = x + y + carry;
        sum += char('0' + s % 10);
        carry = s / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
std::string Subtract(const std::string& a, const std::string& b)
{
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A pending borrow can take x to -1, which the next test catches like any digit that is
        // too small: "100" - "1" yields 9, 9, 0, so "099", whose leading zero Text removes later.
        // A borrow left after the first digit of a would be lost, hence the need for a >= b.
        int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y;
        if (borrow) x += 10;
        difference += char('0' + x - y);
    }
    std::reverse(difference.begin(), difference.end());
    return difference;
}

// Appends zeros without changing the value: "15" at scale 1 becomes "1500" at scale 3. The new
// scale must not be below the old one, as the unsigned difference would wrap round to a huge
// count.
Decimal WithScale(Decimal d, std::size_t scale)
{
    d.digits.append(scale - d.scale, '0');
    d.scale = scale;
    return d;
}

// Brings both numbers to the larger scale, then adds digits of equal sign or takes the smaller
// amount from the larger, whose sign wins. "-1.5" + "0.25" becomes 150 and 025 at scale 2, so
// "-1.25". Opposite equal amounts may leave a negative zero, which Text writes as "0".
Decimal Plus(const Decimal& a, const Decimal& b)
{
    const std::size_t scale = std::max(a.scale, b.scale);
    const Decimal x = WithScale(a, scale), y = WithScale(b, scale);
    Decimal r;
    r.scale = scale;
    if (x.negative == y.negative) {
        r.negative = x.negative;
        r.digits = Add(x.digits, y.digits);
    } else if (Compare(x.digits, y.digits) >= 0) {
        r.negative = x.negative;
        r.digits = Subtract(x.digits, y.digits);
    } else {
        r.negative = y.negative;
        r.digits = Subtract(y.digits, x.digits);
    }
    return r;
}

std::string Text(const Decimal& d)
{
    std::string digits = d.digits;
    // At least one digit has to stand before the point: "5" at scale 2 is padded to "005" and
    // comes out as "0.05".
    if (digits.size() <= d.scale) digits.insert(0, d.scale + 1 - digits.size(), '0');
    std::string whole = Stripped(digits.substr(0, digits.size() - d.scale));
    std::string fraction = digits.substr(digits.size() - d.scale);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    if (d.negative && text != "0") text.insert(0, 1, '-');
    return text;
}

}  // namespace

// One text that is no number spoils the whole sum, while an empty list adds up to "0".
std::optional<std::string> Sum(std::span<const std::string> texts)
{
    Decimal sum{false, "0", 0};
    for (const std::string& text : texts) {
        const std::optional<Decimal> d = Parse(text);
        if (!d) return std::nullopt;
        sum = Plus(sum, *d);
    }
    return Text(sum);
}

std::optional<std::string> Twice(std::string_view text)
{
    const std::optional<Decimal> d = Parse(text);
    if (!d) return std::nullopt;
    return Text(Plus(*d, *d));
}

// "1.3" has the digits 13, five times that is 65, and one more decimal place makes "0.65". The
// sign is untouched, since only digits and scale change.
std::optional<std::string> Half(std::string_view text)
{
    std::optional<Decimal> d = Parse(text);
    if (!d) return std::nullopt;
    // x / 2 = 5x / 10, exactly.
    std::string five = "0";
    for (int i = 0; i < 5; ++i) five = Add(five, d->digits);
    d->digits = five;
    ++d->scale;
    return Text(*d);
}

}  // namespace decimal_text

// Panel spans cover one side only, so their sum is doubled: "0.4" and "0.25" give "1.3". The tip
// is that of the last panel, and the offsets add up. A span or offset that is no number leaves
// just its own total empty; without panels only the root is filled.
OutlineTexts OutlineOf(const model::SurfaceTexts& surface)
{
    OutlineTexts outline;
    outline.root = surface.root;
    if (surface.panels.empty()) return outline;
    std::vector<std::string> spans, offsets;
    for (const model::PanelTexts& p : surface.panels) {
        spans.push_back(p.span);
        offsets.push_back(p.offset);
    }
    const std::optional<std::string> half = decimal_text::Sum(spans);
    const std::optional<std::string> span = half ? decimal_text::Twice(*half) : std::nullopt;
    outline.span = span.value_or(std::string());
    outline.tip = surface.panels.back().tip;
    outline.offset = decimal_text::Sum(offsets).value_or(std::string());
    return outline;
}

// The way back from the fields, with the full span halved. The result has exactly one panel even
// when the texts are empty or unreadable, and SetSurface relies on that when it takes the first
// one.
model::SurfaceTexts OnePanelOf(const OutlineTexts& fields)
{
    return {fields.root, {{decimal_text::Half(fields.span).value_or(std::string()), fields.tip, fields.offset}}};
}

std::vector<std::optional<TSurface>> PanelledSurfaces(const CalculatorWindow* window)
{
    model::Model m = model::Model::Empty(window->Layout());
    m.surfaces = SurfacePanels::Of(window)->Surfaces();
    std::vector<std::optional<TSurface>> panels = model::PanelledSurfaces(m, DecimalSeparator().toStdString());
    // Brings the list to one entry for each surface of the layout; entries added here hold no
    // surface.
    panels.resize(LayoutDescription(window->Layout()).Surfaces.size());
    return panels;
}

QString SeveralPanelsNote(std::size_t panels)
{
    // "ze" where the numeral's first sound needs it: ze dvou, ze tří, ze
    // čtyř, ze šesti, ze sedmi; z pěti, z osmi.
    const bool ze = panels != 5 && panels != 8;
    return (ze ? QCoreApplication::translate("lumavek::ui::SurfacePanels", "Plocha ze %1 úseků – upravte v Model ▸ Úseky ploch…")
               : QCoreApplication::translate("lumavek::ui::SurfacePanels", "Plocha z %1 úseků – upravte v Model ▸ Úseky ploch…"))
        .arg(panels);
}

namespace {

const char* const kObjectName = "surfacePanels";
// Dynamic properties that keep a locked field's own texts and palette on the field itself. A valid
// kToolTip is also the sign that the field is locked.
const char* const kToolTip = "describedToolTip";
const char* const kDescription = "describedDescription";
const char* const kPalette = "describedPalette";

// Null for a role the layout lacks, which Fields turns into an empty list.
const TLayoutSurface* SurfaceOfLayout(model::Layout layout, TSurfaceRole role)
{
    for (const TLayoutSurface& s : LayoutDescription(layout).Surfaces)
        if (s.Role == role) return &s;
    return nullptr;
}

QString FieldName(std::string_view field)
{
    return QStringLiteral("Edit") + QString::fromUtf8(field.data(), qsizetype(field.size()));
}

}  // namespace

SurfacePanels::SurfacePanels(CalculatorWindow* window) : QObject(window), window_(window)
{
    // Of looks the object up by this name; without it each call would make another one.
    setObjectName(QLatin1String(kObjectName));
}

void SurfacePanels::Watch()
{
    // From the first panels on: the window may ask for its model before its
    // fields are made.
    if (watching_) return;
    // Set once, so that no field is connected twice. A field that does not exist yet at this
    // moment is not connected later.
    watching_ = true;
    for (const TLayoutSurface& s : LayoutDescription(window_->Layout()).Surfaces)
        for (QLineEdit* field : Fields(s.Role))
            connect(field, &QLineEdit::textChanged, this, [this, field] { FieldEdited(field); });
}

// Made at the first request and owned by the window as its child.
SurfacePanels* SurfacePanels::Of(CalculatorWindow* window)
{
    if (auto* panels = window->findChild<SurfacePanels*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly))
        return panels;
    return new SurfacePanels(window);
}

const SurfacePanels* SurfacePanels::Of(const CalculatorWindow* window)
{
    // Even a question about a const window may have to create the child object, hence the cast.
    return Of(const_cast<CalculatorWindow*>(window));
}

// In the order span, root, tip, offset, by which FieldTexts and WriteFields index the list. A
// field that is not found is left out and shifts the others, so both of them refuse any list that
// is not four long.
std::vector<QLineEdit*> SurfacePanels::Fields(TSurfaceRole role) const
{
    std::vector<QLineEdit*> fields;
    const TLayoutSurface* surface = SurfaceOfLayout(window_->Layout(), role);
    if (!surface || surface->Sections.empty()) return fields;
    const TSectionFields& f = surface->Sections.front();
    for (std::string_view name : {f.Span, f.RootChord, f.TipChord, f.LeOffset})
        if (auto* field = window_->findChild<QLineEdit*>(FieldName(name))) fields.push_back(field);
    return fields;
}

OutlineTexts SurfacePanels::FieldTexts(TSurfaceRole role) const
{
    const std::vector<QLineEdit*> fields = Fields(role);
    if (fields.size() != 4) return {};
    const std::string separator = DecimalSeparator().toStdString();
    const auto text = [&](const QLineEdit* field) {
        // The decimal arithmetic knows only the point; WriteFields puts the window's separator
        // back.
        return model::ReplaceSeparator(field->text().toStdString(), separator, ".");
    };
    return {text(fields[0]), text(fields[1]), text(fields[2]), text(fields[3])};
}

void SurfacePanels::WriteFields(TSurfaceRole role, const OutlineTexts& texts)
{
    const std::vector<QLineEdit*> fields = Fields(role);
    if (fields.size() != 4) return;
    const std::string separator = DecimalSeparator().toStdString();
    const std::string* values[] = {&texts.span, &texts.root, &texts.tip, &texts.offset};
    for (std::size_t i = 0; i < 4; ++i) {
        const QString text = QString::fromStdString(model::ReplaceSeparator(*values[i], ".", separator));
        // An equal text is left alone, since setText would move the cursor and clear the undo
        // history.
        if (fields[i]->text() != text) fields[i]->setText(text);
    }
}

// More than one panel locks the fields, anything less unlocks them. Unlocking a field that is not
// locked does nothing, so callers need not know its state.
void SurfacePanels::Lock(TSurfaceRole role, std::size_t panels)
{
    for (QLineEdit* field : Fields(role)) {
        if (panels > 1) {
            // Saved at the first lock only. A second lock with another count would otherwise store
            // the note and the changed ground as the field's own.
            if (!field->property(kToolTip).isValid()) {
                field->setProperty(kToolTip, field->toolTip());
                field->setProperty(kDescription, field->accessibleDescription());
                // An invalid value records that the field had no palette of its own and followed
                // the window's.
                field->setProperty(kPalette, field->testAttribute(Qt::WA_SetPalette) ? QVariant(field->palette()) : QVariant());
            }
            field->setReadOnly(true);
            Ground(field);
            field->installEventFilter(this);
            // Over the field's own texts, in the window's language at every
            // change of it.
            SetText(field, "panelsNote", [field, panels] {
                const QString note = SeveralPanelsNote(panels);
                field->setToolTip(note);
                field->setAccessibleDescription(note);
            });
        } else if (field->property(kToolTip).isValid()) {
            SetText(field, "panelsNote", std::function<void()>());
            // Read-only state and filter both go before the palette is restored, because
            // setPalette raises a palette change and eventFilter would lay the locked ground over
            // it again.
            field->setReadOnly(false);
            field->removeEventFilter(this);
            // Its own palette again, or none when it took the window's.
            const QVariant own = field->property(kPalette);
            field->setPalette(own.isValid() ? own.value<QPalette>() : QPalette());
            if (!own.isValid()) field->setAttribute(Qt::WA_SetPalette, false);
            field->setToolTip(field->property(kToolTip).toString());
            field->setAccessibleDescription(field->property(kDescription).toString());
            // Setting an invalid value removes a dynamic property, so the next lock saves afresh.
            field->setProperty(kToolTip, QVariant());
            field->setProperty(kDescription, QVariant());
            field->setProperty(kPalette, QVariant());
            // Its own texts in the language they are in now.
            ApplyTextsOf(field);
        }
    }
}

void SurfacePanels::Ground(QLineEdit* field)
{
    // On the window's own ground, so that it reads as not for typing.
    QPalette palette = field->palette();
    const QColor ground = palette.color(QPalette::Window);
    // Ends the round that setPalette starts: its palette change comes back here through
    // eventFilter and finds the ground already laid.
    if (palette.color(QPalette::Base) == ground) return;
    palette.setColor(QPalette::Base, ground);
    field->setPalette(palette);
}

bool SurfacePanels::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's colours changed: the ground follows them.
    if (event->type() == QEvent::PaletteChange)
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && field->isReadOnly()) Ground(field);
    return QObject::eventFilter(watched, event);
}

void SurfacePanels::Show(const std::vector<std::pair<std::string, model::SurfaceTexts>>& surfaces)
{
    if (!surfaces.empty()) Watch();
    // Everything is unlocked first, so that a surface without several panels in the new list gets
    // its own texts and palette back.
    for (const TLayoutSurface& s : LayoutDescription(window_->Layout()).Surfaces) Lock(s.Role, 1);
    surfaces_.clear();
    for (const TLayoutSurface& s : LayoutDescription(window_->Layout()).Surfaces) {
        const std::string key(SurfaceRoleNames(s.Role).Key);
        const auto it = std::find_if(surfaces.begin(), surfaces.end(), [&](const auto& e) { return e.first == key; });
        // Keys the layout does not have are never looked for, and surfaces without panels are
        // dropped.
        if (it == surfaces.end() || it->second.panels.empty()) continue;
        surfaces_.push_back(*it);
        // The fields show the outline of the panels, whatever a file wrote
        // into them.
        if (it->second.panels.size() > 1) {
            // The entry is already stored, so without this mark the first changed field would make
            // FieldEdited erase it.
            writing_ = true;
            WriteFields(s.Role, OutlineOf(it->second));
            writing_ = false;
            Lock(s.Role, it->second.panels.size());
        }
    }
}

// A stored entry with a single panel is passed over and the fields are read instead: a span field
// of "1.3" comes back as a panel of "0.65".
model::SurfaceTexts SurfacePanels::Surface(TSurfaceRole role) const
{
    const std::string_view key = SurfaceRoleNames(role).Key;
    for (const auto& [k, surface] : surfaces_)
        if (k == key && surface.panels.size() > 1) return surface;
    return OnePanelOf(FieldTexts(role));
}

void SurfacePanels::SetSurface(TSurfaceRole role, const model::SurfaceTexts& surface)
{
    Watch();
    const std::string key(SurfaceRoleNames(role).Key);
    const auto it = std::find_if(surfaces_.begin(), surfaces_.end(), [&](const auto& e) { return e.first == key; });
    // No panels at all also ends the division; the fields then keep the texts they show.
    if (surface.panels.size() <= 1) {
        // The described fields are the surface again; of them only what the
        // dialog changed is written, so that the rest keeps its text as typed.
        const bool several = it != surfaces_.end() && it->second.panels.size() > 1;
        // Read before the entry is erased, as it depends on it.
        const model::SurfaceTexts shown = Surface(role);
        // Gone before the fields are written: FieldEdited runs during that write, with writing_
        // unset, and finds nothing to drop.
        if (it != surfaces_.end()) surfaces_.erase(it);
        Lock(role, 1);
        if (!surface.panels.empty()) {
            const OutlineTexts now = FieldTexts(role);
            OutlineTexts texts = now;
            const model::PanelTexts& p = surface.panels.front();
            const model::PanelTexts& was = shown.panels.front();
            // After several panels the fields hold the outline of them all, so each value is
            // replaced, changed or not.
            if (several || surface.root != shown.root) texts.root = surface.root;
            // The panel has one side's span, the field both: "0.65" is written as "1.3", and a
            // text that is no number empties the field.
            if (several || p.span != was.span) texts.span = decimal_text::Twice(p.span).value_or(std::string());
            if (several || p.tip != was.tip) texts.tip = p.tip;
            if (several || p.offset != was.offset) texts.offset = p.offset;
            WriteFields(role, texts);
        }
    } else {
        if (it != surfaces_.end()) {
            it->second = surface;
        } else {
            // In the layout's order.
            std::vector<std::pair<std::string, model::SurfaceTexts>> ordered;
            // The key has no entry yet in this branch, so the new one goes in at its role's turn
            // and none is doubled.
            for (const TLayoutSurface& s : LayoutDescription(window_->Layout()).Surfaces) {
                const std::string k(SurfaceRoleNames(s.Role).Key);
                if (k == key) ordered.emplace_back(k, surface);
                for (const auto& e : surfaces_)
                    if (e.first == k) ordered.push_back(e);
            }
            surfaces_ = std::move(ordered);
        }
        writing_ = true;
        WriteFields(role, OutlineOf(surface));
        writing_ = false;
        Lock(role, surface.panels.size());
    }
    // Dividing a surface can leave all four texts as they were, and then no textChanged tells of
    // it; the window is told here in either case.
    window_->NoteEntryEdit();
}

void SurfacePanels::FieldEdited(QLineEdit* field)
{
    if (writing_) return;
    // A described field written by anything but the panels (a model shown,
    // "Vynulovat", a one-panel surface typed into): the surface is the
    // fields' one trapezoid again.
    for (const TLayoutSurface& s : LayoutDescription(window_->Layout()).Surfaces) {
        const std::vector<QLineEdit*> fields = Fields(s.Role);
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) continue;
        const std::string key(SurfaceRoleNames(s.Role).Key);
        const auto it = std::find_if(surfaces_.begin(), surfaces_.end(), [&](const auto& e) { return e.first == key; });
        // Without an entry the surface was not locked, so there is nothing to undo.
        if (it == surfaces_.end()) continue;
        surfaces_.erase(it);
        Lock(s.Role, 1);
    }
}

}  // namespace lumavek::ui

#include "moc_surface_panels.cpp"
