// What every calculator window promises, checked with one row per window: a
// fixed window at its place with its caption, its controls at their places,
// the entry fields in their captioned boxes, the result group read as
// sentences, fonts and colours, no default button, each entry field's
// picture on entering it, a minus only in the signed fields, Esc and Enter
// doing nothing, "Zavřít" ending the modal showing, the calculation typed
// through the window, failures that leave the results, "Vynulovat", results
// that stand although their picture cannot be shown, a sketch that stays
// when the first picture cannot, and results that go with the first edit of
// any entry text, but not with a text set to itself.

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <functional>
#include <memory>
#include <utility>

#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// A control at its designed place in its parent.
struct Place {
    const char* Row;
    QString Name;
    QString Parent;
    // A label's text stands there, and a height of 0 is the height of its
    // font's line.
    QRect Geometry;
};

// The captioned box an entry field stands in, and the box of the surface
// (or of all inputs) that holds it.
struct EntryBox {
    QString Caption;
    QString Surface;
};

// One box of the result group, read as a sentence round its result field.
struct Sentence {
    QString Box;
    QString Caption;
    QString Field;
    int Tag;
    QStringList Labels;
};

// Texts typed field after field with Tab, then "Výpočet": the entry texts
// they leave, the results and the picture.
struct Calculation {
    const char* Row;
    QStringList Typed;
    QList<std::pair<QString, QString>> Entered;
    QList<std::pair<QString, QString>> Results;
    QString Picture;
};

// Entry texts the calculation refuses, with its one message.
struct Failure {
    const char* Row;
    QStringList Texts;
    QString Message;
};

// A window of the table as a user meets it.
struct WindowContract {
    const char* Row;
    std::function<std::unique_ptr<ui::CalculatorWindow>()> Make;
    QSize Client;
    QPoint Position;
    QString Caption;
    // The entry fields in tab order, and those that take a minus.
    QStringList Entries;
    QStringList Signed;
    // The picture of the n-th entry field: Pictures.arg(n, 2, 10, '0').
    QString Pictures;
    // What the Tab key reaches after the entry fields, none of which shows a
    // picture of its own, before it is back in the first entry field.
    QStringList AfterEntries;
    QString Compute;
    QString Close;
    // Captions of group boxes and buttons, by object name.
    QList<std::pair<QString, QString>> Texts;
    // The built-in sketch shown before any field's picture; empty for a
    // window that draws its pictures itself.
    QString Sketch;
    // A calculation that ends in a result picture; its results by field.
    QStringList Example;
    QString ResultPicture;
    QList<std::pair<QString, QString>> Results;
    // Where each unit label's text stands in its box; the margin's "%bSAT"
    // is laid out 35 pixels wide, every other unit as wide as its text.
    QList<std::pair<QString, QPoint>> Units;
    QString MarginUnit;
    QString Reset = {};
    QList<Place> Places = {};
    // By entry field, in tab order.
    QList<EntryBox> EntryBoxes = {};
    // The Tag of every entry field is 1, or its place in the tab order.
    bool TagsByPlace = false;
    // The red-captioned result group and its grey boxes.
    QString ResultGroup = {};
    QList<Sentence> Sentences = {};
    // Every text field of the window, for "Vynulovat".
    int TextFields = 0;
    // The window's own calculations through the keyboard; a window whose
    // calculation goes in stages has its own tests of them.
    QList<Calculation> Calculations = {};
    // A failing calculation after a good one: the field that has the focus
    // while the texts change, and a text typed into a result field then.
    QString FailureFocus = {};
    std::pair<QString, QString> TypedResult = {};
    QList<Failure> Failures = {};
};

// Unit labels Label<first> to Label<last> at the same place.
QList<std::pair<QString, QPoint>> UnitsAt(int first, int last, QPoint at)
{
    QList<std::pair<QString, QPoint>> units;
    for (int i = first; i <= last; ++i) units.append({QStringLiteral("Label%1").arg(i), at});
    return units;
}

template <class Form>
std::unique_ptr<ui::CalculatorWindow> Make()
{
    return std::make_unique<Form>();
}

std::unique_ptr<ui::CalculatorWindow> MakeWing()
{
    // A flying-wing window opened later finds the state of the run; each
    // test starts from that of a program that has just started.
    ui::ResetWingState();
    return std::make_unique<ui::TFormWing>();
}

QList<WindowContract> MakeWindows()
{
    QList<WindowContract> rows = {
        {"classic", &Make<ui::TFormKlas>, QSize(487, 340), QPoint(297, 177),
         "Lumavek 1.0 \"Klasická konstrukce\"",
         {"EditL", "EditB1", "EditB2", "EditXn", "EditLvop", "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"},
         {"EditXn", "EditXnv"},
         "klasika%1.gif",
         {"EditT", "EditProc", "Button2", "Button1", "Button4"},
         "Button1",
         "Button2",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox12", "Výsledek"}, {"Button1", "Výpočet"},
          {"Button4", "Vynulovat"}, {"Button2", "Zavřít"}},
         "sketch_classic.gif",
         {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"},
         "klasika11.gif",
         {{"EditT", "109,81"}, {"EditProc", "43,92"}},
         // The bottom row's units stand 3 pixels further left.
         UnitsAt(1, 8, {88, 18}) + UnitsAt(9, 10, {85, 18}),
         "Label10"},
        {"biplane", &Make<ui::TFormBiplane>, QSize(495, 445), QPoint(279, 126), "Lumavek 1.0 \"Dvouplošník\"",
         {"EditLh", "EditB1h", "EditB2h", "EditXh", "EditLd", "EditB1d", "EditB2d", "EditXd", "EditLv", "EditB1v",
          "EditB2v", "EditXv", "EditLkv", "EditS", "EditR"},
         {"EditXh", "EditXd", "EditXv", "EditS"},
         "biplane%1.gif",
         {"EditTproc", "EditT", "Button1", "Button4", "Button2"},
         "Button1",
         "Button2",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox19", "Výsledek"}, {"GroupBox20", "Lumavek leží na těžnici v"},
          {"GroupBox21", "Což je"}, {"Button1", "Výpočet"}, {"Button4", "Vynulovat"}, {"Button2", "Zavřít"}},
         "sketch_biplane.gif",
         {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"},
         "biplane16.gif",
         {{"EditT", "95,8"}, {"EditTproc", "38,32"}},
         UnitsAt(1, 12, {64, 18}) + UnitsAt(13, 14, {72, 18}) + UnitsAt(15, 15, {64, 18}),
         "Label15"},
        {"canard", &Make<ui::TFormKachna>, QSize(488, 422), QPoint(282, 140), "Lumavek 1.0 \"Kachna\"",
         {"EditL", "EditB1", "EditB2", "EditX", "EditLv", "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditR"},
         {"EditX", "EditXv"},
         "kachna%1.gif",
         // "Zavřít" comes before "Vynulovat".
         {"EditTproc", "EditT", "EditTza", "Button1", "Button3", "Button4"},
         "Button1",
         "Button3",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox14", "Výsledek"}, {"Button1", "Výpočet"},
          {"Button4", "Vynulovat"}, {"Button3", "Zavřít"}},
         "sketch_canard.gif",
         {"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"},
         "kachna11.gif",
         {{"EditTproc", "34"}, {"EditT", "68"}, {"EditTza", ""}},
         UnitsAt(1, 8, {64, 18}) + UnitsAt(9, 9, {72, 18}) + UnitsAt(10, 10, {68, 18}),
         "Label10"},
        {"flying wing", &MakeWing, QSize(564, 536), QPoint(252, 90), "Lumavek 1.0 \"Samokřídlo\"",
         {"EditL", "EditB1", "EditB2", "EditX", "EditR"},
         {"EditX"},
         "wing%1.gif",
         // EditXC is hidden in the input state and left out.
         {"EditTproc", "EditT", "EditStih", "EditAlfa", "Button5", "Button1", "Button3", "ButtonInfo"},
         "Button1",
         "Button3",
         {{"GroupBox1", "Vstupní hodnoty"}, {"GroupBox7", "Výsledek"}, {"Button1", "Výpočet 1"},
          {"Button2", "Výpočet 2"}, {"Button5", "Vynulovat"}, {"Button3", "Zavřít"}},
         QString(),
         {"2000", "250", "150", "200", "5"},
         "wing06.gif",
         {{"EditTproc", "53"}, {"EditT", "132,5"}},
         UnitsAt(1, 5, {64, 18}),
         "Label5"},
    };
    WindowContract& classic = rows[0];
    classic.Reset = "Button4";
    classic.Places = {
        {"frame", "Shape1", "FormKlas", QRect(284, 10, 197, 237)},
        {"picture", "Image1", "FormKlas", QRect(286, 12, 193, 233)},
        {"inputs", "GroupBox1", "FormKlas", QRect(5, 5, 273, 228)},
        {"span box", "GroupBox2", "GroupBox1", QRect(5, 18, 130, 40)},
        {"margin box", "GroupBox11", "GroupBox1", QRect(138, 178, 130, 40)},
        {"span", "EditL", "GroupBox2", QRect(8, 14, 73, 21)},
        {"tail offset", "EditXnv", "GroupBox9", QRect(8, 14, 73, 21)},
        {"distance", "EditLkv", "GroupBox10", QRect(8, 14, 73, 21)},
        {"results", "GroupBox12", "FormKlas", QRect(5, 245, 273, 88)},
        {"position box", "GroupBox13", "GroupBox12", QRect(138, 18, 130, 60)},
        {"percent box", "GroupBox14", "GroupBox12", QRect(5, 18, 130, 60)},
        {"position", "EditT", "GroupBox13", QRect(32, 14, 49, 21)},
        {"percent", "EditProc", "GroupBox14", QRect(32, 14, 49, 21)},
        {"compute", "Button1", "FormKlas", QRect(291, 261, 87, 25)},
        {"close", "Button2", "FormKlas", QRect(338, 296, 87, 25)},
        {"reset", "Button4", "FormKlas", QRect(386, 261, 87, 25)},
    };
    classic.EntryBoxes = {{"Rozpětí křídla", "Vstupní hodnoty"}, {"Hloubka křídla u kořene", "Vstupní hodnoty"},
                                {"Hloubka křídla na konci", "Vstupní hodnoty"}, {"Úkos náběžné hrany", "Vstupní hodnoty"},
                                {"Rozpětí VOP", "Vstupní hodnoty"}, {"Hloubka VOP u kořene", "Vstupní hodnoty"},
                                {"Hloubka VOP na konci", "Vstupní hodnoty"}, {"Úkos náběžné hrany", "Vstupní hodnoty"},
                                {"Vzdálenost křídlo-VOP", "Vstupní hodnoty"}, {"Těžištní rezerva", "Vstupní hodnoty"}};
    classic.ResultGroup = "GroupBox12";
    classic.Sentences = {{"GroupBox14", "Lumavek leží na těžnici v", "EditProc", 1, {"%", "hloubky křídla"}},
                         {"GroupBox13", "což je:", "EditT", 1, {"mm", "od náběžné hrany křídla."}}};
    classic.TextFields = 12;
    const QStringList square = {"1000", "200", "200", "0", "400", "100", "100", "0", "600"};
    classic.Calculations = {
        {"typical model", classic.Example, {}, {{"EditT", "109,81"}, {"EditProc", "43,92"}}, "klasika11.gif"},
        {"margin 5", square + QStringList{"5"}, {}, {{"EditT", "80,25"}, {"EditProc", "40,12"}}, "klasika11.gif"},
        {"margin 4,998", square + QStringList{"4,998"}, {}, {{"EditT", "80,25"}, {"EditProc", "40,12"}},
         "klasika11.gif"},
        {"margin 50, ahead of the wing", square + QStringList{"50"}, {}, {{"EditT", "-9,75"}, {"EditProc", "-4,87"}},
         "klasika11.gif"},
    };
    classic.FailureFocus = "EditB2vop";
    classic.TypedResult = {"EditProc", "typed"};
    classic.Failures = {
        {"empty distance", {"1500", "250", "150", "50", "500", "150", "100", "30", "", "10"},
         "'' is not a valid floating point value"},
        {"first bad field wins", {"1500", "", "150", "50", "500", "150", "100", "30", "x", "10"},
         "'' is not a valid floating point value"},
        {"two minus signs", {"1500", "250", "150", "--30", "500", "150", "100", "30", "800", "10"},
         "'--30' is not a valid floating point value"},
        {"margin read before distance", {"1500", "250", "150", "50", "500", "150", "100", "30", "y", "z"},
         "'z' is not a valid floating point value"},
        {"root chord 0", {"1500", "0", "150", "50", "500", "150", "100", "30", "800", "10"},
         "Floating point division by zero"},
    };

    WindowContract& biplane = rows[1];
    biplane.Reset = "Button4";
    biplane.Places = {
        {"frame", "Shape1", "FormBiplane", QRect(290, 13, 197, 237)},
        {"picture", "Image1", "FormBiplane", QRect(292, 15, 193, 233)},
        {"inputs", "GroupBox1", "FormBiplane", QRect(8, 8, 278, 433)},
        {"upper wing", "GroupBox2", "GroupBox1", QRect(8, 24, 129, 201)},
        {"lower wing", "GroupBox7", "GroupBox1", QRect(140, 24, 129, 201)},
        {"tailplane", "GroupBox12", "GroupBox1", QRect(8, 232, 261, 110)},
        {"distance box", "GroupBox17", "GroupBox1", QRect(8, 345, 122, 41)},
        {"stagger box", "GroupBox18", "GroupBox1", QRect(147, 345, 122, 41)},
        {"margin box", "GroupBox22", "GroupBox1", QRect(83, 386, 122, 41)},
        {"upper tip chord box", "GroupBox5", "GroupBox2", QRect(8, 105, 113, 41)},
        {"lower offset box", "GroupBox11", "GroupBox7", QRect(8, 150, 113, 41)},
        {"tail root chord box", "GroupBox14", "GroupBox12", QRect(139, 16, 113, 41)},
        {"tail tip chord box", "GroupBox15", "GroupBox12", QRect(8, 60, 113, 41)},
        {"tail offset box", "GroupBox16", "GroupBox12", QRect(139, 60, 113, 41)},
        {"upper span", "EditLh", "GroupBox3", QRect(8, 14, 50, 21)},
        {"tail offset", "EditXv", "GroupBox16", QRect(8, 14, 50, 21)},
        {"distance", "EditLkv", "GroupBox17", QRect(16, 14, 50, 21)},
        {"stagger", "EditS", "GroupBox18", QRect(16, 14, 50, 21)},
        {"margin", "EditR", "GroupBox22", QRect(8, 14, 50, 21)},
        {"results", "GroupBox19", "FormBiplane", QRect(290, 252, 197, 125)},
        {"percent box", "GroupBox20", "GroupBox19", QRect(6, 18, 185, 41)},
        {"position box", "GroupBox21", "GroupBox19", QRect(6, 66, 185, 52)},
        {"percent", "EditTproc", "GroupBox20", QRect(16, 14, 42, 21)},
        {"position", "EditT", "GroupBox21", QRect(16, 14, 42, 21)},
        {"compute", "Button1", "FormBiplane", QRect(296, 385, 89, 25)},
        {"reset", "Button4", "FormBiplane", QRect(392, 385, 87, 25)},
        {"close", "Button2", "FormBiplane", QRect(344, 415, 87, 25)},
    };
    const QStringList surfaces = {"Horní křídlo", "Dolní křídlo", "VOP"};
    const QStringList captions = {"Rozpětí", "Hloubka u kořene", "Hloubka na konci", "Úkos náběžné hrany"};
    for (int i = 0; i < 12; ++i) biplane.EntryBoxes.append({captions[i % 4], surfaces[i / 4]});
    biplane.EntryBoxes += {{"Vzdálenost křídlo-VOP", "Vstupní hodnoty"}, {"Stupnění křídel", "Vstupní hodnoty"},
                           {"Těžištní rezerva", "Vstupní hodnoty"}};
    biplane.ResultGroup = "GroupBox19";
    biplane.Sentences = {{"GroupBox20", "Lumavek leží na těžnici v", "EditTproc", 1, {"% hloubky horního křídla"}},
                         {"GroupBox21", "Což je", "EditT", 1, {"mm od náběžné hrany", "horního křídla"}}};
    biplane.TextFields = 17;
    // "60-" types the stagger with the minus after the digits, which puts it
    // in front.
    biplane.Calculations = {
        {"lower wing behind", biplane.Example, {{"EditS", "60"}}, {{"EditT", "95,8"}, {"EditTproc", "38,32"}},
         "biplane16.gif"},
        {"lower wing ahead", With(biplane.Example, 13, "60-"), {{"EditS", "-60"}},
         {{"EditT", "46,09"}, {"EditTproc", "18,44"}}, "biplane16.gif"},
        {"equal rectangular wings",
         {"1000", "200", "200", "0", "1000", "200", "200", "0", "400", "100", "100", "0", "600", "50", "10"},
         {{"EditS", "50"}}, {{"EditT", "74,25"}, {"EditTproc", "37,12"}}, "biplane16.gif"},
    };
    biplane.FailureFocus = "EditB2v";
    biplane.TypedResult = {"EditTproc", "typed"};
    biplane.Failures = {
        {"every field empty", QStringList(15, QString()), "'' is not a valid floating point value"},
        {"first bad field wins", With(With(biplane.Example, 12, "x"), 14, ""),
         "'x' is not a valid floating point value"},
        {"stagger with two minus signs", With(biplane.Example, 13, "--60"), "'--60' is not a valid floating point value"},
        {"lower span 0 without offset", With(With(biplane.Example, 4, "0"), 7, "0"), "Invalid floating point operation"},
        {"upper root chord 0", With(biplane.Example, 1, "0"), "Floating point division by zero"},
    };

    WindowContract& canard = rows[2];
    canard.Reset = "Button4";
    canard.Places = {
        {"frame", "Shape1", "FormKachna", QRect(285, 13, 197, 237)},
        {"picture", "Image1", "FormKachna", QRect(287, 15, 193, 233)},
        {"inputs", "GroupBox1", "FormKachna", QRect(5, 8, 276, 281)},
        {"wing", "GroupBox2", "GroupBox1", QRect(8, 24, 129, 201)},
        {"foreplane", "GroupBox7", "GroupBox1", QRect(140, 24, 129, 201)},
        {"distance box", "GroupBox12", "GroupBox1", QRect(8, 232, 129, 41)},
        {"margin box", "GroupBox13", "GroupBox1", QRect(140, 232, 129, 41)},
        {"wing root chord box", "GroupBox4", "GroupBox2", QRect(8, 60, 113, 41)},
        {"foreplane offset box", "GroupBox11", "GroupBox7", QRect(8, 150, 113, 41)},
        {"wing span", "EditL", "GroupBox3", QRect(8, 14, 50, 21)},
        {"foreplane offset", "EditXv", "GroupBox11", QRect(8, 14, 50, 21)},
        {"distance", "EditLkv", "GroupBox12", QRect(16, 14, 50, 21)},
        {"margin", "EditR", "GroupBox13", QRect(12, 14, 50, 21)},
        {"results", "GroupBox14", "FormKachna", QRect(5, 296, 276, 121)},
        {"percent box", "GroupBox15", "GroupBox14", QRect(64, 14, 153, 41)},
        {"ahead box", "GroupBox16", "GroupBox14", QRect(8, 58, 129, 55)},
        {"behind box", "GroupBox17", "GroupBox14", QRect(140, 58, 129, 55)},
        {"percent", "EditTproc", "GroupBox15", QRect(16, 14, 42, 21)},
        {"ahead", "EditT", "GroupBox16", QRect(16, 14, 42, 21)},
        {"behind", "EditTza", "GroupBox17", QRect(16, 14, 42, 21)},
        {"compute", "Button1", "FormKachna", QRect(312, 264, 145, 33)},
        {"reset", "Button4", "FormKachna", QRect(312, 325, 145, 33)},
        {"close", "Button3", "FormKachna", QRect(312, 384, 145, 33)},
    };
    for (int i = 0; i < 8; ++i) canard.EntryBoxes.append({captions[i % 4], i < 4 ? "Křídlo" : "VOP"});
    canard.EntryBoxes += {{"Vzdálenost křídlo-VOP", "Vstupní hodnoty"}, {"Těžištní rezerva", "Vstupní hodnoty"}};
    canard.ResultGroup = "GroupBox14";
    // Three sentences round the fields.
    canard.Sentences = {{"GroupBox15", "Lumavek leží na těžnici v", "EditTproc", 1, {"% hloubky křídla"}},
                        {"GroupBox16", "Což je", "EditT", 1, {"mm před", "náběžnou hranou křídla"}},
                        {"GroupBox17", "Což je", "EditTza", 1, {"mm za", "náběžnou hranou křídla"}}};
    canard.TextFields = 13;
    // The result goes into the field of its side and the picture of that
    // side is shown.
    const QStringList behind = {"1000", "200", "200", "0", "300", "50", "50", "0", "300", "5"};
    const QStringList tapered = {"1500", "250", "150", "50", "500", "100", "80", "10", "600", "10"};
    canard.Calculations = {
        {"ahead of the wing", canard.Example, {}, {{"EditTproc", "34"}, {"EditT", "68"}, {"EditTza", ""}},
         "kachna11.gif"},
        {"behind the leading edge", behind, {}, {{"EditTproc", "6,71"}, {"EditT", ""}, {"EditTza", "13,42"}},
         "kachna12.gif"},
        {"tapered and swept", tapered, {}, {{"EditTproc", "14,72"}, {"EditT", "36,79"}, {"EditTza", ""}},
         "kachna11.gif"},
        {"swept forward, typed minus", With(tapered, 3, "50-"), {},
         {{"EditTproc", "30,49"}, {"EditT", "76,22"}, {"EditTza", ""}}, "kachna11.gif"},
    };
    canard.FailureFocus = "EditB2v";
    canard.TypedResult = {"EditTza", "7"};
    canard.Failures = {
        {"every field empty", QStringList(10, QString()), "'' is not a valid floating point value"},
        {"root chord read before margin", With(With(canard.Example, 1, "2,0,0"), 9, "z"),
         "'2,0,0' is not a valid floating point value"},
        {"offset with two minus signs", With(canard.Example, 7, "--10"), "'--10' is not a valid floating point value"},
        {"wing root chord 0", With(canard.Example, 1, "0"), "Floating point division by zero"},
        {"foreplane span 0", With(canard.Example, 4, "0"), "Invalid floating point operation"},
        {"foreplane span 0, offset 10", With(With(canard.Example, 4, "0"), 7, "10"), "Floating point division by zero"},
    };

    WindowContract& flyingWing = rows[3];
    flyingWing.Reset = "Button5";
    flyingWing.Places = {
        {"paint box", "PaintBox1", "FormWing", QRect(156, 14, 400, 300)},
        {"inputs", "GroupBox1", "FormWing", QRect(8, 8, 123, 305)},
        {"span box", "GroupBox2", "GroupBox1", QRect(5, 16, 113, 41)},
        {"offset box", "GroupBox5", "GroupBox1", QRect(5, 196, 113, 41)},
        {"margin box", "GroupBox6", "GroupBox1", QRect(5, 256, 113, 41)},
        {"span", "EditL", "GroupBox2", QRect(8, 14, 50, 21)},
        {"tip chord", "EditB2", "GroupBox4", QRect(8, 14, 50, 21)},
        {"margin", "EditR", "GroupBox6", QRect(8, 14, 50, 21)},
        {"results", "GroupBox7", "FormWing", QRect(8, 368, 273, 83)},
        {"percent box", "GroupBox8", "GroupBox7", QRect(5, 16, 130, 60)},
        {"position box", "GroupBox9", "GroupBox7", QRect(138, 16, 130, 60)},
        {"percent", "EditTproc", "GroupBox8", QRect(34, 14, 50, 21)},
        {"position", "EditT", "GroupBox9", QRect(34, 14, 50, 21)},
        {"info", "GroupBox10", "FormWing", QRect(285, 320, 273, 209)},
        {"aspect ratio", "EditStih", "GroupBox10", QRect(160, 14, 40, 21)},
        {"sweep", "EditAlfa", "GroupBox10", QRect(160, 42, 40, 21)},
        {"reading", "EditXC", "GroupBox10", QRect(160, 68, 40, 21)},
        {"line", "Label18", "GroupBox10", QRect(4, 86, 264, 0)},
        {"compute 1", "Button1", "FormWing", QRect(16, 327, 123, 33)},
        {"compute 2", "Button2", "FormWing", QRect(150, 327, 123, 33)},
        {"reset", "Button5", "FormWing", QRect(32, 460, 97, 30)},
        {"help", "ButtonInfo", "FormWing", QRect(168, 460, 97, 30)},
        {"close", "Button3", "FormWing", QRect(96, 498, 97, 30)},
    };
    flyingWing.EntryBoxes = {{"Rozpětí", "Vstupní hodnoty"}, {"Hloubka u kořene", "Vstupní hodnoty"},
                             {"Hloubka na konci", "Vstupní hodnoty"}, {"Úkos náběžné hrany", "Vstupní hodnoty"},
                             {"Těžištní rezerva", "Vstupní hodnoty"}};
    flyingWing.TagsByPlace = true;
    flyingWing.ResultGroup = "GroupBox7";
    flyingWing.Sentences = {{"GroupBox8", "Lumavek leží na těžnici v", "EditTproc", 6, {"%", "hloubky křídla"}},
                            {"GroupBox9", "Což je:", "EditT", 7, {"mm", "od náběžné hrany křídla"}}};
    flyingWing.TextFields = 10;
    return rows;
}

const QList<WindowContract>& Windows()
{
    static const QList<WindowContract> windows = MakeWindows();
    return windows;
}

QImage AsArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class CalculatorWindowContractTest : public QObject, private WindowFixture<ui::CalculatorWindow> {
    Q_OBJECT

public:
    // Each row fills its own window's fields.
    CalculatorWindowContractTest() : WindowFixture(QStringList()) {}

private:
    static void AddWindowRows()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < Windows().size(); ++i) QTest::newRow(Windows()[i].Row) << i;
    }
    // A row for each item of each window's list: "<window> <item>".
    template <class Item>
    static void AddRowsPer(const char* column, const QList<Item> WindowContract::*items)
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>(column);
        for (int i = 0; i < Windows().size(); ++i)
            for (int k = 0; k < (Windows()[i].*items).size(); ++k)
                QTest::addRow("%s %s", Windows()[i].Row, (Windows()[i].*items)[k].Row) << i << k;
    }
    // The windows whose one "Výpočet" gives the results.
    static void AddOneStageRows()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < Windows().size(); ++i)
            if (!Windows()[i].Calculations.isEmpty()) QTest::newRow(Windows()[i].Row) << i;
    }
    static const WindowContract& Row()
    {
        QFETCH(int, window);
        return Windows()[window];
    }
    ui::CalculatorWindow& Open(const WindowContract& row)
    {
        window_ = row.Make();
        ShowAndActivate(window_.get());
        return *window_;
    }
    QLineEdit* Field(const QString& name) const { return Field(window_.get(), name); }
    static QLineEdit* Field(const QWidget* window, const QString& name) { return window->findChild<QLineEdit*>(name); }
    QPushButton* Button(const QString& name) const { return window_->findChild<QPushButton*>(name); }
    void Fill(const QStringList& texts)
    {
        const WindowContract& row = Row();
        for (int i = 0; i < texts.size(); ++i) Field(row.Entries[i])->setText(texts[i]);
    }
    static QString PictureOf(const WindowContract& row, int entry)
    {
        return row.Pictures.arg(entry + 1, 2, 10, QChar('0'));
    }
    // The picture file the window shows now, as it was read from the images
    // folder: by the file name the picture area keeps, and for a window that
    // draws its pictures itself by the pixels of its surface.
    bool Shows(const QString& name) const
    {
        if (ui::PictureArea* area = window_->Picture()) return QFileInfo(area->Source()).fileName() == name;
        auto* paintBox = window_->findChild<ui::PaintBox*>();
        return paintBox && AsArgb(paintBox->Surface()) == AsArgb(ui::LoadGif(folder_->ImagesPath() + name));
    }
    // Every text field that is not an entry field and holds a text, as
    // "name=text": the results, the flying wing's information too.
    QStringList ShownResults() const
    {
        QStringList shown;
        for (const QLineEdit* field : window_->findChildren<QLineEdit*>())
            if (!Row().Entries.contains(field->objectName()) && !field->text().isEmpty())
                shown.append(field->objectName() + QLatin1Char('=') + field->text());
        shown.sort();
        return shown;
    }
    QStringList AllTextFieldsWithText() const
    {
        QStringList filled;
        for (const QLineEdit* field : window_->findChildren<QLineEdit*>())
            if (!field->text().isEmpty()) filled.append(field->objectName());
        return filled;
    }
    QString Shown() const
    {
        if (ui::PictureArea* area = window_->Picture()) return QFileInfo(area->Source()).fileName();
        return QFileInfo(ui::WingState().PicturePath).fileName();
    }

private slots:
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

    void windowIsFixedAndCaptioned_data() { AddWindowRows(); }
    void windowIsFixedAndCaptioned()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> made = row.Make();
        const ui::CalculatorWindow& w = *made;
        ExpectClientArea(w, row.Client);
        QVERIFY(w.StatusBar());
        QCOMPARE(w.StatusBar()->objectName(), QStringLiteral("StatusBar"));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.pos(), row.Position);
        QCOMPARE(w.windowTitle(), row.Caption);
        QVERIFY(!w.windowIcon().isNull());
        for (const auto& [name, text] : row.Texts) {
            const auto* control = w.findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            if (const auto* box = qobject_cast<const QGroupBox*>(control)) QCOMPARE(box->title(), text);
            else QCOMPARE(qobject_cast<const QPushButton*>(control)->text(), text);
        }
        for (auto* button : w.findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // The built-in sketch is there until a field shows its picture.
        if (!row.Sketch.isEmpty()) {
            QVERIFY(w.Picture());
            QCOMPARE(w.Picture()->Picture(), ui::EmbeddedPicture(row.Sketch));
            QVERIFY(w.Picture()->Source().isEmpty());
        }
    }

    void controlsHaveTheirPlaces_data() { AddRowsPer("place", &WindowContract::Places); }
    void controlsHaveTheirPlaces()
    {
        QFETCH(int, place);
        const WindowContract& row = Row();
        const Place& at = row.Places[place];
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        auto* control = w->findChild<QWidget*>(at.Name);
        QVERIFY2(control, qPrintable(at.Name));
        QCOMPARE(ParentName(control), at.Parent);
        // A label itself may reach further round its text, as far as the ink
        // of its letters goes.
        QRect placed = control->geometry();
        if (qobject_cast<QLabel*>(control)) placed = control->contentsRect().translated(control->pos());
        QRect designed = at.Geometry;
        if (designed.height() == 0) designed.setHeight(placed.height());
        QCOMPARE(placed, designed);
    }

    // Each entry field sits in its captioned box inside the box of its
    // surface, with its unit, Tag and picture.
    void entryFieldsAreWhereTheirCaptionsSay_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("entry");
        for (int i = 0; i < Windows().size(); ++i)
            for (int e = 0; e < Windows()[i].Entries.size(); ++e)
                QTest::addRow("%s %s", Windows()[i].Row, qPrintable(Windows()[i].Entries[e])) << i << e;
    }
    void entryFieldsAreWhereTheirCaptionsSay()
    {
        QFETCH(int, entry);
        const WindowContract& row = Row();
        QCOMPARE(row.EntryBoxes.size(), row.Entries.size());
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        QLineEdit* edit = Field(w.get(), row.Entries[entry]);
        QVERIFY(edit);
        auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        QVERIFY(box);
        QCOMPARE(box->title(), row.EntryBoxes[entry].Caption);
        auto* surface = qobject_cast<QGroupBox*>(box->parentWidget());
        QVERIFY(surface);
        QCOMPARE(surface->title(), row.EntryBoxes[entry].Surface);
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        const bool margin = row.Units[entry].first == row.MarginUnit;
        QCOMPARE(labels.first()->text(), margin ? QStringLiteral("%bSAT") : QStringLiteral("mm"));
        QCOMPARE(ui::Tag(edit), row.TagsByPlace ? entry + 1 : 1);
        QCOMPARE(w->FieldPicture(edit), PictureOf(row, entry));
        QCOMPARE(w->EntryFields().indexOf(edit), entry);
    }

    // The result group reads as sentences round its fields, and holds no
    // other text.
    void resultGroupReadsAsSentences_data() { AddWindowRows(); }
    void resultGroupReadsAsSentences()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        auto* result = w->findChild<QGroupBox*>(row.ResultGroup);
        QVERIFY(result);
        QCOMPARE(result->title(), QStringLiteral("Výsledek"));
        QStringList all;
        for (const Sentence& sentence : row.Sentences) {
            auto* box = result->findChild<QGroupBox*>(sentence.Box);
            QVERIFY2(box, qPrintable(sentence.Box));
            QCOMPARE(box->title(), sentence.Caption);
            QLineEdit* field = box->findChild<QLineEdit*>(sentence.Field);
            QVERIFY2(field, qPrintable(sentence.Field));
            QCOMPARE(ui::Tag(field), sentence.Tag);
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
            QCOMPARE(texts, sentence.Labels);
            all += sentence.Labels;
        }
        QStringList inGroup;
        for (QLabel* label : result->findChildren<QLabel*>()) inGroup << label->text();
        inGroup.sort();
        all.sort();
        QCOMPARE(inGroup, all);
    }

    // The buttons' fonts, and the result group grey with a red caption round
    // grey boxes in the window's text colour and white result fields.
    void fontsAndColours_data() { AddWindowRows(); }
    void fontsAndColours()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> made = row.Make();
        const ui::CalculatorWindow& w = *made;
        QCOMPARE(w.font(), ui::UiFont(8));
        QCOMPARE(w.findChild<QPushButton*>(row.Compute)->font(), ui::UiFont(8, true, true));
        QCOMPARE(w.findChild<QPushButton*>(row.Close)->font(), ui::UiFont(10, true));
        QCOMPARE(w.findChild<QPushButton*>(row.Reset)->font(), ui::UiFont(8));
        // Whatever colour a font names, a button draws its caption like
        // every other.
        for (const QPushButton* button : w.findChildren<QPushButton*>()) {
            const QPalette::ColorGroup state = button->palette().currentColorGroup();
            QCOMPARE(button->palette().color(state, QPalette::ButtonText), w.palette().color(state, QPalette::ButtonText));
        }
        const auto* result = w.findChild<QGroupBox*>(row.ResultGroup);
        QVERIFY(result);
        QVERIFY(result->autoFillBackground());
        QCOMPARE(result->palette().color(QPalette::Window), QColor(171, 175, 175));
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::red));
        for (const Sentence& sentence : row.Sentences) {
            const auto* box = w.findChild<QGroupBox*>(sentence.Box);
            QCOMPARE(box->palette().color(QPalette::Window), QColor(171, 175, 175));
            QCOMPARE(box->palette().color(QPalette::WindowText), w.palette().color(QPalette::WindowText));
            QCOMPARE(Field(&w, sentence.Field)->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
        }
    }

    // One unit label in each entry box, the margin's "%bSAT", the rest "mm".
    // The warning line of every window: below the client area, the window
    // keeping its size whatever it says; a warning longer than the line is
    // cut with "…" and whole in the tooltip.
    void warningLineBelowTheClient_data() { AddWindowRows(); }
    void warningLineBelowTheClient()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        const QSize size = w.size();
        auto* line = w.StatusBar()->findChild<QLabel*>(QStringLiteral("StatusWarning"));
        QVERIFY(line);
        QCOMPARE(w.Warning(), QString());
        QCOMPARE(line->text(), QString());
        const QString shortText = QStringLiteral("Pozor: zkouška.");
        w.ShowWarning(shortText);
        QCoreApplication::processEvents();
        QCOMPARE(line->text(), shortText);
        QVERIFY(line->isVisible());
        QCOMPARE(w.size(), size);
        QVERIFY(line->mapTo(&w, QPoint(0, 0)).y() >= w.Client()->geometry().bottom());
        QString longText = QStringLiteral("Pozor:");
        while (QFontMetrics(line->font()).horizontalAdvance(longText) < 2 * w.width())
            longText += QStringLiteral(" těžiště leží za neutrálním bodem");
        w.ShowWarning(longText);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), size);
        QCOMPARE(w.Warning(), longText);
        QCOMPARE(line->toolTip(), longText);
        QVERIFY2(line->text().endsWith(QStringLiteral("…")), qPrintable(line->text()));
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->contentsRect().width());
        w.ClearWarning();
        QCOMPARE(w.Warning(), QString());
        QCOMPARE(line->text(), QString());
        QCOMPARE(w.size(), size);
    }

    void unitLabelsStandWhereLaidOut_data() { AddWindowRows(); }
    void unitLabelsStandWhereLaidOut()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        QCOMPARE(row.Units.size(), row.Entries.size());
        for (int i = 0; i < row.Units.size(); ++i) {
            const auto& [name, at] = row.Units[i];
            auto* label = w->findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            // The unit's box is the box of the entry field of the same row.
            QCOMPARE(label->parentWidget(), Field(w.get(), row.Entries[i])->parentWidget());
            QCOMPARE(label->pos() + label->contentsRect().topLeft(), at);
            const bool margin = name == row.MarginUnit;
            QCOMPARE(label->text(), margin ? QStringLiteral("%bSAT") : QStringLiteral("mm"));
            const int textWidth = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
            // The margin's unit has the designed width, or the width of its
            // line as laid out where that is wider: a label's text is
            // clipped to its contents, the last letter's edge with it.
            const int line = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, 0xffff, 0xffff), Qt::AlignLeft | Qt::AlignTop, label->text())
                                 .width();
            QCOMPARE(label->contentsRect().width(), margin ? std::max(35, line) : textWidth);
        }
    }

    void tabbingShowsEachFieldsPicture_data() { AddWindowRows(); }
    void tabbingShowsEachFieldsPicture()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        QCOMPARE(QApplication::focusWidget(), Field(row.Entries[0]));
        QVERIFY(Shows(PictureOf(row, 0)));
        if (w.Picture()) QCOMPARE(w.Picture()->Picture(), ui::LoadGif(folder_->ImagesPath() + PictureOf(row, 0)));
        for (int i = 1; i < row.Entries.size(); ++i) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), row.Entries[i]);
            QVERIFY2(Shows(PictureOf(row, i)), qPrintable(PictureOf(row, i)));
        }
        // The result fields and buttons follow and show no picture.
        const QString last = PictureOf(row, int(row.Entries.size()) - 1);
        for (const QString& next : row.AfterEntries) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
            QVERIFY2(Shows(last), qPrintable(next));
        }
        PressTab();
        QCOMPARE(QApplication::focusWidget()->objectName(), row.Entries[0]);
        QVERIFY(Shows(PictureOf(row, 0)));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // The minus typed after the digits goes in front of them in a signed
    // field, and nowhere in any other.
    void minusOnlyInSignedFields_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("after");
        for (int i = 0; i < Windows().size(); ++i)
            for (const QString& name : Windows()[i].Entries)
                QTest::addRow("%s %s", Windows()[i].Row, qPrintable(name))
                    << i << name << (Windows()[i].Signed.contains(name) ? "-50" : "50");
    }
    void minusOnlyInSignedFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, after);
        Open(Row());
        QLineEdit* edit = Field(field);
        TypeInto(edit, QStringLiteral("50-"));
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), after.size());
    }

    void escapeAndEnterDoNothing_data() { AddWindowRows(); }
    void escapeAndEnterDoNothing()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        for (QWidget* target :
             std::initializer_list<QWidget*>{Field(row.Entries[0]), Button(row.Compute), Button(row.Close)}) {
            target->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(w.isVisible());
        for (const auto& result : row.Results) QVERIFY2(Field(result.first)->text().isEmpty(), qPrintable(result.first));
    }

    void closeEndsTheModalShowing_data() { AddWindowRows(); }
    void closeEndsTheModalShowing()
    {
        const WindowContract& row = Row();
        const std::unique_ptr<ui::CalculatorWindow> w = row.Make();
        QPushButton* close = w->findChild<QPushButton*>(row.Close);
        QTimer::singleShot(0, w.get(), [close] { QTest::mouseClick(close, Qt::LeftButton); });
        w->exec();
        QVERIFY(!w->isVisible());
    }

    // An edit after a result, in whichever entry field: every result field
    // is emptied at once and the window tells that its last calculation no
    // longer stands, once; the next calculation brings it back.
    void anEditEmptiesTheResults_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        for (int i = 0; i < Windows().size(); ++i)
            for (const QString& name : Windows()[i].Entries)
                QTest::addRow("%s %s", Windows()[i].Row, qPrintable(name)) << i << name;
    }
    void anEditEmptiesTheResults()
    {
        QFETCH(QString, field);
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        for (const auto& [name, text] : row.Results) QCOMPARE(Field(name)->text(), text);
        const QStringList results = ShownResults();
        QVERIFY(!w.Document()->IsStale());
        QSignalSpy stale(w.Document(), &ui::ModelDocument::Stale);
        QSignalSpy calculated(w.Document(), &ui::ModelDocument::Calculated);
        TypeInto(Field(field), QStringLiteral("1"));
        QCOMPARE(ShownResults(), QStringList());
        QVERIFY(w.Document()->IsStale());
        QCOMPARE(stale.count(), 1);
        TypeInto(Field(field), QStringLiteral("2"));
        QCOMPARE(stale.count(), 1);
        Fill(row.Example);
        QVERIFY(w.Document()->IsStale());
        Button(row.Compute)->click();
        QCOMPARE(ShownResults(), results);
        QVERIFY(!w.Document()->IsStale());
        QCOMPARE(calculated.count(), 1);
        QVERIFY(errors_->Messages().isEmpty());
    }

    // Texts that stay as they were: the focus through every field, each set
    // to its own text, and pasted over itself (which Qt tells as a change).
    // Nothing of the result goes; a real change after them empties it.
    void theSameTextChangesNothing_data() { AddWindowRows(); }
    void theSameTextChangesNothing()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        const QStringList results = ShownResults();
        QVERIFY(!results.isEmpty());
        QSignalSpy stale(w.Document(), &ui::ModelDocument::Stale);
        Field(row.Entries[0])->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < row.Entries.size(); ++i) PressTab();
        for (const QString& name : row.Entries) {
            QLineEdit* field = Field(name);
            QSignalSpy told(field, &QLineEdit::textChanged);
            field->setText(field->text());
            field->selectAll();
            QApplication::clipboard()->setText(field->text());
            field->paste();
            if (!field->text().isEmpty()) QCOMPARE(told.count(), 1);
        }
        QCOMPARE(ShownResults(), results);
        QVERIFY(!w.Document()->IsStale());
        QCOMPARE(stale.count(), 0);
        QLineEdit* last = Field(row.Entries.last());
        last->setText(last->text() + QStringLiteral("0"));
        QCOMPARE(ShownResults(), QStringList());
        QCOMPARE(stale.count(), 1);
    }

    // Typed as a user would, field after field.
    void calculationThroughTheWindow_data() { AddRowsPer("calculation", &WindowContract::Calculations); }
    void calculationThroughTheWindow()
    {
        QFETCH(int, calculation);
        const WindowContract& row = Row();
        const Calculation& typed = row.Calculations[calculation];
        Open(row);
        for (const QString& text : typed.Typed) {
            Type(text);
            PressTab();
        }
        for (const auto& [name, text] : typed.Entered) QCOMPARE(Field(name)->text(), text);
        QTest::mouseClick(Button(row.Compute), Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        for (const auto& [name, text] : typed.Results) QCOMPARE(Field(name)->text(), text);
        QCOMPARE(Shown(), typed.Picture);
        QCOMPARE(QApplication::focusWidget(), Button(row.Compute));
        QCOMPARE(Field(row.Entries[0])->text(), typed.Typed[0]);
    }

    // A failing calculation changes no result field, not even one the user
    // typed into after the edit had emptied the earlier results, and leaves
    // the picture.
    void failuresLeaveTheResults_data() { AddRowsPer("failure", &WindowContract::Failures); }
    void failuresLeaveTheResults()
    {
        QFETCH(int, failure);
        const WindowContract& row = Row();
        const Failure& failing = row.Failures[failure];
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        for (const auto& [name, text] : row.Results) QCOMPARE(Field(name)->text(), text);
        Field(row.FailureFocus)->setFocus();
        QCoreApplication::processEvents();
        Fill(failing.Texts);
        // The edit has emptied the results of the other texts; the failing
        // calculation writes none, not even over something typed.
        QCOMPARE(ShownResults(), QStringList());
        Field(row.TypedResult.first)->setText(row.TypedResult.second);
        Button(row.Compute)->click();
        QCOMPARE(errors_->Messages(), QStringList{failing.Message});
        QCOMPARE(ShownResults(), QStringList{row.TypedResult.first + QLatin1Char('=') + row.TypedResult.second});
        QCOMPARE(Shown(), PictureOf(row, int(row.Entries.indexOf(row.FailureFocus))));
        QVERIFY(w.isVisible());
    }

    // "Vynulovat" empties every text field, the results and what was typed
    // into them too; the picture and the focus stay.
    void resetEmptiesEveryTextField_data() { AddOneStageRows(); }
    void resetEmptiesEveryTextField()
    {
        const WindowContract& row = Row();
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        QCOMPARE(Shown(), row.ResultPicture);
        Field(row.TypedResult.first)->setText(row.TypedResult.second);
        QLineEdit* last = Field(row.Entries.last());
        last->setFocus();
        QCoreApplication::processEvents();
        Button(row.Reset)->click();
        QCOMPARE(w.findChildren<QLineEdit*>().size(), row.TextFields);
        QCOMPARE(AllTextFieldsWithText(), QStringList());
        QCOMPARE(Shown(), PictureOf(row, int(row.Entries.size()) - 1));
        QCOMPARE(QApplication::focusWidget(), last);
    }

    // Clicked right after "Výpočet", with a text typed over a result: the
    // result's picture stays, whichever it is.
    void resetKeepsTheResultPicture_data() { AddRowsPer("calculation", &WindowContract::Calculations); }
    void resetKeepsTheResultPicture()
    {
        QFETCH(int, calculation);
        const WindowContract& row = Row();
        const Calculation& typed = row.Calculations[calculation];
        Open(row);
        for (const QString& text : typed.Typed) {
            Type(text);
            PressTab();
        }
        QTest::mouseClick(Button(row.Compute), Qt::LeftButton);
        Field(row.TypedResult.first)->setText(row.TypedResult.second);
        QTest::mouseClick(Button(row.Reset), Qt::LeftButton);
        QCOMPARE(AllTextFieldsWithText(), QStringList());
        QCOMPARE(Shown(), typed.Picture);
    }

    // The first field's picture missing: one report, the built-in sketch
    // stays, and so does the focus.
    void missingFirstPictureKeepsTheSketch_data()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < Windows().size(); ++i)
            if (!Windows()[i].Sketch.isEmpty()) QTest::newRow(Windows()[i].Row) << i;
    }
    void missingFirstPictureKeepsTheSketch()
    {
        const WindowContract& row = Row();
        UsePrivatePictures().RemovePicture(PictureOf(row, 0));
        ui::CalculatorWindow& w = Open(row);
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + PictureOf(row, 0)});
        QCOMPARE(w.Picture()->Picture(), ui::EmbeddedPicture(row.Sketch));
        QCOMPARE(QApplication::focusWidget(), Field(row.Entries[0]));
    }

    // The results stand; the picture stays the first field's.
    void missingResultPictureAfterResults_data() { AddWindowRows(); }
    void missingResultPictureAfterResults()
    {
        const WindowContract& row = Row();
        UsePrivatePictures().RemovePicture(row.ResultPicture);
        ui::CalculatorWindow& w = Open(row);
        Fill(row.Example);
        Button(row.Compute)->click();
        for (const auto& [name, text] : row.Results) QCOMPARE(Field(name)->text(), text);
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + row.ResultPicture});
        QCOMPARE(Shown(), PictureOf(row, 0));
        QVERIFY(w.isVisible());
    }
};

LUMAVEK_UI_TEST(CalculatorWindowContractTest)
#include "calculator_window_contract_test.moc"
