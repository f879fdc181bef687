/*
 * Backs a window's work with model files by free functions: the recent list, the file dialogs,
 * reading a model, the questions and the about box. The recent list and the last folder live in
 * the common settings and are read anew at each use, so a change made through one window shows in
 * the next menu or dialog of another. The questions about unsaved or changed files only return the
 * answer; acting on it is up to the caller. Two function-local statics hold the remaining state:
 * the function that answers in place of the file dialogs, and the program the about box describes.
 */
#include "ui/model_files.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "common/message_box.h"
#include "model/model_save.h"
#include "common/shown_text.h"
#include "ui/platform.h"
#include "common/settings.h"
#include "common/language.h"

namespace lumavek::ui {
namespace {

// Empty by default, which means the real dialogs are shown. Being a local static, it is
// constructed on first use.
FileDialogAnswer& DialogAnswer()
{
    static FileDialogAnswer answer;
    return answer;
}

// The one place the list is written, so the limit holds for whatever the callers pass: adding to a
// full list of 10 gives 11, and the oldest, at the end, falls off.
void StoreRecent(const QStringList& list)
{
    common::settings::SetRecentModels(list.mid(0, kMaxRecentModels));
}

// A file or model name as the user sees it, in „…“; a long one elided, so
// that the sentence around it stays whole.
QString Quoted(const QString& text) { return QCoreApplication::translate("lumavek::ui::ModelFiles", "„%1“").arg(common::Elided(text)); }

}  // namespace

QStringList RecentModels()
{
    // The stored list is not taken as it stands: empty entries go, and of equal ones the first,
    // the newest, stays. The cut comes last, so that repeated entries do not use up the places of
    // others.
    QStringList list = common::settings::RecentModels();
    list.removeAll(QString());
    list.removeDuplicates();
    return list.mid(0, kMaxRecentModels);
}

void AddRecentModel(const QString& path)
{
    // Absolute, so that a file named relatively and in full gives one entry, and the entry still
    // holds when the working folder changes. Symbolic links are not resolved: a file reached by
    // two names can stand in the list twice.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = RecentModels();
    list.removeAll(absolute);
    list.prepend(absolute);
    StoreRecent(list);
}

void RemoveRecentModel(const QString& path)
{
    QStringList list = RecentModels();
    // The text as given goes first: the menu passes an entry just as it was stored, which need not
    // equal the absolute form that AddRecentModel would write.
    list.removeAll(path);
    list.removeAll(QFileInfo(path).absoluteFilePath());
    StoreRecent(list);
}

void ClearRecentModels() { StoreRecent({}); }

QString LastModelFolder()
{
    const QString folder = common::settings::LastModelFolder();
    // A remembered folder may have been deleted or unmounted since; the home folder then takes its
    // place, while the setting itself is left alone.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void SetLastModelFolder(const QString& filePath)
{
    // Expects the path of a file, not of a folder: "/home/a/wing.lumavek" stores "/home/a", and
    // "/home/a" would store "/home".
    common::settings::SetLastModelFolder(QFileInfo(filePath).absolutePath());
}

FileDialogAnswer SetFileDialogAnswer(FileDialogAnswer answer)
{
    // Returns the previous function, so that the caller can put it back afterwards; setting an
    // empty one brings the real dialogs back.
    return std::exchange(DialogAnswer(), std::move(answer));
}

QString AskModelToOpen(QWidget* parent)
{
    const QString start = LastModelFolder();
    if (DialogAnswer()) return DialogAnswer()(false, start);
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("lumavek::ui::ModelFiles", "Otevřít model"), start, QCoreApplication::translate("lumavek::ui::ModelFiles", kModelFilter.toUtf8().constData()));
}

QString AskModelToSave(QWidget* parent, const QString& suggested)
{
    const QString start = QDir(LastModelFolder()).filePath(suggested);
    // Both ways of getting a path lead through the suffix check below, so an answer given in place
    // of the dialog is completed like a typed name.
    QString path = DialogAnswer()
                       ? DialogAnswer()(true, start)
                       : QFileDialog::getSaveFileName(parent, QCoreApplication::translate("lumavek::ui::ModelFiles", "Uložit model jako"), start,
                                                      QCoreApplication::translate("lumavek::ui::ModelFiles", kModelFilter.toUtf8().constData()));
    // A name typed without the extension gets it, so that the file opens
    // as a model again.
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(kModelSuffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + kModelSuffix;
    // Only the last suffix counts, in any case: "wing.v2" becomes "wing.v2.lumavek",
    // "Wing.LUMAVEK" stays. A cancelled dialog stays empty and must not turn into a file called
    // ".lumavek".
    return path;
}

std::optional<model::Model> ReadModel(const QString& path, std::optional<model::FileStamp>* stamp)
{
    // Written even when the reading below fails, so the stamp alone does not tell that a model was
    // read.
    if (stamp) *stamp = model::StampFile(path);
    model::Expected<model::Model> read = model::Open(path);
    if (!read) {
        ReportError(QString::fromStdString(read.error().Message(common::ProgramLanguage())));
        return std::nullopt;
    }
    return std::move(read.value());
}

QString ModelName(const model::Model& model, const QString& path)
{
    // A name of nothing but spaces counts as none. The file name loses just its last extension
    // then: "wing.v2.lumavek" gives "wing.v2".
    const QString own = QString::fromStdString(model.name).trimmed();
    return own.isEmpty() ? QFileInfo(path).completeBaseName() : own;
}

namespace {

// Common body of the two questions about unsaved changes; name becomes the box's object name,
// which tells them apart without regard to the language of the texts.
UnsavedAnswer AskUnsaved(QWidget* parent, const char* name, const QString& text, const QString& informative,
                         const QString& saveText)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QLatin1String(name));
    common::SetPlainTexts(box, text, informative);
    QPushButton* save = box.addButton(saveText, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Neukládat"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Zrušit"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("Save"));
    discard->setObjectName(QStringLiteral("Discard"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter saves and Escape cancels, so neither key loses what was typed; discarding takes a
    // deliberate choice.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return UnsavedAnswer::Save;
    if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
    // Whatever is neither of the two buttons above counts as a cancel, the answer after which
    // nothing is lost.
    return UnsavedAnswer::Cancel;
}

}  // namespace

UnsavedAnswer AskAboutUnsaved(QWidget* parent, const QString& modelName)
{
    return AskUnsaved(parent, "UnsavedChanges", QCoreApplication::translate("lumavek::ui::ModelFiles", "Uložit změny modelu %1?").arg(Quoted(modelName)),
                      QCoreApplication::translate("lumavek::ui::ModelFiles", "Neuložené změny se jinak ztratí."), QCoreApplication::translate("lumavek::ui::ModelFiles", "&Uložit"));
}

UnsavedAnswer AskAboutUntitled(QWidget* parent)
{
    return AskUnsaved(parent, "UnsavedModel", QCoreApplication::translate("lumavek::ui::ModelFiles", "Uložit model?"),
                      // The no-break space keeps the one-letter word on its line.
                      QCoreApplication::translate("lumavek::ui::ModelFiles", "Zadané hodnoty nejsou nikde uloženy a jinak se ztratí."),
                      QCoreApplication::translate("lumavek::ui::ModelFiles", "&Uložit…"));
}

ChangedFileAnswer AskAboutChangedFile(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ChangedOnDisk"));
    common::SetPlainTexts(box,
                 QCoreApplication::translate("lumavek::ui::ModelFiles", "Soubor %1 byl mezitím změněn jiným programem. Přepsat jej?")
                     .arg(Quoted(QDir::toNativeSeparators(path))),
                 QCoreApplication::translate("lumavek::ui::ModelFiles", "Přepsáním se ztratí, co do souboru uložil jiný program. Volbou „Uložit jako…“ "
                                "uložíte model do jiného souboru a tento soubor zůstane beze změny."));
    QPushButton* overwrite = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Přepsat"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "Uložit &jako…"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Zrušit"), QMessageBox::RejectRole);
    overwrite->setObjectName(QStringLiteral("Overwrite"));
    saveAs->setObjectName(QStringLiteral("SaveAs"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter keeps both: what the other program wrote, and this model.
    box.setDefaultButton(saveAs);
    // Escape, or closing the box by its frame, counts as this button, so the file is overwritten
    // only when that button is chosen.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite) return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == saveAs) return ChangedFileAnswer::SaveAs;
    return ChangedFileAnswer::Cancel;
}

bool AskToForgetMissing(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), QString(), QMessageBox::NoButton, parent);
    common::SetPlainTexts(box, QCoreApplication::translate("lumavek::ui::ModelFiles", "Soubor modelu %1 už neexistuje. Odebrat jej ze seznamu nedávných modelů?")
                                   .arg(Quoted(QDir::toNativeSeparators(path))));
    box.setObjectName(QStringLiteral("MissingRecentModel"));
    QPushButton* remove = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Odebrat"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Ponechat"), QMessageBox::RejectRole);
    remove->setObjectName(QStringLiteral("Remove"));
    keep->setObjectName(QStringLiteral("Keep"));
    // Enter may remove here, unlike in the questions above: what goes is an entry of the list, not
    // a file.
    box.setDefaultButton(remove);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == remove;
}

QStringList DroppedModels(const QMimeData* data)
{
    QStringList files;
    // No data, or data without addresses such as plain text, gives an empty list, not an error.
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        // A NUL ends the name where the system reads it: "passwd%00.lumavek"
        // would pass for a model and open "passwd".
        if (path.contains(QChar(0))) continue;
        // Judged by the name alone, in any case of letters; whether the file exists or holds a
        // model shows when it is read.
        if (QFileInfo(path).suffix().compare(kModelSuffix, Qt::CaseInsensitive) == 0) files.append(path);
    }
    return files;
}

QMenu* AddRecentModelsMenu(QMenu* file, QWidget* window, std::function<void(const QString&)> open)
{
    QMenu* recent = file->addMenu(QString());
    recent->setObjectName(QStringLiteral("MenuRecent"));
    SetText(recent, TextRole::Text, TR_TEXT_IN("lumavek::ui::ModelFiles", "N&edávné modely"));
    // Captures by value, open included, because the function is kept by the connection and by
    // SetText long after this call has returned.
    auto fill = [recent, window, open] {
        // Also deletes the menu's own actions of the last filling and with them their connections,
        // so entries do not pile up.
        recent->clear();
        const QStringList list = RecentModels();
        for (int i = 0; i < list.size(); ++i) {
            const QString path = list[i];
            // Numbered 1 to 9 and 0 for the keyboard, the name first and its
            // folder after it.
            const QString text = QStringLiteral("&%1 %2   (%3)")
                                     .arg((i + 1) % 10)
                                     .arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")),
                                          QDir::toNativeSeparators(QFileInfo(path).absolutePath())
                                              .replace(QLatin1Char('&'), QStringLiteral("&&")));
            // A single & would mark a shortcut letter, so "a&b" is passed as "a&&b". Name and
            // folder are filled in by one arg call, so a "%3" within a file name is left as it is.
            // The tenth entry gets 10 % 10 = 0 as its key.
            QAction* entry = recent->addAction(text);
            entry->setData(path);
            QObject::connect(entry, &QAction::triggered, window, GuardedSlot([window, open, path] {
                                 // Looked up at the click, not when the menu is filled: the file
                                 // may vanish in between, and a slow folder does not hold up the
                                 // menu.
                                 if (!QFileInfo::exists(path)) {
                                     if (AskToForgetMissing(window, path)) RemoveRecentModel(path);
                                     return;
                                 }
                                 open(path);
                             }));
        }
        // A disabled line stands in for the entries, so that an empty list does not look like a
        // broken menu.
        if (list.isEmpty()) recent->addAction(QCoreApplication::translate("lumavek::ui::ModelFiles", "(žádné)"))->setEnabled(false);
        recent->addSeparator();
        QAction* clear = recent->addAction(QCoreApplication::translate("lumavek::ui::ModelFiles", "&Vymazat seznam"));
        clear->setObjectName(QStringLiteral("ActionClearRecent"));
        clear->setEnabled(!list.isEmpty());
        QObject::connect(clear, &QAction::triggered, window, GuardedSlot([] { ClearRecentModels(); }));
    };
    // Filling at each opening picks up what other windows have added or removed meanwhile.
    QObject::connect(recent, &QMenu::aboutToShow, recent, fill);
    // Filled again in the window's language at every change of it.
    SetText(recent, "entries", fill);
    return recent;
}

namespace {

// Empty until SetAboutProgram is called; a later call replaces the program.
std::optional<command_line::Program>& AboutProgramStore()
{
    static std::optional<command_line::Program> program;
    return program;
}

// The length is passed along because a string_view need not end in a NUL.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

void SetAboutProgram(const command_line::Program& program) { AboutProgramStore() = program; }

void ShowAbout(QWidget* parent)
{
    const std::optional<command_line::Program>& program = AboutProgramStore();
    const QString title = program ? FromView(program->title) : ApplicationTitle();
    Retranslated<QMessageBox> box(QMessageBox::NoIcon, QString(), QStringLiteral("<b>%1</b>").arg(title),
                                  QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("About"));
    box.setIconPixmap(WindowIcon().pixmap(48, 48));
    SetText(&box, TextRole::WindowTitle, TR_TEXT_IN("lumavek::ui::ModelFiles", "O programu"));
    // Given as a function, not a finished text, so that the language is looked up each time the
    // text is set.
    SetText(&box, "informativeText", [box = &box, program] {
        const QString about =
            !program ? QString()
                     : FromView(WindowFormat().Lang == Language::English ? program->aboutEnglish : program->aboutCzech);
        // Line breaks within the description become spaces, leaving the wrapping to the box:
        // "a\nb" turns into "a b". The last paragraph is appended after that, so its own blank
        // line survives.
        box->setInformativeText(
            QString(about).replace(QLatin1Char('\n'), QLatin1Char(' '))
            + QCoreApplication::translate("lumavek::ui::ModelFiles", "\n\nModely se ukládají do souborů typu „Model Lumavek“ (*.lumavek)."));
    });
    box.exec();
}

}  // namespace lumavek::ui
