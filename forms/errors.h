#pragma once
// Where every failure of a program's windows ends: one report (a message box,
// or the tests' interceptor), and the guard that keeps exceptions out of
// Qt's frames.

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace forms {

// The text of the error box: the message, with a full stop appended when its
// last character's code is greater than that of the full stop.
QString ErrorBoxText(const QString& message);
// Reports a failure: a modal message box with the error icon, one OK button,
// the application title as caption and the message as plain text, or the
// interceptor when one is set. Never throws, not even when memory runs out
// while reporting; the report is then reduced to a line on standard error.
void ReportError(const QString& message) noexcept;
// The same for a message in UTF-8, converted inside the guard (for catch
// blocks, where a failing conversion must not escape).
void ReportError(const char* message) noexcept;
using ErrorInterceptor = std::function<void(const QString& message)>;
// Tests record the reports instead of showing boxes; an empty function
// restores the box. Returns the previous interceptor.
ErrorInterceptor SetErrorInterceptor(ErrorInterceptor interceptor);

// Runs a handler of ours. Qt's own frames must never see an exception, so
// every handler runs through this: a failure ends the handler and is
// reported, and the window goes on.
template <class Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown failure");
    }
}
// The same, as a slot: connect(button, &QPushButton::clicked, this, GuardedSlot([this] {...})).
template <class Handler>
auto GuardedSlot(Handler handler)
{
    return [handler = std::move(handler)]() { Guarded(handler); };
}

}  // namespace forms
