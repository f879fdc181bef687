#include "calculator_window.h"
#include "drawing_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QShowEvent>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QVariant>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "balance_window.h"
#include "details_window.h"
#include "model_details.h"
#include "model_files.h"
#include "numbers.h"
#include "model_menu.h"
#include "model_save.h"
#include "status_warning.h"
#include "surface_panels.h"
#include "surface_panels_dialog.h"

namespace lumavek::ui {
namespace {

const char* const kPictureProperty = "PictureFile";

// The entry field of a model's field: its name with "Edit" before it.
QString FieldObjectName(std::string_view field)
{
    return QStringLiteral("Edit") + QString::fromUtf8(field.data(), qsizetype(field.size()));
}

// How the entry fields of the layouts other than the flying wing are used.
const QString kHowTo = QStringLiteral(
    "Zadejte rozměry modelu v milimetrech a těžištní rezervu v procentech hloubky "
    "střední aerodynamické tětivy (bSAT) a stiskněte „Výpočet“.\n\n"
    "Po klepnutí do pole se vpravo ukáže náčrt s vyznačeným rozměrem. Úkos náběžné hrany "
    "je záporný, leží-li konec náběžné hrany před kořenem.\n\n"
    "Zadané hodnoty uložíte příkazem Soubor ▸ Uložit; model pak otevřete znovu "
    "příkazem Soubor ▸ Otevřít model….");

}  // namespace

MenuFrame AddMenuFrame(QWidget* window, QSize clientSize, bool statusBar)
{
    MenuFrame frame;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window is exactly as large as its menu bar and client together.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    frame.Bar = new QMenuBar(window);
    frame.Bar->setObjectName(QStringLiteral("MenuBar"));
    // In the window, as the controls were laid out under it, also on a
    // desktop with a global menu.
    frame.Bar->setNativeMenuBar(false);
    layout->setMenuBar(frame.Bar);
    frame.Client = new QWidget(window);
    frame.Client->setObjectName(QStringLiteral("Client"));
    frame.Client->setFixedSize(clientSize);
    layout->addWidget(frame.Client);
    if (statusBar) {
        frame.Status = new QStatusBar(window);
        frame.Status->setObjectName(QStringLiteral("StatusBar"));
        // The window is of fixed size: nothing to grip.
        frame.Status->setSizeGripEnabled(false);
        layout->addWidget(frame.Status);
    }
    return frame;
}

EntryGroup Entry(const EntryBoxLayout& layout, const EntryRowText& row)
{
    return EntryGroup{row.Group, QString::fromUtf8(row.Caption), QRect(row.At, layout.Box), row.Field,
                      layout.Field, row.Kind, row.Tag, row.Picture, row.UnitName, row.Unit,
                      layout.Unit, layout.UnitWidth};
}

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

CalculatorWindow::CalculatorWindow(QWidget* parent, const QString& caption, QSize clientSize,
                                   QPoint position, model::Layout layout)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      caption_(caption),
      layout_(layout),
      saved_(model::Model::Empty(layout))
{
    setWindowTitle(caption);
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
    const MenuFrame frame = AddMenuFrame(this, clientSize, true);
    client_ = frame.Client;
    menuBar_ = frame.Bar;
    statusBar_ = frame.Status;
    warning_ = new StatusWarning(statusBar_);
    statusBar_->addWidget(warning_, 1);
    // As high as a line of the warning whether one is shown or not: the
    // window keeps its size.
    statusBar_->setFixedHeight(std::max(statusBar_->sizeHint().height(), warning_->sizeHint().height() + 4));
    BuildMenus();
    this->layout()->activate();
    move(position);
    setSizeGripEnabled(false);
    setAcceptDrops(true);
    for (std::size_t i = 0; i < model::Fields(layout).size(); ++i) savedTexts_.append(QString());
}

void CalculatorWindow::ShowWarning(const QString& text) { warning_->SetWarning(text); }

void CalculatorWindow::ClearWarning() { ShowWarning(QString()); }

QString CalculatorWindow::Warning() const { return warning_->Warning(); }

void CalculatorWindow::BuildMenus()
{
    QMenu* file = menuBar_->addMenu(QStringLiteral("&Soubor"));
    file->setObjectName(QStringLiteral("MenuFile"));
    AddMenuAction(file, "ActionNew", QStringLiteral("&Nový model"), QKeySequence::New, [this] { NewModel(); });
    AddMenuAction(file, "ActionOpen", QStringLiteral("&Otevřít model…"), QKeySequence::Open,
                  [this] { OpenModel(); });
    AddRecentModelsMenu(file, this, [this](const QString& path) { OpenModelFile(path); });
    file->addSeparator();
    AddMenuAction(file, "ActionSave", QStringLiteral("&Uložit"), QKeySequence::Save, [this] { Save(); });
    AddMenuAction(file, "ActionSaveAs", QStringLiteral("Uložit &jako…"), QKeySequence::SaveAs,
                  [this] { SaveAs(); });
    file->addSeparator();
    AddMenuAction(file, "ActionClose", QStringLiteral("&Zavřít"), QKeySequence::Close, [this] { close(); });
    QMenu* help = menuBar_->addMenu(QStringLiteral("Nápo&věda"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    AddMenuAction(help, "ActionHowTo", QStringLiteral("&Jak na to?"), QKeySequence::UnknownKey,
                  [this] { ShowHelp(); });
    AddMenuAction(help, "ActionAbout", QStringLiteral("&O programu"), QKeySequence::UnknownKey,
                  [this] { ShowAbout(this); });
    QMenu* modelMenu = ModelMenu(menuBar_);
    AddMenuAction(modelMenu, "ActionDetails", QStringLiteral("&Podrobnosti…"), QKeySequence::UnknownKey,
                  [this] { OpenDetailsWindow(this); });
    AddMenuAction(modelMenu, "ActionBalance", QStringLiteral("&Kontrola vyvážení…"), QKeySequence::UnknownKey,
                  [this] { OpenBalanceWindow(this); });
    AddMenuAction(modelMenu, "ActionDrawing", QStringLiteral("&Výkres a šablona…"), QKeySequence::UnknownKey,
                  [this] { DrawingWindow::Open(this); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    modelMenu->addSeparator();
    AddMenuAction(modelMenu, "ActionSurfacePanels", QStringLiteral("Ú&seky ploch…"), QKeySequence::UnknownKey,
                  [this] { SurfacePanelsDialog::Open(this); });
    // A balance check or another band is a change of the model, like a text.
    CalculationRecord* record = CalculationRecord::Of(this);
    connect(record, &CalculationRecord::BalanceAppended, this, [this] { UpdateTitle(); });
    connect(record, &CalculationRecord::Changed, this, [this] { UpdateTitle(); });
    // What follows the calculation (the drawing) is told after the window
    // has taken the calculation's model.
    connect(record, &CalculationRecord::Calculated, this, [this] {
        calculated_ = CurrentModel();
        emit Calculated();
    });
    connect(record, &CalculationRecord::Stale, this, [this, record] {
        if (!record->HasResult()) calculated_.reset();
        emit Stale();
    });
}

QGroupBox* CalculatorWindow::AddGroupBox(QWidget* parent, const QString& name,
                                         const QString& caption, const QRect& geometry)
{
    auto* box = new QGroupBox(caption, In(parent));
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFlat(false);
    return box;
}

QLabel* CalculatorWindow::AddLabel(QWidget* parent, const QString& name, const QString& text,
                                   QPoint position, int width, const QFont& font)
{
    auto* label = new QLabel(text, In(parent));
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
    auto* field = new QLineEdit(In(parent));
    field->setObjectName(name);
    field->setGeometry(geometry);
    SetTag(field, tag);
    field->setProperty(kPictureProperty, pictureFile);
    KeyFilter::Install(field, kind);
    field->installEventFilter(this);
    entryFields_.append(field);
    entryTexts_.insert(field, field->text());
    connect(field, &QLineEdit::textChanged, this, [this, field] { EntryTextChanged(field); });
    // The title's mark of unsaved changes follows every edit.
    connect(field, &QLineEdit::textChanged, this, [this] { UpdateTitle(); });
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
    auto* field = new QLineEdit(In(parent));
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

QString CalculatorWindow::NumberText(double value)
{
    return QString::fromStdString(NumberToText(value, DecimalSeparator().toStdString()));
}

void CalculatorWindow::ShowNumber(QLineEdit* field, double value) { field->setText(NumberText(value)); }

QPushButton* CalculatorWindow::AddButton(const QString& name, const QString& caption,
                                         const QRect& geometry, const QFont& font,
                                         std::function<void()> onClick)
{
    auto* button = new QPushButton(caption, client_);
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
    auto* frame = new Shape(client_);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(QRect(framePosition, pictureSize + QSize(4, 4)));
    frame->SetBrushColor(Qt::white);
    frame->SetPenColor(Qt::black);
    picture_ = new PictureArea(client_);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(QRect(framePosition + QPoint(2, 2), pictureSize));
    picture_->SetPicture(builtIn);
    builtInPicture_ = builtIn;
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
    SurfacePanels::Of(this)->Show({});
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (Tag(field) > 0) field->setText(QString());
}

void CalculatorWindow::EntryTextChanged(QLineEdit* field)
{
    // Qt also tells of a text replaced by the same one (a paste over it).
    const QString text = field->text();
    if (entryTexts_.value(field) == text) return;
    entryTexts_.insert(field, text);
    NoteEntryEdit();
}

void CalculatorWindow::NoteEntryEdit()
{
    // The results belong to the texts they were calculated from.
    for (QLineEdit* result : findChildren<QLineEdit*>())
        if (Tag(result) > 0 && !entryFields_.contains(result) && !result->text().isEmpty()) result->clear();
    CalculationRecord::Of(this)->MarkStale();
    UpdateTitle();
}

bool CalculatorWindow::IsStale() const { return CalculationRecord::Of(const_cast<CalculatorWindow*>(this))->IsStale(); }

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
    // A model file dropped on an entry field is for the window, not a text
    // for the field.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (const QStringList files = DroppedModels(drag->mimeData()); !files.isEmpty()) {
            if (files.size() == 1) drag->acceptProposedAction();
            else drag->ignore();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!DroppedModels(drop->mimeData()).isEmpty()) {
            dropEvent(drop);
            return true;
        }
    }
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

// ---- the model file ----

QStringList CalculatorWindow::EntryTexts() const
{
    QStringList texts;
    const std::string separator = DecimalSeparator().toStdString();
    for (const model::FieldSpec& spec : model::Fields(layout_)) {
        const auto* field = findChild<QLineEdit*>(FieldObjectName(spec.name));
        const std::string text = field ? field->text().toStdString() : std::string();
        texts.append(QString::fromStdString(model::ReplaceSeparator(text, separator, ".")));
    }
    return texts;
}

bool CalculatorWindow::IsModelModified() const
{
    // Without a file the saved texts are the empty ones of a fresh window.
    if (EntryTexts() != savedTexts_) return true;
    // The checks and the band are compared as the file would hold them.
    const model::Model current = CurrentModel();
    return current.balance != saved_.balance || current.marginBand != saved_.marginBand
           || current.surfaces != saved_.surfaces;
}

model::Model CalculatorWindow::CurrentModel() const
{
    model::Model current = saved_;
    current.layout = layout_;
    current.reading.reset();
    current.texts.clear();
    for (const QString& text : EntryTexts()) current.texts.push_back(text.toStdString());
    current.surfaces = SurfacePanels::Of(this)->Surfaces();
    AddToModel(current);
    // The balance checks: those of the file, then those made since, never
    // changed. The band as the file had it until the user sets another.
    const CalculationRecord* record = CalculationRecord::Of(const_cast<CalculatorWindow*>(this));
    current.balance = record->Balance();
    const TMarginBand band = record->Band(), savedBand = model::MarginBandOf(saved_);
    if (band.Low != savedBand.Low || band.High != savedBand.High)
        current.marginBand = model::MarginBandTexts{model::ExactText(band.Low), model::ExactText(band.High)};
    return current;
}

void CalculatorWindow::UpdateTitle()
{
    if (path_.isEmpty()) {
        setWindowTitle(caption_);
        setWindowModified(false);
        return;
    }
    // "[*]" is where Qt shows the mark of unsaved changes.
    setWindowTitle(QStringLiteral("%1[*] – %2").arg(ModelName(saved_, path_), caption_));
    setWindowModified(IsModelModified());
}

void CalculatorWindow::ShowModel(const model::Model& shown, const QString& path,
                                 std::optional<model::FileStamp> stamp)
{
    ClearForModel();
    const std::string separator = DecimalSeparator().toStdString();
    const auto fields = model::Fields(layout_);
    for (std::size_t i = 0; i < fields.size() && i < shown.texts.size(); ++i)
        if (auto* field = findChild<QLineEdit*>(FieldObjectName(fields[i].name)))
            field->setText(QString::fromStdString(model::ReplaceSeparator(shown.texts[i], ".", separator)));
    SurfacePanels::Of(this)->Show(shown.surfaces);
    saved_ = shown;
    CalculationRecord::Of(this)->SetBalance(shown.balance);
    CalculationRecord::Of(this)->SetBand(model::MarginBandOf(shown));
    path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    stamp_ = path_.isEmpty() ? std::nullopt : stamp ? stamp : model::StampFile(path_);
    savedTexts_ = EntryTexts();
    UpdateTitle();
    if (isVisible()) Guarded([&] { ModelShown(shown); });
    else toCalculate_ = shown;
}

void CalculatorWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!toCalculate_) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const std::optional<model::Model> shown = std::exchange(toCalculate_, std::nullopt))
                Guarded([&] { ModelShown(*shown); });
        },
        Qt::QueuedConnection);
}

bool CalculatorWindow::NewModel()
{
    if (!MaySetAside()) return false;
    ClearForModel();
    saved_ = model::Model::Empty(layout_);
    path_.clear();
    stamp_.reset();
    savedTexts_ = EntryTexts();
    UpdateTitle();
    return true;
}

bool CalculatorWindow::OpenModelFile(const QString& path)
{
    // A bad file leaves the window as it is: read first, ask after.
    std::optional<model::FileStamp> stamp;
    const std::optional<model::Model> read = ReadModel(path, &stamp);
    if (!read) return false;
    if (!MaySetAside()) return false;
    AddRecentModel(path);
    SetLastModelFolder(path);
    if (read->layout != layout_) {
        toOpen_ = ModelToOpen{*read, QFileInfo(path).absoluteFilePath(), stamp};
        // The changes are settled: closing asks nothing more.
        closeAsked_ = true;
        close();
        closeAsked_ = false;
        return true;
    }
    ShowModel(*read, path, stamp);
    return true;
}

bool CalculatorWindow::OpenModel()
{
    const QString path = AskModelToOpen(this);
    return !path.isEmpty() && OpenModelFile(path);
}

bool CalculatorWindow::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool CalculatorWindow::SaveAs()
{
    const QString suggested = path_.isEmpty() ? QStringLiteral("model.lumavek") : QFileInfo(path_).fileName();
    const QString path = AskModelToSave(this, suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool CalculatorWindow::SaveTo(const QString& path)
{
    model::Model current = CurrentModel();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // What another Lumavek, another program or a copy from a backup wrote
    // into the model's file is not overwritten without a word. A file gone
    // meanwhile holds nothing to lose: it is written again.
    if (absolute == path_ && stamp_ && model::ChangeSince(*stamp_, absolute) == model::FileChange::Changed) {
        switch (AskAboutChangedFile(this, absolute)) {
        case ChangedFileAnswer::Overwrite: break;
        case ChangedFileAnswer::SaveAs: return SaveAs();
        case ChangedFileAnswer::Cancel: return false;
        }
    }
    // A model saved under a new file name is named by it.
    if (absolute != path_) current.name = QFileInfo(path).completeBaseName().toStdString();
    model::FileStamp written;
    if (const std::optional<model::Error> error = model::Save(path, current, &written)) {
        ReportError(QString::fromStdString(error->Message()));
        return false;
    }
    saved_ = current;
    path_ = absolute;
    stamp_ = written;
    savedTexts_ = EntryTexts();
    AddRecentModel(path_);
    SetLastModelFolder(path_);
    UpdateTitle();
    return true;
}

bool CalculatorWindow::MaySetAside()
{
    if (!IsModelModified()) return true;
    const UnsavedAnswer answer =
        path_.isEmpty() ? AskAboutUntitled(this) : AskAboutUnsaved(this, ModelName(saved_, path_));
    switch (answer) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    }
    return false;
}

std::optional<CalculatorWindow::ModelToOpen> CalculatorWindow::TakeModelToOpen()
{
    return std::exchange(toOpen_, std::nullopt);
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = true;
    if (!closeAsked_) Guarded([&] { mayClose = MaySetAside(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CalculatorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedModels(event->mimeData()).size() == 1) event->acceptProposedAction();
    else event->ignore();
}

void CalculatorWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = DroppedModels(event->mimeData());
    if (files.size() != 1) return;
    event->acceptProposedAction();
    // After the drop has ended: the questions and messages are modal.
    QMetaObject::invokeMethod(this, GuardedSlot([this, path = files.first()] { OpenModelFile(path); }),
                              Qt::QueuedConnection);
}

void CalculatorWindow::ShowHelp()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Jak na to?"), kHowTo, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("HowTo"));
    box.exec();
}

void CalculatorWindow::AddToModel(model::Model&) const {}

void CalculatorWindow::ModelShown(const model::Model&) { Calculate(); }

void CalculatorWindow::ClearForModel()
{
    // No result, no checks, the usual band: as a freshly opened window.
    toCalculate_.reset();
    SurfacePanels::Of(this)->Show({});
    CalculationRecord* record = CalculationRecord::Of(this);
    record->SetLast({});
    record->SetBalance({});
    record->SetBand(kDefaultMarginBand);
    ClearWarning();
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->clear();
    if (picture_) {
        picture_->SetPicture(builtInPicture_);
        PictureShown(QString());
    }
}

}  // namespace lumavek::ui

#include "moc_calculator_window.cpp"
