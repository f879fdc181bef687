#pragma once
// A picture set: the pictures of one window, drawn by one source file.
// To add a set, write set_NAME.cpp with a function returning its pictures,
// declare it below, add one line to the list in sets.cpp and one
// lumavek_picture_set() line to CMakeLists.txt naming the files it writes.

#include <QByteArray>
#include <QImage>
#include <QString>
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
};

using Pictures = std::vector<Picture>;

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
