// Starts the program named on the command line the way the launcher does and
// prints what came of it: Started, Missing or Refused. The launcher test runs
// it as a user without the rights of the one running the tests.
#include <QString>
#include <cstdio>

#include "launcher/platform.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    using hangarix::platform::StartResult;
    const StartResult result = hangarix::platform::StartDetached(QString::fromLocal8Bit(argv[1]));
    std::puts(result == StartResult::Started ? "Started" : result == StartResult::Missing ? "Missing" : "Refused");
    return 0;
}
