#pragma once
// CInstanzVerbindung: the link to a second running copy while the main
// window runs its message loop. It listens on the link's socket, serves
// the requests from the event loop and registers the timetable comparison
// with the timetable windows and the lesson comparison with the lesson
// matrices: the partner's format window is opened and
// brought to the top, the start dialog starts a second copy, the main
// windows are arranged side by side and restored, the toolbars rebuilt
// for the program's state after the restore. It also serves the
// link with the partner program (CSynchro) and withdraws from it at the
// end, and the requests of Atlantis, whose timetable window it opens or
// brings to the top.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/instanzlink.h"
#include "app/stpvglpartner.h"
#include "app/untvergleich.h"

class CMainFrame;
class QSocketNotifier;

class CInstanzVerbindung final : public QObject {
    Q_OBJECT
public:
    explicit CInstanzVerbindung(CMainFrame& hauptfenster);
    ~CInstanzVerbindung() override;

    [[nodiscard]] CInstanzLink& Link() { return *m_pLink; }
    [[nodiscard]] CStpVglPartner& StpVergleich() { return *m_pStpVergleich; }
    [[nodiscard]] CUntVergleich& UntVergleich() { return *m_pUntVergleich; }

private:
    CStpLayout* LayoutOeffnen(CStp& format);
    std::optional<SFensterRechteck> FensterAnordnen(int anordnung);
    void FensterPlatzieren(const SFensterRechteck& platz);
    void FensterZurueck();

    QPointer<CMainFrame> m_pHauptfenster;
    std::unique_ptr<CInstanzLink> m_pLink;
    std::unique_ptr<CStpVglPartner> m_pStpVergleich;
    std::shared_ptr<CUntVergleich> m_pUntVergleich;  // also registered for the matrices
    QSocketNotifier* m_pMelder = nullptr;  // owned as a child
    QSocketNotifier* m_pSynchroMelder = nullptr;  // the partner program's link; a child
    QSocketNotifier* m_pAtlantisMelder = nullptr;  // requests of Atlantis; a child
    QByteArray m_Platzierung;              // the main window's saved geometry
    QByteArray m_Leisten;                  // and its toolbar state
    bool m_bGesichert = false;
};
