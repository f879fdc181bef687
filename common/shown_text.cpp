#include "common/shown_text.h"

#include <QTextBoundaryFinder>

namespace common {
namespace {

// The last character boundary at or before position.
qsizetype BoundaryBefore(const QString& text, qsizetype position)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    if (finder.isAtBoundary()) return position;
    const qsizetype before = finder.toPreviousBoundary();
    return before < 0 ? 0 : before;
}

}  // namespace

QString Elided(const QString& text, qsizetype limit)
{
    if (text.size() <= limit) return text;
    const QChar ellipsis(0x2026);
    const qsizetype keep = limit - 1;
    const qsizetype head = BoundaryBefore(text, keep - keep / 3);
    // The tail starts at a boundary too: at or after the place that leaves
    // keep - head units for it.
    qsizetype tailStart = text.size() - (keep - head);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(tailStart);
    if (!finder.isAtBoundary()) {
        const qsizetype next = finder.toNextBoundary();
        tailStart = next < 0 ? text.size() : next;
    }
    return text.left(head) + ellipsis + text.mid(tailStart);
}

}  // namespace common
