#include "toolkit/application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// Any warning from Qt fails the test, but for those about what a screenless platform cannot do.
void failOnWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        ADD_FAILURE() << "Qt says: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);

    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(scaling);

    const tk::Application application(argv[0]);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
