#pragma once
// The chooser: the program's main window, in which the user picks the
// layout of the model by clicking one of four pictures.

#include <QStringList>
#include <QWidget>
#include <memory>

#include "model/model.h"

#include "ui/platform.h"
#include "forms/widgets.h"

class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QMenuBar;
class QPushButton;

namespace lumavek::ui {

class CalculatorWindow;

// A fresh calculator window of the layout.
std::unique_ptr<CalculatorWindow> MakeCalculatorWindow(model::Layout layout, QWidget* parent);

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

    // The area the controls stand in, below the menu bar.
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    // Opens the model at path in the window of its layout, over the
    // chooser; nothing but the one message when the file is bad. Returns
    // when that window (or the one it handed a model of another layout to)
    // has closed; false when nothing was opened.
    bool OpenModelFile(const QString& path);
    // "Otevřít model…".
    bool OpenModel();
    // Opens the files one after another, once the chooser shows: the
    // models named on the command line.
    void OpenWhenShown(const QStringList& paths);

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

    // Sets every text of the chooser again in the language the installed
    // translations give (on a QEvent::LanguageChange).
    void RetranslateTexts();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    // Shows the window modally; a model of another layout it closed for
    // opens in the right window, and so on.
    void RunWindow(std::unique_ptr<CalculatorWindow> window);
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;

    // A fresh window of the layout, shown modally; the chooser waits until it
    // closes and then frees it.
    template <class Window>
    void OpenModal()
    {
        RunWindow(std::make_unique<Window>(this));
    }
};

}  // namespace lumavek::ui
