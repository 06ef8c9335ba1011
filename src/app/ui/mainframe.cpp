#include "app/ui/mainframe.h"

#include <QMdiArea>

#include "base/happ.h"

CMainFrame::CMainFrame(CHApp& app, QWidget* parent) : QMainWindow(parent), m_App(app)
{
    setWindowTitle(QString::fromUtf8(CHApp::ProgramTitle()));
    m_pMdiArea = new QMdiArea(this);  // owned by the window
    setCentralWidget(m_pMdiArea);
    resize(1024, 720);
    m_App.m_pMainFrame = this;
}

CMainFrame::~CMainFrame()
{
    if (m_App.m_pMainFrame == this) m_App.m_pMainFrame = nullptr;
}
