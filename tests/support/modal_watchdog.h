#pragma once
// Keeps a stray modal window from hanging a test run: a dialog that stays
// open longer than it may is closed and remembered, so that the test fails
// instead of waiting for ever. An error box is never expected unless the
// test says so; a test that waits for one message box is handed it.

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QMessageBox;

namespace lumavek::test {

class ModalWatchdog : public QObject {
public:
    // graceMs: how long a dialog may stay open; pollMs: how often it looks.
    explicit ModalWatchdog(int graceMs = 5000, int pollMs = 100);
    // What was closed since the last call ("class \"title\" text"); clears
    // the list.
    QStringList TakeTripped();
    // A test that shows real message boxes on purpose says so meanwhile.
    void ExpectBoxes(bool expected) { boxesExpected_ = expected; }
    // The next message box is handed to handler, then closed, instead of
    // counting as a fault.
    void Expect(std::function<void(QMessageBox*)> handler) { expected_ = std::move(handler); }
    bool StillExpecting() const { return static_cast<bool>(expected_); }
    // Drops a wait that no box answered; tells whether there was one.
    bool CancelExpectation();

private:
    void Check();
    QTimer timer_;
    int graceMs_;
    bool boxesExpected_ = false;
    std::function<void(QMessageBox*)> expected_;
    // Since when each dialog has been open. The pointer tells a dialog from a
    // later one made at the same address after it was freed, which would
    // otherwise inherit its age.
    struct Open {
        QPointer<QWidget> Dialog;
        QDateTime Since;
    };
    QHash<QWidget*, Open> seen_;
    QStringList tripped_;
};

}  // namespace lumavek::test
