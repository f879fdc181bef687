// What every calculator window promises, checked with one row per window: a
// fixed window at its place with its caption, no default button, each entry
// field's picture on entering it, a minus only in the signed fields, Esc and
// Enter doing nothing, "Zavřít" ending the modal showing, results that
// stand although their picture cannot be shown, and results that go with
// the first edit of any entry text, but not with a text set to itself.

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <functional>
#include <memory>
#include <utility>

#include "form_biplane.h"
#include "form_kachna.h"
#include "form_klas.h"
#include "form_wing.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// A window of the table as a user meets it.
struct WindowContract {
    const char* Row;
    std::function<std::unique_ptr<ui::CalculatorWindow>()> Make;
    QSize Client;
    QPoint Position;
    QString Caption;
    // The entry fields in tab order, and those that take a minus.
    QStringList Entries;
    QStringList Signed;
    // The picture of the n-th entry field: Pictures.arg(n, 2, 10, '0').
    QString Pictures;
    // What the Tab key reaches after the entry fields, none of which shows a
    // picture of its own, before it is back in the first entry field.
    QStringList AfterEntries;
    QString Compute;
    QString Close;
    // Captions of group boxes and buttons, by object name.
    QList<std::pair<QString, QString>> Texts;
    // The built-in sketch shown before any field's picture; empty for a
    // window that draws its pictures itself.
    QString Sketch;
    // A calculation that ends in a result picture; its results by field.
    QStringList Example;
    QString ResultPicture;
    QList<std::pair<QString, QString>> Results;
    // Where each unit label's text stands in its box; the margin's "%bSAT"
    // is laid out 35 pixels wide, every other unit as wide as its text.
    QList<std::pair<QString, QPoint>> Units;
    QString MarginUnit;
};

// Unit labels Label<first> to Label<last> at the same place.
QList<std::pair<QString, QPoint>> UnitsAt(int first, int last, QPoint at)
{
    QList<std::pair<QString, QPoint>> units;
    for (int i = first; i <= last; ++i) units.append({QStringLiteral("Label%1").arg(i), at});
    return units;
}

template <class Form>
std::unique_ptr<ui::CalculatorWindow> Make()
{
    return std::make_unique<Form>();
}

std::unique_ptr<ui::CalculatorWindow> MakeWing()
{
    // A flying-wing window opened later finds the state of the run; each
    // test starts from that of a program that has just started.
    ui::ResetWingState();
    return std::make_unique<ui::TFormWing>();
}

const QList<WindowContract>& Windows()
{
    static const QList<WindowContract> windows = {
        {"classic", &Make<ui::TFormKlas>, QSize(487, 340), QPoint(297, 177),
         "Lumavek 1.0 \"Klasická konstrukce\"",
         {"EditL", "EditB1", "EditB2", "EditXn", "EditLvop", "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"},
         {"EditXn", "EditXnv"},
         "klasika%1.gif",
         {"EditT", "EditProc", "Button2", "Button1", "Button4"},
         "Button1",
         "Button2",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox12", "Výsledek"}, {"Button1", "Výpočet"},
          {"Button4", "Vynulovat"}, {"Button2", "Zavřít"}},
         "sketch_classic.gif",
         {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"},
         "klasika11.gif",
         {{"EditT", "109,81"}, {"EditProc", "43,92"}},
         // The bottom row's units stand 3 pixels further left.
         UnitsAt(1, 8, {88, 18}) + UnitsAt(9, 10, {85, 18}),
         "Label10"},
        {"biplane", &Make<ui::TFormBiplane>, QSize(495, 445), QPoint(279, 126), "Lumavek 1.0 \"Dvouplošník\"",
         {"EditLh", "EditB1h", "EditB2h", "EditXh", "EditLd", "EditB1d", "EditB2d", "EditXd", "EditLv", "EditB1v",
          "EditB2v", "EditXv", "EditLkv", "EditS", "EditR"},
         {"EditXh", "EditXd", "EditXv", "EditS"},
         "biplane%1.gif",
         {"EditTproc", "EditT", "Button1", "Button4", "Button2"},
         "Button1",
         "Button2",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox19", "Výsledek"}, {"GroupBox20", "Lumavek leží na těžnici v"},
          {"GroupBox21", "Což je"}, {"Button1", "Výpočet"}, {"Button4", "Vynulovat"}, {"Button2", "Zavřít"}},
         "sketch_biplane.gif",
         {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"},
         "biplane16.gif",
         {{"EditT", "95,8"}, {"EditTproc", "38,32"}},
         UnitsAt(1, 12, {64, 18}) + UnitsAt(13, 14, {72, 18}) + UnitsAt(15, 15, {64, 18}),
         "Label15"},
        {"canard", &Make<ui::TFormKachna>, QSize(488, 422), QPoint(282, 140), "Lumavek 1.0 \"Kachna\"",
         {"EditL", "EditB1", "EditB2", "EditX", "EditLv", "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditR"},
         {"EditX", "EditXv"},
         "kachna%1.gif",
         // "Zavřít" comes before "Vynulovat".
         {"EditTproc", "EditT", "EditTza", "Button1", "Button3", "Button4"},
         "Button1",
         "Button3",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox14", "Výsledek"}, {"Button1", "Výpočet"},
          {"Button4", "Vynulovat"}, {"Button3", "Zavřít"}},
         "sketch_canard.gif",
         {"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"},
         "kachna11.gif",
         {{"EditTproc", "34"}, {"EditT", "68"}, {"EditTza", ""}},
         UnitsAt(1, 8, {64, 18}) + UnitsAt(9, 9, {72, 18}) + UnitsAt(10, 10, {68, 18}),
         "Label10"},
        {"flying wing", &MakeWing, QSize(564, 536), QPoint(252, 90), "Lumavek 1.0 \"Samokřídlo\"",
         {"EditL", "EditB1", "EditB2", "EditX", "EditR"},
         {"EditX"},
         "wing%1.gif",
         // EditXC is hidden in the input state and left out.
         {"EditTproc", "EditT", "EditStih", "EditAlfa", "Button5", "Button1", "Button3", "ButtonInfo"},
         "Button1",
         "Button3",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox7", "Výsledek"}, {"Button1", "Výpočet 1"},
          {"Button2", "Výpočet 2"}, {"Button5", "Vynulovat"}, {"Button3", "Zavřít"}},
         QString(),
         {"2000", "250", "150", "200", "5"},
         "wing06.gif",
         {{"EditTproc", "53"}, {"EditT", "132,5"}},
         UnitsAt(1, 5, {64, 18}),
         "Label5"},
    };
    return windows;
}

QImage AsArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class CalculatorWindowContractTest : public QObject {
    Q_OBJECT

private:
    const FixtureFolder* folder_ = nullptr;
    std::unique_ptr<FixtureFolder> own_;
    std::unique_ptr<ErrorRecorder> errors_;
    std::unique_ptr<ui::CalculatorWindow> window_;

    static void AddWindowRows()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < Windows().size(); ++i) QTest::newRow(Windows()[i].Row) << i;
    }
    static const WindowContract& Row()
    {
        QFETCH(int, window);
        return Windows()[window];
    }
    ui::CalculatorWindow& Open(const WindowContract& row)
    {
        window_ = row.Make();
        ShowAndActivate(window_.get());
        return *window_;
    }
    QLineEdit* Field(const QString& name) const { return Field(window_.get(), name); }
    static QLineEdit* Field(const QWidget* window, const QString& name) { return window->findChild<QLineEdit*>(name); }
    QPushButton* Button(const QString& name) const { return window_->findChild<QPushButton*>(name); }
    void Fill(const QStringList& texts)
    {
        const WindowContract& row = Row();
        for (int i = 0; i < texts.size(); ++i) Field(row.Entries[i])->setText(texts[i]);
    }
    static QString PictureOf(const WindowContract& row, int entry)
    {
        return row.Pictures.arg(entry + 1, 2, 10, QChar('0'));
    }
    // The picture file the window shows now, as it was read from the images
    // folder: by the file name the picture area keeps, and for a window that
    // draws its pictures itself by the pixels of its surface.
    bool Shows(const QString& name) const
    {
        if (ui::PictureArea* area = window_->Picture()) return QFileInfo(area->Source()).fileName() == name;
        auto* paintBox = window_->findChild<ui::PaintBox*>();
        return paintBox && AsArgb(paintBox->Surface()) == AsArgb(ui::LoadGif(folder_->ImagesPath() + name));
    }
    // Every text field that is not an entry field and holds a text, as
    // "name=text": the results, the flying wing's information too.
    QStringList ShownResults() const
    {
        QStringList shown;
        for (const QLineEdit* field : window_->findChildren<QLineEdit*>())
            if (!Row().Entries.contains(field->objectName()) && !field->text().isEmpty())
                shown.append(field->objectName() + QLatin1Char('=') + field->text());
        shown.sort();
        return shown;
    }
    QString Shown() const
    {
        if (ui::PictureArea* area = window_->Picture()) return QFileInfo(area->Source()).fileName();
        return QFileInfo(ui::WingState().PicturePath).fileName();
    }

private slots:
    void init()
    {
        folder_ = &SharedFolder();
        folder_->Use();
        errors_ = std::make_unique<ErrorRecorder>();
    }
    void cleanup()
    {
        window_.reset();
        errors_.reset();
        folder_ = nullptr;
        own_.reset();
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        const QString changes = SharedFolderChanges();
        QVERIFY2(changes.isEmpty(), qPrintable("the shared pictures were changed: " + changes));
    }

    void windowIsFixedAndCaptioned_data() { AddWindowRows(); }
    void windowIsFixedAndCaptioned()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> made = row.Make();
        const ui::CalculatorWindow& w = *made;
        ExpectClientArea(w, row.Client);
        QVERIFY(w.StatusBar());
        QCOMPARE(w.StatusBar()->objectName(), QStringLiteral("StatusBar"));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.pos(), row.Position);
        QCOMPARE(w.windowTitle(), row.Caption);
        QVERIFY(!w.windowIcon().isNull());
        for (const auto& [name, text] : row.Texts) {
            const auto* control = w.findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            if (const auto* box = qobject_cast<const QGroupBox*>(control)) QCOMPARE(box->title(), text);
            else QCOMPARE(qobject_cast<const QPushButton*>(control)->text(), text);
        }
        for (auto* button : w.findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // The built-in sketch is there until a field shows its picture.
        if (!row.Sketch.isEmpty()) {
            QVERIFY(w.Picture());
            QCOMPARE(w.Picture()->Picture(), ui::EmbeddedPicture(row.Sketch));
            QVERIFY(w.Picture()->Source().isEmpty());
        }
    }

    // One unit label in each entry box, the margin's "%bSAT", the rest "mm".
    // The warning line of every window: below the client area, the window
    // keeping its size whatever it says; a warning longer than the line is
    // cut with "…" and whole in the tooltip.
    void warningLineBelowTheClient_data() { AddWindowRows(); }
    void warningLineBelowTheClient()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        const QSize size = w.size();
        auto* line = w.StatusBar()->findChild<QLabel*>(QStringLiteral("StatusWarning"));
        QVERIFY(line);
        QCOMPARE(w.Warning(), QString());
        QCOMPARE(line->text(), QString());
        const QString shortText = QStringLiteral("Pozor: zkouška.");
        w.ShowWarning(shortText);
        QCoreApplication::processEvents();
        QCOMPARE(line->text(), shortText);
        QVERIFY(line->isVisible());
        QCOMPARE(w.size(), size);
        QVERIFY(line->mapTo(&w, QPoint(0, 0)).y() >= w.Client()->geometry().bottom());
        QString longText = QStringLiteral("Pozor:");
        while (QFontMetrics(line->font()).horizontalAdvance(longText) < 2 * w.width())
            longText += QStringLiteral(" těžiště leží za neutrálním bodem");
        w.ShowWarning(longText);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), size);
        QCOMPARE(w.Warning(), longText);
        QCOMPARE(line->toolTip(), longText);
        QVERIFY2(line->text().endsWith(QStringLiteral("…")), qPrintable(line->text()));
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->contentsRect().width());
        w.ClearWarning();
        QCOMPARE(w.Warning(), QString());
        QCOMPARE(line->text(), QString());
        QCOMPARE(w.size(), size);
    }

    void unitLabelsStandWhereLaidOut_data() { AddWindowRows(); }
    void unitLabelsStandWhereLaidOut()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        QCOMPARE(row.Units.size(), row.Entries.size());
        for (int i = 0; i < row.Units.size(); ++i) {
            const auto& [name, at] = row.Units[i];
            auto* label = w->findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            // The unit's box is the box of the entry field of the same row.
            QCOMPARE(label->parentWidget(), Field(w.get(), row.Entries[i])->parentWidget());
            QCOMPARE(label->pos() + label->contentsRect().topLeft(), at);
            const bool margin = name == row.MarginUnit;
            QCOMPARE(label->text(), margin ? QStringLiteral("%bSAT") : QStringLiteral("mm"));
            const int textWidth = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
            QCOMPARE(label->contentsRect().width(), margin ? 35 : textWidth);
        }
    }

    void tabbingShowsEachFieldsPicture_data() { AddWindowRows(); }
    void tabbingShowsEachFieldsPicture()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        QCOMPARE(QApplication::focusWidget(), Field(row.Entries[0]));
        QVERIFY(Shows(PictureOf(row, 0)));
        if (w.Picture()) QCOMPARE(w.Picture()->Picture(), ui::LoadGif(folder_->ImagesPath() + PictureOf(row, 0)));
        for (int i = 1; i < row.Entries.size(); ++i) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), row.Entries[i]);
            QVERIFY2(Shows(PictureOf(row, i)), qPrintable(PictureOf(row, i)));
        }
        // The result fields and buttons follow and show no picture.
        const QString last = PictureOf(row, int(row.Entries.size()) - 1);
        for (const QString& next : row.AfterEntries) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
            QVERIFY2(Shows(last), qPrintable(next));
        }
        PressTab();
        QCOMPARE(QApplication::focusWidget()->objectName(), row.Entries[0]);
        QVERIFY(Shows(PictureOf(row, 0)));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // The minus typed after the digits goes in front of them in a signed
    // field, and nowhere in any other.
    void minusOnlyInSignedFields_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("after");
        for (int i = 0; i < Windows().size(); ++i)
            for (const QString& name : Windows()[i].Entries)
                QTest::addRow("%s %s", Windows()[i].Row, qPrintable(name))
                    << i << name << (Windows()[i].Signed.contains(name) ? "-50" : "50");
    }
    void minusOnlyInSignedFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, after);
        Open(Row());
        QLineEdit* edit = Field(field);
        TypeInto(edit, QStringLiteral("50-"));
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), after.size());
    }

    void escapeAndEnterDoNothing_data() { AddWindowRows(); }
    void escapeAndEnterDoNothing()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        for (QWidget* target :
             std::initializer_list<QWidget*>{Field(row.Entries[0]), Button(row.Compute), Button(row.Close)}) {
            target->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(w.isVisible());
        for (const auto& result : row.Results) QVERIFY2(Field(result.first)->text().isEmpty(), qPrintable(result.first));
    }

    void closeEndsTheModalShowing_data() { AddWindowRows(); }
    void closeEndsTheModalShowing()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        QPushButton* close = w->findChild<QPushButton*>(row.Close);
        QTimer::singleShot(0, w.get(), [close] { QTest::mouseClick(close, Qt::LeftButton); });
        w->exec();
        QVERIFY(!w->isVisible());
    }

    // An edit after a result, in whichever entry field: every result field
    // is emptied at once and the window tells that its last calculation no
    // longer stands, once; the next calculation brings it back.
    void anEditEmptiesTheResults_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        for (int i = 0; i < Windows().size(); ++i)
            for (const QString& name : Windows()[i].Entries)
                QTest::addRow("%s %s", Windows()[i].Row, qPrintable(name)) << i << name;
    }
    void anEditEmptiesTheResults()
    {
        QFETCH(QString, field);
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        for (const auto& [name, text] : row.Results) QCOMPARE(Field(name)->text(), text);
        const QStringList results = ShownResults();
        QVERIFY(!w.Document()->IsStale());
        QSignalSpy stale(w.Document(), &ui::ModelDocument::Stale);
        QSignalSpy calculated(w.Document(), &ui::ModelDocument::Calculated);
        TypeInto(Field(field), QStringLiteral("1"));
        QCOMPARE(ShownResults(), QStringList());
        QVERIFY(w.Document()->IsStale());
        QCOMPARE(stale.count(), 1);
        TypeInto(Field(field), QStringLiteral("2"));
        QCOMPARE(stale.count(), 1);
        Fill(row.Example);
        QVERIFY(w.Document()->IsStale());
        Button(row.Compute)->click();
        QCOMPARE(ShownResults(), results);
        QVERIFY(!w.Document()->IsStale());
        QCOMPARE(calculated.count(), 1);
        QVERIFY(errors_->Messages().isEmpty());
    }

    // Texts that stay as they were: the focus through every field, each set
    // to its own text, and pasted over itself (which Qt tells as a change).
    // Nothing of the result goes; a real change after them empties it.
    void theSameTextChangesNothing_data() { AddWindowRows(); }
    void theSameTextChangesNothing()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        const QStringList results = ShownResults();
        QVERIFY(!results.isEmpty());
        QSignalSpy stale(w.Document(), &ui::ModelDocument::Stale);
        Field(row.Entries[0])->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < row.Entries.size(); ++i) PressTab();
        for (const QString& name : row.Entries) {
            QLineEdit* field = Field(name);
            QSignalSpy told(field, &QLineEdit::textChanged);
            field->setText(field->text());
            field->selectAll();
            QApplication::clipboard()->setText(field->text());
            field->paste();
            if (!field->text().isEmpty()) QCOMPARE(told.count(), 1);
        }
        QCOMPARE(ShownResults(), results);
        QVERIFY(!w.Document()->IsStale());
        QCOMPARE(stale.count(), 0);
        QLineEdit* last = Field(row.Entries.last());
        last->setText(last->text() + QStringLiteral("0"));
        QCOMPARE(ShownResults(), QStringList());
        QCOMPARE(stale.count(), 1);
    }

    // The results stand; the picture stays the first field's.
    void missingResultPictureAfterResults_data() { AddWindowRows(); }
    void missingResultPictureAfterResults()
    {
        const WindowContract& row = Row();
        own_ = std::make_unique<FixtureFolder>();
        own_->AddPictures();
        own_->RemovePicture(row.ResultPicture);
        own_->Use();
        folder_ = own_.get();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        for (const auto& [name, text] : row.Results) QCOMPARE(Field(name)->text(), text);
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + row.ResultPicture});
        QCOMPARE(Shown(), PictureOf(row, 0));
        QVERIFY(w.isVisible());
    }
};

LUMAVEK_UI_TEST(CalculatorWindowContractTest)
#include "calculator_window_contract_test.moc"
