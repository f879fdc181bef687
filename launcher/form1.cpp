#include "launcher/form1.h"

#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "common/colours.h"
#include "common/form_font.h"
#include "launcher/launch_label.h"
#include "common/message_box.h"
#include "launcher/platform.h"
#include "common/shape.h"
#include "common/text_fit.h"
#include "common/window_texts.h"

namespace hangarix {

using common::FormFont;
using common::SetText;
using common::TextRole;
using common::TrText;
using common::WithText;

namespace {

using common::kBlack;
using common::kBlue;
using common::kNavy;
using common::kRed;
using common::SetTextColour;

// A pixel round the letters of a caption, so that a screen at twice the
// density, whose letters are drawn from a larger size, does not cut them
// either.
constexpr int kInkClearance = 1;

// Both are compiled into the program by the picture tool.
const QString kPicture = QStringLiteral(":/hangarix/monoplane.png");
const char* const kIconSizes[] = {"16", "32", "48", "64"};

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char* size : kIconSizes)
        icon.addFile(QStringLiteral(":/hangarix/icon_%1.png").arg(QLatin1String(size)));
    return icon;
}

// Sizes a one-line label round the ink of its letters, with `clearance`
// pixels free on every side. The font's line box alone does not hold them:
// Tahoma's háčky, čárky and kroužky reach two pixels above its ascent, and
// a "V" or an italic letter overhangs its advance. The text keeps its place
// in the label's box, moved in by the margins; the box keeps its position.
void FitAroundInk(QLabel* label, int clearance)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    // Relative to the start of the baseline: rows above it are negative.
    const QRect ink = metrics.tightBoundingRect(text);
    const int advance = metrics.horizontalAdvance(text);
    label->setContentsMargins(std::max(0, -ink.left()) + clearance,
                              std::max(0, -(metrics.ascent() + ink.top())) + clearance,
                              std::max(0, ink.right() + 1 - advance) + clearance,
                              std::max(0, ink.bottom() + 1 - metrics.descent()) + clearance);
    label->adjustSize();
}

// A label sized round its text, drawn straight onto whatever lies under it.
template <class Label = QLabel>
Label* TransparentLabel(QWidget* parent, const char* name, const TrText& text, QPoint at,
                        const QFont& font, const QColor& colour, int clearance)
{
    auto* label = new Label(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAutoFillBackground(false);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    SetTextColour(label, colour);
    // Sized round its text again in every language, where it was placed.
    const auto place = [label, text, clearance, at] {
        label->setText(text());
        FitAroundInk(label, clearance);
        label->move(at);
    };
    if (text.Fixed()) place();
    else SetText(label, "text", place);
    common::KeepOwnWidth(label);
    return label;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), clock_([] { return std::chrono::steady_clock::now(); }), starter_(platform::StartDetached)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kLauncherTitle);
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(391, 295);
    setFont(FormFont(8));

    Shape1 = new Shape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 390, 295);
    Shape1->SetBrushColor(kNavy);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(5, 5, 380, 285);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap(kPicture));

    const QFont launchFont = FormFont(10, true);
    QLabel** fields[] = {&Label1, &Label2, &Label3, &Label4};
    for (std::size_t i = 0; i < kLaunchTable.size(); ++i) {
        const LaunchEntry& entry = kLaunchTable[i];
        auto* label = TransparentLabel<::hangarix::LaunchLabel>(this, entry.Label, [caption = entry.Caption] { return tr(caption); },
                                                                entry.Position, launchFont, kBlack,
                                                                ::hangarix::LaunchLabel::kFrameClearance);
        label->setProperty("Tag", entry.Tag);
        label->installEventFilter(this);
        // Reached with Tab, started with Enter or Space as by a click; a
        // screen reader names the program it starts.
        SetText(label, TextRole::AccessibleDescription, [program = entry.Program, folder = entry.Folder] {
            return tr("Spustí program %1 ze složky %2.").arg(QString::fromLatin1(program), QString::fromLatin1(folder));
        });
        connect(label, &::hangarix::LaunchLabel::Activated, this, [this, tag = entry.Tag] { ActivateLabel(tag); });
        *fields[i] = label;
    }

    Label5 = TransparentLabel(this, "Label5", TR_TEXT("Kliknutím spusť zvolený program"),
                              {62, 10}, FormFont(12, true, true), kBlue, kInkClearance);

    Button5 = WithText(new QPushButton(this), TR_TEXT("Konec"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setGeometry(152, 256, 75, 25);
    Button5->setFont(FormFont(12, true));
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    SetText(Button5, TextRole::AccessibleDescription, TR_TEXT("Zavře spouštěč."));
    setTabOrder(Label1, Label2);
    setTabOrder(Label2, Label3);
    setTabOrder(Label3, Label4);
    setTabOrder(Label4, Button5);
    common::FitTextsWhenShown(this);
}

void TForm1::ActivateLabel(int tag)
{
    switch (tag) {
    case 1: Label1Click(); break;
    case 2: Label2Click(); break;
    case 3: Label3Click(); break;
    case 4: Label4Click(); break;
    default: break;
    }
}

QString TForm1::ProgramPath(int tag) const
{
    // Without the launcher's own folder a relative path would start whatever
    // lies in the working folder.
    if (!AppFolder.startsWith(QLatin1Char('/'))) return {};
    for (const LaunchEntry& entry : kLaunchTable) {
        if (entry.Tag != tag) continue;
        return AppFolder + QString::fromLatin1(entry.Folder) + QDir::separator() +
               platform::ExecutableName(QString::fromLatin1(entry.Program));
    }
    return {};
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm1::RetranslateTexts()
{
    common::ApplyTexts(this);
    common::TextsRetranslated(this);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

void TForm1::FormShow()
{
    AppFolder = platform::ExecutableFolder(&folderProblem_);
}

std::array<QLabel*, 4> TForm1::LaunchLabels() const
{
    return {Label1, Label2, Label3, Label4};
}

QLabel* TForm1::LaunchLabel(QObject* object) const
{
    for (QLabel* label : LaunchLabels())
        if (label == object) return label;
    return nullptr;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    QLabel* label = LaunchLabel(watched);
    if (!label) return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Enter:
        LabelsMouseEnter(label);
        break;
    case QEvent::Leave:
        LabelsMouseLeave(label);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressedLabel_ = label;
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: the double click is one
        // click, made by the first press, and this press's release makes
        // none.
        pressedLabel_ = nullptr;
        return true;
    case QEvent::MouseButtonRelease: {
        // A click is a release of the left button over the label it was
        // pressed on.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        const bool click = pressedLabel_ == label && label->rect().contains(mouse->position().toPoint());
        pressedLabel_ = nullptr;
        if (!click) break;
        if (label == Label1) Label1Click();
        else if (label == Label2) Label2Click();
        else if (label == Label3) Label3Click();
        else if (label == Label4) Label4Click();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::LabelsMouseEnter(QLabel* label)
{
    SetTextColour(label, kRed);
}

void TForm1::LabelsMouseLeave(QLabel* label)
{
    SetTextColour(label, kBlack);
}

void TForm1::Label1Click() { StartProgram(1); }
void TForm1::Label2Click() { StartProgram(2); }
void TForm1::Label3Click() { StartProgram(3); }
void TForm1::Label4Click() { StartProgram(4); }

void TForm1::Button5Click()
{
    close();
}

void TForm1::SetClock(Clock clock)
{
    clock_ = std::move(clock);
}

void TForm1::SetStarter(Starter starter)
{
    starter_ = std::move(starter);
}

void TForm1::StartProgram(int tag)
{
    if (tag < 1 || tag > static_cast<int>(lastStarts_.size())) return;
    const QString program = ProgramPath(tag);
    if (program.isEmpty()) {
        common::ShowErrorBox(this, windowTitle(), folderProblem_, QStringLiteral("StartFailedMessage"));
        return;
    }
    // A program takes a moment to show its window, and a user who sees
    // nothing yet clicks again: the same program is not started twice
    // within the interval. Only a start that happened counts, so that a
    // program installed after a failed start can be started at once.
    const auto now = clock_();
    std::optional<std::chrono::steady_clock::time_point>& last = lastStarts_[tag - 1];
    if (last && now - *last < kRestartInterval) return;

    const platform::StartResult result = starter_(program);
    if (result == platform::StartResult::Started) {
        last = now;
        return;
    }

    // Say what the system's file manager would say, in the launcher's
    // language, and leave the window as it was.
    const QString text = result == platform::StartResult::Missing
                             ? tr("Program „%1“ nebyl nalezen.").arg(program)
                             : tr("Program „%1“ nelze spustit.").arg(program);
    common::ShowErrorBox(this, windowTitle(), text, QStringLiteral("StartFailedMessage"));
}

}  // namespace hangarix

#include "moc_form1.cpp"
