#include "app/ui/guistart.h"

#include <QApplication>

#include "app/ui/anwendung.h"
#include "base/happ.h"
#include "base/ui/zahlenformat.h"

int RunGui(int argc, char** argv, CAnwendung& anwendung)
{
    QApplication qapp(argc, argv);
    ZahlenMitPunkt();
    QApplication::setApplicationName(QString::fromUtf8(CHApp::ProgramTitle()));
    CAnwendungUi ui(anwendung);
    return ui.Run();
}
