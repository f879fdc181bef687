/*
 * Polls the open windows from a timer, which keeps firing inside the nested event loop of a
 * blocking exec(), so a stuck test gets moving again. Each poll first serves a pending
 * expectation, then works out how long each dialog has been open from what the previous poll saw.
 * Overdue dialogs and unexpected boxes are recorded and closed.
 */
#include "tests/support/modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <utility>

namespace lumavek::test {

ModalWatchdog::ModalWatchdog(int graceMs, int pollMs) : graceMs_(graceMs)
{
    timer_.setInterval(pollMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_.start();
}

bool ModalWatchdog::CancelExpectation() { return static_cast<bool>(std::exchange(expected_, nullptr)); }

QStringList ModalWatchdog::TakeTripped() { return std::exchange(tripped_, {}); }

void ModalWatchdog::Check()
{
    if (expected_) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Emptied before the call, so the handler may set the next expectation. The reject
            // hides the box before the scan below could report it.
            std::exchange(expected_, nullptr)(box);
            box->reject();
        }
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QWidget*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(widget) && widget->isVisible()) open.append(widget);
    // A modal window that is no dialog counts as one.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !qobject_cast<QDialog*>(modal))
        open.append(modal);
    QHash<QWidget*, Open> stillOpen;
    for (QWidget* window : open) {
        // An unknown window gives a null Dialog, so its age counts from this poll, not from its
        // opening.
        const Open earlier = seen_.value(window);
        const QDateTime since = earlier.Dialog == window ? earlier.Since : now;
        // An error box is never expected: the tests record reports instead.
        auto* box = qobject_cast<QMessageBox*>(window);
        const bool unexpectedBox = !boxesExpected_ && box != nullptr;
        if (unexpectedBox || since.msecsTo(now) >= graceMs_) {
            // Noted first, as closing may delete the window.
            tripped_.append(QStringLiteral("%1 \"%2\" %3")
                                .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
                                     box ? box->text() : QString()));
            if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
            else window->close();
            continue;
        }
        stillOpen.insert(window, Open{window, since});
    }
    seen_ = stillOpen;
}

}  // namespace lumavek::test
