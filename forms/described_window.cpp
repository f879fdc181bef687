/*
 * Builds fixed-layout dialogs of entry fields, result fields, buttons and one picture, and keeps
 * them consistent while the user types, moves the focus or changes the language. The Add methods
 * create the controls and register entry fields in entryFields_ and entryTexts_. An edit then runs
 * through EntryTextChanged, which clears stale results, and a focus change runs through
 * eventFilter to EntryFieldEnter and ShowPicture. PictureShown remembers the current picture, so
 * that RetranslateTexts can describe it again in the new language.
 */
#include "forms/described_window.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QVariant>
#include <QtMath>
#include <algorithm>

#include "common/text_fit.h"
#include "forms/application.h"
#include "forms/errors.h"
#include "forms/fonts.h"
#include "numbers/numbers.h"
#include "forms/pictures.h"

namespace forms {
namespace {

// The dynamic property that ties an entry field to its picture: AddEntryField writes it and
// FieldPicture reads it back.
const char* const kPictureProperty = "PictureFile";

}  // namespace

// Joins what a row has of its own (names, position, kind, tag, picture, unit) with the sizes and
// inner places that rows of one layout share. Only row.At is a place in the group's parent; the
// field and unit places count from the box's corner.
EntryGroup Entry(const EntryBoxLayout& layout, const EntryRowText& row)
{
    return EntryGroup{row.Group, row.Caption, QRect(row.At, layout.Box), row.Field,
                      layout.Field, row.Kind, row.Tag, row.Picture, row.UnitName, row.Unit,
                      layout.Unit, layout.UnitWidth};
}

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

DescribedWindow::DescribedWindow(QWidget* parent, const TrText& caption, QSize clientSize, QPoint position,
                                 bool statusBar)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    SetText(this, TextRole::WindowTitle, caption);
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
    const MenuFrame frame = AddMenuFrame(this, clientSize, statusBar);
    client_ = frame.Client;
    menuBar_ = frame.Bar;
    statusBar_ = frame.Status;
    // Lays the window out at once rather than on a later event, so the frame's sizes are settled
    // before the window is placed.
    layout()->activate();
    move(position);
    setSizeGripEnabled(false);
    // Once the window's texts are set, a translation's longer texts widen
    // the client; the Czech ones fit the designed places as they are.
    common::FitTextsWhenShown(this, client_);
}

QGroupBox* DescribedWindow::AddGroupBox(QWidget* parent, const QString& name,
                                         const TrText& caption, const QRect& geometry)
{
    auto* box = new QGroupBox(In(parent));
    box->setObjectName(name);
    SetText(box, TextRole::Text, caption);
    box->setGeometry(geometry);
    box->setFlat(false);
    return box;
}

// A default-constructed font means the label keeps the font it inherits. The font is set before
// the text is placed, because the room the text takes depends on it.
QLabel* DescribedWindow::AddLabel(QWidget* parent, const QString& name, const TrText& text,
                                   QPoint position, int width, const QFont& font)
{
    auto* label = new QLabel(In(parent));
    label->setObjectName(name);
    if (font != QFont()) label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text stands where it was laid out, in every language; the label
    // grows round its ink.
    const auto place = [label, text, position, width] {
        label->setText(text());
        common::PlaceLabel(label, position, width);
    };
    if (text.Fixed()) place();
    else SetText(label, "text", place);
    // Grown over a neighbouring field, it must not take the field's clicks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLineEdit* DescribedWindow::AddEntryField(QWidget* parent, const QString& name,
                                           const QRect& geometry, FieldKind kind, int tag,
                                           const QString& pictureFile)
{
    auto* field = new QLineEdit(In(parent));
    field->setObjectName(name);
    field->setGeometry(geometry);
    SetTag(field, tag);
    field->setProperty(kPictureProperty, pictureFile);
    KeyFilter::Install(field, kind);
    field->installEventFilter(this);
    entryFields_.append(field);
    // Start from the field's present text, so that the first change signal is compared with what
    // the field really held.
    entryTexts_.insert(field, field->text());
    connect(field, &QLineEdit::textChanged, this, [this, field] { EntryTextChanged(field); });
    return field;
}

// The field and the unit label are children of the new box, so their coordinates are relative to
// it. The unit's function owns its UTF-8 copy and can translate it again after entry is gone.
QLineEdit* DescribedWindow::AddEntryGroup(QWidget* parent, const EntryGroup& entry)
{
    QGroupBox* box = AddGroupBox(parent, entry.GroupName, entry.Caption, entry.Group);
    QLineEdit* field = AddEntryField(box, entry.FieldName, entry.Field, entry.Kind, entry.Tag, entry.Picture);
    // A unit with words in it ("%bSAT") is marked for translation where it is named.
    AddLabel(box, entry.UnitName, [unit = entry.Unit.toUtf8()] { return tr(unit.constData()); },
             entry.UnitPosition, entry.UnitWidth);
    return field;
}

// Unlike an entry field, a result field gets no key filter, no focus handling and no change
// signal, so writing to it never counts as an edit. A tag above 0 lets ResetFields and
// EntryTextChanged empty it.
QLineEdit* DescribedWindow::AddResultField(QWidget* parent, const QString& name,
                                            const QRect& geometry, int tag)
{
    auto* field = new QLineEdit(In(parent));
    field->setObjectName(name);
    field->setGeometry(geometry);
    SetTag(field, tag);
    // Result fields are white in any coloured group box.
    QPalette palette = field->palette();
    // Taken from the window and not from the parent box, whose palette ColourResultGroup may have
    // changed. Both colours are set, so a coloured caption's text colour is not inherited either.
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, this->palette().color(QPalette::Text));
    field->setPalette(palette);
    return field;
}

QString DescribedWindow::NumberText(double value)
{
    return QString::fromStdString(lumavek::NumberToText(value, DecimalSeparator().toStdString()));
}

// Meant for result fields: on an entry field the new text would pass through EntryTextChanged and
// clear the results.
void DescribedWindow::ShowNumber(QLineEdit* field, double value) { field->setText(NumberText(value)); }

QPushButton* DescribedWindow::AddButton(const QString& name, const TrText& caption,
                                         const QRect& geometry, const QFont& font,
                                         std::function<void()> onClick)
{
    auto* button = new QPushButton(client_);
    button->setObjectName(name);
    SetText(button, TextRole::Text, caption);
    button->setGeometry(geometry);
    button->setFont(font);
    // Enter starts nothing: no button is ever the default one.
    button->setAutoDefault(false);
    button->setDefault(false);
    connect(button, &QPushButton::clicked, this, GuardedSlot(std::move(onClick)));
    return button;
}

// The frame leaves two pixels round the picture on each side: a 400 x 300 picture with its frame
// at (10, 20) gets a 404 x 304 frame and stands at (12, 22). The picture area is created after the
// frame, so it is stacked above it. builtIn is kept for ShowBuiltInPicture.
PictureArea* DescribedWindow::AddPictureArea(QPoint framePosition, QSize pictureSize,
                                              const QImage& builtIn)
{
    auto* frame = new Shape(client_);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(QRect(framePosition, pictureSize + QSize(4, 4)));
    frame->SetBrushColor(Qt::white);
    frame->SetPenColor(Qt::black);
    common::KeepPixelSize(frame);
    picture_ = new PictureArea(client_);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(QRect(framePosition + QPoint(2, 2), pictureSize));
    picture_->SetPicture(builtIn);
    builtInPicture_ = builtIn;
    return picture_;
}

void DescribedWindow::ColourResultGroup(QGroupBox* outer, std::initializer_list<QGroupBox*> inner,
                                         const QColor& captionColour)
{
    const QPalette window = palette();
    QPalette palette = outer->palette();
    palette.setColor(QPalette::Window, kResultGroupColour);
    palette.setColor(QPalette::WindowText, captionColour);
    palette.setColor(QPalette::Text, captionColour);
    outer->setPalette(palette);
    // Without this the box would not paint the Window colour just set for it.
    outer->setAutoFillBackground(true);
    // The inner captions and labels are in the window-text colour of the
    // designed light palette: their background is the fixed grey whatever
    // the desktop's colours, and a dark scheme's light text would vanish on it.
    const QColor text = kDesignedWindowText;
    for (QGroupBox* box : inner) {
        QPalette p = box->palette();
        p.setColor(QPalette::Window, kResultGroupColour);
        // Set explicitly, because a box inside outer would otherwise inherit captionColour from
        // it.
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        box->setPalette(p);
        box->setAutoFillBackground(true);
    }
}

// Links each widget to the one before it: A, B, C gives A to B and B to C. Every widget listed is
// also made reachable by both Tab and click.
void DescribedWindow::SetTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QString DescribedWindow::FieldPicture(const QLineEdit* field) const
{
    return field ? field->property(kPictureProperty).toString() : QString();
}

QList<QLineEdit*> DescribedWindow::EntryFields() const { return entryFields_; }

// Searches the whole window, nested boxes included; fields with Tag 0 keep their text. Emptying a
// filled entry field goes through EntryTextChanged like typing does, so EntryEdited runs for it
// too.
void DescribedWindow::ResetFields()
{
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (Tag(field) > 0) field->setText(QString());
}

void DescribedWindow::EntryTextChanged(QLineEdit* field)
{
    // Qt also tells of a text replaced by the same one (a paste over it).
    const QString text = field->text();
    if (entryTexts_.value(field) == text) return;
    // Stored before the results are cleared and EntryEdited runs, so a repeated signal for the
    // same text stops at the check above.
    entryTexts_.insert(field, text);
    // The results belong to the texts they were calculated from.
    for (QLineEdit* result : findChildren<QLineEdit*>())
        if (Tag(result) > 0 && !entryFields_.contains(result) && !result->text().isEmpty()) result->clear();
    EntryEdited(field);
}

// Does nothing here. It is called once the stored text is up to date and the tagged results are
// empty.
void DescribedWindow::EntryEdited(QLineEdit*) {}

void DescribedWindow::EntryFieldEnter(QLineEdit* field) { ShowPicture(FieldPicture(field)); }

void DescribedWindow::ShowPicture(const QString& fileName)
{
    // A window that never called AddPictureArea has no picture to change.
    if (!picture_) return;
    picture_->LoadFile(PicturePath(fileName));
    PictureShown(fileName);
}

// Call it after AddEntryField, since only a field already in entryFields_ gets the name as its
// tooltip. PictureDescription also builds on the accessible name set here.
void DescribedWindow::Speak(QWidget* control, const TrText& name, const TrText& description)
{
    SetText(control, TextRole::AccessibleName, name);
    if (description) SetText(control, TextRole::AccessibleDescription, description);
    if (auto* field = qobject_cast<QLineEdit*>(control); field && entryFields_.contains(field))
        SetText(field, TextRole::ToolTip, name);
}

// The description is kept as a function and called at each lookup, so it follows the language. A
// second one for the same file replaces the first.
void DescribedWindow::DescribePicture(const QString& fileName, const TrText& description)
{
    pictureDescriptions_.insert(fileName, description);
}

// A description given for the file wins. Otherwise the first entry field with that picture lends
// its accessible name to the general sentence, and with no such field the result is empty.
QString DescribedWindow::PictureDescription(const QString& fileName) const
{
    if (pictureDescriptions_.contains(fileName)) return pictureDescriptions_.value(fileName)();
    for (const QLineEdit* field : entryFields_)
        if (FieldPicture(field) == fileName)
            return tr("Náčrt modelu s vyznačeným rozměrem: %1").arg(field->accessibleName());
    return QString();
}

void DescribedWindow::SetDescribedPicture(QWidget* area, const TrText& name, const TrText& description)
{
    // From now on PictureShown describes this widget instead of picture_.
    described_ = area;
    SetText(area, TextRole::AccessibleName, name);
    // Until a picture with a description of its own is shown.
    SetText(area, TextRole::AccessibleDescription, description);
}

void DescribedWindow::ShowBuiltInPicture()
{
    if (!picture_) return;
    picture_->SetPicture(builtInPicture_);
    PictureShown(QString());
}

void DescribedWindow::PictureShown(const QString& fileName)
{
    // Remembered even when there is no area to describe, as RetranslateTexts passes it in again.
    pictureShown_ = fileName;
    QWidget* area = described_ ? described_.data() : picture_;
    if (!area) return;
    const QString description = PictureDescription(fileName);
    if (!description.isEmpty()) area->setAccessibleDescription(description);
}

// The order matters: a sketch's description contains its field's accessible name, so the names are
// renewed by ApplyTexts before PictureShown composes the sentence again.
void DescribedWindow::RetranslateTexts()
{
    ApplyTexts(this);
    PictureShown(pictureShown_);
    RemakeTexts();
    TextsRetranslated(this);
}

void DescribedWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

bool DescribedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && entryFields_.contains(field)) {
            // The enter handler runs when the focus moves to the field, not
            // when the window gets the focus back (after a message box, or
            // from another program) and returns it to the same field.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Closing a message box returns the focus to the field last entered with the
            // active-window reason, and nothing runs. Tab or a click onto a field has another
            // reason, and a different field fails the last comparison, so both count as entering.
            const bool comingBack =
                (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                && lastEntered_ == field;
            if (!comingBack) {
                lastEntered_ = field;
                Guarded([&] { EntryFieldEnter(field); });
            }
        }
    }
    // The event is passed on in every case, so the field still takes the focus as usual.
    return QDialog::eventFilter(watched, event);
}

void DescribedWindow::keyPressEvent(QKeyEvent* event)
{
    // Neither Esc nor Enter closes the window or presses a button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // QDialog's own handler would reject the dialog on Esc and click a default button on
        // Enter. Accepting the event also keeps it from travelling on to a parent widget.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace forms

#include "moc_described_window.cpp"
