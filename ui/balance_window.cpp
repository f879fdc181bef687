/*
 * Runs the dialog that checks how a real model balances against the calculated centre of gravity,
 * and lists the earlier checks. Typed texts become a balance entry in EntryFromFields; Evaluate
 * ties that entry to the current calculation, has the model code answer it, shows the answer and
 * appends the entry to the record shared with the calculator window. The record's signals drive
 * the refreshing of the target line and the history, and the target line's state decides whether a
 * check may be evaluated. Input errors travel as exceptions to the guarded slots, and an entry is
 * appended only after it has been answered without an error.
 */
#include "ui/balance_window.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "ui/calculator_window.h"
#include "model/fields.h"
#include "common/message_box.h"
#include "forms/key_filter.h"
#include "model/model_details.h"
#include "ui/model_files.h"
#include "ui/model_menu.h"
#include "numbers/numbers.h"
#include "ui/platform.h"

namespace lumavek::ui {

namespace {

// Looked up at each call, so the name follows the current language. A free function has no tr() of
// its own, hence the translation context spelled out in full.
QString MethodName(model::BalanceMethod m)
{
    switch (m) {
    case model::BalanceMethod::Measured: return QCoreApplication::translate("lumavek::ui::BalanceWindow", "změřená poloha těžiště");
    case model::BalanceMethod::TwoSupports: return QCoreApplication::translate("lumavek::ui::BalanceWindow", "dvě podpěry");
    case model::BalanceMethod::HeldAtTarget: return QCoreApplication::translate("lumavek::ui::BalanceWindow", "podepřen v cílovém těžišti");
    }
    return {};
}

// Rounds first and converts after. The decimal separator is the one EntryFromFields reads by, so
// numbers are shown the way they are to be typed.
QString Shown(double v, int digit) { return QString::fromStdString(NumberToText(RoundToDigit(v, digit), DecimalSeparator().toStdString())); }

// The spoken text does double duty: EntryFromFields quotes the accessible name in its messages to
// say which field is empty or not a number. A field made without one would give a message that
// names nothing.
QLineEdit* Field(QWidget* parent, const char* name, FieldKind kind, const TrText& speak, const QString& text = {})
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QLatin1String(name));
    SetText(field, TextRole::AccessibleName, speak);
    field->setMaximumWidth(110);
    // As long as a model file's value may be: a longer one would be kept
    // with the check and then refused at every save.
    field->setMaxLength(static_cast<int>(model::kMaxFieldLength));
    KeyFilter::Install(field, kind);
    return field;
}

// A label whose glyphs may reach past their advance (an accent above, "í" at
// the end) without being cut: a little room on every side.
QLabel* Caption(const TrText& text, QWidget* parent)
{
    auto* label = WithText(new QLabel(parent), text);
    label->setContentsMargins(1, 2, 3, 2);
    return label;
}

// The field arrives as a child of the page and is handed over to the new box, which owns it from
// then on. The window's own pointer to the field stays valid because only the parent changes.
QWidget* WithUnit(QWidget* parent, QLineEdit* field, const TrText& unit)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    field->setParent(box);
    row->addWidget(field);
    row->addWidget(Caption(unit, box));
    row->addStretch(1);
    return box;
}

}  // namespace

// Works the answer out again from the stored entry at each call, so the line follows the current
// language and number format. An exception from the calculation is not caught here; RefreshHistory
// turns it into a row of its own.
QString BalanceHistoryLine(const model::BalanceEntry& entry, const TDetails& details)
{
    QString line = QString::fromStdString(entry.date) + QStringLiteral(" · ") + MethodName(entry.method) +
                   QStringLiteral(" · ");
    const model::BalanceAnswer a = model::AnswerBalance(entry, details);
    // An entry that cannot be answered still gets its date and method, followed by the reason in
    // place of the numbers.
    if (a.error) return line + QString::fromStdString(*a.error);
    const TBalanceResult& r = a.result;
    QStringList parts;
    // Each value is optional and is added only when the method yielded it, so joining the parts at
    // the end leaves no stray commas around missing ones.
    if (r.CgPosition) parts << QCoreApplication::translate("lumavek::ui::BalanceWindow", "těžiště %1 mm").arg(Shown(*r.CgPosition, -2));
    if (r.Margin) parts << QCoreApplication::translate("lumavek::ui::BalanceWindow", "rezerva %1 %").arg(Shown(*r.Margin, -1));
    if (r.Verdict) parts << QString::fromStdString(Render(VerdictShortText(*r.Verdict), WindowFormat()));
    // Held at the target without the mass, the ballast is all it found.
    if (!r.Verdict && r.BallastMass)
        parts << QCoreApplication::translate("lumavek::ui::BalanceWindow", "zátěž %1 g v místě %2 mm").arg(Shown(*r.BallastMass, 0), Shown(*r.BallastAt, -2));
    line += parts.join(QStringLiteral(", "));
    // What it rests on, each part on a line of its own so that the list
    // stays as narrow as the window.
    for (const std::string& part : Render(model::BalanceNotes(a), WindowFormat()))
        line += QStringLiteral("\n    ") + QString::fromStdString(part);
    return line;
}

// Lightness runs from 0 to 255 and is split at 128: a white background (255) gets the dark red, a
// black one (0) the pale red.
QColor BalanceWindow::UnstableColour(const QPalette& palette)
{
    // Red that stands out on the window's background, light or dark.
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 110, 110) : QColor(192, 0, 0);
}

// Builds the widgets, connects them, and only then picks the starting method and fills the target
// line and the history. Both refreshes use the labels, the list and the buttons, so they have to
// come after all of these exist.
BalanceWindow::BalanceWindow(QWidget* calculatorWindow)
    : QDialog(calculatorWindow), record_(CalculationRecord::Of(calculatorWindow))
{
    setObjectName(QStringLiteral("BalanceWindow"));
    SetText(this, TextRole::WindowTitle, TR_TEXT("Kontrola vyvážení"));
    auto* layout = new QVBoxLayout(this);

    Reminder = WithText(new QLabel(this), TR_TEXT("Model musí stát vodorovně a být kompletní: akumulátor, kabina, zátěž "
                                                  "a vše ostatní na svém místě a upevněné."));
    Reminder->setObjectName(QStringLiteral("Reminder"));
    Reminder->setContentsMargins(1, 2, 3, 2);
    Reminder->setWordWrap(true);
    layout->addWidget(Reminder);
    Target = new QLabel(this);
    Target->setObjectName(QStringLiteral("Target"));
    // The labels below show what a model file holds and what failed on it.
    Target->setTextFormat(Qt::PlainText);
    Target->setContentsMargins(1, 2, 3, 2);
    Target->setWordWrap(true);
    layout->addWidget(Target);

    auto* methodBox = WithText(new QGroupBox(this), TR_TEXT("Způsob"));
    auto* methodRow = new QVBoxLayout(methodBox);
    MethodMeasured = WithText(new QRadioButton(methodBox), TR_TEXT("Změřená poloha těžiště"));
    MethodTwoSupports = WithText(new QRadioButton(methodBox), TR_TEXT("Dvě podpěry (váhy)"));
    MethodHeldAtTarget = WithText(new QRadioButton(methodBox), TR_TEXT("Podepřený v cílovém těžišti, váha pod ocasem"));
    MethodMeasured->setObjectName(QStringLiteral("MethodMeasured"));
    MethodTwoSupports->setObjectName(QStringLiteral("MethodTwoSupports"));
    MethodHeldAtTarget->setObjectName(QStringLiteral("MethodHeldAtTarget"));
    auto* group = new QButtonGroup(this);
    int id = 0;
    // The ids 0, 1 and 2 given here are also the page indexes in Methods and the cases in
    // EntryFromFields. A method added or moved must change place in all three, or the fields of
    // one method would be read as another's.
    for (QRadioButton* b : {MethodMeasured, MethodTwoSupports, MethodHeldAtTarget}) {
        group->addButton(b, id++);
        methodRow->addWidget(b);
    }
    layout->addWidget(methodBox);

    Methods = new QStackedWidget(this);
    Methods->setObjectName(QStringLiteral("Methods"));
    const TrText mmFromLe = TR_TEXT("mm za náběžnou hranou kořene");
    {
        auto* page = new QWidget(Methods);
        auto* form = new QFormLayout(page);
        // Positions are signed because they count from the root's leading edge and a point ahead
        // of it is negative. Masses take the plain number kind.
        EditCg = Field(page, "EditCg", FieldKind::SignedNumber, TR_TEXT("Model se vyvažuje v"));
        EditMass = Field(page, "EditMass", FieldKind::Number, TR_TEXT("Hmotnost modelu"));
        form->addRow(Caption(TR_TEXT("Model se vyvažuje v"), page), WithUnit(page, EditCg, mmFromLe));
        form->addRow(Caption(TR_TEXT("Hmotnost modelu (nepovinné)"), page), WithUnit(page, EditMass, QStringLiteral("g")));
        Methods->addWidget(page);
    }
    {
        auto* page = new QWidget(Methods);
        auto* form = new QFormLayout(page);
        EditFrontX = Field(page, "EditFrontX", FieldKind::SignedNumber, TR_TEXT("Přední podpěra, poloha"));
        EditFrontMass = Field(page, "EditFrontMass", FieldKind::Number, TR_TEXT("Přední podpěra, údaj váhy"));
        EditRearX = Field(page, "EditRearX", FieldKind::SignedNumber, TR_TEXT("Zadní podpěra, poloha"));
        EditRearMass = Field(page, "EditRearMass", FieldKind::Number, TR_TEXT("Zadní podpěra, údaj váhy"));
        form->addRow(Caption(TR_TEXT("Přední podpěra v"), page), WithUnit(page, EditFrontX, mmFromLe));
        form->addRow(Caption(TR_TEXT("Údaj váhy pod ní"), page), WithUnit(page, EditFrontMass, QStringLiteral("g")));
        form->addRow(Caption(TR_TEXT("Zadní podpěra v"), page), WithUnit(page, EditRearX, mmFromLe));
        form->addRow(Caption(TR_TEXT("Údaj váhy pod ní"), page), WithUnit(page, EditRearMass, QStringLiteral("g")));
        Methods->addWidget(page);
    }
    {
        auto* page = new QWidget(Methods);
        auto* form = new QFormLayout(page);
        EditTailX = Field(page, "EditTailX", FieldKind::SignedNumber, TR_TEXT("Zadní podpěra, poloha"));
        EditTailMass = Field(page, "EditTailMass", FieldKind::Number, TR_TEXT("Zadní podpěra, údaj váhy"));
        // The mass has a field of its own on this page, separate from EditMass on the first one;
        // EntryFromFields reads whichever belongs to the page in view.
        EditHeldMass = Field(page, "EditHeldMass", FieldKind::Number, TR_TEXT("Hmotnost modelu"));
        form->addRow(Caption(TR_TEXT("Zadní podpěra v"), page), WithUnit(page, EditTailX, mmFromLe));
        form->addRow(Caption(TR_TEXT("Údaj váhy pod ní"), page), WithUnit(page, EditTailMass, QStringLiteral("g")));
        form->addRow(Caption(TR_TEXT("Hmotnost modelu (nepovinné)"), page), WithUnit(page, EditHeldMass, QStringLiteral("g")));
        Methods->addWidget(page);
    }
    layout->addWidget(Methods);

    auto* common = WithText(new QGroupBox(this), TR_TEXT("Přesnost a náprava"));
    auto* form = new QFormLayout(common);
    const QString one = QStringLiteral("1");
    // Both steps start at 1 but are optional: a cleared field is left out of the entry instead of
    // being refused.
    EditScaleStep = Field(common, "EditScaleStep", FieldKind::Number, TR_TEXT("Krok váhy"), one);
    EditPositionStep = Field(common, "EditPositionStep", FieldKind::Number, TR_TEXT("Krok měření polohy"), one);
    EditBatteryMass = Field(common, "EditBatteryMass", FieldKind::Number, TR_TEXT("Hmotnost akumulátoru"));
    EditBallastAt = Field(common, "EditBallastAt", FieldKind::SignedNumber, TR_TEXT("Zátěž umístit v"));
    form->addRow(Caption(TR_TEXT("Krok váhy"), common), WithUnit(common, EditScaleStep, QStringLiteral("g")));
    form->addRow(Caption(TR_TEXT("Krok měření polohy"), common), WithUnit(common, EditPositionStep, QStringLiteral("mm")));
    form->addRow(Caption(TR_TEXT("Hmotnost akumulátoru"), common), WithUnit(common, EditBatteryMass, QStringLiteral("g")));
    // Ballast goes on the nose as often as on the tail: the sign is said where it is typed.
    SetText(EditBallastAt, TextRole::ToolTip, TR_TEXT(
        "Místo zátěže v mm za náběžnou hranou kořene křídla; místo před ní (na čumáku) zadejte záporně, "
        "například -150. Bez zadaného místa se zátěž na ocas počítá ve 25 % SAT VOP, u samokřídla na odtokové "
        "hraně konce křídla."));
    form->addRow(Caption(TR_TEXT("Zátěž umístit v"), common),
                 WithUnit(common, EditBallastAt, TR_TEXT("mm za náběžnou hranou kořene, před ní záporně")));
    layout->addWidget(common);

    Result = new QLabel(this);
    Result->setObjectName(QStringLiteral("Result"));
    Result->setTextFormat(Qt::PlainText);
    Result->setContentsMargins(1, 2, 3, 2);
    Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The advice can be longer than the window is wide.
    Result->setWordWrap(true);
    // Verdict is created after Result but added to the layout before it, so it stands above the
    // details.
    Verdict = new QLabel(this);
    Verdict->setObjectName(QStringLiteral("Verdict"));
    Verdict->setTextFormat(Qt::PlainText);
    Verdict->setContentsMargins(1, 2, 3, 2);
    QFont bold = Verdict->font();
    bold.setBold(true);
    Verdict->setFont(bold);
    layout->addWidget(Verdict);
    layout->addWidget(Result);

    layout->addWidget(Caption(TR_TEXT("Dřívější kontroly"), this));
    History = new QListWidget(this);
    History->setObjectName(QStringLiteral("History"));
    SetText(History, TextRole::AccessibleName, TR_TEXT("Dřívější kontroly"));
    History->setMinimumHeight(90);
    // A check may take several lines: the rows' colours tell them apart.
    History->setAlternatingRowColors(true);
    layout->addWidget(History);

    auto* buttons = new QHBoxLayout;
    // A mistaken check (a wrong reading typed) would otherwise stay in the
    // model for good.
    RemoveButton = WithText(new QPushButton(this), TR_TEXT("Odebrat kontrolu…"));
    RemoveButton->setObjectName(QStringLiteral("RemoveButton"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a number
    // field would then click one of them. The two buttons below are set the same way.
    RemoveButton->setAutoDefault(false);
    // Nothing is selected at the start; the currentRowChanged connection below enables the button
    // once a row is current.
    RemoveButton->setEnabled(false);
    buttons->addWidget(RemoveButton);
    buttons->addStretch(1);
    EvaluateButton = WithText(new QPushButton(this), TR_TEXT("Vyhodnotit"));
    EvaluateButton->setObjectName(QStringLiteral("EvaluateButton"));
    CloseButton = WithText(new QPushButton(this), TR_TEXT("Zavřít"));
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* b : {EvaluateButton, CloseButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    // The button's id is passed straight on as the page index. idClicked comes only from a click,
    // not from setChecked, which is why the starting page is set separately below.
    connect(group, &QButtonGroup::idClicked, Methods, &QStackedWidget::setCurrentIndex);
    // Evaluate reports wrong input by throwing, and an exception must not pass through Qt's signal
    // delivery, so the call goes through GuardedSlot.
    connect(EvaluateButton, &QPushButton::clicked, this, GuardedSlot([this] { Evaluate(); }));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(History, &QListWidget::currentRowChanged, this,
            [this](int row) { RemoveButton->setEnabled(row >= 0); });
    connect(RemoveButton, &QPushButton::clicked, this, GuardedSlot([this] { RemoveChosenCheck(); }));
    // Passing this as the context ends the connection when the dialog is destroyed, so a later
    // signal from the record cannot reach a window that is gone.
    connect(record_, &CalculationRecord::Changed, this, [this] {
        RefreshTarget();
        RefreshHistory();
    });
    // Stale results affect only the target line and the evaluate button. RefreshHistory does not
    // look at staleness, so the list is left alone.
    connect(record_, &CalculationRecord::Stale, this, [this] { RefreshTarget(); });
    MethodTwoSupports->setChecked(true);
    Methods->setCurrentIndex(1);
    RefreshTarget();
    RefreshHistory();
    layout->setSpacing(8);
    // The height is at least 720 and grows to the layout's own hint when that is larger.
    resize(600, qMax(720, sizeHint().height()));
}

// ApplyTexts renews the texts registered through SetText and WithText. The target line and the
// history rows are set directly, so they are rebuilt here. Rebuilding clears the list and with it
// the selection; the row number is kept and put back, and it still means the same check because
// the entries have not changed. With nothing selected the row is -1, which selects nothing again.
void BalanceWindow::RetranslateTexts()
{
    ApplyTexts(this);
    RefreshTarget();
    const int row = History->currentRow();
    RefreshHistory();
    History->setCurrentRow(row);
    TextsRetranslated(this);
}

// The base class handles the event first. The retranslation is guarded because Qt does not support
// exceptions leaving an event handler.
void BalanceWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

// Goes through the states in order: no result yet, a stale result, details that fail to load, and
// a usable result. Only the last enables the evaluate button; each of the others disables it and
// puts the reason in the label.
void BalanceWindow::RefreshTarget()
{
    if (!record_->HasResult()) {
        Target->setText(tr("Nejdříve spočítejte polohu těžiště tlačítkem „Výpočet“; kontrola se měří "
                                       "proti vypočtenému těžišti."));
        EvaluateButton->setEnabled(false);
        return;
    }
    if (record_->IsStale()) {
        // A check against the CG of other texts would judge the wrong model.
        Target->setText(NotCalculated(kBalanceNotCalculated));
        EvaluateButton->setEnabled(false);
        return;
    }
    try {
        const TDetails d = record_->Details();
        Target->setText(tr("Vypočtené těžiště %1 mm za náběžnou hranou kořene křídla, neutrální bod "
                                       "%2 mm, hloubka SAT %3 mm, pásmo těžištní rezervy %4 až %5 %.")
                            .arg(Shown(d.CgPosition, -2), Shown(d.NeutralPoint, -2), Shown(d.MeanChord, -2),
                                 Shown(d.Band.Low, -1), Shown(d.Band.High, -1)));
        EvaluateButton->setEnabled(true);
    } catch (const std::exception& failure) {
        Target->setText(QString::fromUtf8(failure.what()));
        EvaluateButton->setEnabled(false);
    }
}

// The details are fetched once for all rows. If that fails, the message is kept and thrown again
// inside the loop for each entry, so three entries give three rows, each with its own date and
// method and the same reason, instead of an empty list.
void BalanceWindow::RefreshHistory()
{
    History->clear();
    if (!record_->HasResult()) return;
    std::optional<TDetails> details;
    QString failure;
    try {
        details = record_->Details();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // Newest first: the list grows at its top. A check that cannot be shown
    // says so in its own row; the older ones stay in sight.
    const auto& entries = record_->Balance();
    // Walking backwards puts the last entry in row 0. RemoveChosenCheck relies on this order to
    // turn a row into an entry's index.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        QString line;
        try {
            if (!details) throw std::runtime_error(failure.toStdString());
            line = BalanceHistoryLine(*it, *details);
        } catch (const std::exception& e) {
            line = QString::fromStdString(it->date) + QStringLiteral(" · ") + MethodName(it->method) +
                   tr(" · kontrolu nelze ukázat: ") + QString::fromUtf8(e.what());
        }
        History->addItem(line);
        History->item(History->count() - 1)->setToolTip(line);
    }
}

// A row counts from the newest check and an index from the oldest, so the index is size - 1 - row:
// with three checks, row 0 removes index 2 and row 2 removes index 0.
void BalanceWindow::RemoveChosenCheck()
{
    const int row = History->currentRow();
    const auto& entries = record_->Balance();
    // Without this check a row of -1 would lead to a null list item below, and a row past the end
    // would make the unsigned subtraction wrap round to a huge index.
    if (row < 0 || row >= static_cast<int>(entries.size())) return;
    QMessageBox box(QMessageBox::Question, windowTitle(), QString(), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("RemoveBalanceCheck"));
    // Only the first line of the row is quoted; the notes on the lines below it would swell the
    // question.
    common::SetPlainTexts(box,
                          tr("Odebrat kontrolu „%1“?").arg(History->item(row)->text().section(QLatin1Char('\n'), 0, 0)),
                          tr("Kontrola zmizí z modelu; soubor se změní, až model uložíte."));
    QPushButton* remove = box.addButton(tr("&Odebrat"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Ponechat"), QMessageBox::RejectRole);
    remove->setObjectName(QStringLiteral("Remove"));
    keep->setObjectName(QStringLiteral("Keep"));
    // Keep is both the default and the escape button, so neither Enter on opening nor Escape
    // removes a check.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() != remove) return;
    // The list shows the newest first.
    record_->RemoveBalance(entries.size() - 1 - static_cast<std::size_t>(row));
}

// Reads only the page in view and the fields common to all methods; texts left on the other pages
// are ignored. The first field that is empty though required, or not a number, throws
// EBalanceInput, so a returned entry has passed all these checks. Whether the numbers make sense
// together is left to AnswerBalance.
model::BalanceEntry BalanceWindow::EntryFromFields() const
{
    const QString sep = DecimalSeparator();
    // A text as typed, with "." for the file; empty for an empty field.
    auto text = [&](const QLineEdit* field, bool required) -> std::optional<std::string> {
        const QString typed = field->text();
        if (typed.isEmpty()) {
            if (required)
                throw EBalanceInput(tr("Vyplňte pole „%1“.").arg(field->accessibleName()).toStdString());
            return std::nullopt;
        }
        // The conversion is run only to see whether it throws. Its number is dropped, as the entry
        // keeps the typed text and so loses no digits to rounding.
        try {
            (void)TextToNumber(typed.toStdString(), sep.toStdString());
        } catch (const std::exception&) {
            throw EBalanceInput(
                tr("Text „%1“ v poli „%2“ není číslo.").arg(typed, field->accessibleName()).toStdString());
        }
        // Where the window's separator is a comma, a typed 12,5 is kept as 12.5, so the entry
        // reads the same under any window separator.
        return model::ReplaceSeparator(typed.toStdString(), sep.toStdString(), ".");
    };
    auto point = [&](const QLineEdit* x, const QLineEdit* mass) {
        // Both texts are asked for as required, so an empty field throws before the optionals are
        // dereferenced.
        return model::BalancePoint{*text(x, true), *text(mass, true)};
    };
    model::BalanceEntry e;
    e.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    switch (Methods->currentIndex()) {
    case 0:
        e.method = model::BalanceMethod::Measured;
        e.cg = text(EditCg, true);
        e.mass = text(EditMass, false);
        break;
    case 1:
        e.method = model::BalanceMethod::TwoSupports;
        e.front = point(EditFrontX, EditFrontMass);
        e.rear = point(EditRearX, EditRearMass);
        break;
    default:
        e.method = model::BalanceMethod::HeldAtTarget;
        e.tail = point(EditTailX, EditTailMass);
        e.mass = text(EditHeldMass, false);
        break;
    }
    e.scaleStep = text(EditScaleStep, false);
    e.positionStep = text(EditPositionStep, false);
    e.batteryMass = text(EditBatteryMass, false);
    // The ballast's place may be left empty for the first two methods. For a model held at the
    // target it is required, and an empty field is refused.
    e.ballastAt = text(EditBallastAt, e.method == model::BalanceMethod::HeldAtTarget);
    return e;
}

// The order matters: the entry is read, given its reference, answered, and only then shown and
// appended. Whatever throws on the way to an answer leaves the record and the list of checks as
// they were.
void BalanceWindow::Evaluate()
{
    // The button is already disabled for a stale result; testing again here keeps an entry from
    // being judged against outdated details however the call came about.
    if (record_->IsStale()) throw EBalanceInput(NotCalculated(kBalanceNotCalculated).toStdString());
    model::BalanceEntry entry = EntryFromFields();
    const TDetails details = record_->Details();
    // Kept with what it is judged against, it answers the same later.
    model::KeepReference(entry, details);
    const model::BalanceAnswer answer = model::AnswerBalance(entry, details);
    // A fresh check with an error is refused outright, unlike a stored one, whose error
    // BalanceHistoryLine shows in its row.
    if (answer.error) throw EBalanceInput(*answer.error);
    // Written again in the window's language at every change of it.
    SetText(Result, "result", [this, answer] {
        // This runs again long after Evaluate has returned, so the answer is captured by copy; a
        // reference to the local would dangle.
        const TBalanceResult& r = answer.result;
        const TFormat format = WindowFormat();
        // The verdict has a line of its own above.
        QStringList lines;
        for (const TText& line : BalanceLines(r, answer.reference))
            if (line.Code != TTextCode::BalanceVerdict) lines << QString::fromStdString(Render(line, format));
        Result->setText(lines.join(QLatin1Char('\n')));
        if (r.Verdict) {
            Verdict->setText(QString::fromStdString(Render(VerdictText(*r.Verdict), format)));
            QPalette p = Verdict->palette();
            // The colour is set for every verdict, not just the unstable one, so that a red left
            // by an earlier check does not stay on a later, better one.
            p.setColor(QPalette::WindowText, *r.Verdict == TVerdict::Unstable ? UnstableColour(palette())
                                                                               : palette().color(QPalette::WindowText));
            Verdict->setPalette(p);
        } else {
            // An answer without a verdict has none to print, so a fixed sentence takes its place
            // and the dialog's own palette clears any earlier red.
            Verdict->setText(tr("Se zátěží bude těžiště v cíli."));
            Verdict->setPalette(palette());
        }
    });
    // The entry goes in with its reference already kept, and the list is rebuilt at once so that
    // the new check appears in the top row.
    record_->AppendBalance(entry);
    RefreshHistory();
}

// The dialog lives on the stack and exec() blocks until it is closed. It is destroyed on return,
// before its parent, so the parent has no child left to delete.
void OpenBalanceWindow(QWidget* calculatorWindow)
{
    BalanceWindow window(calculatorWindow);
    window.exec();
}

void RegisterBalanceWindow()
{
    // Registering only stores how to add the entry; the dialog is built anew at each use of the
    // action. The action keeps the window's plain pointer, so it must not be triggered after that
    // window is gone.
    RegisterModelMenuEntries("balance", [](QMenu* menu, CalculatorWindow* window) {
        AddMenuAction(menu, "ActionBalance", TR_TEXT_IN("lumavek::ui::BalanceWindow", "&Kontrola vyvážení…"), QKeySequence::UnknownKey,
                      [window] { OpenBalanceWindow(window); });
    });
}

}  // namespace lumavek::ui
