#pragma once
// A test program's own home: HOME and the XDG folders point into a fresh
// temporary folder before Qt reads any of them, and it goes when the program
// ends. So no test reads or writes the user's settings, caches, recent
// models or Qt's ~/.qttest, however the program is started (by ctest or by
// hand).

#include <QTemporaryDir>

namespace lumavek::test {

class TestHome {
public:
    TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;
    // The folder that stands in for the home and the XDG folders.
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

}  // namespace lumavek::test
