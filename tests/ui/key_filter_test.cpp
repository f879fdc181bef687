// Typing into the numeric entry fields.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "forms/key_filter.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;
using ui::FieldKind;
using ui::KeyAction;

// Tests the numeric filter on two levels: the decision functions on plain strings, then a live
// QLineEdit with KeyFilter installed. Keys, input method commits, pastes and drops are sent as Qt
// events, and the checks read the field's text, its selection or caret, and the filter's
// PasteRefused signal. Typing is filtered character by character, while a paste is taken whole or
// refused whole. The clipboard and the default locale are shared by the whole process, so tests
// set the clipboard before relying on it and restore a changed locale before checks that could
// return early. The metatype declarations here let the enums be used as columns in the test
// tables.
Q_DECLARE_METATYPE(ui::FieldKind)
Q_DECLARE_METATYPE(ui::KeyAction)
Q_DECLARE_METATYPE(ui::PasteVerdict)

namespace {

// Opens the field's context menu and chooses its paste.
void ChooseContextMenuPaste(QLineEdit& field)
{
    // A captured local holds the result, so the timer callback has to run before sendEvent
    // returns, which means from an event loop that runs while the menu is open.
    bool chosen = false;
    // Queued before the event is sent: once the menu is up, control does not come back here until
    // it closes, so nothing later in this function could operate it.
    QTimer::singleShot(0, &field, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // The action is looked up by its object name and not by its caption, so the lookup works
        // in any language the menu is shown in.
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            paste->trigger();
            chosen = true;
        }
        // Closing the menu ends the wait in sendEvent. It is done even when no paste action was
        // found, so that the test fails at the check below and does not hang.
        menu->close();
    });
    // A keyboard-reason event opens the menu without a mouse press, so the caret and the selection
    // stay as the caller set them.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    QVERIFY2(chosen, "the context menu had no paste");
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the suffix, which then runs once per row.
class KeyFilterTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every table row, so a window left open is
    // reported against the row that caused it and does not disturb the next one.
    void cleanup() { QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open"); }

    void filterDecidesEachCharacter_data()
    {
        // Columns are matched by position: a row streams its values in the order declared here,
        // and a plain string literal becomes a QString. A new column needs a value in every row.
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<KeyAction>("action");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        QTest::newRow("digit") << N << QChar('7') << "12" << "," << KeyAction::Accept;
        // Backspace arrives as character 8. It must be accepted although it is no digit, or the
        // field could not be corrected from the keyboard.
        QTest::newRow("backspace") << N << QChar(8) << "12,5" << "," << KeyAction::Accept;
        QTest::newRow("first comma") << N << QChar(',') << "12" << "," << KeyAction::Accept;
        // A second separator is dropped wherever the first one stands. The filter gets no caret
        // position, so "12,5" and ",5" in the next row are treated alike.
        QTest::newRow("second comma") << N << QChar(',') << "12,5" << "," << KeyAction::Discard;
        QTest::newRow("comma anywhere in text") << N << QChar(',') << ",5" << "," << KeyAction::Discard;
        // The point and the comma both type the locale's separator.
        QTest::newRow("point with comma locale") << N << QChar('.') << "12" << "," << KeyAction::Accept;
        // The point is first turned into the locale's comma and then meets the one already in
        // "1,2", so it is refused just as a typed comma would be.
        QTest::newRow("point after a comma") << N << QChar('.') << "1,2" << "," << KeyAction::Discard;
        QTest::newRow("point with point locale") << N << QChar('.') << "12" << "." << KeyAction::Accept;
        QTest::newRow("comma with point locale") << N << QChar(',') << "12" << "." << KeyAction::Accept;
        QTest::newRow("comma after a point") << N << QChar(',') << "1.2" << "." << KeyAction::Discard;
        // U+00FA is "ú", which some keyboard layouts have on a key of its own. It is a letter like
        // any other here.
        QTest::newRow("accented letter") << N << QChar(0x00FA) << "5" << "," << KeyAction::Discard;
        QTest::newRow("minus in number field") << N << QChar('-') << "30" << "," << KeyAction::Discard;
        // PrependMinus is a separate answer because the character does not go in at the caret: the
        // caller has to put it in front of the text.
        QTest::newRow("minus in signed field") << S << QChar('-') << "30" << "," << KeyAction::PrependMinus;
        // The minus already in "-30" does not block another one. Typing sets no limit on minus
        // signs, while a paste of "--30" is refused in pasteDecision.
        QTest::newRow("minus again") << S << QChar('-') << "-30" << "," << KeyAction::PrependMinus;
        QTest::newRow("minus into empty signed") << S << QChar('-') << "" << "," << KeyAction::PrependMinus;
        QTest::newRow("letter") << S << QChar('e') << "1" << "," << KeyAction::Discard;
        QTest::newRow("blank") << N << QChar(' ') << "1" << "," << KeyAction::Discard;
        QTest::newRow("plus") << S << QChar('+') << "1" << "," << KeyAction::Discard;
        QTest::newRow("Enter") << N << QChar(13) << "1" << "," << KeyAction::Discard;
        // 22 is the control character that Ctrl+V carries as its text on some platforms. As a
        // character it is discarded, so the paste shortcut has to be recognised apart from this
        // decision; editingShortcutsWork checks that.
        QTest::newRow("control character") << N << QChar(22) << "1" << "," << KeyAction::Discard;
        QTest::newRow("leading zeros are fine") << N << QChar('0') << "00" << "," << KeyAction::Accept;
    }
    // A minus typed over a selection replaces it like any other character;
    // the separator rule still looks at the whole text.
    void filterOverASelection()
    {
        // The last argument says whether typing would replace a selection. It changes the answer
        // for a minus in a signed field, from PrependMinus to Accept, but leaves the unsigned
        // field's refusal and the separator rule as they are.
        const QString comma = QStringLiteral(",");
        QCOMPARE(ui::FilterKey(FieldKind::SignedNumber, QChar('-'), QStringLiteral("60"), comma, true),
                 KeyAction::Accept);
        QCOMPARE(ui::FilterKey(FieldKind::SignedNumber, QChar('-'), QStringLiteral("60"), comma, false),
                 KeyAction::PrependMinus);
        QCOMPARE(ui::FilterKey(FieldKind::Number, QChar('-'), QStringLiteral("60"), comma, true), KeyAction::Discard);
        // The separator may well be part of what is selected in "6,0", but the decision is not
        // told which part that is, so the comma is refused.
        QCOMPARE(ui::FilterKey(FieldKind::Number, QChar(','), QStringLiteral("6,0"), comma, true),
                 KeyAction::Discard);
    }

    void pointAndCommaEnterTheSeparator()
    {
        // The second argument is the locale's separator. A point or a comma comes back as that
        // separator, and other characters such as 7 come back unchanged.
        QCOMPARE(ui::EnteredCharacter(QChar('.'), QStringLiteral(",")), QChar(','));
        QCOMPARE(ui::EnteredCharacter(QChar(','), QStringLiteral(".")), QChar('.'));
        QCOMPARE(ui::EnteredCharacter(QChar('7'), QStringLiteral(",")), QChar('7'));
    }

    void filterDecidesEachCharacter()
    {
        // QFETCH finds a column by the variable's name, and the type must be exactly the one given
        // to addColumn, or the test aborts.
        QFETCH(FieldKind, kind);
        QFETCH(QChar, typed);
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(KeyAction, action);
        // Called without the selection argument, so these rows also pin its default: a minus in a
        // signed field gives PrependMinus, as it does with an explicit false.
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
        // Only the offending character is lost and typing goes on: "12,5" is in the field, the
        // second comma is dropped, and the 7 still lands behind the 5, giving "12,57".
        QTest::newRow("second comma refused") << N << "" << "12,5,7" << "12,57";
        QTest::newRow("point types the comma") << N << "" << "4.998" << "4,998";
        QTest::newRow("point after comma refused") << N << "" << "1,5.7" << "1,57";
        QTest::newRow("comma after point refused") << N << "" << "1.5,7" << "1,57";
        // Both minus signs of "-3-0" are dropped one at a time, which leaves "30". The same text
        // pasted would be refused as a whole.
        QTest::newRow("minus refused in number field") << N << "" << "-3-0" << "30";
        QTest::newRow("letters and blanks refused") << N << "" << "1a b2e3" << "123";
        QTest::newRow("minus goes in front") << S << "30" << "-" << "-30";
        // Each minus is put in front separately, so "30" becomes "-30" and then "--30".
        QTest::newRow("second minus too") << S << "30" << "--" << "--30";
        QTest::newRow("minus typed after digits") << S << "" << "10-" << "-10";
        // After the 6, the minus goes in front and the caret moves behind the whole text, so the 0
        // gives "-60" and not "-06".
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
        // Places the caret behind the starting text, so that a minus ending up in front shows it
        // was moved there and not simply typed at the caret.
        field.setCursorPosition(before.size());
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), after);
    }

    // Selecting "60" and typing "-20" gives "-20": the minus replaces the
    // selection in place, as any typed character does.
    void minusReplacesTheSelection_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        // The minus replaces "60" and leaves "-" with the caret behind it. The selection is gone
        // by then, so 2 and 0 are typed normally and give "-20".
        QTest::newRow("select all then minus") << S << "60" << 0 << 2 << "-20" << "-20";
        QTest::newRow("select all of a negative") << S << "-60" << 0 << 3 << "-20" << "-20";
        // The minus takes the place of the selected "60" in "160", so the result is "1-". Over a
        // selection it is not moved to the front, even where the result is no number.
        QTest::newRow("selected part in the middle") << S << "160" << 1 << 2 << "-" << "1-";
        // With the caret at 0 and nothing selected, the minus goes in front and the caret jumps to
        // the end, so the digits follow the old ones: "-60", "-602", "-6020".
        QTest::newRow("no selection: minus in front") << S << "60" << 0 << 0 << "-20" << "-6020";
        // The refused minus must not delete the selected "60". The 2 then replaces it and the 0
        // follows, giving "20".
        QTest::newRow("unsigned: minus dropped, selection kept") << N << "60" << 0 << 2 << "-20" << "20";
    }
    void minusReplacesTheSelection()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QLineEdit field;
        ui::KeyFilter::Install(&field, kind);
        field.setText(before);
        // A zero length in the table means no selection, and the start column is then the caret
        // position.
        if (selectionLength > 0) field.setSelection(selectionStart, selectionLength);
        else field.setCursorPosition(selectionStart);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), after);
    }

    void minusOverTheSelectionIsUndone()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::SignedNumber);
        // setText clears the field's undo history, so the undo below can only take back the minus
        // and cannot go past "60".
        field.setText(QStringLiteral("60"));
        field.selectAll();
        QTest::keyClicks(&field, QStringLiteral("-"));
        QCOMPARE(field.text(), QStringLiteral("-"));
        QCOMPARE(field.cursorPosition(), 1);
        // A single undo has to bring the selected text back. If the filter deleted the selection
        // and inserted the minus as two steps, this would stop at an empty field.
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field.text(), QStringLiteral("60"));
    }

    void minusLeavesTheCaretAtTheEnd()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::SignedNumber);
        field.setText(QStringLiteral("50"));
        // The caret starts in front of the digits, so finding it at 3 shows that it was moved to
        // the end of "-50" and not just pushed one place by the minus.
        field.setCursorPosition(0);
        QTest::keyClicks(&field, QStringLiteral("-"));
        QCOMPARE(field.text(), QStringLiteral("-50"));
        QCOMPARE(field.cursorPosition(), 3);
        // Shows the effect of the caret position on the next key: a caret left at 1 would give
        // "-150".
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
        // The refused comma left the selection in place, so the 7 replaces all of "12,5" and
        // leaves just "7".
        QTest::keyClicks(&field, QStringLiteral("7"));
        QCOMPARE(field.text(), QStringLiteral("7"));
    }

    void editingKeysStillWork()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        field.setText(QStringLiteral("123"));
        // Backspace takes the 3 and leaves "12", Home and Delete take the 1 and leave "2", then
        // Right moves behind the 2 and the 9 makes "29". These keys must reach the field although
        // most of them type no character.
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
        // A default-constructed QLocale is a copy of the current default, kept so that it can be
        // put back.
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        // The comma becomes the point, and the point typed after 99 is then the second separator
        // and is dropped, so "4,99.8" ends as "4.998".
        QTest::keyClicks(&field, QStringLiteral("4,99.8"));
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the later tests with the English separator.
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
            // The event is built by hand because the key, the keypad modifier and the text all
            // have to be chosen here. Both texts must end as the comma of the test locale.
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
        // AltGr is represented by Control and Alt together, as Windows reports it. A filter that
        // skipped whatever has Control held would let such characters through.
        const int alt = Qt::AltModifier, altGr = Qt::ControlModifier | Qt::AltModifier, meta = Qt::MetaModifier;
        QTest::newRow("Alt+a") << N << "12" << int(Qt::Key_A) << alt << "a" << "12";
        QTest::newRow("Alt+comma, second separator") << N << "1,2" << int(Qt::Key_Comma) << alt << "," << "1,2";
        QTest::newRow("Alt+minus, unsigned field") << N << "12" << int(Qt::Key_Minus) << alt << "-" << "12";
        // A held modifier does not block a permitted character either: Alt with minus still goes
        // in front in a signed field, and Alt with 3 in a later row types the 3.
        QTest::newRow("Alt+minus, signed field") << S << "12" << int(Qt::Key_Minus) << alt << "-" << "-12";
        QTest::newRow("AltGr letter") << N << "12" << int(Qt::Key_E) << altGr << QString(QChar(0x20AC)) << "12";
        QTest::newRow("Meta+x") << N << "12" << int(Qt::Key_X) << meta << "x" << "12";
        QTest::newRow("Alt+digit") << N << "12" << int(Qt::Key_3) << alt << "3" << "123";
        // The composed "ú" arrives as an ordinary key press without modifiers, with the accented
        // letter as its text.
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
        // setText leaves the caret at the end, so an accepted character is added behind the
        // starting text: "12" and a 3 give "123".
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
        // The point in ".998" is turned into the comma on its way in, exactly as if typed, so "4"
        // becomes "4,998".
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
        // Such a commit brings its text without a key press, so a filter that watched only key
        // events would miss it.
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(&field, &event);
        QCOMPARE(field.text(), after);
    }

    // A paste is judged whole, by the text the field would then hold.
    void pasteDecision_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<ui::PasteVerdict>("verdict");
        // Holds the text that is to go into the field, which may differ from what was pasted. For
        // a refused or empty paste it is an empty string.
        QTest::addColumn<QString>("inserted");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        const auto ok = ui::PasteVerdict::Accept;
        const auto no = ui::PasteVerdict::NotANumber;
        const auto empty = ui::PasteVerdict::Empty;
        const auto tooLong = ui::PasteVerdict::TooLong;
        const QString cs = QStringLiteral(",");
        const QString en = QStringLiteral(".");
        // Blanks used for grouping thousands: the no-break, narrow no-break and thin spaces. They
        // are written as code points because they look alike in source text.
        const QChar nbsp(0x00A0), narrow(0x202F), thin(0x2009);
        // Numbers that dropping characters would change quietly.
        QTest::newRow("cs 2,5E2") << N << cs << "" << "2,5E2" << "" << no << "";
        QTest::newRow("en 2.5E2") << N << en << "" << "2.5E2" << "" << no << "";
        // Filtered like typing, "1.234,5" would become "1,2345", a different number. Two
        // separators of either kind therefore refuse the paste in both locales.
        QTest::newRow("cs 1.234,5") << N << cs << "" << "1.234,5" << "" << no << "";
        QTest::newRow("en 1.234,5") << N << en << "" << "1.234,5" << "" << no << "";
        QTest::newRow("en 1,234.5") << N << en << "" << "1,234.5" << "" << no << "";
        QTest::newRow("cs 1,2,3") << N << cs << "" << "1,2,3" << "" << no << "";
        QTest::newRow("en 1,2,3") << N << en << "" << "1,2,3" << "" << no << "";
        QTest::newRow("letter inside") << N << cs << "" << "1a2" << "" << no << "";
        QTest::newRow("line break inside") << N << cs << "" << "1\n2" << "" << no << "";
        // One line end behind the number is tolerated further down, as copying a cell or a line
        // often adds it. Two of them are not.
        QTest::newRow("two line breaks at the end") << N << cs << "" << "12\n\n" << "" << no << "";
        QTest::newRow("tab") << N << cs << "" << "12\t" << "" << no << "";
        QTest::newRow("plus") << S << cs << "" << "+5" << "" << no << "";
        // U+2212 is the typographic minus sign. Only the ASCII hyphen counts as a minus, so this
        // text is refused and not converted.
        QTest::newRow("minus sign U+2212") << S << cs << "" << QString(QChar(0x2212)) + "5" << "" << no << "";
        // U+0663 is a digit to QChar::isDigit, so the check has to compare with 0 to 9 and not
        // rely on that function.
        QTest::newRow("other digits") << N << cs << "" << QString(QChar(0x0663)) << "" << no << "";
        // Blanks that write thousands, a line end, the other separator.
        QTest::newRow("cs blank") << N << cs << "" << "1 234,5" << "" << ok << "1234,5";
        QTest::newRow("cs no-break space") << N << cs << "" << "1" + QString(nbsp) + "234,5" << "" << ok << "1234,5";
        QTest::newRow("cs narrow no-break space")
            << N << cs << "" << "1" + QString(narrow) + "234,5" << "" << ok << "1234,5";
        QTest::newRow("cs thin space") << N << cs << "" << "1" + QString(thin) + "234,5" << "" << ok << "1234,5";
        QTest::newRow("en no-break space") << N << en << "" << "1" + QString(nbsp) + "234.5" << "" << ok << "1234.5";
        QTest::newRow("cs point becomes comma") << N << cs << "" << "4.998" << "" << ok << "4,998";
        // A single comma is always read as the decimal separator, also in the English case where
        // it might group thousands: "4,998" goes in as "4.998".
        QTest::newRow("en comma becomes point") << N << en << "" << "4,998" << "" << ok << "4.998";
        QTest::newRow("line end") << N << cs << "" << "12\n" << "" << ok << "12";
        QTest::newRow("Windows line end") << N << cs << "" << "12\r\n" << "" << ok << "12";
        QTest::newRow("blanks round a line end") << N << cs << "" << " 12 \n " << "" << ok << "12";
        // The rule is about permitted characters in permitted places, not about a complete number,
        // so a lone separator passes just as it can be typed.
        QTest::newRow("separator alone") << N << cs << "" << "," << "" << ok << ",";
        // The minus: in front, once, in a signed field only.
        QTest::newRow("negative, unsigned field") << N << cs << "" << "-30" << "" << no << "";
        QTest::newRow("negative, signed field") << S << cs << "" << "-30" << "" << ok << "-30";
        QTest::newRow("negative behind digits") << S << cs << "5" << "-30" << "" << no << "";
        // The field would hold "-3" followed by "0", which is a proper "-30", so the paste is
        // accepted. Only the pasted part is returned as inserted.
        QTest::newRow("negative in front of digits") << S << cs << "" << "-3" << "0" << ok << "-3";
        QTest::newRow("two minus signs") << S << cs << "" << "--30" << "" << no << "";
        QTest::newRow("minus before a minus") << S << cs << "" << "-" << "-30" << no << "";
        QTest::newRow("digits behind a minus") << S << cs << "-" << "30" << "" << ok << "30";
        // The pasted "1" is harmless by itself, but the field would then hold "1-30" with the
        // minus in the middle.
        QTest::newRow("digits in front of a minus") << S << cs << "" << "1" << "-30" << no << "";
        // The whole text counts, without the selection the paste replaces.
        QTest::newRow("separator beside one") << N << cs << "1,5" << "2,5" << "" << no << "";
        // The selected text appears in neither column, so here the field held "1" and a replaced
        // part. The result "12,5" has one separator and passes.
        QTest::newRow("separator replacing one") << N << cs << "1" << "2,5" << "" << ok << "2,5";
        QTest::newRow("separator in front of one") << N << cs << "" << "2,5" << "1,5" << no << "";
        QTest::newRow("digits beside a separator") << N << cs << "1," << "25" << "" << ok << "25";
        // Nothing to paste.
        QTest::newRow("empty") << N << cs << "12" << "" << "" << empty << "";
        QTest::newRow("blanks only") << N << cs << "12" << QString(" %1\n").arg(nbsp) << "" << empty << "";
        // The length is judged on the text as it came, before anything else.
        QTest::newRow("64 digits") << N << cs << "" << QString(64, QChar('1')) << "" << ok << QString(64, QChar('1'));
        QTest::newRow("65 digits") << N << cs << "" << QString(65, QChar('1')) << "" << tooLong << "";
        // Without its blanks this would be just "1", but the 65 characters are counted before any
        // blank is removed.
        QTest::newRow("64 blanks and a digit") << N << cs << "" << QString(64, QChar(' ')) + "1" << "" << tooLong << "";
        QTest::newRow("1 MB of digits") << N << cs << "" << QString(1 << 20, QChar('7')) << "" << tooLong << "";
        QTest::newRow("1 MB of letters") << N << cs << "" << QString(1 << 20, QChar('x')) << "" << tooLong << "";
    }
    void pasteDecision()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, separator);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(ui::PasteVerdict, verdict);
        QFETCH(QString, inserted);
        // The texts on both sides of the insertion point are passed separately, so the whole can
        // be judged without a field, a caret or a selection.
        const ui::PasteDecision decision = ui::DecidePaste(kind, pasted, before, after, separator);
        QCOMPARE(decision.Verdict, verdict);
        QCOMPARE(decision.Inserted, inserted);
    }

    // The pasted numbers in real fields, with the Czech and the English
    // separator, over a selection or at the caret: a refused paste changes
    // nothing (not even the selection) and beeps once.
    void pastedNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        const auto N = FieldKind::Number;
        const auto S = FieldKind::SignedNumber;
        const QString cs = QStringLiteral("cs_CZ");
        const QString en = QStringLiteral("en_US");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("cs 2,5E2") << cs << N << "" << 0 << 0 << "2,5E2" << "";
        QTest::newRow("cs 1.234,5") << cs << N << "" << 0 << 0 << "1.234,5" << "";
        QTest::newRow("cs 1,2,3 over a selection") << cs << N << "77" << 0 << 2 << "1,2,3" << "77";
        QTest::newRow("cs 1 234,5 no-break") << cs << N << "" << 0 << 0 << "1" + nbsp + "234,5" << "1234,5";
        QTest::newRow("cs 12 and a line end") << cs << N << "3" << 1 << 0 << "12\n" << "312";
        // The middle character of "123" is selected, so the paste lands between 1 and 3, and its
        // point becomes the comma: "14,53".
        QTest::newRow("cs point, over a selection") << cs << N << "123" << 1 << 1 << "4.5" << "14,53";
        QTest::newRow("cs second separator") << cs << N << "1,5" << 3 << 0 << "2,5" << "1,5";
        // The selection covers ",5", so the old separator leaves together with it and "1" plus
        // "2,5" gives "12,5". A typed comma would be refused in the same place.
        QTest::newRow("cs separator replaced") << cs << N << "1,5" << 1 << 2 << "2,5" << "12,5";
        QTest::newRow("cs negative, unsigned") << cs << N << "" << 0 << 0 << "-30" << "";
        QTest::newRow("cs negative, signed") << cs << S << "" << 0 << 0 << "-30" << "-30";
        QTest::newRow("cs negative over all") << cs << S << "60" << 0 << 2 << "-20" << "-20";
        QTest::newRow("cs negative behind digits") << cs << S << "5" << 1 << 0 << "-30" << "5";
        QTest::newRow("en 2.5E2") << en << N << "" << 0 << 0 << "2.5E2" << "";
        QTest::newRow("en 1,234.5") << en << N << "" << 0 << 0 << "1,234.5" << "";
        QTest::newRow("en 1,2,3") << en << S << "" << 0 << 0 << "1,2,3" << "";
        QTest::newRow("en 1 234.5 no-break") << en << N << "" << 0 << 0 << "1" + nbsp + "234.5" << "1234.5";
        // Only the digits of "-99" are selected. The minus stays in front, the comma becomes the
        // point, and the field ends as "-4.5".
        QTest::newRow("en comma, signed over a selection") << en << S << "-99" << 1 << 2 << "4,5" << "-4.5";
        QTest::newRow("en 12 and a line end") << en << N << "" << 0 << 0 << "12\n" << "12";
    }
    void pastedNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(FieldKind, kind);
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        const QLocale previous;
        // The locale is set before the filter is installed and kept until the paste is done, so
        // the filter works under it throughout.
        QLocale::setDefault(QLocale(locale));
        QLineEdit field;
        // Install returns the filter object, whose PasteRefused signal is counted here.
        QSignalSpy refused(ui::KeyFilter::Install(&field, kind), &ui::KeyFilter::PasteRefused);
        field.setText(before);
        if (selectionLength > 0) field.setSelection(selectionStart, selectionLength);
        else field.setCursorPosition(selectionStart);
        const QString selected = field.selectedText();
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        // Put back before the first comparison, since a failed one leaves the function early.
        QLocale::setDefault(previous);
        QCOMPARE(field.text(), after);
        // The table has no column for refusals: an unchanged text means that one is expected. A
        // row whose accepted paste happens to reproduce the old text would therefore be misread.
        const bool refusedExpected = after == before;
        QCOMPARE(refused.count(), refusedExpected ? 1 : 0);
        if (refusedExpected) {
            QCOMPARE(field.selectedText(), selected);
        } else {
            // The whole paste is one step back.
            QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(field.text(), before);
        }
    }

    // Every way of pasting takes the text whole or not at all.
    void everyPastePath_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : {"Ctrl+V", "Shift+Insert", "context menu", "middle button", "drop"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void everyPastePath()
    {
        QFETCH(QString, path);
        // Only this row is skipped. The primary selection that the middle button pastes is a
        // clipboard of its own and does not exist on every platform.
        if (path == QLatin1String("middle button") && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no selection to paste on this platform (the middle button pastes it on X11)");
        QLineEdit field;
        // A fixed width makes x = 95 fall behind the short text, so the middle click and the drop
        // below both aim at its end.
        field.resize(100, 21);
        QSignalSpy refused(ui::KeyFilter::Install(&field, FieldKind::SignedNumber), &ui::KeyFilter::PasteRefused);
        ShowAndActivate(&field);
        const auto paste = [&](const QString& text) {
            // Every call starts again from a selected "7", which shows both whether the text was
            // replaced and whether a refusal kept the selection.
            field.setText(QStringLiteral("7"));
            field.selectAll();
            if (path == QLatin1String("Ctrl+V")) {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            } else if (path == QLatin1String("Shift+Insert")) {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (path == QLatin1String("context menu")) {
                QGuiApplication::clipboard()->setText(text);
                ChooseContextMenuPaste(field);
            } else if (path == QLatin1String("middle button")) {
                QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
                // At the end of the text, behind the selection.
                QTest::mouseClick(&field, Qt::MiddleButton, Qt::NoModifier, QPoint(95, 10));
            } else {
                QMimeData data;
                data.setText(text);
                // A drop is preceded by a drag enter, which the field must accept. The filter
                // judges the text at the drop, so even a text it will refuse is accepted here.
                QDragEnterEvent enter(QPoint(95, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                                      Qt::NoModifier);
                QApplication::sendEvent(&field, &enter);
                QVERIFY(enter.isAccepted());
                // Both actions are offered, so the copy action checked below shows a choice by the
                // receiver. A move could make the source delete its text.
                QDropEvent drop(QPointF(95, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(&field, &drop);
                // Taken, then as a copy: the source keeps its text.
                QCOMPARE(drop.isAccepted(), refused.isEmpty());
                QCOMPARE(drop.dropAction(), refused.isEmpty() ? Qt::CopyAction : Qt::IgnoreAction);
            }
        };
        // The middle button and a drop put the text where the pointer is;
        // the keys and the menu replace the selection.
        const bool atPointer = path == QLatin1String("middle button") || path == QLatin1String("drop");
        // The valid text has to come first: the drop checks expect acceptance only as long as no
        // refusal has been counted, and the count is never reset.
        paste(QStringLiteral("1 234.5"));
        // At the pointer, the "7" stays and the number follows it, giving "71234,5". Otherwise the
        // selected "7" is replaced.
        QCOMPARE(field.text(), atPointer ? QStringLiteral("71234,5") : QStringLiteral("1234,5"));
        QCOMPARE(refused.count(), 0);
        // One text for each kind of refusal: an exponent, two separators, a doubled minus in a
        // signed field, and too many characters.
        for (const QString& bad : {QStringLiteral("2,5E2"), QStringLiteral("1.234,5"), QStringLiteral("--3"),
                                   QString(1 << 20, QChar('7'))}) {
            paste(bad);
            QCOMPARE(field.text(), QStringLiteral("7"));
            QCOMPARE(field.selectedText(), QStringLiteral("7"));
        }
        // One signal for each of the four refused texts, so no path reports a refusal twice or
        // stays silent.
        QCOMPARE(refused.count(), 4);
    }

    // A megabyte of digits is refused as too long before it is looked at;
    // it would otherwise go in as a valid number.
    void hugePasteRefusedBySize()
    {
        // 1 << 20 is 1,048,576 characters, far above the 64 that a paste may have.
        const QString huge(1 << 20, QChar('7'));
        QCOMPARE(ui::DecidePaste(FieldKind::Number, huge, {}, {}, QStringLiteral(",")).Verdict,
                 ui::PasteVerdict::TooLong);
        // Confirms that the text is a valid number as far as its characters go, so that the size
        // alone explains the refusal.
        QVERIFY(ui::IsNumberText(FieldKind::Number, huge, QStringLiteral(",")));
        QLineEdit field;
        QSignalSpy refused(ui::KeyFilter::Install(&field, FieldKind::Number), &ui::KeyFilter::PasteRefused);
        // Counts changes of the text, so a paste that went in and was taken out again would be
        // noticed although the field ends up empty.
        QSignalSpy edited(&field, &QLineEdit::textChanged);
        QGuiApplication::clipboard()->setText(huge);
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field.text(), QString());
        QCOMPARE(edited.count(), 0);
        QCOMPARE(refused.count(), 1);
    }

    // Typed text keeps the per-character rules: what a paste refuses whole,
    // typing filters.
    void typingStillFiltersEachCharacter()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        // The E is dropped and the rest stays, so "2,5E2" becomes "2,52". The same text on the
        // clipboard is refused in pastedNumbers.
        QTest::keyClicks(&field, QStringLiteral("2,5E2"));
        QCOMPARE(field.text(), QStringLiteral("2,52"));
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
            // Gives either the plain letter or its control character: for C the offset is 2, which
            // makes "c" or character 3.
            const QChar letter(key - Qt::Key_A + (controlText ? 1 : 'a'));
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(letter));
            QApplication::sendEvent(&field, &press);
        };
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        QTest::keyClicks(&field, QStringLiteral("12,5"));
        ctrl(field, Qt::Key_A);
        QCOMPARE(field.selectedText(), QStringLiteral("12,5"));
        // Emptied first, so that text left by an earlier test cannot pass for the copy checked
        // below.
        QGuiApplication::clipboard()->clear();
        ctrl(field, Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
        ctrl(field, Qt::Key_X);
        QCOMPARE(field.text(), QString());
        ctrl(field, Qt::Key_Z);
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        ctrl(field, Qt::Key_A);
        // The clipboard still holds "12,5" from the cut. With everything selected, the old
        // separator does not count against the paste.
        ctrl(field, Qt::Key_V);
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        // A minus typed in front is taken back by Ctrl+Z as well.
        QLineEdit signedField;
        ui::KeyFilter::Install(&signedField, FieldKind::SignedNumber);
        QTest::keyClicks(&signedField, QStringLiteral("30-"));
        QCOMPARE(signedField.text(), QStringLiteral("-30"));
        ctrl(signedField, Qt::Key_Z);
        // Checks only that the undo took the minus out of its place, and leaves open how much of
        // the typed text goes back with it.
        QVERIFY(signedField.text() != QStringLiteral("-30"));
    }

    // The context menu is Qt's own, in Czech under a Czech locale, and its
    // paste goes through the filter.
    void contextMenuIsCzechAndPastesThroughTheFilter()
    {
        // Loads only the translations. The default locale is not touched, and the separator
        // expected at the end is the test locale's comma.
        QVERIFY2(ui::LoadQtTranslations(QLocale(QStringLiteral("cs_CZ"))),
                 "Qt's Czech translations are missing (Debian package qt6-translations-l10n)");
        QLineEdit field;
        field.resize(100, 21);
        ui::KeyFilter::Install(&field, FieldKind::Number);
        ShowAndActivate(&field);
        QGuiApplication::clipboard()->setText(QStringLiteral("7.5"));
        QStringList texts;
        // The captions are collected while the menu is open, since its actions may be gone once it
        // has closed. As in ChooseContextMenuPaste, the timer must be started before the event is
        // sent.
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
        // Back to English before the checks, because a failing one would leave the Czech texts
        // loaded for the tests that follow.
        ui::LoadQtTranslations(QLocale(QLocale::English));
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("Vložit")), qPrintable(texts.join('|')));
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("Kopírovat")), qPrintable(texts.join('|')));
        QCOMPARE(field.text(), QStringLiteral("7,5"));
    }

    // The window's menu mnemonics and shortcuts work from inside a field:
    // they type no character, so the filter leaves them alone. (Qt's own
    // editing keys stay the field's, as in any text field: on X11 Ctrl+E
    // moves to the end of the line.)
    void menusAndShortcutsPassTheField()
    {
        QMainWindow window;
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Soubor"));
        const QList<QKeySequence> shortcuts = {
            QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_O),
            QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q),
            QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::CTRL | Qt::Key_P),
            QKeySequence(Qt::CTRL | Qt::Key_1)};
        // The key sequence doubles as the caption, so a failure below names the shortcut that did
        // not work.
        for (const QKeySequence& keys : shortcuts) file->addAction(keys.toString())->setShortcut(keys);
        auto* field = new QLineEdit(&window);
        window.setCentralWidget(field);
        ui::KeyFilter::Install(field, FieldKind::SignedNumber);
        // Shortcuts are delivered only within the active window, so the test stops here if the
        // window could not be activated.
        QVERIFY(ShowAndActivate(&window));
        field->setFocus();
        field->setText(QStringLiteral("12,5"));
        for (QAction* action : file->actions()) {
            QSignalSpy triggered(action, &QAction::triggered);
            // A sequence can hold several key presses in a row. These have just one, found at
            // index 0.
            const QKeyCombination keys = action->shortcut()[0];
            QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
            QVERIFY2(triggered.count() == 1, qPrintable(action->text()));
            // Ctrl+1 is the telling case: its digit is one the field would accept, so "12,51" here
            // would mean the shortcut had been typed as text.
            QCOMPARE(field->text(), QStringLiteral("12,5"));
        }
        // Makes sure that the menu is still closed after the shortcuts, so its opening can only
        // come from Alt+S, the mnemonic of "&Soubor".
        QVERIFY(!file->isVisible());
        QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
        // Waits for the menu, which need not be visible as soon as the key click returns.
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), file);
        file->close();
        QCOMPARE(field->text(), QStringLiteral("12,5"));
    }

    // Text the program itself puts in is not filtered: the calculation
    // judges it.
    void programTextIsNotFiltered()
    {
        QLineEdit field;
        ui::KeyFilter::Install(&field, FieldKind::Number);
        // insert() changes the text directly, without a key, input method or paste event, so the
        // letters and the point stay as they are.
        field.insert(QStringLiteral("a.b"));
        QCOMPARE(field.text(), QStringLiteral("a.b"));
    }
};

// The moc output is included below because a class with Q_OBJECT that is defined in a .cpp file
// needs its generated code in the same translation unit.
LUMAVEK_UI_TEST(KeyFilterTest)
#include "key_filter_test.moc"
