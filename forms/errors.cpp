/*
 * Sends each reported failure to the interceptor when one is set, otherwise to the error box, and
 * falls back once more when reporting itself throws.
 */
#include "forms/errors.h"

#include <QApplication>

#include "forms/application.h"
#include "common/message_box.h"

namespace forms {
namespace {

ErrorInterceptor& InterceptorStore()
{
    // Starts empty, which means that the box is shown.
    static ErrorInterceptor interceptor;
    return interceptor;
}

}  // namespace

QString ErrorBoxText(const QString& message)
{
    // back() needs a non-empty text; "abc" gains a full stop, "abc)" does not, as 41 is below 46.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ReportError(const QString& message) noexcept
{
    try {
        if (const ErrorInterceptor& intercept = InterceptorStore()) {
            intercept(message);
            return;
        }
        common::ShowErrorBox(QApplication::activeWindow(), ApplicationTitle(), ErrorBoxText(message));
    } catch (...) {
        common::ReportUnshowable();
    }
}

void ReportError(const char* message) noexcept
{
    try {
        ReportError(QString::fromUtf8(message));
    } catch (...) {
        common::ReportUnshowable();
    }
}

ErrorInterceptor SetErrorInterceptor(ErrorInterceptor interceptor)
{
    return std::exchange(InterceptorStore(), std::move(interceptor));
}

}  // namespace forms
