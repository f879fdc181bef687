// While the application object is built, Qt's messages are held back; they
// must still reach the user afterwards, unchanged and in order.

#include "command_line/display_guard.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

QStringList& Seen()
{
    static QStringList seen;
    return seen;
}

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Seen().append(QString::number(type) + QLatin1Char(' ') + QString::fromUtf8(context.category) +
                  QLatin1Char(' ') + text);
}

const command_line::Program kGuardedProgram{"prog", "Prog 1.0", "", ""};

TEST(DisplayGuard, HeldMessagesGoOutUnchangedWhenTheGuardEnds)
{
    Seen().clear();
    const QtMessageHandler before = qInstallMessageHandler(Record);
    {
        command_line::DisplayGuard guard(kGuardedProgram);
        qWarning("first");
        qInfo("second");
        EXPECT_TRUE(Seen().isEmpty()) << Seen().join(QLatin1Char('\n')).toStdString();
    }
    // The handler that was there before the guard is back.
    qWarning("after");
    qInstallMessageHandler(before);

    const QStringList want{QString::number(QtWarningMsg) + QStringLiteral(" default first"),
                           QString::number(QtInfoMsg) + QStringLiteral(" default second"),
                           QString::number(QtWarningMsg) + QStringLiteral(" default after")};
    EXPECT_EQ(Seen(), want) << Seen().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
