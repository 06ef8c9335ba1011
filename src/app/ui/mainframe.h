#pragma once
// CMainFrame: the main window, an MDI frame that holds the child windows of
// the document. It registers itself with the application object for its
// lifetime, so that message boxes are owned by it.

#include <QMainWindow>

class CHApp;
class QMdiArea;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CHApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    [[nodiscard]] QMdiArea* MdiArea() const { return m_pMdiArea; }

private:
    CHApp& m_App;
    QMdiArea* m_pMdiArea = nullptr;
};
