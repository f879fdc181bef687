#include "ui/model_document.h"

#include <QFileInfo>
#include <QWidget>
#include <utility>

#include "common/language.h"
#include "ui/calculation_record.h"
#include "ui/platform.h"
#include "model/model_details.h"
#include "ui/model_files.h"
#include "common/shown_text.h"

namespace lumavek::ui {

ModelDocument::ModelDocument(QWidget* window, ModelView* view, const QString& caption, model::Layout layout)
    : QObject(window),
      window_(window),
      view_(view),
      record_(CalculationRecord::Of(window)),
      caption_(caption),
      layout_(layout),
      saved_(model::Model::Empty(layout))
{
    setObjectName(QStringLiteral("ModelDocument"));
    // No model file yet: the caption alone (no virtual of the view is called
    // while the window is still being built).
    window->setWindowTitle(caption);
    for (std::size_t i = 0; i < model::Fields(layout).size(); ++i) savedTexts_.append(QString());
    // A balance check or another band is a change of the model, like a text.
    connect(record_, &CalculationRecord::BalanceAppended, this, [this](const model::BalanceEntry& entry) {
        UpdateTitle();
        emit BalanceCheckAdded(entry);
    });
    connect(record_, &CalculationRecord::Changed, this, [this] { UpdateTitle(); });
    // What follows the calculation (the drawing) is told after the document
    // has taken the calculation's model.
    connect(record_, &CalculationRecord::Calculated, this, [this] {
        calculated_ = CurrentModel();
        emit Calculated();
    });
    connect(record_, &CalculationRecord::Stale, this, [this] {
        if (!record_->HasResult()) calculated_.reset();
        emit Stale();
    });
}

bool ModelDocument::IsStale() const { return record_->IsStale(); }

void ModelDocument::TextsEdited() { UpdateTitle(); }

void ModelDocument::SetCaption(const QString& caption)
{
    caption_ = caption;
    UpdateTitle();
}

bool ModelDocument::IsModelModified() const
{
    // Without a file the saved texts are the empty ones of a fresh window.
    if (view_->ModelTexts() != savedTexts_) return true;
    // The checks and the band are compared as the file would hold them.
    const model::Model current = CurrentModel();
    return current.balance != saved_.balance || current.marginBand != saved_.marginBand
           || current.surfaces != saved_.surfaces;
}

model::Model ModelDocument::CurrentModel() const
{
    model::Model current = saved_;
    current.layout = layout_;
    current.reading.reset();
    current.texts.clear();
    for (const QString& text : view_->ModelTexts()) current.texts.push_back(text.toStdString());
    view_->AddToModel(current);
    // The balance checks: those of the file, then those made since, never
    // changed. The band as the file had it until the user sets another.
    current.balance = record_->Balance();
    const TMarginBand band = record_->Band(), savedBand = model::MarginBandOf(saved_);
    if (band.Low != savedBand.Low || band.High != savedBand.High)
        current.marginBand = model::MarginBandTexts{model::ExactText(band.Low), model::ExactText(band.High)};
    return current;
}

void ModelDocument::UpdateTitle()
{
    // While a model is put into the window its state is neither the old
    // one nor the new: the title and the signal wait for the end.
    if (!window_ || showing_) return;
    const bool modified = IsModelModified();
    if (path_.isEmpty()) {
        window_->setWindowTitle(caption_);
        window_->setWindowModified(false);
    } else {
        // "[*]" is where Qt shows the mark of unsaved changes.
        window_->setWindowTitle(QStringLiteral("%1[*] – %2").arg(common::Elided(ModelName(saved_, path_)), caption_));
        window_->setWindowModified(modified);
    }
    if (modified != std::exchange(modified_, modified)) emit ModificationChanged(modified);
}

void ModelDocument::Settle(const model::Model& saved, const QString& absolutePath,
                           std::optional<model::FileStamp> stamp)
{
    saved_ = saved;
    path_ = absolutePath;
    stamp_ = std::move(stamp);
    savedTexts_ = view_->ModelTexts();
    UpdateTitle();
}

void ModelDocument::ShowModel(const model::Model& shown, const QString& path, std::optional<model::FileStamp> stamp)
{
    showing_ = true;
    view_->ClearForModel();
    view_->ShowTexts(shown);
    record_->SetBalance(shown.balance);
    record_->SetBand(model::MarginBandOf(shown));
    showing_ = false;
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    Settle(shown, absolute, absolute.isEmpty() ? std::nullopt : stamp ? stamp : model::StampFile(absolute));
    view_->ModelTaken(shown);
}

bool ModelDocument::NewModel()
{
    if (!MaySetAside()) return false;
    showing_ = true;
    view_->ClearForModel();
    showing_ = false;
    Settle(model::Model::Empty(layout_), QString(), std::nullopt);
    return true;
}

bool ModelDocument::OpenModelFile(const QString& path)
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
        if (window_) window_->close();
        closeAsked_ = false;
        return true;
    }
    ShowModel(*read, path, stamp);
    return true;
}

bool ModelDocument::OpenModel()
{
    const QString path = AskModelToOpen(window_);
    return !path.isEmpty() && OpenModelFile(path);
}

bool ModelDocument::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool ModelDocument::SaveAs()
{
    const QString suggested = path_.isEmpty() ? QStringLiteral("model.lumavek") : QFileInfo(path_).fileName();
    const QString path = AskModelToSave(window_, suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool ModelDocument::SaveTo(const QString& path)
{
    model::Model current = CurrentModel();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // What another Lumavek, another program or a copy from a backup wrote
    // into the model's file is not overwritten without a word. A file gone
    // meanwhile holds nothing to lose: it is written again.
    if (absolute == path_ && stamp_ && model::ChangeSince(*stamp_, absolute) == model::FileChange::Changed) {
        switch (AskAboutChangedFile(window_, absolute)) {
        case ChangedFileAnswer::Overwrite: break;
        case ChangedFileAnswer::SaveAs: return SaveAs();
        case ChangedFileAnswer::Cancel: return false;
        }
    }
    // A model saved under a new file name is named by it.
    if (absolute != path_) current.name = QFileInfo(path).completeBaseName().toStdString();
    model::FileStamp written;
    if (const std::optional<model::Error> error = model::Save(path, current, &written)) {
        ReportError(QString::fromStdString(error->Message(common::ProgramLanguage())));
        return false;
    }
    AddRecentModel(absolute);
    SetLastModelFolder(absolute);
    Settle(current, absolute, written);
    return true;
}

bool ModelDocument::MaySetAside()
{
    if (!IsModelModified()) return true;
    const UnsavedAnswer answer =
        path_.isEmpty() ? AskAboutUntitled(window_) : AskAboutUnsaved(window_, ModelName(saved_, path_));
    switch (answer) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    }
    return false;
}

bool ModelDocument::MayClose() { return closeAsked_ || MaySetAside(); }

std::optional<ModelDocument::ModelToOpen> ModelDocument::TakeModelToOpen() { return std::exchange(toOpen_, std::nullopt); }

}  // namespace lumavek::ui

#include "moc_model_document.cpp"
