// The image readers the program loads. It reads GIF pictures only, so the
// GIF reader is the only image plugin it may load: a picture read without
// naming its format asks every installed plugin (and loads it) whether it
// can read it. This runs in a process of its own, which nothing else has
// asked for pictures before.

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "ui/form1.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// The file names of the image plugins mapped into this process.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("/proc/self/maps unreadable")};
    QSet<QString> plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0) plugins.insert(QString::fromLocal8Bit(line.mid(at + 14)));
    }
    QStringList names(plugins.begin(), plugins.end());
    names.sort();
    return names;
}

// Every field of the window in turn, so that each shows its picture.
void TabThrough(QWidget& window)
{
    for (int i = 0; i < window.findChildren<QLineEdit*>().size(); ++i) PressTab();
    window.repaint();
}

}  // namespace

class ImagePluginsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheGifReaderIsLoaded()
    {
        ErrorRecorder errors;
        ui::TForm1 chooser;
        QVERIFY(ShowAndActivate(&chooser));
        chooser.repaint();
        SharedFolder().Use();
        {
            ui::TFormKlas w;
            QVERIFY(ShowAndActivate(&w));
            TabThrough(w);
        }
        {
            ui::TFormBiplane w;
            QVERIFY(ShowAndActivate(&w));
            TabThrough(w);
        }
        {
            ui::TFormKachna w;
            QVERIFY(ShowAndActivate(&w));
            TabThrough(w);
        }
        {
            ui::TFormWing w;
            QVERIFY(ShowAndActivate(&w));
            const QStringList texts = {"1000", "300", "90", "210", "5"};
            QLineEdit* fields[] = {w.EditL, w.EditB1, w.EditB2, w.EditX, w.EditR};
            for (int i = 0; i < texts.size(); ++i) fields[i]->setText(texts[i]);
            w.Button1->click();
            MoveMouse(w.PaintBox1, QPoint(123, 200));
            w.repaint();
            QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        }
        QVERIFY2(errors.Messages().isEmpty(), qPrintable(errors.Messages().join('\n')));
        QCOMPARE(LoadedImagePlugins(), QStringList{QStringLiteral("libqgif.so")});
    }
};

LUMAVEK_UI_TEST(ImagePluginsTest)
#include "image_plugins_test.moc"
