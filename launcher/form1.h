#pragma once
// Hangarix's only window: a picture with four labels, each of which starts
// one model-building utility kept in a numbered folder beside the launcher.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "launcher/platform.h"

class QLabel;
class QPushButton;

namespace common {
class Shape;
}

namespace hangarix {

using Shape = common::Shape;

// One row of the launch table.
struct LaunchEntry {
    const char* Label;    // objectName of the label that starts it
    int Tag;
    const char* Caption;
    QPoint Position;
    const char* Folder;   // numbered sub-folder of the launcher's folder
    const char* Program;  // executable's name without the platform's suffix
};

inline constexpr std::array<LaunchEntry, 4> kLaunchTable = {{
    {"Label1", 1, QT_TRANSLATE_NOOP("hangarix::TForm1", "Přepočet rozměrů vrtule"), {16, 36}, "1", "Kolinda"},
    {"Label2", 2, QT_TRANSLATE_NOOP("hangarix::TForm1", "Výpočet převodového poměru"), {168, 60}, "2", "Merota"},
    {"Label3", 3, QT_TRANSLATE_NOOP("hangarix::TForm1", "Výpočet plochy křídla"), {16, 208}, "3", "Sarvina"},
    {"Label4", 4, QT_TRANSLATE_NOOP("hangarix::TForm1", "Výpočet polohy těžiště"), {200, 224}, "4", "Lumavek"},
}};

inline const QString kLauncherTitle = QStringLiteral("Hangarix 1.0");

// A program started again sooner than this after its last start is not
// started again: a hasty double click, or Enter held down, opens one window.
inline constexpr std::chrono::milliseconds kRestartInterval{1000};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The launcher's folder with a trailing separator, taken anew each time
    // the window is shown.
    QString AppFolder;

    // The full path that the label with this tag (1 to 4) starts; empty
    // while the launcher's folder is unknown.
    QString ProgramPath(int tag) const;

    // The monotonic clock that spaces the starts of one program (the
    // system's steady clock unless a test sets its own).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock);
    // What starts a program (platform::StartDetached unless a test sets
    // its own).
    using Starter = std::function<platform::StartResult(const QString& program)>;
    void SetStarter(Starter starter);

    Shape* Shape1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button5 = nullptr;

    // Sets every text of the launcher again in the language the installed
    // translations give (on a QEvent::LanguageChange).
    void RetranslateTexts();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void LabelsMouseEnter(QLabel* label);
    void LabelsMouseLeave(QLabel* label);
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Button5Click();
    // Enter or Space on a launch label: as a click on it.
    void ActivateLabel(int tag);

    void StartProgram(int tag);
    // Why AppFolder is empty, when it is.
    QString folderProblem_;
    Clock clock_;
    Starter starter_;
    // When each program (by tag) was last started.
    std::array<std::optional<std::chrono::steady_clock::time_point>, 4> lastStarts_;
    // The label the left button was pressed on, for the click its release
    // makes; none after the second press of a double click.
    QLabel* pressedLabel_ = nullptr;
    QLabel* LaunchLabel(QObject* object) const;
    std::array<QLabel*, 4> LaunchLabels() const;
};

}  // namespace hangarix
