#include "command_line/display_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace command_line {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// A message handler is a plain function, so the guard's state is global;
// there is one application object, so there is at most one guard.
struct GuardState {
    const Program* program = nullptr;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};
std::optional<GuardState> state;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no window system it could use; what it held back only
        // explains the same in its own terms.
        const std::string line = NoDisplayLine(*state->program, ProcessEnvironment());
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    state->held.append({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

DisplayGuard::DisplayGuard(const Program& program)
{
    state.emplace();
    state->program = &program;
    state->previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(state->previous);
    for (const HeldMessage& m : std::exchange(state->held, {})) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    state.reset();
}

}  // namespace command_line
