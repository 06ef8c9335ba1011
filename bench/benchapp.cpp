#include "benchapp.h"

#include <QApplication>
#include <QByteArray>

#include <array>

QApplication& BenchApp()
{
    static char name[] = "horix_bench";
    static std::array<char*, 2> argv{name, nullptr};
    static int argc = 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static QApplication app(argc, argv.data());
    return app;
}
