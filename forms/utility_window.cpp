#include "forms/utility_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/errors.h"
#include "forms/fonts.h"
#include "forms/help_window.h"
#include "forms/menu_frame.h"
#include "numbers/numbers.h"
#include "forms/pictures.h"
#include "common/language.h"
#include "common/program_run.h"
#include "forms/toolset_icon.h"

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
void FitLabel(QLabel* label, QPoint origin)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const QRect designed(0, 0, qCeil(QFontMetricsF(label->font()).horizontalAdvance(text)), metrics.height());
    const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    const QMargins grow(std::max(0, -ink.left()), std::max(0, -ink.top()),
                        std::max(0, ink.right() - designed.right()), std::max(0, ink.bottom() - designed.bottom()));
    label->setContentsMargins(grow);
    label->setGeometry(QRect(origin, designed.size()).marginsAdded(grow));
}

}  // namespace

UtilityWindow::UtilityWindow(QString (*caption)(), QSize clientSize, QPoint position,
                             const command_line::Program& about, QStringList (*help)())
    : DescribedWindow(nullptr, caption(), clientSize, position, false), caption_(caption), about_(about), help_(help)
{
    // The centre-of-gravity picture is Lumavek's; these windows show the toolset's.
    setWindowIcon(ToolsetIcon());
    file_ = AddMenu(MenuBar(), QStringLiteral("MenuFile"), QString());
    close_ = AddMenuAction(file_, QStringLiteral("ActionClose"), QString(), QKeySequence::Close, [] {});
    connect(close_, &QAction::triggered, this, GuardedSlot([this] { close(); }));
    QMenu* menuHelp = AddMenu(MenuBar(), QStringLiteral("MenuHelp"), QString());
    AddMenuAction(menuHelp, QStringLiteral("ActionHowTo"), QString(), QKeySequence::UnknownKey, [this] { ShowHelp(); });
    AddMenuAction(menuHelp, QStringLiteral("ActionAbout"), QString(), QKeySequence::UnknownKey, [this] { ShowAbout(); });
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
    if (event->type() == QEvent::LanguageChange) RetranslateTexts();
    DescribedWindow::changeEvent(event);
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
        // A label given a width of its own keeps it.
        if (label->minimumWidth() != label->maximumWidth()) FitLabel(label, origin);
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

void UtilityWindow::AddButtons(QPoint at, QSize size, int gap)
{
    const int step = size.height() + gap;
    Button1 = AddButton(QStringLiteral("Button1"), QString(), QRect(at, size), UiFont(8, true, true),
                        [this] { Calculate(); });
    Button2 = AddButton(QStringLiteral("Button2"), QString(), QRect(at + QPoint(0, step), size), UiFont(8),
                        [this] { Reset(); });
    Button3 = AddButton(QStringLiteral("Button3"), QString(), QRect(at + QPoint(0, 2 * step), size),
                        UiFont(10, true), [this] { close(); });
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
    if (text.isEmpty()) Refuse(field, tr("Zadejte %1.").arg(what));
    double value = 0;
    try {
        value = lumavek::TextToNumber(text.toStdString(), DecimalSeparator().toStdString());
    } catch (const lumavek::EConvertError&) {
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
        {run.CommandLine,
         [](QString* problem) { return ExecutableFolder(problem); },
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
