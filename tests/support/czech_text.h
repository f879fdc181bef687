#pragma once
// Czech left in a text that should be English. The letters only Czech
// writes (and its opening quote) give most of it away; the Czech words
// without such letters each test names for the texts it reads.

#include <QRegularExpression>
#include <QString>

namespace lumavek::test {

inline bool HasCzechLetters(const QString& text)
{
    static const QString letters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„");
    for (const QChar c : text)
        if (letters.contains(c)) return true;
    return false;
}

// The letters, or one of the whole words `words` matches.
inline bool HasCzech(const QString& text, const QRegularExpression& words)
{
    return HasCzechLetters(text) || words.match(text).hasMatch();
}

}  // namespace lumavek::test
