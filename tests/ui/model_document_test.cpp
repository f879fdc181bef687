// The model document on its own, over a stand-in for the calculator window:
// the title and its mark, the modification it announces, saving and
// opening, a model of another layout handed on, and the calculation's and
// balance checks' signals.

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "ui/calculation_record.h"
#include "ui/model_document.h"
#include "ui/model_files.h"
#include "ui/model_menu.h"
#include "ui/model_windows.h"
#include "common/settings.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace document_test {

// The window a document is shown in: its texts in a list, and what the
// document asked of it.
class StandIn : public QWidget, public ui::ModelView {
public:
    explicit StandIn(model::Layout layout)
        : texts(qsizetype(model::Fields(layout).size())),
          document(new ui::ModelDocument(this, this, QStringLiteral("Okno"), layout))
    {
    }
    QStringList ModelTexts() const override { return texts; }
    void AddToModel(model::Model&) const override {}
    void ClearForModel() override
    {
        ++cleared;
        texts.fill(QString());
    }
    void ShowTexts(const model::Model& m) override
    {
        for (std::size_t i = 0; i < m.texts.size() && qsizetype(i) < texts.size(); ++i)
            texts[qsizetype(i)] = QString::fromStdString(m.texts[i]);
    }
    void ModelTaken(const model::Model& m) override { taken.push_back(m); }
    void Type(int index, const QString& text)
    {
        texts[index] = text;
        document->TextsEdited();
    }

    QStringList texts;
    ui::ModelDocument* document;
    int cleared = 0;
    std::vector<model::Model> taken;
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        if (!document->MayClose()) event->ignore();
    }
};

}  // namespace document_test

using document_test::StandIn;

class ModelDocumentTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString Path(const QString& name) const { return QFileInfo(dir_->filePath(name)).absoluteFilePath(); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        common::settings::SetFolder(dir_->filePath(QStringLiteral("settings")));
    }
    void cleanup() { common::settings::SetFolder(QString()); }

    // Untitled, typed values are a modification, but the title has no mark
    // to show it on; saved, the title names the model and marks what differs
    // from its file, and a text typed back to the saved one is none.
    void titleAndModificationFollowTheFile()
    {
        StandIn w(model::Layout::Classic);
        QSignalSpy modified(w.document, &ui::ModelDocument::ModificationChanged);
        QCOMPARE(w.windowTitle(), QStringLiteral("Okno"));
        QVERIFY(!w.document->IsModelModified());
        w.Type(0, QStringLiteral("1500"));
        QVERIFY(w.document->IsModelModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("Okno"));
        QVERIFY(!w.isWindowModified());
        w.Type(0, QStringLiteral("1600"));
        QCOMPARE(modified.count(), 1);  // only when it changes
        QCOMPARE(modified.takeFirst().at(0).toBool(), true);

        const QString path = Path(QStringLiteral("Můj model.lumavek"));
        QVERIFY(w.document->SaveTo(path));
        QCOMPARE(w.document->ModelPath(), path);
        QCOMPARE(w.windowTitle(), QStringLiteral("Můj model[*] – Okno"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(modified.takeFirst().at(0).toBool(), false);
        QCOMPARE(ui::RecentModels().value(0), path);

        w.Type(1, QStringLiteral("250"));
        QVERIFY(w.isWindowModified());
        w.Type(1, QString());
        QVERIFY(!w.isWindowModified());
        QCOMPARE(modified.count(), 2);
    }

    // Opened, the view is emptied once, shows the file's texts, and takes
    // the model once; the document holds the file's state, unmodified.
    void openingShowsTheFileInTheView()
    {
        const QString path = Path(QStringLiteral("klasik.lumavek"));
        {
            StandIn writer(model::Layout::Classic);
            writer.Type(0, QStringLiteral("1500"));
            writer.Type(9, QStringLiteral("10.5"));
            QVERIFY(writer.document->SaveTo(path));
        }
        StandIn w(model::Layout::Classic);
        QSignalSpy modified(w.document, &ui::ModelDocument::ModificationChanged);
        QVERIFY(w.document->OpenModelFile(path));
        // Unmodified before and after: nothing to announce on the way.
        QCOMPARE(modified.count(), 0);
        QCOMPARE(w.cleared, 1);
        QCOMPARE(w.texts.value(0), QStringLiteral("1500"));
        QCOMPARE(w.texts.value(9), QStringLiteral("10.5"));
        QCOMPARE(w.taken.size(), std::size_t(1));
        QCOMPARE(w.taken[0].texts.at(9), std::string("10.5"));
        QCOMPARE(w.document->ModelPath(), path);
        QVERIFY(!w.document->IsModelModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("klasik[*] – Okno"));
    }

    // A model of another layout is not shown here: the window closes without
    // a second question and hands the model on, once.
    void anotherLayoutIsHandedOn()
    {
        const QString path = Path(QStringLiteral("kachna.lumavek"));
        {
            StandIn writer(model::Layout::Canard);
            writer.Type(0, QStringLiteral("1000"));
            QVERIFY(writer.document->SaveTo(path));
        }
        StandIn w(model::Layout::Classic);
        w.show();
        QVERIFY(w.document->OpenModelFile(path));
        QCOMPARE(w.closes, 1);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.cleared, 0);
        const std::optional<ui::ModelDocument::ModelToOpen> next = w.document->TakeModelToOpen();
        QVERIFY(next);
        QCOMPARE(next->Model.layout, model::Layout::Canard);
        QCOMPARE(next->Path, path);
        QVERIFY(next->Stamp);
        QVERIFY(!w.document->TakeModelToOpen());
        QCOMPARE(w.document->ModelPath(), QString());
    }

    // The record's calculation is announced with the model it was made
    // from; a changed text keeps that model, a forgotten calculation drops it.
    void calculationsAreAnnouncedWithTheirModel()
    {
        StandIn w(model::Layout::Classic);
        QSignalSpy calculated(w.document, &ui::ModelDocument::Calculated);
        QSignalSpy stale(w.document, &ui::ModelDocument::Stale);
        std::optional<model::Model> seen;
        connect(w.document, &ui::ModelDocument::Calculated, this, [&] { seen = w.document->CalculatedModel(); });
        w.Type(0, QStringLiteral("1500"));
        ui::RememberCalculation(&w, [](const TMarginBand&) { return TDetails(); });
        QCOMPARE(calculated.count(), 1);
        QVERIFY(seen);
        QCOMPARE(seen->texts.at(0), std::string("1500"));
        w.document->Record()->MarkStale();
        QCOMPARE(stale.count(), 1);
        QVERIFY(w.document->IsStale());
        QVERIFY(w.document->CalculatedModel());
        w.document->Record()->SetLast({});
        QCOMPARE(stale.count(), 2);
        QVERIFY(!w.document->CalculatedModel());
    }

    // A balance check is announced as added and is a change of the model.
    void balanceChecksAreAnnouncedAndKept()
    {
        const QString path = Path(QStringLiteral("m.lumavek"));
        StandIn w(model::Layout::Classic);
        QVERIFY(w.document->SaveTo(path));
        QSignalSpy added(w.document, &ui::ModelDocument::BalanceCheckAdded);
        model::BalanceEntry entry;
        entry.date = "2026-05-01";
        entry.cg = "120.5";
        w.document->Record()->AppendBalance(entry);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).value<model::BalanceEntry>(), entry);
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.document->CurrentModel().balance, std::vector<model::BalanceEntry>{entry});
    }

    // The "Model" menu lists the registered windows in their order, once
    // however often they are registered.
    void modelMenuListsTheRegisteredWindowsOnce()
    {
        ui::RegisterModelWindows();
        ui::RegisterModelWindows();
        QMenuBar bar;
        bar.addMenu(QStringLiteral("Nápo&věda"))->setObjectName(QStringLiteral("MenuHelp"));
        ui::AddModelMenuEntries(&bar, nullptr);
        QStringList names;
        for (QAction* action : ui::ModelMenu(&bar)->actions()) names << action->objectName();
        // The surfaces' panels stand apart, after a separator (no name).
        QCOMPARE(names, (QStringList{"ActionDetails", "ActionBalance", "ActionDrawing", "", "ActionSurfacePanels"}));
        QCOMPARE(bar.actions().size(), 2);
        QCOMPARE(bar.actions().first()->menu()->objectName(), QStringLiteral("MenuModel"));
    }
};

LUMAVEK_UI_TEST(ModelDocumentTest)

#include "model_document_test.moc"
