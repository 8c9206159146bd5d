// The screens' tests run inside one offscreen QApplication.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game's own Portuguese texts are what the tests read, whatever the machine's language.
    qputenv("LANGUAGE", "pt_BR");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
