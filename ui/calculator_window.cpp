#include "calculator_window.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <QtMath>
#include <algorithm>

namespace lumavek::ui {
namespace {

const char* const kPictureProperty = "PictureFile";

}  // namespace

EntryGroup SurfaceDimension(const char* group, const char* caption, QPoint at, const char* field,
                            FieldKind kind, const char* picture, const char* unitName)
{
    return EntryGroup{group, QString::fromUtf8(caption), QRect(at, QSize(113, 41)), field,
                      QRect(8, 14, 50, 21), kind, 1, picture, unitName, "mm", QPoint(64, 18), 0};
}

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

CalculatorWindow::CalculatorWindow(QWidget* parent, const QString& caption, QSize clientSize,
                                   QPoint position)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
    setFixedSize(clientSize);
    move(position);
    setSizeGripEnabled(false);
}

QGroupBox* CalculatorWindow::AddGroupBox(QWidget* parent, const QString& name,
                                         const QString& caption, const QRect& geometry)
{
    auto* box = new QGroupBox(caption, parent ? parent : this);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFlat(false);
    return box;
}

QLabel* CalculatorWindow::AddLabel(QWidget* parent, const QString& name, const QString& text,
                                   QPoint position, int width, const QFont& font)
{
    auto* label = new QLabel(text, parent ? parent : this);
    label->setObjectName(name);
    if (font != QFont()) label->setFont(font);
    const QFontMetrics metrics(label->font());
    // As wide as the line at its fractional width: a line wider than the
    // label's contents is clipped to them, and its accents with it.
    const int w = width > 0 ? width : qCeil(QFontMetricsF(label->font()).horizontalAdvance(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text stands where it was laid out; the label grows around it as far
    // as its ink reaches (the accents of "Š" and "Ú" above the font's ascent,
    // an overhanging last letter), so that no glyph is cut.
    const QRect designed(0, 0, w, metrics.height());
    const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    const QMargins grow(std::max(0, -ink.left()), std::max(0, -ink.top()),
                        std::max(0, ink.right() - designed.right()), std::max(0, ink.bottom() - designed.bottom()));
    label->setGeometry(QRect(position, designed.size()).marginsAdded(grow));
    label->setContentsMargins(grow);
    // Grown over a neighbouring field, it must not take the field's clicks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLineEdit* CalculatorWindow::AddEntryField(QWidget* parent, const QString& name,
                                           const QRect& geometry, FieldKind kind, int tag,
                                           const QString& pictureFile)
{
    auto* field = new QLineEdit(parent ? parent : this);
    field->setObjectName(name);
    field->setGeometry(geometry);
    SetTag(field, tag);
    field->setProperty(kPictureProperty, pictureFile);
    KeyFilter::Install(field, kind);
    field->installEventFilter(this);
    entryFields_.append(field);
    return field;
}

QLineEdit* CalculatorWindow::AddEntryGroup(QWidget* parent, const EntryGroup& entry)
{
    QGroupBox* box = AddGroupBox(parent, entry.GroupName, entry.Caption, entry.Group);
    QLineEdit* field = AddEntryField(box, entry.FieldName, entry.Field, entry.Kind, entry.Tag, entry.Picture);
    AddLabel(box, entry.UnitName, entry.Unit, entry.UnitPosition, entry.UnitWidth);
    return field;
}

QLineEdit* CalculatorWindow::AddResultField(QWidget* parent, const QString& name,
                                            const QRect& geometry, int tag)
{
    auto* field = new QLineEdit(parent ? parent : this);
    field->setObjectName(name);
    field->setGeometry(geometry);
    SetTag(field, tag);
    // Result fields are white in any coloured group box.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, this->palette().color(QPalette::Text));
    field->setPalette(palette);
    return field;
}

QPushButton* CalculatorWindow::AddButton(const QString& name, const QString& caption,
                                         const QRect& geometry, const QFont& font,
                                         std::function<void()> onClick)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // Enter starts nothing: no button is ever the default one.
    button->setAutoDefault(false);
    button->setDefault(false);
    connect(button, &QPushButton::clicked, this, GuardedSlot(std::move(onClick)));
    return button;
}

PictureArea* CalculatorWindow::AddPictureArea(QPoint framePosition, QSize pictureSize,
                                              const QImage& builtIn)
{
    auto* frame = new Shape(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(QRect(framePosition, pictureSize + QSize(4, 4)));
    frame->SetBrushColor(Qt::white);
    frame->SetPenColor(Qt::black);
    picture_ = new PictureArea(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(QRect(framePosition + QPoint(2, 2), pictureSize));
    picture_->SetPicture(builtIn);
    return picture_;
}

void CalculatorWindow::ColourResultGroup(QGroupBox* outer, std::initializer_list<QGroupBox*> inner,
                                         const QColor& captionColour)
{
    const QPalette window = palette();
    QPalette palette = outer->palette();
    palette.setColor(QPalette::Window, kResultGroupColour);
    palette.setColor(QPalette::WindowText, captionColour);
    palette.setColor(QPalette::Text, captionColour);
    outer->setPalette(palette);
    outer->setAutoFillBackground(true);
    // The inner captions and labels are in the window-text colour of the
    // designed light palette: their background is the fixed grey whatever
    // the desktop's colours, and a dark scheme's light text would vanish on it.
    const QColor text = kDesignedWindowText;
    for (QGroupBox* box : inner) {
        QPalette p = box->palette();
        p.setColor(QPalette::Window, kResultGroupColour);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        box->setPalette(p);
        box->setAutoFillBackground(true);
    }
}

void CalculatorWindow::SetTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QString CalculatorWindow::FieldPicture(const QLineEdit* field) const
{
    return field ? field->property(kPictureProperty).toString() : QString();
}

QList<QLineEdit*> CalculatorWindow::EntryFields() const { return entryFields_; }

void CalculatorWindow::ResetFields()
{
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (Tag(field) > 0) field->setText(QString());
}

void CalculatorWindow::EntryFieldEnter(QLineEdit* field) { ShowPicture(FieldPicture(field)); }

void CalculatorWindow::ShowPicture(const QString& fileName)
{
    if (!picture_) return;
    picture_->LoadFile(PicturePath(fileName));
    PictureShown(fileName);
}

void CalculatorWindow::Speak(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
    if (auto* field = qobject_cast<QLineEdit*>(control); field && entryFields_.contains(field))
        field->setToolTip(name);
}

void CalculatorWindow::DescribePicture(const QString& fileName, const QString& description)
{
    pictureDescriptions_.insert(fileName, description);
}

QString CalculatorWindow::PictureDescription(const QString& fileName) const
{
    if (pictureDescriptions_.contains(fileName)) return pictureDescriptions_.value(fileName);
    for (const QLineEdit* field : entryFields_)
        if (FieldPicture(field) == fileName)
            return QStringLiteral("Náčrt modelu s vyznačeným rozměrem: %1").arg(field->accessibleName());
    return QString();
}

void CalculatorWindow::SetDescribedPicture(QWidget* area, const QString& name, const QString& description)
{
    described_ = area;
    area->setAccessibleName(name);
    area->setAccessibleDescription(description);
}

void CalculatorWindow::PictureShown(const QString& fileName)
{
    QWidget* area = described_ ? described_.data() : picture_;
    if (!area) return;
    const QString description = PictureDescription(fileName);
    if (!description.isEmpty()) area->setAccessibleDescription(description);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && entryFields_.contains(field)) {
            // The enter handler runs when the focus moves to the field, not
            // when the window gets the focus back (after a message box, or
            // from another program) and returns it to the same field.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool comingBack =
                (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                && lastEntered_ == field;
            if (!comingBack) {
                lastEntered_ = field;
                Guarded([&] { EntryFieldEnter(field); });
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Neither Esc nor Enter closes the window or presses a button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace lumavek::ui

#include "moc_calculator_window.cpp"
