// The main of the map's test program: the labels and the legend need fonts, which Qt draws
// only once a QGuiApplication exists.

#include <gtest/gtest.h>

#include "map/painting_app.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const gpsu::map::PaintingApplication painting;
    return RUN_ALL_TESTS();
}
