#include "app/ui/guistart.h"

#include <QApplication>

#include "app/ui/mainframe.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/ui/meldungbox.h"

int RunGui(int argc, char** argv, CHApp& app, const CKommandozeile& /*kommandozeile*/)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(CHApp::ProgramTitle()));

    CMeldungBox meldungBox;
    SetMeldungSink(&meldungBox);

    CMainFrame mainFrame(app);
    meldungBox.SetOwner(&mainFrame);
    mainFrame.show();
    const int result = QApplication::exec();
    SetMeldungSink(nullptr);
    return result;
}
