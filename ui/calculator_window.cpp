/*
 * Joins the entry fields of a calculator to its model document and its calculation record. An edit
 * passes through EntryEdited, which marks the record stale and tells the document. ModelTexts and
 * AddToModel gather the fields and surfaces of a model; ShowTexts puts them back, and ModelTaken
 * has the result calculated, at once in a visible window or else after it is shown. Files come to
 * the document from the menu or by a drop, and ClearForModel empties fields, surfaces and record
 * together.
 */
#include "ui/calculator_window.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShowEvent>
#include <QStatusBar>
#include <algorithm>

#include "ui/calculation_record.h"
#include "ui/model_files.h"
#include "ui/model_menu.h"
#include "ui/status_warning.h"
#include "ui/surface_panels.h"

namespace lumavek::ui {
namespace {

// The entry field of a model's field: its name with "Edit" before it.
QString FieldObjectName(std::string_view field)
{
    // The size is passed along because a string_view need not end in a null character.
    return QStringLiteral("Edit") + QString::fromUtf8(field.data(), qsizetype(field.size()));
}

// How the entry fields of the layouts other than the flying wing are used.
QString HowTo()
{
    // A free function has no tr(), so the context is spelled out. Translations are looked up by
    // this context and the exact source text: changing either one here loses the translation until
    // the catalogues follow.
    return QCoreApplication::translate("lumavek::ui::CalculatorWindow",
    "Zadejte rozměry modelu v milimetrech a těžištní rezervu v procentech hloubky "
    "střední aerodynamické tětivy (bSAT) a stiskněte „Výpočet“.\n\n"
    "Po klepnutí do pole se vpravo ukáže náčrt s vyznačeným rozměrem. Úkos náběžné hrany "
    "je záporný, leží-li konec náběžné hrany před kořenem.\n\n"
    "Plochu složenou z více lichoběžníků (úseků) zadáte příkazem Model ▸ Úseky ploch…; "
    "její pole v okně pak ukazují celý obrys plochy a upravují se jen tam.\n\n"
    "Zadané hodnoty uložíte příkazem Soubor ▸ Uložit; model pak otevřete znovu "
    "příkazem Soubor ▸ Otevřít model….");
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent, const TrText& caption, QSize clientSize,
                                   QPoint position, model::Layout layout)
    : DescribedWindow(parent, caption, clientSize, position, true),
      caption_(caption),
      document_(new ModelDocument(this, this, caption(), layout))
{
    QStatusBar* status = StatusBar();
    warning_ = new StatusWarning(status);
    status->addWidget(warning_, 1);
    // As high as a line of the warning whether one is shown or not: the
    // window keeps its size.
    status->setFixedHeight(std::max(status->sizeHint().height(), warning_->sizeHint().height() + 4));
    BuildMenus();
    // The parameter named layout hides QWidget::layout(), hence "this->". Activating lays the
    // window out now instead of at a later event.
    this->layout()->activate();
    setAcceptDrops(true);
}

void CalculatorWindow::ShowWarning(const TrText& text)
{
    SetText(warning_, "warning", [warning = warning_, text] { warning->SetWarning(text()); });
}

void CalculatorWindow::ClearWarning() { ShowWarning(TrText()); }

void CalculatorWindow::RemakeTexts()
{
    // The title names the model's file before the window's caption.
    document_->SetCaption(caption_());
}

QString CalculatorWindow::Warning() const { return warning_->Warning(); }

void CalculatorWindow::BuildMenus()
{
    QMenu* file = AddMenu(MenuBar(), QStringLiteral("MenuFile"), TR_TEXT("&Soubor"));
    AddMenuAction(file, "ActionNew", TR_TEXT("&Nový model"), QKeySequence::New,
                  [this] { document_->NewModel(); });
    AddMenuAction(file, "ActionOpen", TR_TEXT("&Otevřít model…"), QKeySequence::Open,
                  [this] { document_->OpenModel(); });
    AddRecentModelsMenu(file, this, [this](const QString& path) { document_->OpenModelFile(path); });
    file->addSeparator();
    AddMenuAction(file, "ActionSave", TR_TEXT("&Uložit"), QKeySequence::Save, [this] { document_->Save(); });
    AddMenuAction(file, "ActionSaveAs", TR_TEXT("Uložit &jako…"), QKeySequence::SaveAs,
                  [this] { document_->SaveAs(); });
    file->addSeparator();
    AddMenuAction(file, "ActionClose", TR_TEXT("&Zavřít"), QKeySequence::Close, [this] { close(); });
    QMenu* help = AddMenu(MenuBar(), QStringLiteral("MenuHelp"), TR_TEXT("Nápo&věda"));
    AddMenuAction(help, "ActionHowTo", TR_TEXT("&Jak na to?"), QKeySequence::UnknownKey,
                  [this] { ShowHelp(); });
    AddMenuAction(help, "ActionAbout", TR_TEXT("&O programu"), QKeySequence::UnknownKey,
                  [this] { ShowAbout(this); });
    // What is made of the model (its details, balance check, drawing) adds
    // its own entries.
    AddModelMenuEntries(MenuBar(), this);
}

void CalculatorWindow::NoteEntryEdit()
{
    // The results belong to the entries they were calculated from.
    for (QLineEdit* result : findChildren<QLineEdit*>())
        if (Tag(result) > 0 && !EntryFields().contains(result) && !result->text().isEmpty()) result->clear();
    // EntryEdited ignores its argument here, so a null field is enough.
    EntryEdited(nullptr);
}

void CalculatorWindow::EntryEdited(QLineEdit*)
{
    document_->Record()->MarkStale();
    // The title's mark of unsaved changes follows every edit.
    document_->TextsEdited();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A model file dropped on an entry field is for the window, not a text
    // for the field.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (const QStringList files = DroppedModels(drag->mimeData()); !files.isEmpty()) {
            if (files.size() == 1) drag->acceptProposedAction();
            else drag->ignore();
            // Several model files are refused but still kept from the field, which would otherwise
            // handle the drag itself.
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!DroppedModels(drop->mimeData()).isEmpty()) {
            // Called directly, since the event was sent to the watched object and not to the
            // window. With two files dropEvent opens nothing, yet the field does not get the drop
            // either.
            dropEvent(drop);
            return true;
        }
    }
    return DescribedWindow::eventFilter(watched, event);
}

// ---- the model file ----

QStringList CalculatorWindow::ModelTexts() const
{
    QStringList texts;
    const std::string separator = DecimalSeparator().toStdString();
    for (const model::FieldSpec& spec : model::Fields(Layout())) {
        const auto* field = findChild<QLineEdit*>(FieldObjectName(spec.name));
        const std::string text = field ? field->text().toStdString() : std::string();
        texts.append(QString::fromStdString(model::ReplaceSeparator(text, separator, ".")));
    }
    return texts;
}

void CalculatorWindow::ShowTexts(const model::Model& shown)
{
    const std::string separator = DecimalSeparator().toStdString();
    const auto fields = model::Fields(Layout());
    // Both bounds are needed: a model with fewer texts than the layout has fields leaves the
    // remaining editors as they are, and surplus texts are ignored.
    for (std::size_t i = 0; i < fields.size() && i < shown.texts.size(); ++i)
        if (auto* field = findChild<QLineEdit*>(FieldObjectName(fields[i].name)))
            field->setText(QString::fromStdString(model::ReplaceSeparator(shown.texts[i], ".", separator)));
    SurfacePanels::Of(this)->Show(shown.surfaces);
}

void CalculatorWindow::ModelTaken(const model::Model& shown)
{
    // A hidden window only keeps the model; showEvent picks it up. A second model taken before
    // that replaces the first, so just the latest is calculated.
    if (isVisible()) Guarded([&] { ModelShown(shown); });
    else toCalculate_ = shown;
}

void CalculatorWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!toCalculate_) return;
    // Queued, so the calculation runs from the event loop once this show event has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The exchange empties toCalculate_ before calculating. If the window is shown twice
            // before the queue runs, the second call finds nothing, and a ClearForModel in between
            // cancels the calculation.
            if (const std::optional<model::Model> shown = std::exchange(toCalculate_, std::nullopt))
                Guarded([&] { ModelShown(*shown); });
        },
        Qt::QueuedConnection);
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = true;
    Guarded([&] { mayClose = document_->MayClose(); });
    if (!mayClose) {
        // Ignoring the event is what keeps the window open.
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
    // The path is captured by value because the event and its MIME data are gone by the time the
    // queued call runs.
    event->acceptProposedAction();
    // After the drop has ended: the questions and messages are modal.
    QMetaObject::invokeMethod(this, GuardedSlot([this, path = files.first()] { document_->OpenModelFile(path); }),
                              Qt::QueuedConnection);
}

void CalculatorWindow::ShowHelp()
{
    Retranslated<QMessageBox> box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("HowTo"));
    SetText(&box, TextRole::WindowTitle, TR_TEXT("Jak na to?"));
    SetText(&box, "text", [help = &box] { help->setText(HowTo()); });
    box.exec();
}

// The counterpart of the Show call in ShowTexts: surfaces travel through the panels, not through
// the texts, and replace whatever the model held.
void CalculatorWindow::AddToModel(model::Model& model) const { model.surfaces = SurfacePanels::Of(this)->Surfaces(); }

// The model is not read here and Calculate() gets no argument, so its values must already be in
// the window.
void CalculatorWindow::ModelShown(const model::Model&) { Calculate(); }

void CalculatorWindow::ClearForModel()
{
    // No result, no checks, the usual band: as a freshly opened window.
    toCalculate_.reset();
    SurfacePanels::Of(this)->Show({});
    CalculationRecord* record = document_->Record();
    // An empty source forgets the result; the record announces Stale only if there was one.
    record->SetLast({});
    // Sends no signal itself. The SetBand after it emits Changed, at which point slots find both
    // the empty checks and the default band.
    record->SetBalance({});
    record->SetBand(kDefaultMarginBand);
    ClearWarning();
    // Clears result fields as well as entries, since both are QLineEdit children.
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->clear();
    ShowBuiltInPicture();
}

}  // namespace lumavek::ui

#include "moc_calculator_window.cpp"
