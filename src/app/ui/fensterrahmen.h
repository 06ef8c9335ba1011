#pragma once
// The binding of a child frame to its window descriptor: the frame is
// created at the descriptor's stored placement, and the descriptor follows
// the frame: its placement whenever the frame is moved, resized or
// minimised, its open flag while the frame is shown.

#include <QObject>

class CFenster;
class CHDoc;
class CHorixDocTemplate;
class CHorixMDIChildWnd;
class QEvent;
class QMdiArea;

// Activates the frame already bound to the descriptor, or creates one
// through the template at the descriptor's placement and binds it.
CHorixMDIChildWnd* FensterRahmenOeffnen(CFenster& fenster, const CHorixDocTemplate& vorlage, CHDoc& doc,
                                        QMdiArea& bereich);
// The frame in the area bound to the descriptor; null when none.
CHorixMDIChildWnd* FindFensterRahmen(const CFenster& fenster, const QMdiArea& bereich);

// Lives as a child of the frame and writes the frame's placement into the
// descriptor (which outlives the frame).
class CFensterBindung : public QObject {
    Q_OBJECT
public:
    CFensterBindung(CFenster& fenster, CHorixMDIChildWnd& rahmen);
    [[nodiscard]] const CFenster& GetFenster() const { return m_Fenster; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Speichern();

    CFenster& m_Fenster;
    CHorixMDIChildWnd& m_Rahmen;
};
