/*
 * Creates a temporary folder with one subfolder per variable and points the process's environment
 * at them, so HOME ends in /home and XDG_CACHE_HOME in /cache.
 */
#include "tests/support/test_home.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace lumavek::test {

TestHome::TestHome() : folder_(QDir::tempPath() + QStringLiteral("/lumavek-test-home-XXXXXX"))
{
    // Going on would leave the variables pointing at the user's real folders.
    if (!folder_.isValid()) {
        std::fprintf(stderr, "No temporary home for the test: %s\n", qPrintable(folder_.errorString()));
        std::exit(2);
    }
    // Qt takes a runtime folder only when it is the user's alone.
    const struct {
        const char* variable;
        const char* folder;
    } redirected[] = {{"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
                      {"XDG_CACHE_HOME", "cache"}, {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& r : redirected) {
        const QString path = folder_.filePath(QString::fromLatin1(r.folder));
        QDir().mkpath(path);
        // mkpath leaves the mode to the umask, so group and others are shut out here.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(r.variable, QFile::encodeName(path));
    }
}

}  // namespace lumavek::test
