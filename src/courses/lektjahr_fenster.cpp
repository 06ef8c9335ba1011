#include "courses/lektjahr_fenster.h"

#include <memory>

#include "base/meldung.h"
#include "document/fensterliste.h"

namespace {

constexpr int kFrageVorgemerkt = 10238;  // "Sollen die vorgemerkten Änderungen durchgeführt werden ?"

}  // namespace

CJahrWFenster::CJahrWFenster() : CStatischesFenster("Cj", 'C', Saetze::Haupt)
{
    m_nX = 5;
    m_nY = 5;
    m_nBreite = 495;
    m_nHoehe = 495;
    m_aPane[kPaneForm] = 40;
    m_aPane[kPaneMitte] = 300;
    m_aPane[kPaneUnterricht] = 300;
    GrundstellungMerken();
}

void CJahrWFenster::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Wechsel.Reset();
    m_Wechsel.SetDefaults();
}

void CJahrWFenster::RahmenGeoeffnet()
{
    m_bRahmen = true;
    m_Wechsel.Reset();
    m_Wechsel.SetDefaults();
}

void CJahrWFenster::RahmenGeschlossen()
{
    AskPendingChanges();
    m_bRahmen = false;
    m_Wechsel.Reset();
    m_Wechsel.SetDefaults();
}

bool CJahrWFenster::AskPendingChanges()
{
    CJahrWechsel& w = m_Wechsel;
    bool ausgefuehrt = false;
    if (w.Hat(CJahrWechsel::kVorgemerkt) && !w.Hat(CJahrWechsel::kOk | CJahrWechsel::kAbbrechen) &&
        ShowMeldung(kFrageVorgemerkt, {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        w.Apply(CJahrWechsel::kOhneFenster);
        ausgefuehrt = true;
    }
    w.m_nZustand = static_cast<std::uint8_t>(w.m_nZustand & ~CJahrWechsel::kVorgemerkt);
    return ausgefuehrt;
}

CJahrWFenster* GetJahrWFenster()
{
    return dynamic_cast<CJahrWFenster*>(FindStatischesFenster(FensterTyp("Cj")));
}

void JahrWFensterAnmelden()
{
    if (GetJahrWFenster() != nullptr) return;
    StatischesFensterEinsetzen(std::make_unique<CJahrWFenster>());
}

void JahrWVorDemSpeichern()
{
    CJahrWFenster* fenster = GetJahrWFenster();
    if (fenster != nullptr && fenster->IsRahmenOffen()) fenster->AskPendingChanges();
}
