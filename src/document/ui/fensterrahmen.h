#pragma once
// The binding of a child frame to its window descriptor: the frame is
// created at the descriptor's stored placement, and the descriptor follows
// the frame: its placement whenever the frame is moved, resized or
// minimised, its open flag while the frame is shown. A frame closed by the
// user leaves its descriptor closed; one that the program closes to refresh
// all windows (or to change the working mode) leaves it open, so that the
// arrangement taken afterwards reopens it.

#include <QObject>

class CFenster;
class CHDoc;
class CHorixDocTemplate;
class CHorixMDIChildWnd;
class QEvent;
class QMdiArea;

// Activates the frame already bound to the descriptor (moved to the
// descriptor's placement), or creates one through the template at that
// placement and binds it.
CHorixMDIChildWnd* FensterRahmenOeffnen(CFenster& fenster, const CHorixDocTemplate& vorlage, CHDoc& doc,
                                        QMdiArea& bereich);
// While set, frames that close leave their descriptors open: the program
// closes every window to refresh them (and to change the working mode), and
// the arrangement taken afterwards reopens them.
void SetRahmenBleibenOffen(bool an);

// The descriptor a frame is bound to; null when none.
CFenster* GetRahmenFenster(const QObject* rahmen);
// The frame in the area bound to the descriptor; null when none.
CHorixMDIChildWnd* FindFensterRahmen(const CFenster& fenster, const QMdiArea& bereich);

// Lives as a child of the frame and keeps the descriptor's open flag with
// the frame being shown or closed (the frame itself writes its placement).
class CFensterBindung : public QObject {
    Q_OBJECT
public:
    CFensterBindung(CFenster& fenster, CHorixMDIChildWnd& rahmen);
    [[nodiscard]] CFenster& GetFenster() const { return m_Fenster; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    CFenster& m_Fenster;
    CHorixMDIChildWnd& m_Rahmen;
};
