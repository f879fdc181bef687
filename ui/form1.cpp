/*
 * Shows four picture tiles and opens the calculator window of the chosen layout modally over them.
 * Tile clicks, the file menu, dropped files and paths given at start all end in RunWindow, which
 * loops as long as a closed window leaves a model to open next. Model files go through
 * OpenModelFile, which reads the file before it makes a window. Opening from a drop or at start is
 * put off to the event loop, because RunWindow blocks until the last window has closed.
 */
#include "ui/form1.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/calculator_window.h"
#include "ui/form_klas.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_wing.h"
#include "calc/layout_table.h"
#include "ui/model_files.h"
#include "common/language.h"

namespace lumavek::ui {

// The caller owns the window through the unique_ptr although it has a Qt parent too. Deleting a
// child takes it out of its parent's list, so the parent does not delete it a second time.
std::unique_ptr<CalculatorWindow> MakeCalculatorWindow(model::Layout layout, QWidget* parent)
{
    switch (layout) {
    case model::Layout::Classic: return std::make_unique<TFormKlas>(parent);
    case model::Layout::Biplane: return std::make_unique<TFormBiplane>(parent);
    case model::Layout::Canard: return std::make_unique<TFormKachna>(parent);
    case model::Layout::FlyingWing: return std::make_unique<TFormWing>(parent);
    }
    // Reached only by a value that matches none of the cases above.
    return nullptr;
}

// Qt::CustomizeWindowHint switches the default decorations off, so the window has just the ones
// listed here, and no maximize button.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
    const MenuFrame frame = AddMenuFrame(this, QSize(359, 311));
    // Both members must be set before BuildMenus, which adds its menus to menuBar_, and before the
    // controls, which take client_ as their parent.
    client_ = frame.Client;
    menuBar_ = frame.Bar;
    BuildMenus();
    layout()->activate();
    move(364, 198);
    setAcceptDrops(true);

    GroupBox1 = new QGroupBox(client_);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SetText(GroupBox1, TextRole::Text, TR_TEXT("Vyber požadovaný typ modelu "));
    GroupBox1->setGeometry(8, 8, 345, 265);

    // One row describes a whole tile. Frame and Image point to the member pointers that the loop
    // below fills in, and Click is the handler its picture calls.
    struct Tile {
        Shape** Frame;
        PictureArea** Image;
        const char* FrameName;
        const char* ImageName;
        QPoint Position;
        int Tag;
        const char* Picture;
        void (TForm1::*Click)();
    };
    const Tile tiles[] = {
        {&Shape1, &Image1, "Shape1", "Image1", {8, 24}, 1, "tile_canard.gif", &TForm1::Image1Click},
        {&Shape2, &Image2, "Shape2", "Image2", {176, 24}, 2, "tile_biplane.gif", &TForm1::Image2Click},
        {&Shape3, &Image3, "Shape3", "Image3", {8, 144}, 3, "tile_wing.gif", &TForm1::Image3Click},
        {&Shape4, &Image4, "Shape4", "Image4", {176, 144}, 4, "tile_classic.gif", &TForm1::Image4Click},
    };
    for (const Tile& t : tiles) {
        Shape* frame = new Shape(GroupBox1);
        frame->setObjectName(QString::fromLatin1(t.FrameName));
        frame->setGeometry(QRect(t.Position, QSize(160, 112)));
        // The first tile starts highlighted; from then on ImagesMouseMove moves the red colour.
        frame->SetBrushColor(t.Tag == 1 ? Qt::red : Qt::white);
        *t.Frame = frame;

        // Created after its frame, so it is stacked above it. The picture is 6 pixels smaller each
        // way and shifted by 3, which leaves a rim of 3 pixels where the frame's colour shows: for
        // the second tile the frame starts at (176, 24) and the picture at (179, 27).
        auto* image = new PictureArea(GroupBox1);
        image->setObjectName(QString::fromLatin1(t.ImageName));
        image->setGeometry(QRect(t.Position + QPoint(3, 3), QSize(154, 106)));
        image->SetPicture(EmbeddedPicture(QString::fromLatin1(t.Picture)));
        // Without tracking Qt reports mouse moves only while a button is held, and the highlight
        // would not follow the pointer. The moves arrive in eventFilter.
        image->setMouseTracking(true);
        image->installEventFilter(this);
        SetTag(image, t.Tag);
        // The handler is copied into the lambda, because the tiles array is gone once the
        // constructor returns.
        connect(image, &PictureArea::Clicked, this, GuardedSlot([this, click = t.Click] { (this->*click)(); }));
        *t.Image = image;
    }
    // The tiles are reached with Tab and started with Enter or Space too,
    // and tell screen readers which calculation they open.
    const struct {
        PictureArea* Image;
        model::Layout Layout;
        // QT_TR_NOOP only marks the text for translation; tr() in the lambda below looks it up
        // each time the lambda runs.
        const char* Opens;
    } spoken[] = {
        {Image1, model::Layout::Canard, QT_TR_NOOP("Otevře výpočet těžiště modelu typu kachna.")},
        {Image2, model::Layout::Biplane, QT_TR_NOOP("Otevře výpočet těžiště dvouplošníku.")},
        {Image3, model::Layout::FlyingWing, QT_TR_NOOP("Otevře výpočet těžiště samokřídla.")},
        {Image4, model::Layout::Classic, QT_TR_NOOP("Otevře výpočet těžiště modelu klasické konstrukce.")},
    };
    for (const auto& s : spoken) {
        s.Image->SetActivatable(true);
        // The language is tested inside the lambda and not here, so the name follows the language
        // in force when it runs. The layout is captured by value, as the array it comes from is
        // local.
        SetText(s.Image, TextRole::AccessibleName, [layout = s.Layout] {
            return QString::fromUtf8(WindowFormat().Lang == Language::English ? LayoutDescription(layout).EnglishName
                                                                              : LayoutDescription(layout).Name);
        });
        SetText(s.Image, TextRole::AccessibleDescription, [opens = s.Opens] { return tr(opens); });
    }
    // Each call only puts its second widget behind the first, so the pairs are set from the first
    // tile to the last; Button1 joins the chain once it exists.
    setTabOrder(Image1, Image2);
    setTabOrder(Image2, Image3);
    setTabOrder(Image3, Image4);

    Button1 = new QPushButton(client_);
    Button1->setObjectName(QStringLiteral("Button1"));
    SetText(Button1, TextRole::Text, TR_TEXT("Konec"));
    Button1->setGeometry(144, 280, 75, 25);
    Button1->setFont(UiFont(10, true));
    connect(Button1, &QPushButton::clicked, this, GuardedSlot([this] { Button1Click(); }));
    setTabOrder(Image4, Button1);
    SetText(Button1, TextRole::AccessibleDescription, TR_TEXT("Ukončí program."));

    FormCreate();
}

void TForm1::BuildMenus()
{
    QMenu* file = AddMenu(menuBar_, QStringLiteral("MenuFile"), TR_TEXT("&Soubor"));
    AddMenuAction(file, "ActionOpen", TR_TEXT("&Otevřít model…"), QKeySequence::Open,
                  [this] { OpenModel(); });
    AddRecentModelsMenu(file, this, [this](const QString& path) { OpenModelFile(path); });
    file->addSeparator();
    AddMenuAction(file, "ActionQuit", TR_TEXT("&Konec"), QKeySequence::Quit, [this] { Button1Click(); });
    QMenu* help = AddMenu(menuBar_, QStringLiteral("MenuHelp"), TR_TEXT("Nápo&věda"));
    AddMenuAction(help, "ActionAbout", TR_TEXT("&O programu"), QKeySequence::UnknownKey,
                  [this] { ShowAbout(this); });
}

void TForm1::RunWindow(std::unique_ptr<CalculatorWindow> window)
{
    while (window) {
        window->exec();
        // The model to open next is reached through the window, so it has to be taken out before
        // the window is freed.
        std::optional<ModelDocument::ModelToOpen> next = window->Document()->TakeModelToOpen();
        window.reset();
        if (!next) break;
        // A classic window that closes with a biplane model is followed by a TFormBiplane, which
        // the next round shows. A window that leaves no model ends the loop.
        window = MakeCalculatorWindow(next->Model.layout, this);
        // The model must be in place before the next round, because exec() returns only when the
        // window closes.
        window->Document()->ShowModel(next->Model, next->Path, next->Stamp);
    }
}

bool TForm1::OpenModelFile(const QString& path)
{
    std::optional<model::FileStamp> stamp;
    const std::optional<model::Model> read = ReadModel(path, &stamp);
    // A file that cannot be read leaves the recent models and the last folder as they were.
    if (!read) return false;
    AddRecentModel(path);
    SetLastModelFolder(path);
    std::unique_ptr<CalculatorWindow> window = MakeCalculatorWindow(read->layout, this);
    window->Document()->ShowModel(*read, path, stamp);
    RunWindow(std::move(window));
    return true;
}

bool TForm1::OpenModel()
{
    const QString path = AskModelToOpen(this);
    // An empty path returns false without trying to open anything.
    return !path.isEmpty() && OpenModelFile(path);
}

void TForm1::OpenWhenShown(const QStringList& paths)
{
    if (paths.isEmpty()) return;
    // A zero timer fires from the event loop, so this may be called before the chooser is shown.
    // The paths are copied into the lambda, which outlives this call. OpenModelFile blocks, so the
    // second file opens after the first one's window has closed, and a file that fails does not
    // stop the rest.
    QTimer::singleShot(0, this, GuardedSlot([this, paths] {
                           for (const QString& path : paths) OpenModelFile(path);
                       }));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag with exactly one model is accepted; none, or two and more, are left unaccepted.
    if (DroppedModels(event->mimeData()).size() == 1) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QStringList files = DroppedModels(event->mimeData());
    if (files.size() != 1) return;
    event->acceptProposedAction();
    // After the drop has ended: the window opens modally.
    QMetaObject::invokeMethod(this, GuardedSlot([this, path = files.first()] { OpenModelFile(path); }),
                              Qt::QueuedConnection);
}

void TForm1::FormCreate() { SetAppFolder(ExecutableFolder()); }

void TForm1::FormShow()
{
    setWindowTitle(kApplicationTitle);
    SetApplicationTitle(kApplicationTitle);
}

void TForm1::Image1Click() { OpenModal<TFormKachna>(); }
void TForm1::Image2Click() { OpenModal<TFormBiplane>(); }
void TForm1::Image3Click() { OpenModal<TFormWing>(); }
void TForm1::Image4Click() { OpenModal<TFormKlas>(); }

void TForm1::ImagesMouseMove(QObject* image)
{
    const int tag = Tag(image);
    // An object without a tile's tag leaves the highlight where it is.
    if (tag < 1 || tag > 4) return;
    Shape* const frames[] = {Shape1, Shape2, Shape3, Shape4};
    // Tags count from 1 and the array from 0: tag 3 turns frames[2] red and the other three white.
    for (int i = 0; i < 4; ++i) frames[i]->SetBrushColor(i + 1 == tag ? Qt::red : Qt::white);
}

void TForm1::Button1Click()
{
    close();
    QCoreApplication::quit();
}

void TForm1::RetranslateTexts()
{
    ApplyTexts(this);
    TextsRetranslated(this);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Guarded([this] { FormShow(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) Guarded([&] { ImagesMouseMove(watched); });
    // The base class returns false, so the picture still gets the move itself.
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumavek::ui

#include "moc_form1.cpp"
