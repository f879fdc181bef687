// Typing into the numeric entry fields.

#include <QLineEdit>
#include <QTest>

#include "key_filter.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;
using ui::FieldKind;
using ui::KeyAction;

Q_DECLARE_METATYPE(ui::FieldKind)
Q_DECLARE_METATYPE(ui::KeyAction)

class KeyFilterTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open"); }

    void filterDecidesEachCharacter_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<KeyAction>("action");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        QTest::newRow("digit") << N << QChar('7') << "12" << "," << KeyAction::Accept;
        QTest::newRow("backspace") << N << QChar(8) << "12,5" << "," << KeyAction::Accept;
        QTest::newRow("first comma") << N << QChar(',') << "12" << "," << KeyAction::Accept;
        QTest::newRow("second comma") << N << QChar(',') << "12,5" << "," << KeyAction::Discard;
        QTest::newRow("comma anywhere in text") << N << QChar(',') << ",5" << "," << KeyAction::Discard;
        QTest::newRow("point with comma locale") << N << QChar('.') << "12" << "," << KeyAction::Discard;
        QTest::newRow("point with point locale") << N << QChar('.') << "12" << "." << KeyAction::Accept;
        QTest::newRow("comma with point locale") << N << QChar(',') << "12" << "." << KeyAction::Discard;
        QTest::newRow("minus in number field") << N << QChar('-') << "30" << "," << KeyAction::Discard;
        QTest::newRow("minus in signed field") << S << QChar('-') << "30" << "," << KeyAction::PrependMinus;
        QTest::newRow("minus again") << S << QChar('-') << "-30" << "," << KeyAction::PrependMinus;
        QTest::newRow("minus into empty signed") << S << QChar('-') << "" << "," << KeyAction::PrependMinus;
        QTest::newRow("letter") << S << QChar('e') << "1" << "," << KeyAction::Discard;
        QTest::newRow("blank") << N << QChar(' ') << "1" << "," << KeyAction::Discard;
        QTest::newRow("plus") << S << QChar('+') << "1" << "," << KeyAction::Discard;
        QTest::newRow("Enter") << N << QChar(13) << "1" << "," << KeyAction::Discard;
        QTest::newRow("control character") << N << QChar(22) << "1" << "," << KeyAction::Discard;
        QTest::newRow("leading zeros are fine") << N << QChar('0') << "00" << "," << KeyAction::Accept;
    }
    void filterDecidesEachCharacter()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QChar, typed);
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(KeyAction, action);
        QCOMPARE(ui::FilterKey(kind, typed, text, separator), action);
    }

    // Typing into a real field, with the decimal comma of the test locale.
    void typingIntoAField_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        QTest::newRow("second comma refused") << N << "" << "12,5,7" << "12,57";
        QTest::newRow("point refused") << N << "" << "1.5" << "15";
        QTest::newRow("minus refused in number field") << N << "" << "-3-0" << "30";
        QTest::newRow("letters and blanks refused") << N << "" << "1a b2e3" << "123";
        QTest::newRow("minus goes in front") << S << "30" << "-" << "-30";
        QTest::newRow("second minus too") << S << "30" << "--" << "--30";
        QTest::newRow("minus typed after digits") << S << "" << "10-" << "-10";
        QTest::newRow("digits after minus go behind") << S << "" << "6-0" << "-60";
    }
    void typingIntoAField()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QLineEdit field;
        ui::KeyFilter::Install(&field, kind);
        field.setText(before);
        field.setCursorPosition(before.size());
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), after);
    }

    void minusLeavesTheCaretAtTheEnd()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::SignedNumber);
        field.setText(QStringLiteral("50"));
        field.setCursorPosition(0);
        QTest::keyClicks(&field, QStringLiteral("-"));
        QCOMPARE(field.text(), QStringLiteral("-50"));
        QCOMPARE(field.cursorPosition(), 3);
        QTest::keyClicks(&field, QStringLiteral("1"));
        QCOMPARE(field.text(), QStringLiteral("-501"));
    }

    // The test looks at the whole text, so a selected separator that typing
    // would replace still blocks another one.
    void separatorInSelectionStillRefused()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        field.setText(QStringLiteral("12,5"));
        field.selectAll();
        QTest::keyClicks(&field, QStringLiteral(","));
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        QTest::keyClicks(&field, QStringLiteral("7"));
        QCOMPARE(field.text(), QStringLiteral("7"));
    }

    void editingKeysStillWork()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        field.setText(QStringLiteral("123"));
        field.setCursorPosition(3);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QStringLiteral("12"));
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.text(), QStringLiteral("2"));
        QTest::keyClick(&field, Qt::Key_Right);
        QTest::keyClicks(&field, QStringLiteral("9"));
        QCOMPARE(field.text(), QStringLiteral("29"));
    }

    // Text that is not typed is not filtered: the calculation judges it.
    void pastedTextIsNotFiltered()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        field.insert(QStringLiteral("a.b"));
        QCOMPARE(field.text(), QStringLiteral("a.b"));
    }
};

LUMAVEK_UI_TEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
