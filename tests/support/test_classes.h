#pragma once
// Several QtTest classes in one test program, each run in a process of its
// own by naming it, as ctest does:
//   program CLASS [QtTest options]
// One program instead of one per class means the Qt and QtTest headers are
// compiled once. A class registers itself in its source with
// LUMAVEK_QT_TEST(Class, ApplicationType) in place of QTEST_MAIN, and the
// program's main() is LUMAVEK_QT_TEST_PROGRAM() (tests/support/test_main.cpp).
// A class that needs more around it (the window tests' application object)
// registers its own way of running with RegisterTestClass.

#include <QTest>

#include "tests/support/test_home.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace lumavek::test {

struct QtTestClass {
    const char* Name;
    // Runs the class with QtTest's arguments (the program's name first).
    std::function<int(int argc, char** argv)> Run;
};

inline std::vector<QtTestClass>& QtTestClasses()
{
    static std::vector<QtTestClass> classes;
    return classes;
}

// What QTEST_MAIN does for one class: the application object first, at the
// 96 dpi QtTest assumes, then the class.
template <typename Test, typename Application>
int RunQtTestClass(int argc, char** argv)
{
    QTest::Internal::callInitMain<Test>();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

inline bool RegisterTestClass(const char* name, std::function<int(int argc, char** argv)> run)
{
    QtTestClasses().push_back({name, std::move(run)});
    return true;
}

template <typename Test, typename Application>
bool RegisterQtTestClass(const char* name)
{
    return RegisterTestClass(name, &RunQtTestClass<Test, Application>);
}

// Runs the class named by the first argument with the remaining arguments;
// without a known name, lists the classes and ends with 2, so that a wrong
// ctest command fails instead of passing with nothing run.
inline int RunNamedQtTestClass(int argc, char** argv)
{
    for (const QtTestClass& test : QtTestClasses()) {
        if (argc < 2 || std::strcmp(test.Name, argv[1]) != 0) continue;
        std::vector<char*> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        arguments.push_back(nullptr);
        return test.Run(int(arguments.size()) - 1, arguments.data());
    }
    std::fprintf(stderr, "usage: %s TESTCLASS [QtTest options]\ntest classes:", argc > 0 ? argv[0] : "tests");
    for (const QtTestClass& test : QtTestClasses()) std::fprintf(stderr, " %s", test.Name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace lumavek::test

#define LUMAVEK_QT_TEST(Class, Application)                                                \
    [[maybe_unused]] static const bool registered##Class =                                 \
        lumavek::test::RegisterQtTestClass<Class, Application>(#Class);

// The home is made before anything of Qt's reads it.
#define LUMAVEK_QT_TEST_PROGRAM()                              \
    int main(int argc, char** argv)                            \
    {                                                          \
        const lumavek::test::TestHome home;                    \
        return lumavek::test::RunNamedQtTestClass(argc, argv); \
    }
