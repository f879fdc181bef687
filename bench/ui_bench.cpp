// Start-up and repaint costs of the windows, measured from outside the
// test suite (bench/ui_startup.sh runs it).
//
//   ui_bench chooser                 the program's start: chooser painted
//   ui_bench wing IMAGES_PARENT      a flying-wing window opened and painted
//   ui_bench bare W H                a bare Qt window of that size, painted
//   ui_bench dump chooser|wing FILE  the window's widgets as lines of text
//   ui_bench plain FILE              a dialog holding those widgets, built
//                                    with Qt alone, painted
//   ui_bench repaint IMAGES_PARENT N median time of N system repaints of
//                                    the flying wing's chart, in microseconds
//
// The window modes end the process right after the window's first paint, so
// the process's whole run time is the start-up cost.
#include "ui/form1.h"
#include "ui/form_wing.h"
#include "ui/model_windows.h"
#include "ui/platform.h"
#include "forms/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace lumavek::ui;

// Ends the event loop after the watched window's first paint.
class QuitAfterPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // The filter sees the event before the window does, so quitting is left to a zero
            // timer, which fires only once control is back in the event loop and the paint is
            // over. It also works for a paint during show(), when exec() has not started yet.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        // The base class returns false, which lets the paint go on to the window.
        return QObject::eventFilter(watched, event);
    }

private:
    // Keeps later paints from queuing further quits.
    bool done_ = false;
};

int ShowUntilPainted(QWidget& window)
{
    QuitAfterPaint quit;
    // Installed before show(), so that the first paint cannot slip past.
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

// The casts also match derived classes, and the first match decides. An empty result makes Dump
// leave out the widget together with everything inside it.
QString Kind(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w)) return QStringLiteral("group");
    if (qobject_cast<const QLineEdit*>(w)) return QStringLiteral("edit");
    if (qobject_cast<const QPushButton*>(w)) return QStringLiteral("button");
    if (qobject_cast<const QLabel*>(w)) return QStringLiteral("label");
    if (qobject_cast<const PictureArea*>(w) || qobject_cast<const PaintBox*>(w)) return QStringLiteral("picture");
    if (qobject_cast<const Shape*>(w)) return QStringLiteral("shape");
    return {};
}

// depth|kind|x|y|w|h|picture file|text, one line per widget in creation order.
void Dump(QTextStream& out, const QWidget* parent, int depth, const QString& folder, int& pictures)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w) continue;
        const QString kind = Kind(w);
        if (kind.isEmpty()) continue;
        QString text, picture;
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        QImage image;
        if (auto* p = qobject_cast<PictureArea*>(w)) image = p->Picture();
        if (auto* p = qobject_cast<PaintBox*>(w)) image = p->Surface();
        if (!image.isNull()) {
            // The counter is shared by reference through the whole recursion, so each picture gets
            // its own number: plain0.bmp, plain1.bmp and so on.
            picture = QStringLiteral("%1/plain%2.bmp").arg(folder).arg(pictures++);
            image.save(picture, "BMP");
        }
        // Positions are relative to the parent, as setGeometry in Plain expects. Line breaks in
        // the text become spaces because Plain reads one widget per line.
        out << depth << '|' << kind << '|' << w->x() << '|' << w->y() << '|' << w->width() << '|'
            << w->height() << '|' << picture << '|' << text.replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
        // Children follow their parent's line; Plain relies on this order to find the parent of
        // each widget.
        Dump(out, w, depth + 1, folder, pictures);
    }
}

int Plain(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 2;
    QTextStream lines(&in);
    const QStringList size = lines.readLine().split(QLatin1Char(' '));
    QDialog window;
    window.setWindowTitle(QStringLiteral("plain"));
    window.setFixedSize(size.value(0).toInt(), size.value(1).toInt());
    // parents[d] is the parent for a widget at depth d, and the window itself stands at depth 0.
    std::vector<QWidget*> parents{&window};
    while (!lines.atEnd()) {
        const QStringList f = lines.readLine().split(QLatin1Char('|'));
        if (f.size() < 8) continue;
        const int depth = f[0].toInt();
        // Drops what is left of deeper or sibling widgets. After a group at depth 0 and a label at
        // depth 1 the list is window, group, label; a button at depth 1 cuts it to window, group
        // and so goes into the group.
        parents.resize(static_cast<size_t>(depth) + 1);
        QWidget* parent = parents.back();
        const QString& kind = f[1];
        // The text is the last field and may itself contain the separator, so everything from the
        // eighth part on is joined again.
        const QString text = f.mid(7).join(QLatin1Char('|'));
        QWidget* w = nullptr;
        if (kind == QLatin1String("group")) w = new QGroupBox(text, parent);
        else if (kind == QLatin1String("edit")) w = new QLineEdit(text, parent);
        else if (kind == QLatin1String("button")) w = new QPushButton(text, parent);
        else if (kind == QLatin1String("label")) w = new QLabel(text, parent);
        else if (kind == QLatin1String("shape")) {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(QFrame::Box);
            w = frame;
        } else {
            // Takes the remaining kind, pictures. The file field is empty when the dumped widget
            // had no image, and the label then stays blank.
            auto* label = new QLabel(parent);
            if (!f[6].isEmpty()) label->setPixmap(QPixmap(f[6]));
            w = label;
        }
        // The widgets belong to their Qt parents and are deleted with the window, so nothing here
        // frees them.
        w->setGeometry(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
        parents.push_back(w);
    }
    return ShowUntilPainted(window);
}

}  // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // This mode and the next use a bare QApplication and return before Application is created: a
    // process may hold only one application object, and the program's own set-up must stay out of
    // these times.
    if (mode == QLatin1String("bare")) {
        QApplication app(argc, argv);
        QWidget window;
        window.setFixedSize(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
        return ShowUntilPainted(window);
    }
    if (mode == QLatin1String("plain")) {
        QApplication app(argc, argv);
        return Plain(QString::fromLocal8Bit(argv[2]));
    }
    Application app(argc, argv);
    // The wing's "Model" menu as the program builds it.
    RegisterModelWindows();
    if (mode == QLatin1String("chooser")) {
        TForm1 form;
        return ShowUntilPainted(form);
    }
    if (mode == QLatin1String("wing")) {
        SetAppFolder(QString::fromLocal8Bit(argv[2]));
        TFormWing window;
        return ShowUntilPainted(window);
    }
    if (mode == QLatin1String("dump") && argc > 3) {
        const bool wing = QString::fromLocal8Bit(argv[2]) == QLatin1String("wing");
        QFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 2;
        QTextStream out(&file);
        // An absolute folder keeps the picture paths in the dump valid when plain mode runs from
        // another directory.
        const QString folder = QFileInfo(file).absolutePath();
        std::unique_ptr<QWidget> window;
        if (wing) {
            SetAppFolder(QString::fromLocal8Bit(argv[4]));
            window = std::make_unique<TFormWing>();
        } else {
            window = std::make_unique<TForm1>();
        }
        window->show();
        // Lets pending layout and paint events run before sizes and pictures are read.
        QApplication::processEvents();
        // The first line carries the window's size, which Plain reads before the widget lines.
        out << window->width() << ' ' << window->height() << '\n';
        int pictures = 0;
        Dump(out, window.get(), 0, folder, pictures);
        // The stream is declared after the file, so it is destroyed first and flushes its buffer
        // while the file is still open.
        return 0;
    }
    if (mode == QLatin1String("repaint") && argc > 3) {
        SetAppFolder(QString::fromLocal8Bit(argv[2]));
        const int n = QString::fromLocal8Bit(argv[3]).toInt();
        TFormWing w;
        w.show();
        QApplication::processEvents();
        // The second example: its chart is shown.
        const char* texts[] = {"1000", "300", "90", "210", "5"};
        // Same order as the texts above, since the two arrays are paired by index.
        QLineEdit* fields[] = {w.EditL, w.EditB1, w.EditB2, w.EditX, w.EditR};
        for (int i = 0; i < 5; ++i) fields[i]->setText(QString::fromLatin1(texts[i]).replace('.', DecimalSeparator()));
        w.Button1->click();
        // Handles the events that the click leaves behind, so that they do not fall into the first
        // sample.
        QApplication::processEvents();
        std::vector<double> us;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            // repaint() paints before it returns, whereas update() would only schedule the paint
            // and the timer would miss it.
            w.PaintBox1->repaint();
            us.push_back(t.nsecsElapsed() / 1000.0);
        }
        std::sort(us.begin(), us.end());
        // After sorting, the middle element is the median: with n = 5 it is index 2, the third
        // smallest. For an even n it is the upper of the two middle values.
        std::printf("repaint median %.1f us (n=%d, loads %d)\n", us[us.size() / 2], n, w.PictureLoads());
        return 0;
    }
    // Also reached when dump or repaint gets too few arguments.
    std::fprintf(stderr, "usage: see the top of ui_bench.cpp\n");
    return 2;
}
