#include "forms/utility_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "forms/errors.h"
#include "forms/fonts.h"
#include "forms/help_window.h"
#include "forms/menu_frame.h"
#include "numbers/numbers.h"
#include "forms/pictures.h"
#include "common/program_run.h"
#include "forms/toolset_icon.h"

namespace forms {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

UtilityWindow::UtilityWindow(const QString& caption, QSize clientSize, QPoint position,
                             const command_line::Program& about, QStringList help)
    : DescribedWindow(nullptr, caption, clientSize, position, false), about_(about), help_(std::move(help))
{
    // The centre-of-gravity picture is Lumavek's; these windows show the toolset's.
    setWindowIcon(ToolsetIcon());
    file_ = AddMenu(MenuBar(), QStringLiteral("MenuFile"), QStringLiteral("&Soubor"));
    close_ = AddMenuAction(file_, QStringLiteral("ActionClose"), QStringLiteral("&Zavřít"), QKeySequence::Close, [] {});
    connect(close_, &QAction::triggered, this, GuardedSlot([this] { close(); }));
    QMenu* menuHelp = AddMenu(MenuBar(), QStringLiteral("MenuHelp"), QStringLiteral("Nápo&věda"));
    AddMenuAction(menuHelp, QStringLiteral("ActionHowTo"), QStringLiteral("&Jak na to?"), QKeySequence::UnknownKey,
                  [this] { ShowHelp(); });
    AddMenuAction(menuHelp, QStringLiteral("ActionAbout"), QStringLiteral("&O programu"), QKeySequence::UnknownKey,
                  [this] { ShowAbout(); });
}

void UtilityWindow::AddButtons(QPoint at, QSize size, int gap)
{
    const int step = size.height() + gap;
    Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("Výpočet"), QRect(at, size), UiFont(8, true, true),
                        [this] { Calculate(); });
    Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Vynulovat"), QRect(at + QPoint(0, step), size),
                        UiFont(8), [this] { Reset(); });
    Button3 = AddButton(QStringLiteral("Button3"), QStringLiteral("Zavřít"), QRect(at + QPoint(0, 2 * step), size),
                        UiFont(10, true), [this] { close(); });
    Speak(Button1, QStringLiteral("Výpočet"), QStringLiteral("Spočítá výsledky ze zadaných hodnot."));
    Speak(Button2, QStringLiteral("Vynulovat"), QStringLiteral("Vymaže zadané hodnoty a výsledky."));
    Speak(Button3, QStringLiteral("Zavřít"), QStringLiteral("Zavře okno."));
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

void UtilityWindow::ShowHelp()
{
    HelpWindow help(this, ApplicationTitle() + QStringLiteral("  \"Jak na to?\""), help_);
    help.exec();
}

void UtilityWindow::ShowAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("O programu"),
                    QStringLiteral("<b>%1</b>").arg(FromView(about_.title)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("About"));
    box.setIconPixmap(windowIcon().pixmap(48, 48));
    box.setInformativeText(FromView(about_.aboutCzech).replace(QLatin1Char('\n'), QLatin1Char(' '))
                           + QStringLiteral("\n\nProgram je součástí sady Hangarix, odkud jej spustíte "
                                            "spolu s ostatními programy sady."));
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
    if (text.isEmpty()) Refuse(field, QStringLiteral("Zadejte %1.").arg(what));
    double value = 0;
    try {
        value = lumavek::TextToNumber(text.toStdString(), DecimalSeparator().toStdString());
    } catch (const lumavek::EConvertError&) {
        Refuse(field, QStringLiteral("Text „%1“ (%2) není číslo.").arg(text, what));
    } catch (const lumavek::EMathError&) {
        Refuse(field, QStringLiteral("Číslo „%1“ (%2) je příliš velké.").arg(text, what));
    }
    if (!std::isfinite(value)) Refuse(field, QStringLiteral("Číslo „%1“ (%2) je příliš velké.").arg(text, what));
    return value;
}

int UtilityWindow::ReadWhole(QLineEdit* field, const QString& what) const
{
    const double value = ReadNumber(field, what);
    if (value != std::floor(value) || value > std::numeric_limits<int>::max())
        Refuse(field, QStringLiteral("Zadejte %1 jako celé číslo.").arg(what));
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
         // Also the icon of the message boxes.
         [] { QApplication::setWindowIcon(ToolsetIcon()); },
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
