// Qt's translations for right-to-left languages do not mirror the windows.

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "ui/form1.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

class LayoutDirectionTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ui::LoadQtTranslations(QLocale()); }

    void rightToLeftTranslationKeepsLeftToRight_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG");
        QTest::newRow("Hebrew") << QStringLiteral("he_IL");
    }
    void rightToLeftTranslationKeepsLeftToRight()
    {
        QFETCH(QString, locale);
        // The translation is there and does ask for right to left: else the
        // test would show nothing.
        QVERIFY2(ui::LoadQtTranslations(QLocale(locale)), qPrintable(locale));
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 QStringLiteral("RTL"));

        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        ui::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
        for (const QWidget* child : form.findChildren<QWidget*>())
            QVERIFY2(!child->isRightToLeft(), qPrintable(child->objectName()));
    }
};

LUMAVEK_UI_TEST(LayoutDirectionTest)
#include "layout_direction_test.moc"
