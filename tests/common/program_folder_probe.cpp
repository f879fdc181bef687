// Writes the program's folder as the programs find it (raw bytes) to
// standard output, or the problem to standard error and ends with 1.
#include <QFile>
#include <cstdio>

#include "common/program_folder.h"

int main()
{
    QString problem;
    const QString folder = common::ProgramFolder(&problem);
    if (folder.isEmpty()) {
        std::fputs(problem.toUtf8().constData(), stderr);
        return 1;
    }
    const QByteArray bytes = QFile::encodeName(folder);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return 0;
}
