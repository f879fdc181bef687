/*
 * Keeps the table that pairs each picture set's name with the function that draws it, and a helper
 * that flags pictures by file name.
 */
#include "tools/pictures/picture_set.h"

#include <stdexcept>
#include <string>

namespace pictures {

// A name matching no picture throws, so a mistyped name cannot leave a picture unflagged
// unnoticed.
void MarkWorded(Pictures& set, std::initializer_list<const char*> fileNames)
{
    for (const char* name : fileNames) {
        bool found = false;
        for (Picture& picture : set)
            if (picture.FileName == QLatin1String(name)) picture.Words = found = true;
        if (!found) throw std::logic_error(std::string(name) + ": no such picture in the set");
    }
}

const std::vector<PictureSet>& AllPictureSets()
{
    static const std::vector<PictureSet> sets = {
        {"chooser", DrawChooserSet},
        {"classic", DrawClassicSet},
        {"charts", DrawChartsSet},
        {"biplane", DrawBiplaneSet},
        {"canard", DrawCanardSet},
        {"launcher", DrawLauncherSet},
        {"wing", DrawWingSet},
    };
    return sets;
}

}  // namespace pictures
