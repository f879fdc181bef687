// Typing into the numeric entry fields.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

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
        // The point and the comma both type the locale's separator.
        QTest::newRow("point with comma locale") << N << QChar('.') << "12" << "," << KeyAction::Accept;
        QTest::newRow("point after a comma") << N << QChar('.') << "1,2" << "," << KeyAction::Discard;
        QTest::newRow("point with point locale") << N << QChar('.') << "12" << "." << KeyAction::Accept;
        QTest::newRow("comma with point locale") << N << QChar(',') << "12" << "." << KeyAction::Accept;
        QTest::newRow("comma after a point") << N << QChar(',') << "1.2" << "." << KeyAction::Discard;
        QTest::newRow("accented letter") << N << QChar(0x00FA) << "5" << "," << KeyAction::Discard;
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
    void pointAndCommaEnterTheSeparator()
    {
        QCOMPARE(ui::EnteredCharacter(QChar('.'), QStringLiteral(",")), QChar(','));
        QCOMPARE(ui::EnteredCharacter(QChar(','), QStringLiteral(".")), QChar('.'));
        QCOMPARE(ui::EnteredCharacter(QChar('7'), QStringLiteral(",")), QChar('7'));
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
        QTest::newRow("point types the comma") << N << "" << "4.998" << "4,998";
        QTest::newRow("point after comma refused") << N << "" << "1,5.7" << "1,57";
        QTest::newRow("comma after point refused") << N << "" << "1.5,7" << "1,57";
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

    // In an English locale the comma types the point, once.
    void commaTypesThePointInEnglish()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        QTest::keyClicks(&field, QStringLiteral("4,99.8"));
        QLocale::setDefault(before);
        QCOMPARE(field.text(), QStringLiteral("4.998"));
    }

    // The keypad's decimal key types a point or a comma, as the keyboard
    // layout says; either is the separator.
    void keypadDecimalKeyTypesTheSeparator()
    {
        for (const char* typed : {".", ","}) {
            QLineEdit field;
            ui::KeyFilter::Install(&field, FieldKind::Number);
            QTest::keyClicks(&field, QStringLiteral("12"));
            QKeyEvent key(QEvent::KeyPress, typed[0] == '.' ? Qt::Key_Period : Qt::Key_Comma, Qt::KeypadModifier,
                          QString::fromLatin1(typed));
            QApplication::sendEvent(&field, &key);
            QTest::keyClicks(&field, QStringLiteral("5"));
            QCOMPARE(field.text(), QStringLiteral("12,5"));
        }
    }

    // A key press types its text whatever modifier is held (Alt, AltGr,
    // Meta): the same rule judges it.
    void modifiersDoNotBypassTheFilter_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        const int alt = Qt::AltModifier, altGr = Qt::ControlModifier | Qt::AltModifier, meta = Qt::MetaModifier;
        QTest::newRow("Alt+a") << N << "12" << int(Qt::Key_A) << alt << "a" << "12";
        QTest::newRow("Alt+comma, second separator") << N << "1,2" << int(Qt::Key_Comma) << alt << "," << "1,2";
        QTest::newRow("Alt+minus, unsigned field") << N << "12" << int(Qt::Key_Minus) << alt << "-" << "12";
        QTest::newRow("Alt+minus, signed field") << S << "12" << int(Qt::Key_Minus) << alt << "-" << "-12";
        QTest::newRow("AltGr letter") << N << "12" << int(Qt::Key_E) << altGr << QString(QChar(0x20AC)) << "12";
        QTest::newRow("Meta+x") << N << "12" << int(Qt::Key_X) << meta << "x" << "12";
        QTest::newRow("Alt+digit") << N << "12" << int(Qt::Key_3) << alt << "3" << "123";
        QTest::newRow("dead key result") << N << "5" << int(Qt::Key_Uacute) << 0 << QString(QChar(0x00FA)) << "5";
    }
    void modifiersDoNotBypassTheFilter()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QLineEdit field;
        ui::KeyFilter::Install(&field, kind);
        field.setText(before);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(&field, &press);
        QCOMPARE(field.text(), after);
    }

    // What an input method commits (a composed "ú", a whole word) is typed
    // through the filter character by character.
    void inputMethodCommitsAreFiltered_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        QTest::newRow("accented letter") << "5" << QString(QChar(0x00FA)) << "5";
        QTest::newRow("digits and letters") << "" << "1a2b" << "12";
        QTest::newRow("point") << "4" << ".998" << "4,998";
        QTest::newRow("second separator") << "1,2" << "." << "1,2";
    }
    void inputMethodCommitsAreFiltered()
    {
        QFETCH(QString, before);
        QFETCH(QString, commit);
        QFETCH(QString, after);
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        field.setText(before);
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(&field, &event);
        QCOMPARE(field.text(), after);
    }

    void droppedTextIsFiltered()
    {
        QLineEdit field;
        field.resize(100, 21);
        ui::KeyFilter::Install(&field, FieldKind::SignedNumber);
        field.setText(QStringLiteral("7"));
        QMimeData data;
        data.setText(QStringLiteral("3x.5-"));
        // Dropped behind the 7.
        QDragEnterEvent enter(QPoint(95, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(95, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        QCOMPARE(field.text(), QStringLiteral("-73,5"));
        QVERIFY(drop.isAccepted());
        // Never a move: the source keeps its text.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }

    // Ctrl+V types the clipboard's text through the filter.
    void pastingTypesCharacterByCharacter_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        QTest::newRow("letters dropped") << N << "" << "1a2 5" << "125";
        QTest::newRow("point is the separator") << N << "" << "4.998" << "4,998";
        QTest::newRow("second separator dropped") << N << "1,5" << "2,5" << "1,525";
        QTest::newRow("line break dropped") << N << "" << "12\n" << "12";
        QTest::newRow("minus in number field") << N << "" << "-30" << "30";
        QTest::newRow("minus in signed field") << S << "5" << "-30" << "-530";
    }
    void pastingTypesCharacterByCharacter()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        QLineEdit field;
        ui::KeyFilter::Install(&field, kind);
        field.setText(before);
        field.end(false);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), after);
        // Shift+Insert is the other paste key.
        field.setText(before);
        field.end(false);
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field.text(), after);
    }

    // The standard editing shortcuts work in entry fields as in any field;
    // on X11 Ctrl+letter carries a control character as its text.
    void editingShortcutsWork_data()
    {
        QTest::addColumn<bool>("controlText");
        QTest::newRow("letter text") << false;
        QTest::newRow("control character text") << true;
    }
    void editingShortcutsWork()
    {
        QFETCH(bool, controlText);
        const auto ctrl = [&](QLineEdit& field, Qt::Key key) {
            const QChar letter(key - Qt::Key_A + (controlText ? 1 : 'a'));
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(letter));
            QApplication::sendEvent(&field, &press);
        };
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        QTest::keyClicks(&field, QStringLiteral("12,5"));
        ctrl(field, Qt::Key_A);
        QCOMPARE(field.selectedText(), QStringLiteral("12,5"));
        QGuiApplication::clipboard()->clear();
        ctrl(field, Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
        ctrl(field, Qt::Key_X);
        QCOMPARE(field.text(), QString());
        ctrl(field, Qt::Key_Z);
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        ctrl(field, Qt::Key_A);
        ctrl(field, Qt::Key_V);
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        // A minus typed in front is taken back by Ctrl+Z as well.
        QLineEdit signedField;
        ui::KeyFilter::Install(&signedField, FieldKind::SignedNumber);
        QTest::keyClicks(&signedField, QStringLiteral("30-"));
        QCOMPARE(signedField.text(), QStringLiteral("-30"));
        ctrl(signedField, Qt::Key_Z);
        QVERIFY(signedField.text() != QStringLiteral("-30"));
    }

    // The context menu is Qt's own, in Czech under a Czech locale, and its
    // paste types through the filter.
    void contextMenuIsCzechAndPastesThroughTheFilter()
    {
        QVERIFY2(ui::LoadQtTranslations(QLocale(QStringLiteral("cs_CZ"))),
                 "Qt's Czech translations are missing (Debian package qt6-translations-l10n)");
        QLineEdit field;
        field.resize(100, 21);
        ui::KeyFilter::Install(&field, FieldKind::Number);
        ShowAndActivate(&field);
        QGuiApplication::clipboard()->setText(QStringLiteral("7a.5"));
        QStringList texts;
        QTimer::singleShot(50, &field, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) texts << action->text();
            if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) paste->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &event);
        ui::LoadQtTranslations(QLocale(QLocale::English));
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("Vložit")), qPrintable(texts.join('|')));
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("Kopírovat")), qPrintable(texts.join('|')));
        QCOMPARE(field.text(), QStringLiteral("7,5"));
    }

    // Text the program itself puts in is not filtered: the calculation
    // judges it.
    void programTextIsNotFiltered()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        field.insert(QStringLiteral("a.b"));
        QCOMPARE(field.text(), QStringLiteral("a.b"));
    }
};

LUMAVEK_UI_TEST(KeyFilterTest)
#include "key_filter_test.moc"
