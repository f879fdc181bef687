#pragma once
// What every Lumavek window does with model files: the menus' texts and
// shortcuts, the file dialogs (filtered to models, opening in the folder
// used last), the list of recently used models, reading a model with its
// one message, the question about unsaved changes, files dropped on a
// window, and the about box.

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "command_line/command_line.h"
#include "ui/platform.h"
#include "model/model.h"
#include "model/model_save.h"

class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class QWidget;

namespace lumavek::ui {

// The file type in the dialogs.
inline const QString kModelFilter = QStringLiteral(QT_TRANSLATE_NOOP("lumavek::ui::ModelFiles", "Model Lumavek (*.lumavek)"));
inline const QString kModelSuffix = QStringLiteral("lumavek");
// So many models the list of recent models keeps.
inline constexpr int kMaxRecentModels = 10;

// The models opened or saved last, newest first, at most kMaxRecentModels.
QStringList RecentModels();
// Puts the file at the top of the list (once).
void AddRecentModel(const QString& path);
void RemoveRecentModel(const QString& path);
void ClearRecentModels();

// The folder a file dialog opens in: the one of the model opened or saved
// last; the home folder at first.
QString LastModelFolder();
void SetLastModelFolder(const QString& filePath);

// The file dialogs: the file chosen, empty when the user cancels. Tests
// answer them instead (saving: true for "Uložit jako…"; start: the folder
// or file the dialog would open at).
using FileDialogAnswer = std::function<QString(bool saving, const QString& start)>;
FileDialogAnswer SetFileDialogAnswer(FileDialogAnswer answer);
QString AskModelToOpen(QWidget* parent);
QString AskModelToSave(QWidget* parent, const QString& suggested);

// Reads the model at path: the model, or nothing after the one message
// that names the file and what is wrong with it. stamp, when given, takes
// the file's stamp, taken before it is read: a file written meanwhile
// counts as changed since, never the other way round.
std::optional<model::Model> ReadModel(const QString& path, std::optional<model::FileStamp>* stamp = nullptr);

// The name the title and the questions give a model: its own, or the
// file's name without the extension.
QString ModelName(const model::Model& model, const QString& path);

// The question before unsaved changes would be lost: of a model with a
// file, and of typed values that have none yet ("Uložit…" then opens the
// file dialog).
enum class UnsavedAnswer { Save, Discard, Cancel };
UnsavedAnswer AskAboutUnsaved(QWidget* parent, const QString& modelName);
UnsavedAnswer AskAboutUntitled(QWidget* parent);
// The question before saving over a file someone else has written since.
enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };
ChangedFileAnswer AskAboutChangedFile(QWidget* parent, const QString& path);
// The question about a recent model whose file is gone: true to remove it
// from the list.
bool AskToForgetMissing(QWidget* parent, const QString& path);

// The model files among dropped data (local files ending in .lumavek).
QStringList DroppedModels(const QMimeData* data);

// The menu "Soubor" ▸ "Nedávné modely": filled when it opens, each entry
// opening its file through open, then "Vymazat seznam". A file that is gone
// is offered for removal instead.
QMenu* AddRecentModelsMenu(QMenu* file, QWidget* window, std::function<void(const QString&)> open);

// "O programu".
void ShowAbout(QWidget* parent);
// What "O programu" says: the program's title and what it does, as its
// command line says them. The program sets it before a window opens; until
// then the box shows the application title alone.
void SetAboutProgram(const command_line::Program& program);

}  // namespace lumavek::ui
