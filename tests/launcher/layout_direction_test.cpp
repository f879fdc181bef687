// Qt's translations for right-to-left languages do not mirror the launcher.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include "launcher/form1.h"
#include "launcher/program.h"
#include "tests/support/test_classes.h"

// Qt takes the layout direction from the translated text of QT_LAYOUT_DIRECTION, so loading Arabic
// or Hebrew would normally mirror an application.
class LauncherLayoutDirectionTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first data row, so what it sets has to hold against translators
    // installed later.
    void initTestCase() { hangarix::InitialiseApplication(); }

    void rightToLeftTranslationKeepsLeftToRight_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG");
        QTest::newRow("Hebrew") << QStringLiteral("he_IL");
    }
    void rightToLeftTranslationKeepsLeftToRight()
    {
        QFETCH(QString, locale);
        QTranslator translator;
        // The locale is tried from specific to general, so ar_EG can be served by a file for ar
        // alone.
        QVERIFY2(translator.load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 qPrintable(locale));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The translation does ask for right to left: else the test would
        // show nothing.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 QStringLiteral("RTL"));

        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // The form is built after the translator is installed, so its widgets are created while
        // the translation asks for right to left.
        hangarix::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
        // Direction can be set on each widget, so the form's own value does not prove that of its
        // children; findChildren descends through nested ones too.
        for (const QWidget* child : form.findChildren<QWidget*>())
            QVERIFY2(!child->isRightToLeft(), qPrintable(child->objectName()));
        QCoreApplication::removeTranslator(&translator);
    }
};

LUMAVEK_QT_TEST(LauncherLayoutDirectionTest, QApplication)
#include "layout_direction_test.moc"
