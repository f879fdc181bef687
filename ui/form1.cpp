#include "form1.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

#include "form_klas.h"
#include "form_biplane.h"
#include "form_kachna.h"
#include "form_wing.h"

namespace lumavek::ui {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
    setFixedSize(359, 311);
    move(364, 198);

    GroupBox1 = new QGroupBox(QStringLiteral("Vyber požadovaný typ modelu "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 345, 265);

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
        frame->SetBrushColor(t.Tag == 1 ? Qt::red : Qt::white);
        *t.Frame = frame;

        auto* image = new PictureArea(GroupBox1);
        image->setObjectName(QString::fromLatin1(t.ImageName));
        image->setGeometry(QRect(t.Position + QPoint(3, 3), QSize(154, 106)));
        image->SetPicture(EmbeddedPicture(QString::fromLatin1(t.Picture)));
        image->setMouseTracking(true);
        image->installEventFilter(this);
        SetTag(image, t.Tag);
        connect(image, &PictureArea::Clicked, this, GuardedSlot([this, click = t.Click] { (this->*click)(); }));
        *t.Image = image;
    }
    // The tiles are reached with Tab and started with Enter or Space too,
    // and tell screen readers which calculation they open.
    const struct {
        PictureArea* Image;
        const char* Layout;
        const char* Opens;
    } spoken[] = {
        {Image1, "Kachna", "Otevře výpočet těžiště modelu typu kachna."},
        {Image2, "Dvouplošník", "Otevře výpočet těžiště dvouplošníku."},
        {Image3, "Samokřídlo", "Otevře výpočet těžiště samokřídla."},
        {Image4, "Klasická konstrukce", "Otevře výpočet těžiště modelu klasické konstrukce."},
    };
    for (const auto& s : spoken) {
        s.Image->SetActivatable(true);
        s.Image->setAccessibleName(QString::fromUtf8(s.Layout));
        s.Image->setAccessibleDescription(QString::fromUtf8(s.Opens));
    }
    setTabOrder(Image1, Image2);
    setTabOrder(Image2, Image3);
    setTabOrder(Image3, Image4);

    Button1 = new QPushButton(QStringLiteral("Konec"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(144, 280, 75, 25);
    Button1->setFont(UiFont(10, true));
    connect(Button1, &QPushButton::clicked, this, GuardedSlot([this] { Button1Click(); }));
    setTabOrder(Image4, Button1);
    Button1->setAccessibleDescription(QStringLiteral("Ukončí program."));

    FormCreate();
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
    if (tag < 1 || tag > 4) return;
    Shape* const frames[] = {Shape1, Shape2, Shape3, Shape4};
    for (int i = 0; i < 4; ++i) frames[i]->SetBrushColor(i + 1 == tag ? Qt::red : Qt::white);
}

void TForm1::Button1Click()
{
    close();
    QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Guarded([this] { FormShow(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) Guarded([&] { ImagesMouseMove(watched); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumavek::ui

#include "moc_form1.cpp"
