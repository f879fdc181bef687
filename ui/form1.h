#pragma once
// The chooser: the program's main window, in which the user picks the
// layout of the model by clicking one of four pictures.

#include <QWidget>
#include <memory>

#include "platform.h"
#include "widgets.h"

class QGroupBox;
class QPushButton;

namespace lumavek::ui {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    Shape* Shape1 = nullptr;
    Shape* Shape2 = nullptr;
    Shape* Shape3 = nullptr;
    Shape* Shape4 = nullptr;
    PictureArea* Image1 = nullptr;  // canard
    PictureArea* Image2 = nullptr;  // biplane
    PictureArea* Image3 = nullptr;  // flying wing
    PictureArea* Image4 = nullptr;  // classic
    QPushButton* Button1 = nullptr;  // "Konec"

    void FormCreate();
    void FormShow();
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    // Highlights the tile whose picture carries the Tag of the picture the
    // mouse moves over.
    void ImagesMouseMove(QObject* image);
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A fresh window of the layout, shown modally; the chooser waits until it
    // closes and then frees it.
    template <class Window>
    void OpenModal()
    {
        Window window(this);
        window.exec();
    }
};

}  // namespace lumavek::ui
