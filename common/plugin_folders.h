#pragma once
// The folders Qt may load plugins from.
//
// Qt searches the folders of QT_PLUGIN_PATH, the system's plugin folder and
// the folder of the running executable. When it cannot name the
// executable's folder (a name that is not valid in the file-name encoding)
// it takes the working folder instead, and while the application object is
// being built it loads the platform, its theme and the input methods from
// there and reads a qt.conf there (which may name yet another plugin
// folder): whatever lies in the folder a user started the program from
// would run inside the program. So the programs name the folders themselves.

#include <QString>
#include <QStringList>

namespace toolset {

// The system's plugin folder and the absolute folders of QT_PLUGIN_PATH,
// each as its canonical path, in that variable's order and before the
// system's folder. Never "" or "." nor any relative folder: a relative entry
// would name a folder below wherever the program was started.
// QT_PLUGIN_PATH is honoured because it is the user's own setting, made on
// purpose (a theme or an input method installed outside the system), and
// whoever can set the program's environment can make it load libraries
// anyway; the danger is only the folder the program happens to start in.
QStringList TrustedPluginFolders();

// Lives while the application object is built, as its only neighbour: from
// before the object exists until right after it is built.
//   - Qt's library paths are set to TrustedPluginFolders() before the object
//     exists. Qt keeps that choice but appends the executable's folder while
//     building the object; that folder is offered to Qt beforehand so that
//     Qt takes it out again, and the paths are set once more when the
//     confinement ends.
//   - Meanwhile the working folder is the system's plugin folder (or the
//     root when there is none), so that an executable's folder Qt cannot
//     name stands for a folder already searched, and no qt.conf is read from
//     where the program was started. The working folder the program was
//     started in is given back when the confinement ends.
class PluginFolderConfinement {
public:
    // `programFolder`: the executable's folder as found before (empty when
    // it cannot be named).
    explicit PluginFolderConfinement(const QString& programFolder);
    ~PluginFolderConfinement();
    PluginFolderConfinement(const PluginFolderConfinement&) = delete;
    PluginFolderConfinement& operator=(const PluginFolderConfinement&) = delete;

private:
    QStringList folders_;
    int startFolder_ = -1;  // the working folder the program was started in
};

}  // namespace toolset
