#include "courses/lektjahr_fenster.h"

#include <memory>

#include "base/meldung.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kFrageVorgemerkt = 10238;  // "Sollen die vorgemerkten Änderungen durchgeführt werden ?"
constexpr int kRechtJahrW = 249;          // "Studentenstundenplan": marking
constexpr int kRechtAusfuehren = 29;      // carrying the marks out
constexpr int kRechtStill = 130;          // the quiet test of the update handlers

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

bool CJahrWFenster::Markieren(int befehl, std::size_t von, std::size_t bis)
{
    if (CDbTabUser::CheckRecht(kRechtJahrW, 0) == 0) return false;
    CJahrWechsel& w = m_Wechsel;
    int flags = 0;
    switch (befehl) {
    case CJahrWechsel::kBefehlLoeschen: flags = CJahrWechsel::kMarkeLoeschen; break;
    case CJahrWechsel::kBefehlHochstufen: flags = CJahrWechsel::kMarkeHochstufen; break;
    case CJahrWechsel::kBefehlKopieren: flags = CJahrWechsel::kMarkeKopieren; break;
    case CJahrWechsel::kBefehlZurueck: flags = CJahrWechsel::kMarkeZurueck; break;
    default: return false;
    }
    if (w.m_nAktivesGrid == 2) {
        // Students are not copied.
        if (flags != CJahrWechsel::kMarkeKopieren) w.MarkStudents(flags, von, bis);
    } else {
        w.MarkLessons(flags, von, bis);
    }
    if (flags != CJahrWechsel::kMarkeZurueck) {
        w.m_nZustand |= CJahrWechsel::kVorgemerkt;
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    }
    return true;
}

bool CJahrWFenster::BefehlFrei(int befehl, std::size_t gewaehlt, std::size_t zeile) const
{
    return m_Wechsel.BefehlAktiv(befehl, CDbTabUser::HatRecht(kRechtJahrW, 0, kRechtStill) != 0, gewaehlt, zeile);
}

bool CJahrWFenster::Ok(const std::function<void(bool)>& schliessschutz)
{
    m_Wechsel.m_nZustand |= CJahrWechsel::kOk;
    if (CDbTabUser::CheckRecht(kRechtAusfuehren, 0) == 0) return false;
    // A database that refuses the action keeps the marks for another try.
    const CDbAktionsKlammer aktion(kRechtAusfuehren);
    if (!aktion.Erlaubt()) return false;
    m_Wechsel.Apply(0, schliessschutz);
    return true;
}

void CJahrWFenster::Abbrechen() { m_Wechsel.m_nZustand |= CJahrWechsel::kAbbrechen; }

CJahrWFenster* GetJahrWFenster()
{
    return FindEigenesFenster<CJahrWFenster>("Cj");
}

void JahrWFensterAnmelden()
{
    EigenesFensterEinsetzen<CJahrWFenster>("Cj");
}

void JahrWVorDemSpeichern()
{
    CJahrWFenster* fenster = GetJahrWFenster();
    if (fenster != nullptr && fenster->IsRahmenOffen()) fenster->AskPendingChanges();
}
