#include "forms/utility_window.h"

#include "common/text_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "common/language.h"
#include "common/program_run.h"
#include "forms/errors.h"
#include "forms/fonts.h"
#include "forms/help_window.h"
#include "forms/menu_frame.h"
#include "forms/pictures.h"
#include "forms/toolset_icon.h"
#include "numbers/numbers.h"

namespace forms {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Where a label created by AddLabel stands: its text's origin, inside the
// margins it grew by around its ink.
QPoint LabelOrigin(const QLabel* label)
{
    const QMargins m = label->contentsMargins();
    return label->pos() + QPoint(m.left(), m.top());
}

// A label sized to its text as AddLabel sizes it: as wide as the line, and
// grown around the ink that reaches beyond (accents, an overhanging letter).
// A label of a width of its own keeps it and grows only upwards and
// downwards around its ink.
void FitLabel(QLabel* label, QPoint origin, bool ownWidth)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    // A line that does not fit its rectangle is clipped to it, its accents
    // above the letters too: the rectangle holds the line as it is laid out
    // (taller where a fallback font gives a letter, "β"), with a pixel to
    // spare across.
    const QRect line = metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
    const QRect designed(0, 0,
                         ownWidth
                             ? label->width()
                             : std::max(qCeil(QFontMetricsF(label->font()).horizontalAdvance(text)) + 1, line.width()),
                         std::max(metrics.height(), line.height()));
    const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    QMargins grow(std::max(0, -ink.left()), std::max(0, -ink.top()), std::max(0, ink.right() - designed.right()),
                  std::max(0, ink.bottom() - designed.bottom()));
    if (ownWidth) grow = QMargins(0, grow.top(), 0, grow.bottom());
    label->setContentsMargins(grow);
    label->setGeometry(QRect(origin, designed.size()).marginsAdded(grow));
}

// ---- room for longer texts
//
// The windows are laid out by coordinates for their Czech texts. A text
// that needs more room than it was laid out with (a longer translation)
// widens its control; what stands to the right of it in the same row moves
// right by as much, and the box around grows, up to the window. A window
// whose texts fit is left exactly as it was laid out.

bool Fixed(const QWidget* w) { return w->minimumWidth() == w->maximumWidth() && w->minimumWidth() > 0; }

// A control given a width of its own keeps it fixed, at the new width.
void SetWidth(QWidget* w, int width)
{
    if (w->minimumWidth() == w->maximumWidth()) w->setFixedWidth(width);
    else w->resize(width, w->height());
}

bool SameRow(const QWidget* a, const QWidget* b)
{
    return a->y() < b->y() + b->height() && b->y() < a->y() + a->height();
}

QList<QWidget*> Placed(QWidget* parent)
{
    QList<QWidget*> placed;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            placed << w;
    return placed;
}

// The parent (oldWidth wide) holds its children with the margin it had
// beside them.
void HoldChildren(QWidget* parent, int rightMargin, int oldWidth);

// Widens w by dx: the controls to the right of it in its row move along.
void Widen(QWidget* w, int dx)
{
    if (dx <= 0) return;
    QWidget* parent = w->parentWidget();
    const int edge = w->x() + w->width();
    int rightmost = 0;
    const QList<QWidget*> siblings = parent ? Placed(parent) : QList<QWidget*>{};
    for (QWidget* s : siblings) rightmost = std::max(rightmost, s->x() + s->width());
    SetWidth(w, w->width() + dx);
    if (!parent) return;
    for (QWidget* s : siblings)
        if (s != w && s->x() >= edge - 1 && SameRow(s, w)) s->move(s->x() + dx, s->y());
    HoldChildren(parent, parent->width() - rightmost, parent->width());
}

void HoldChildren(QWidget* parent, int rightMargin, int oldWidth)
{
    int rightmost = 0;
    for (QWidget* s : Placed(parent)) rightmost = std::max(rightmost, s->x() + s->width());
    const int needed = rightmost + std::max(0, rightMargin) - oldWidth;
    if (needed <= 0) return;
    if (parent->parentWidget() && !parent->parentWidget()->isWindow()) {
        Widen(parent, needed);
    } else {
        // The client area: the window grows with it.
        parent->setFixedWidth(parent->width() + needed);
    }
}

int LabelNeeds(const QLabel* label)
{
    const QMargins m = label->contentsMargins();
    // As far as the text's ink reaches, an overhanging last letter too.
    const int ink = QFontMetrics(label->font()).tightBoundingRect(label->text()).right() + 1;
    return std::max(qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text())), ink) + m.left() + m.right();
}

// The window's own controls of a kind, not those of the dialogs it opened.
template <class W>
QList<W*> Own(QWidget* window)
{
    QList<W*> own;
    for (W* w : window->findChildren<W*>())
        if (w->window() == window) own << w;
    return own;
}

// One round: the first text short of room gets it. False when every text fits.
bool GiveRoom(QWidget* window)
{
    for (QLabel* label : Own<QLabel>(window)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(window)) continue;
        QWidget* parent = label->parentWidget();
        if (Fixed(label) && LabelNeeds(label) > label->width()) {
            Widen(label, LabelNeeds(label) - label->width());
            return true;
        }
        // What follows the label in its row stands clear of its text.
        int next = INT_MAX;
        for (QWidget* s : Placed(parent))
            if (s != label && s->x() > label->x() && SameRow(s, label) && s->isVisibleTo(window))
                next = std::min(next, s->x());
        const int textEnd = label->x() + label->contentsMargins().left()
                            + qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
        if (next != INT_MAX && textEnd > next) {
            int rightmost = 0;
            for (QWidget* s : Placed(parent)) rightmost = std::max(rightmost, s->x() + s->width());
            // The column it starts moves as a whole, so that the fields
            // below one another stay so.
            for (QWidget* s : Placed(parent))
                if (s != label && s->x() >= next) s->move(s->x() + textEnd - next + 2, s->y());
            HoldChildren(parent, parent->width() - rightmost, parent->width());
            return true;
        }
        if (textEnd > parent->width()) {
            HoldChildren(parent, 0, parent->width());
            return true;
        }
    }
    for (QGroupBox* box : Own<QGroupBox>(window)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int needed = title.left() + QFontMetrics(box->font()).horizontalAdvance(box->title().trimmed()) + 2;
        if (!box->title().isEmpty() && needed > box->width()) {
            Widen(box, needed - box->width());
            return true;
        }
    }
    for (QAbstractButton* b : Own<QAbstractButton>(window)) {
        if (b->text().isEmpty() || !b->isVisibleTo(window)) continue;
        if (b->sizeHint().width() > b->width()) {
            Widen(b, b->sizeHint().width() - b->width());
            return true;
        }
    }
    for (QComboBox* combo : Own<QComboBox>(window))
        if (combo->sizeHint().width() > combo->width()) {
            Widen(combo, combo->sizeHint().width() - combo->width());
            return true;
        }
    // A result too long for its field (a name, not a number).
    for (QLineEdit* field : Own<QLineEdit>(window))
        if (field->isReadOnly() && QFontMetrics(field->font()).horizontalAdvance(field->text()) + 6 > field->width()) {
            Widen(field, QFontMetrics(field->font()).horizontalAdvance(field->text()) + 6 - field->width());
            return true;
        }
    for (QTableWidget* table : Own<QTableWidget>(window)) {
        // The table's own room beyond its columns comes first.
        int slack = table->width() - 2 * table->frameWidth();
        for (int c = 0; c < table->columnCount(); ++c) slack -= table->columnWidth(c);
        int extra = 0;
        // A cell's margins, with a few pixels to spare for the screen's font.
        const QFontMetrics cells(table->font());
        for (int c = 0; c < table->columnCount(); ++c) {
            int needed = table->horizontalHeader()->sectionSizeHint(c);
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* item = table->item(r, c))
                    needed = std::max(needed, cells.horizontalAdvance(item->text()) + 10);
            if (needed > table->columnWidth(c)) {
                extra += needed - table->columnWidth(c);
                table->setColumnWidth(c, needed);
            }
        }
        if (extra > std::max(0, slack)) {
            Widen(table, extra - std::max(0, slack));
            return true;
        }
    }
    return false;
}

}  // namespace

void UtilityWindow::FitTexts()
{
    // Each round gives one text its room; a window has a few hundred.
    for (int round = 0; round < 1000 && GiveRoom(this); ++round) {
    }
}

UtilityWindow::UtilityWindow(QString (*caption)(), QSize clientSize, QPoint position,
                             const command_line::Program& about, QStringList (*help)())
    : DescribedWindow(nullptr, caption(), clientSize, position, false), caption_(caption), about_(about), help_(help)
{
    // The centre-of-gravity picture is Lumavek's; these windows show the toolset's.
    setWindowIcon(ToolsetIcon());
    // Laid out for their texts as they grow (FitTexts): a longer text moves
    // its row, where the designed windows widen as a whole.
    common::StopTextFit(this);
    file_ = AddMenu(MenuBar(), QStringLiteral("MenuFile"), QString());
    close_ = AddMenuAction(file_, QStringLiteral("ActionClose"), QString(), QKeySequence::Close, [] {});
    connect(close_, &QAction::triggered, this, GuardedSlot([this] { close(); }));
    QMenu* menuHelp = AddMenu(MenuBar(), QStringLiteral("MenuHelp"), QString());
    AddMenuAction(menuHelp, QStringLiteral("ActionHowTo"), QString(), QKeySequence::UnknownKey, [this] { ShowHelp(); });
    AddMenuAction(menuHelp, QStringLiteral("ActionAbout"), QString(), QKeySequence::UnknownKey,
                  [this] { ShowAbout(); });
}

void UtilityWindow::RetranslateTexts()
{
    setWindowTitle(caption_());
    SetText("MenuFile", tr("&Soubor"));
    SetText("ActionClose", tr("&Zavřít"));
    SetText("MenuHelp", tr("Nápo&věda"));
    SetText("ActionHowTo", tr("&Jak na to?"));
    SetText("ActionAbout", tr("&O programu"));
    for (const auto& [control, source] : kept_)
        SetText(control, QCoreApplication::translate(metaObject()->className(), source));
    if (Button1) {
        Button1->setText(tr("Výpočet"));
        Button2->setText(tr("Vynulovat"));
        Button3->setText(tr("Zavřít"));
        Speak(Button1, Button1->text(), tr("Spočítá výsledky ze zadaných hodnot."));
        Speak(Button2, Button2->text(), tr("Vymaže zadané hodnoty a výsledky."));
        Speak(Button3, Button3->text(), tr("Zavře okno."));
    }
}

void UtilityWindow::changeEvent(QEvent* event)
{
    // The kit's own texts first, then the window's, then their room.
    DescribedWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts();
        FitTexts();
    }
}

void UtilityWindow::SetText(const char* name, const QString& text)
{
    QObject* control = findChild<QObject*>(QString::fromLatin1(name));
    if (!control) qFatal("The window has no control %s", name);
    SetText(control, text);
}

void UtilityWindow::SetText(QObject* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QPoint origin = LabelOrigin(label);
        label->setText(text);
        // A label given a width of its own keeps it; a wrapped one is laid out by its area.
        if (!label->wordWrap()) FitLabel(label, origin, label->minimumWidth() == label->maximumWidth());
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        box->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else {
        qFatal("The control %s has no text", qPrintable(control->objectName()));
    }
}

QString UtilityWindow::CoreText(const char* context, const std::string& wording)
{
    return QCoreApplication::translate(context, wording.c_str());
}

QString UtilityWindow::CoreText(const utility::TMessage& message)
{
    const QString wording = QCoreApplication::translate(message.Context, message.Wording);
    return QString::fromStdString(utility::Substitute(wording.toStdString(), message.Arguments));
}

QLabel* UtilityWindow::AddNotes(QWidget* parent, const QRect& geometry)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("ScrollNotes"));
    area->setGeometry(geometry);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    auto* notes = new QLabel;
    notes->setObjectName(QStringLiteral("LabelNotes"));
    notes->setWordWrap(true);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(notes);
    notes->setAutoFillBackground(false);
    return notes;
}

void UtilityWindow::AddButtons(QPoint at, QSize size, int gap)
{
    const int step = size.height() + gap;
    Button1 = AddButton(QStringLiteral("Button1"), QString(), QRect(at, size), UiFont(8, true, true),
                        [this] { Calculate(); });
    Button2 = AddButton(QStringLiteral("Button2"), QString(), QRect(at + QPoint(0, step), size), UiFont(8),
                        [this] { Reset(); });
    Button3 = AddButton(QStringLiteral("Button3"), QString(), QRect(at + QPoint(0, 2 * step), size), UiFont(10, true),
                        [this] { close(); });
}

QAction* UtilityWindow::AddFileAction(const QString& name, const QString& text, QKeySequence::StandardKey shortcut,
                                      std::function<void()> triggered)
{
    // A menu that loses an action drops every connection from the action to
    // itself, the handler's too: "Zavřít" is taken off, the entry added,
    // and "Zavřít" put back at the end with its handler on the window.
    file_->removeAction(close_);
    QAction* action = AddMenuAction(file_, name, text, shortcut, std::move(triggered));
    if (!separated_) {
        file_->addSeparator();
        separated_ = true;
    }
    file_->addAction(close_);
    return action;
}

void UtilityWindow::Calculate()
{
    // A refused text leaves no results of the texts before it.
    ClearResults();
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
    try {
        Compute();
        // The results' texts (names, notes) may need room of their own.
        FitTexts();
    } catch (...) {
        ClearResults();
        for (QLineEdit* field : findChildren<QLineEdit*>())
            if (Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
        throw;
    }
}

void UtilityWindow::Reset()
{
    ResetFields();
    ClearResults();
    SetDefaults();
}

std::unique_ptr<HelpWindow> UtilityWindow::MakeHelp()
{
    return std::make_unique<HelpWindow>(
        this, [] { return ApplicationTitle() + QStringLiteral("  \"%1\"").arg(tr("Jak na to?")); }, help_);
}

void UtilityWindow::ShowHelp() { MakeHelp()->exec(); }

void UtilityWindow::ShowAbout()
{
    const bool english = common::ProgramLanguage() == lumavek::Language::English;
    QMessageBox box(QMessageBox::NoIcon, tr("O programu"), QStringLiteral("<b>%1</b>").arg(FromView(about_.title)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("About"));
    box.setIconPixmap(windowIcon().pixmap(48, 48));
    box.setInformativeText(tr("%1\n\nProgram je součástí sady Hangarix, odkud jej spustíte spolu s ostatními "
                              "programy sady.")
                               .arg(FromView(english ? about_.aboutEnglish : about_.aboutCzech)
                                        .replace(QLatin1Char('\n'), QLatin1Char(' '))));
    box.exec();
}

void UtilityWindow::Refuse(QLineEdit* field, const QString& message) const
{
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    throw std::runtime_error(message.toStdString());
}

bool UtilityWindow::IsEmpty(const QLineEdit* field) { return field->text().trimmed().isEmpty(); }

double UtilityWindow::ReadNumber(QLineEdit* field, const QString& what) const
{
    const QString text = field->text().trimmed();
    //: %1 names the field as its window says it ("the propeller's rpm").
    if (text.isEmpty()) Refuse(field, tr("Zadejte %1.").arg(what));
    double value = 0;
    try {
        value = lumavek::TextToNumber(text.toStdString(), DecimalSeparator().toStdString());
    } catch (const lumavek::EConvertError&) {
        //: %1 is the text typed, %2 names its field.
        Refuse(field, tr("Text „%1“ (%2) není číslo.").arg(text, what));
    } catch (const lumavek::EMathError&) {
        Refuse(field, tr("Číslo „%1“ (%2) je příliš velké.").arg(text, what));
    }
    if (!std::isfinite(value)) Refuse(field, tr("Číslo „%1“ (%2) je příliš velké.").arg(text, what));
    return value;
}

int UtilityWindow::ReadWhole(QLineEdit* field, const QString& what) const
{
    const double value = ReadNumber(field, what);
    if (value != std::floor(value) || value > std::numeric_limits<int>::max())
        //: %1 names the field as its window says it ("the number of cells").
        Refuse(field, tr("Zadejte %1 jako celé číslo.").arg(what));
    return int(value);
}

void UtilityWindow::ShowText(QLineEdit* field, const std::string& text)
{
    field->setText(QString::fromStdString(text));
    field->setCursorPosition(0);
}

void UtilityWindow::EntryEdited(QLineEdit*) { ClearResults(); }

int RunUtility(int argc, char** argv, const UtilityRun& run)
{
    return common::RunProgram(
        argc, argv,
        {run.CommandLine, [](QString* problem) { return ExecutableFolder(problem); },
         [&run](int& count, char** values) { return std::make_unique<Application>(count, values, run.Identity); },
         [&run] {
             // Also the icon of the message boxes.
             QApplication::setWindowIcon(ToolsetIcon());
             // The program's own texts and those of the kit the three share.
             common::UseLanguageOfLocale({run.Identity.Name.toLower(), QStringLiteral("utilities")});
         },
         [](const QString& problem) { ReportError(problem); },
         [&run](const command_line::Outcome&) -> std::unique_ptr<QWidget> {
             std::unique_ptr<QWidget> window = run.Window();
             window->show();
             return window;
         }});
}

void UtilityWindow::LabelsInWindowText(QGroupBox* group)
{
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, kDesignedWindowText);
    for (QLabel* label : group->findChildren<QLabel*>()) label->setPalette(palette);
}

}  // namespace forms

#include "moc_utility_window.cpp"
