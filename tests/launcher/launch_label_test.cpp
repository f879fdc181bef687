// The launch labels as drawn and as clicked: every letter with its accents
// inside the label and clear of the focus frame, the published screenshot
// without a focus frame, and one start of a program however hastily its
// label is clicked. Run at a device pixel ratio of 1 and of 2.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>

#include "launcher/form1.h"
#include "tests/support/test_classes.h"
#include "common/screenshot.h"

using hangarix::TForm1;
using namespace std::chrono_literals;

namespace {

// The pixels of the widget alone, drawn onto nothing at the screen's pixel
// ratio: a transparent label gives its letters (and its frame) only.
QImage DrawnAlone(QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Where the image has any ink, in its pixels.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The caption drawn with the label's font far from any edge, at the same
// pixel ratio: the whole of its ink.
QRect WholeInk(const QLabel* label, qreal ratio)
{
    const QFontMetrics metrics(label->font());
    const QSize size(metrics.horizontalAdvance(label->text()) + 40, metrics.height() + 40);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 20 + metrics.ascent()), label->text());
    painter.end();
    return InkBounds(image);
}

QString Shown(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// The clock the tests move by hand.
struct ManualClock {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
};

class LaunchLabelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionsHoldAllTheirInk_data();
    void captionsHoldAllTheirInk();
    void focusFrameClearsTheInk_data();
    void focusFrameClearsTheInk();
    void screenshotShowsNoFocusFrame();
    void hastyClicksStartOnce_data();
    void hastyClicksStartOnce();

private:
    QLabel* Label(const QString& name) const { return form_->findChild<QLabel*>(name); }
    void Click(QLabel* label, bool second);

    std::unique_ptr<TForm1> form_;
    std::shared_ptr<ManualClock> clock_;
    QStringList started_;
};

void LaunchLabelTest::init()
{
    form_ = std::make_unique<TForm1>();
    clock_ = std::make_shared<ManualClock>();
    started_.clear();
    form_->SetClock([clock = clock_] { return clock->now; });
    form_->SetStarter([this](const QString& program) {
        started_ << program.section(QLatin1Char('/'), -2);
        return hangarix::platform::StartResult::Started;
    });
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void LaunchLabelTest::cleanup()
{
    form_.reset();
}

void LaunchLabelTest::captionsHoldAllTheirInk_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// No háček, čárka or kroužek is cut off: the label shows as much ink as the
// caption has, and none of it on the label's outermost pixels.
void LaunchLabelTest::captionsHoldAllTheirInk()
{
    QFETCH(QString, name);
    QLabel* label = Label(name);
    QVERIFY(label);
    const qreal ratio = label->devicePixelRatioF();
    QCOMPARE(ratio, qreal(qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1));

    form_->findChild<QPushButton*>(QStringLiteral("Button5"))->setFocus();
    const QImage drawn = DrawnAlone(label);
    const QRect shown = InkBounds(drawn);
    const QRect whole = WholeInk(label, ratio);
    QVERIFY(!whole.isEmpty());
    QCOMPARE(shown.size(), whole.size());
    QVERIFY2(drawn.rect().adjusted(1, 1, -1, -1).contains(shown),
             qPrintable(Shown(shown) + QStringLiteral(" in ") + Shown(drawn.rect())));

    // The font's own account of its letters agrees: their tight bounds lie
    // inside the label where it draws the text.
    const QFontMetrics metrics(label->font());
    const QRect contents = label->contentsRect();
    const QRect tight = metrics.tightBoundingRect(label->text())
                            .translated(contents.left(), contents.top() + (contents.height() - metrics.height()) / 2
                                                             + metrics.ascent());
    QVERIFY2(label->rect().contains(tight), qPrintable(Shown(tight)));
}

void LaunchLabelTest::focusFrameClearsTheInk_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& entry : hangarix::kLaunchTable) QTest::newRow(entry.Label) << QString::fromLatin1(entry.Label);
}

// The focus frame runs round the letters, crossing none: every pixel of the
// frame lies outside the rectangle of the letters' ink, with a pixel of air
// between them.
void LaunchLabelTest::focusFrameClearsTheInk()
{
    QFETCH(QString, name);
    QLabel* label = Label(name);
    QVERIFY(label);
    form_->findChild<QPushButton*>(QStringLiteral("Button5"))->setFocus();
    const QImage plain = DrawnAlone(label);
    label->setFocus();
    QVERIFY(label->hasFocus());
    const QImage focused = DrawnAlone(label);
    const QRect ink = InkBounds(plain);
    QVERIFY(!ink.isEmpty());
    const QRect clear = ink.adjusted(-1, -1, 1, 1);

    int frame = 0;
    QStringList crossing;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == focused.pixel(x, y)) continue;
            ++frame;
            if (clear.contains(x, y) && crossing.size() < 5) crossing << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    QVERIFY2(frame > 2 * plain.width(), qPrintable(QString::number(frame)));
    QVERIFY2(crossing.isEmpty(), qPrintable(Shown(ink) + QStringLiteral(": ") + crossing.join(QLatin1Char(' '))));
}

// The picture published for the software centres shows the window as it
// looks, without the focus frame on the first label: round each label the
// screenshot shows the photograph alone.
void LaunchLabelTest::screenshotShowsNoFocusFrame()
{
    TForm1 window;
    const QImage shot = common::Screenshot(window).toImage();
    QVERIFY(!shot.isNull());
    const qreal ratio = window.devicePixelRatioF();
    QCOMPARE(shot.size(), window.size() * ratio);

    QList<QLabel*> labels;
    for (const auto& entry : hangarix::kLaunchTable) labels << window.findChild<QLabel*>(QLatin1String(entry.Label));
    labels << window.findChild<QLabel*>(QStringLiteral("Label5"));
    for (QLabel* label : labels) label->hide();
    const QImage photograph = window.grab().toImage();
    for (QLabel* label : labels) label->show();
    QCOMPARE(photograph.size(), shot.size());

    for (QLabel* label : labels) {
        const QRect r(label->geometry().topLeft() * ratio, label->size() * ratio);
        int differing = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y : {r.top(), r.bottom()}) differing += shot.pixel(x, y) != photograph.pixel(x, y);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x : {r.left(), r.right()}) differing += shot.pixel(x, y) != photograph.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(label->objectName() + QStringLiteral(": ") + QString::number(differing)));
    }
}

// A click as Qt delivers it: press and release; the second click of a
// double click comes as a double-click press and a release.
void LaunchLabelTest::Click(QLabel* label, bool second)
{
    const QPointF at(4, 4);
    const QPointF global = label->mapToGlobal(at);
    QMouseEvent press(second ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
}

void LaunchLabelTest::hastyClicksStartOnce_data()
{
    // Steps: "c" a click, "d" the second click of a double click, "e" Enter
    // on the label, "+N" the clock moves on N ms; "1:" or "2:" names the label.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("started");
    const QStringList once{QStringLiteral("4/Lumavek")};
    QTest::newRow("click") << QStringList{"4:c"} << once;
    QTest::newRow("double click") << QStringList{"4:c", "+150", "4:d"} << once;
    // The double click is one click even were it slow.
    QTest::newRow("double click, clock past the interval") << QStringList{"4:c", "+1500", "4:d"} << once;
    QTest::newRow("five quick clicks") << QStringList{"4:c", "+100", "4:d", "+100", "4:c", "+100", "4:d", "+100", "4:c"}
                                       << once;
    QTest::newRow("two clicks 0.999 s apart") << QStringList{"4:c", "+999", "4:c"} << once;
    QTest::newRow("two clicks 1 s apart") << QStringList{"4:c", "+1000", "4:c"} << QStringList{once + once};
    QTest::newRow("Enter held down") << QStringList{"4:e", "+30", "4:e", "+30", "4:e"} << once;
    QTest::newRow("Enter then a click") << QStringList{"4:e", "+400", "4:c", "+700", "4:c"} << QStringList{once + once};
    QTest::newRow("two programs at once") << QStringList{"1:c", "4:c", "1:d", "4:d"}
                                          << QStringList{"1/Kolinda", "4/Lumavek"};
}

// A double click counts as one click, and a program started less than a
// second ago is not started again, by mouse or keyboard.
void LaunchLabelTest::hastyClicksStartOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, started);
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('+'))) {
            clock_->now += std::chrono::milliseconds(step.mid(1).toInt());
            continue;
        }
        QLabel* label = Label(QStringLiteral("Label") + step.left(1));
        QVERIFY(label);
        const QChar kind = step.at(2);
        if (kind == QLatin1Char('e')) {
            label->setFocus();
            QTest::keyClick(label, Qt::Key_Return);
        } else {
            Click(label, kind == QLatin1Char('d'));
        }
    }
    QCOMPARE(started_, started);
}

LUMAVEK_QT_TEST(LaunchLabelTest, QApplication)
#include "launch_label_test.moc"
