#include "tools/pictures/picture_set.h"

namespace pictures {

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
