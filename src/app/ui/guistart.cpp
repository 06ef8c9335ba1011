#include "app/ui/guistart.h"

#include <QApplication>

#include "app/ui/mainframe.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/ui/meldungbox.h"

int RunGui(int argc, char** argv, CHApp& app, const CKommandozeile& kommandozeile)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(CHApp::ProgramTitle()));

    CMeldungBox meldungBox;
    SetMeldungSink(&meldungBox);

    // The settings file must be writable; the warning needs the box, so the
    // test runs once the sink is in place. Info displays skip it.
    if (kommandozeile.infoModus == 0) app.TestSettingsWritable();

    CMainFrame mainFrame(app);
    meldungBox.SetOwner(&mainFrame);
    app.m_bBatch = 0;  // the comparison start is over
    mainFrame.show();
    const int result = QApplication::exec();
    SetMeldungSink(nullptr);
    return result;
}
