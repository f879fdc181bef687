#pragma once
// A picture set: the pictures of one window, drawn by one source file.
// To add a set, write set_NAME.cpp with a function returning its pictures,
// declare it below, add one line to the list in sets.cpp and one
// lumavek_picture_set() line to CMakeLists.txt naming the files it writes
// (ENGLISH: those that carry words, written in English too).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <initializer_list>
#include <vector>

namespace pictures {

enum class Destination {
    Images,    // a file in the images folder beside the program
    Embedded,  // compiled into the program
    Icons,     // a desktop icon, below the icon theme's folder (FileName holds size/apps/)
};

struct Picture {
    QString FileName;
    QImage Image;
    Destination Where = Destination::Images;
    QByteArray Data = {};  // a vector picture (".svg"), written as it is instead of Image
    // The picture carries words (its texts come from Wording()): it is drawn
    // in English too, into the folder kEnglishFolder beside it, under the
    // same name. A picture without words is one file for both languages.
    bool Words = false;
};

using Pictures = std::vector<Picture>;

// The folder of the English pictures, below the folder of the Czech ones.
inline constexpr char kEnglishFolder[] = "en";

// The picture, marked as carrying words.
inline Picture Worded(Picture picture)
{
    picture.Words = true;
    return picture;
}
// Marks the pictures of the set with these file names as carrying words.
void MarkWorded(Pictures& set, std::initializer_list<const char*> fileNames);

// The field pictures of a window: prefix01.gif, prefix02.gif, ... one per
// entry of fields, in order, each drawn by draw(field).
template <class Fields, class DrawField>
void AddNumbered(Pictures& set, const QString& prefix, const Fields& fields, DrawField draw)
{
    int number = 1;
    for (const auto& field : fields)
        set.push_back({QString("%1%2.gif").arg(prefix).arg(number++, 2, 10, QChar('0')), draw(field)});
}

struct PictureSet {
    const char* Name;
    Pictures (*Draw)();
};

// Every set the tool knows, in the order of the list in sets.cpp.
const std::vector<PictureSet>& AllPictureSets();

// The sets.
Pictures DrawClassicSet();   // set_classic.cpp
Pictures DrawChooserSet();   // set_chooser.cpp: tiles and the window icon
Pictures DrawChartsSet();    // set_charts.cpp: graf1.gif to graf3.gif of the flying wing
Pictures DrawBiplaneSet();   // set_biplane.cpp
Pictures DrawCanardSet();    // set_canard.cpp
Pictures DrawLauncherSet();  // set_launcher.cpp: Hangarix's picture and both programs' icons
Pictures DrawWingSet();      // set_wing.cpp: wing01.gif to wing06.gif

}  // namespace pictures
