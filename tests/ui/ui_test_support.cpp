/*
 * Common ground for the tests that drive real Qt windows. A test class registered through
 * RegisterWindowTest ends up in RunUiTest, which fixes the platform, locale and language before
 * QTest runs it. Tests take their pictures either from one read-only folder shared by the whole
 * program, whose later changes can be reported, or from a FixtureFolder of their own that they may
 * alter. Further helpers send keys and mouse moves through Qt's event system, and the text checks
 * measure labels, group boxes and push buttons with font metrics, returning one readable line per
 * problem, so an empty list means nothing was found.
 */
#include "tests/ui/ui_test_support.h"

#include "tests/support/legibility.h"
#include "ui/model_windows.h"
#include "common/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace lumavek::test {

// The interceptor holds a pointer to this object, so the recorder has to stay at its address while
// installed.
ErrorRecorder::ErrorRecorder()
{
    previous_ = ui::SetErrorInterceptor([this](const QString& message) { messages_.append(message); });
}

// Puts back the interceptor that was in force before. Nested recorders therefore have to end in
// the reverse order of their creation, or an outer one would be reinstalled after its death.
ErrorRecorder::~ErrorRecorder() { ui::SetErrorInterceptor(std::move(previous_)); }

ModalWatchdog& TheWatchdog()
{
    // Allocated on the heap and never deleted, so no destructor runs for it at program exit, when
    // the application object is already gone.
    static ModalWatchdog* watchdog = new ModalWatchdog;
    return *watchdog;
}

// Builds a GIF whose header claims the given size while only one pixel of data follows, so a huge
// picture can be announced in a few dozen bytes.
QByteArray TinyGifOfSize(QSize size, QRgb colour)
{
    QByteArray gif("GIF89a");
    // GIF stores 16-bit numbers with the low byte first: 300 (0x012C) is written as 2C 01. Sizes
    // must fit 0 to 65535, as higher bits are dropped.
    const auto word = [&gif](int value) {
        gif.append(static_cast<char>(value & 0xff));
        gif.append(static_cast<char>((value >> 8) & 0xff));
    };
    // Logical screen with a global table of two colours.
    word(size.width());
    word(size.height());
    gif.append(static_cast<char>(0x80));
    gif.append('\0');
    gif.append('\0');
    // Entry 0 is the requested colour and entry 1 is black; the single pixel uses entry 0.
    for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour), 0, 0, 0})
        gif.append(static_cast<char>(channel));
    // One frame of one pixel at the top-left corner: LZW codes of 3 bits,
    // clear (4), colour 0, end (5), packed from the lowest bit.
    gif.append(',');
    word(0);
    word(0);
    word(1);
    word(1);
    gif.append('\0');
    gif.append(static_cast<char>(2));
    // A block of two data bytes, 44 and 01, then the empty block that ends the data. Read from the
    // lowest bit, they give 100 (4), 000 (0) and 101 (5).
    gif.append(QByteArray::fromHex("02440100"));
    gif.append(';');
    return gif;
}

QString BuiltImagesFolder() { return QStringLiteral(LUMAVEK_TEST_IMAGES_DIR); }

namespace {

// Name, size and modification time of every file in the folder.
QStringList Listing(const QString& folder)
{
    // The listing does not descend: a subfolder is one entry with its own size and time. Sorting
    // by name keeps two listings of an unchanged folder equal.
    QStringList listing;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                          QDir::Name))
        listing << QStringLiteral("%1 %2 %3").arg(file.fileName()).arg(file.size())
                       .arg(file.lastModified().toMSecsSinceEpoch());
    return listing;
}

// The shared folder together with its listing as it stood right after filling, the baseline for
// SharedFolderChanges.
struct TShared {
    FixtureFolder Folder;
    QStringList Listing;
};

TShared& Shared()
{
    // Made at the first use and removed when the test program ends.
    static TShared shared;
    // The initialiser of this static runs once, so the copying and the baseline listing happen on
    // the first call only.
    static const bool filled = [] {
        shared.Folder.AddPictures();
        // Read-only for whoever runs the tests without root's rights.
        for (const QString& folder : {QString(), QStringLiteral("en")})
            for (const QFileInfo& file : QDir(shared.Folder.ImagesPath() + folder).entryInfoList(QDir::Files))
                QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Taken after the copying; an earlier listing would make each copied picture look like a
        // later change.
        shared.Listing = Listing(shared.Folder.ImagesPath());
        return true;
    }();
    Q_UNUSED(filled);
    return shared;
}

}  // namespace

// Handed out as const, so a test can read the folder or call Use() but not the methods that add,
// remove or write files.
const FixtureFolder& SharedFolder() { return Shared().Folder; }

// Compares the folder with its baseline and returns an empty string when they agree. A rewritten
// file shows up twice, as its old and new entries differ: "was a.bmp 100 5000; now a.bmp 120
// 9000".
QString SharedFolderChanges()
{
    const TShared& shared = Shared();
    const QStringList now = Listing(shared.Folder.ImagesPath());
    if (now == shared.Listing) return {};
    QStringList changes;
    for (const QString& entry : shared.Listing)
        if (!now.contains(entry)) changes << QStringLiteral("was ") + entry;
    for (const QString& entry : now)
        if (!shared.Listing.contains(entry)) changes << QStringLiteral("now ") + entry;
    return changes.join(QStringLiteral("; "));
}

FixtureFolder::FixtureFolder() { QDir(dir_.path()).mkpath(QStringLiteral("images")); }

// Ends with a separator, which ImagesPath and the file methods rely on when they append names
// directly.
QString FixtureFolder::Path() const { return QDir::toNativeSeparators(dir_.path()) + QDir::separator(); }

QString FixtureFolder::ImagesPath() const { return Path() + QStringLiteral("images") + QDir::separator(); }

// The names go to QDir as name filters, so wildcards work. Folders without a match are not
// created.
void FixtureFolder::AddPictures(const QStringList& names)
{
    // With the English pictures of the same names in en/, laid out as the
    // build lays them out.
    for (const QString& folder : {QString(), QStringLiteral("en/")}) {
        const QDir built(BuiltImagesFolder() + QLatin1Char('/') + folder);
        const QStringList files = built.entryList(names, QDir::Files);
        if (!files.isEmpty()) QDir().mkpath(ImagesPath() + folder);
        for (const QString& file : files) {
            // QFile::copy refuses to overwrite, so an earlier file of that name, perhaps one
            // written by WriteFile, has to go first.
            QFile::remove(ImagesPath() + folder + file);
            QFile::copy(built.filePath(file), ImagesPath() + folder + file);
        }
    }
}

// Removes just the file at this path; an English picture of the same name in en/ stays unless the
// name includes that folder.
void FixtureFolder::RemovePicture(const QString& name) { QFile::remove(ImagesPath() + name); }

// Replaces the whole contents if the file exists. A file that cannot be opened is passed over
// silently, and a missing subfolder is not created.
void FixtureFolder::WriteFile(const QString& name, const QByteArray& contents)
{
    QFile file(ImagesPath() + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(contents);
}

void FixtureFolder::Use() const { ui::SetAppFolder(Path()); }

bool ShowAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    // False means the wait timed out; the window stays shown either way.
    const bool active = QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
    return active;
}

// Looks up the focused widget anew for each character, so the typing follows the focus if a key
// moves it, and stops when nothing has it. The characters should be Latin-1, as they are sent as
// single bytes.
void Type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        QTest::keyClick(target, c.toLatin1());
    }
}

void TypeInto(QLineEdit* field, const QString& text)
{
    // With a mouse reason QLineEdit does not select its contents, as it would on Tab, so the keys
    // are inserted at the cursor instead of replacing the text.
    field->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(field, text);
}

// Call this before the action that opens the question, because a modal box holds up that action
// until it is answered. The button is found by its object name, not its caption, so the language
// does not matter.
void DontSaveWhenAsked()
{
    TheWatchdog().Expect([](QMessageBox* box) {
        if (auto* discard = box->findChild<QPushButton*>(QStringLiteral("Discard"))) discard->click();
    });
}

void PressTab()
{
    if (QWidget* target = QApplication::focusWidget()) QTest::keyClick(target, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// Sees through a widget named "Client" that sits directly in a window: for a field in Client in
// the window MainForm the answer is "MainForm". A Client deeper down is reported under its own
// name, and a control without a parent gives an empty string.
QString ParentName(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (parent && parent->objectName() == QLatin1String("Client") && parent->parentWidget()
        && parent->parentWidget()->isWindow())
        return parent->parentWidget()->objectName();
    return parent ? parent->objectName() : QString();
}

// The position is in the widget's own coordinates. The event goes straight to the widget, without
// moving the real pointer.
void MoveMouse(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // A window may draw a burst of moves once, when the event loop next
    // turns; the platform would turn it before the next event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

namespace {

QString Describe(const QWidget* widget, const QString& text, const QString& why)
{
    // The three-argument arg() substitutes in one pass, so a "%1" inside the widget's text is left
    // as it is.
    return QStringLiteral("%1 \"%2\": %3").arg(widget->objectName(), text, why);
}

// Spaces are skipped because they need no visible glyph.
bool FontShows(const QFontMetrics& metrics, const QString& text)
{
    for (const QChar c : text)
        if (!c.isSpace() && !metrics.inFont(c)) return false;
    return true;
}

// The text a button (or a label with a buddy) shows: its mnemonic's "&"
// is drawn as an underline, "&&" as one "&".
QString ShownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the "&" and takes the next character unexamined: "Save && E&xit" becomes "Save &
        // Exit". A lone "&" at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Where the ink of the text leaves the control's rectangle: its accents
// above the top, its descenders below the bottom, its first or last letter
// beside it. Empty when the whole text shows.
QString InkOutside(const QWidget* control, const QFont& font, const QRect& rect, int flags, const QString& text)
{
    // The text is laid out in the given rectangle but judged against the whole control, so ink may
    // spill into a margin without being reported. Ink starting at -2 in a control starting at 0
    // gives "2 px above the top".
    const QRect ink = TextInk(font, rect, flags, text);
    const QRect area = control->rect();
    QStringList sides;
    if (ink.top() < area.top()) sides << QStringLiteral("%1 px above the top").arg(area.top() - ink.top());
    if (ink.bottom() > area.bottom()) sides << QStringLiteral("%1 px below the bottom").arg(ink.bottom() - area.bottom());
    if (ink.left() < area.left()) sides << QStringLiteral("%1 px left of it").arg(area.left() - ink.left());
    if (ink.right() > area.right()) sides << QStringLiteral("%1 px right of it").arg(ink.right() - area.right());
    return sides.isEmpty() ? QString() : QStringLiteral("ink cut: ") + sides.join(QStringLiteral(", "));
}

}  // namespace

QRect TextInk(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    return legibility::TextInk(font, rect, flags, text);
}

// An empty predicate lets everything through. Widths are measured as one line, so callers should
// filter out word-wrapped labels, as ClippedShownTexts does. One text can yield several problems.
QStringList ClippedTexts(QWidget* root, const std::function<bool(const QWidget*)>& counts)
{
    QStringList problems;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (counts && !counts(label)) continue;
        // QLabel treats "&" as a mnemonic only when it has a buddy; otherwise the character is
        // drawn and must be measured.
        const QString text = label->buddy() ? ShownText(label->text()) : label->text();
        if (text.isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const int needed = metrics.horizontalAdvance(text);
        if (needed > label->width())
            problems << Describe(label, text, QStringLiteral("needs %1, has %2").arg(needed).arg(label->width()));
        // Measured from the label's left edge: at x 150 a text of 60 px ends at 210 and is
        // reported in a parent 200 px wide, even if the label itself is wide enough.
        if (label->parentWidget() && label->x() + needed > label->parentWidget()->width())
            problems << Describe(label, text, QStringLiteral("runs out of its parent"));
        if (metrics.height() > label->height())
            problems << Describe(label, text, QStringLiteral("too low"));
        if (!FontShows(metrics, text)) problems << Describe(label, text, QStringLiteral("missing glyphs"));
        const int m = label->margin();
        const QRect drawn = label->contentsRect().adjusted(m, m, -m, -m);
        const int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const QString cut = InkOutside(label, label->font(), drawn, flags, text);
        if (!cut.isEmpty()) problems << Describe(label, text, cut);
        // A line laid out wider than the contents is drawn clipped to them:
        // the accents above them are cut although the label would hold them.
        const QRect line = metrics.boundingRect(drawn, flags, text);
        // Compared with the contents, not the label: ink at 1 with contents from 3 passes
        // InkOutside but is reported here when the line is too wide.
        const QRect ink = TextInk(label->font(), drawn, flags, text);
        if (!label->wordWrap() && line.width() > drawn.width() && (ink.top() < drawn.top() || ink.bottom() > drawn.bottom()))
            problems << Describe(label, text, QStringLiteral("clipped to its contents, accents cut"));
    }
    for (QGroupBox* box : root->findChildren<QGroupBox*>()) {
        if (counts && !counts(box)) continue;
        const QString text = box->title();
        if (text.isEmpty()) continue;
        // QGroupBox keeps its own option filling protected, so the option is built by hand to ask
        // the style where it puts the title.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const QFontMetrics metrics(box->font());
        const int needed = metrics.horizontalAdvance(text.trimmed());
        // Keeps 2 px free at the right edge: a title from 9 needing 90 ends at 99 and is reported
        // in a box of 100, where 98 is the limit.
        if (title.left() + needed > box->width() - 2)
            problems << Describe(box, text, QStringLiteral("needs %1 from %2, box is %3")
                                                .arg(needed).arg(title.left()).arg(box->width()));
        if (!FontShows(metrics, text)) problems << Describe(box, text, QStringLiteral("missing glyphs"));
        const QString cut = InkOutside(box, box->font(), title, Qt::AlignLeft | int(box->alignment()), text);
        if (!cut.isEmpty()) problems << Describe(box, text, cut);
    }
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (counts && !counts(button)) continue;
        const QString text = ShownText(button->text());
        if (text.isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        // The style's contents area leaves out the button's frame, so the width test is stricter
        // than one against the whole button.
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const int needed = metrics.horizontalAdvance(text);
        if (needed > contents.width())
            problems << Describe(button, text, QStringLiteral("needs %1, has %2").arg(needed).arg(contents.width()));
        if (!FontShows(metrics, text)) problems << Describe(button, text, QStringLiteral("missing glyphs"));
        const QString cut = InkOutside(button, button->font(), contents, Qt::AlignCenter, text);
        if (!cut.isEmpty()) problems << Describe(button, text, cut);
    }
    return problems;
}

// Checks what the window shows now, then turns through the other pages of its visible stacks,
// checking again after each turn. Word-wrapped labels are judged by height instead of one-line
// width.
QStringList ClippedShownTexts(QWidget* window)
{
    QStringList problems;
    const auto look = [&] {
        // Lets pending layout work finish, so a page just turned to is measured at its final
        // geometry.
        QCoreApplication::processEvents();
        const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
        problems << ClippedTexts(window, [&](const QWidget* w) {
            const auto* label = qobject_cast<const QLabel*>(w);
            return shown(w) && !(label && label->wordWrap());
        });
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->wordWrap() || label->text().isEmpty() || !shown(label)) continue;
            // The height the wrapped text needs at the present width: 48 against a label of 32
            // gives "wraps to 48 px, has 32".
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                problems << Describe(label, label->text(), QStringLiteral("wraps to %1 px, has %2").arg(needed).arg(label->height()));
            if (label->parentWidget() && label->x() + label->width() > label->parentWidget()->width())
                problems << Describe(label, label->text(), QStringLiteral("runs out of its parent"));
        }
    };
    look();
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        // A stack lying on a hidden page of another stack is passed over.
        if (!stack->isVisibleTo(window)) continue;
        const int current = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page) {
            if (page == current) continue;
            stack->setCurrentIndex(page);
            look();
        }
        // Puts the original page back before the next stack is tried, so the window ends as it was
        // found.
        stack->setCurrentIndex(current);
    }
    QCoreApplication::processEvents();
    // Texts outside a stack are measured again for each page; with three pages the same problem
    // would appear three times.
    problems.removeDuplicates();
    return problems;
}

int RunUiTest(int argc, char** argv, QObject* test)
{
    // Offscreen unless told otherwise (xvfb-run with QT_QPA_PLATFORM=xcb
    // runs the same tests on a real X server).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, as the application loads its platform
    // plugin while being constructed.
    ui::Application app(argc, argv);
    // The calculator windows' "Model" menu, as the program registers it.
    ui::RegisterModelWindows();
    // The examples are written with a decimal comma; Qt's own locale data
    // gives it without any locale installed on the machine.
    QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
    // The windows' texts are checked in Czech, the source language, whatever
    // the locale; the English ones by the tests that choose English.
    common::UseLanguage(Language::Czech, {}, {});
    // Called only to make sure the watchdog exists before the first test runs; the application is
    // already there at this point.
    TheWatchdog();
    return QTest::qExec(test, argc, argv);
}

bool RegisterWindowTest(const WindowTest& test)
{
    // Captures the description by value, so the caller's object need not outlive the registration.
    return RegisterTestClass(test.ClassName, [test](int argc, char** argv) {
        if (test.BeforeApplication) test.BeforeApplication();
        // The test object is made before the application exists and destroyed after it is gone, so
        // its constructor and destructor must not create or hold widgets; that belongs in the
        // test's own slots.
        const std::unique_ptr<QObject> object = test.Make();
        return RunUiTest(argc, argv, object.get());
    });
}

// Gathers the texts of hidden widgets and unselected pages too, since findChildren does not look
// at visibility. Mnemonic "&" signs are kept as written.
QStringList WindowTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
        if (auto* field = qobject_cast<QLineEdit*>(w)) texts << field->text();
        // Each line of a memo becomes an entry of its own.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) texts << memo->toPlainText().split(QLatin1Char('\n'));
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // Expects a header item to be set for every column; cells, in contrast, may be empty.
            for (int c = 0; c < table->columnCount(); ++c) texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c)) texts << item->text() << item->toolTip();
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            texts << menu->title();
            for (QAction* a : menu->actions()) texts << a->text();
        }
    }
    // A null QString equals an empty one, so this drops both kinds.
    texts.removeAll(QString());
    return texts;
}

}  // namespace lumavek::test
