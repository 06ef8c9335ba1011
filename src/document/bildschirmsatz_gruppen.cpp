// The window-groups descriptor: its own record, the set array, the
// automatic sets of the working modes and the switch between them.

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/texttabelle.h"
#include "document/bildschirmsatz.h"
#include "model/fensterspalten.h"
#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/kopfwerte.h"
#include "model/untdatenbank.h"
#include "model/vertretungsdienste.h"

namespace {

constexpr std::size_t kLeseFelder = 22;  // the record's fields are counted from here
constexpr std::size_t kSelbstFeld = 1;

constexpr int kErsterPass = CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kOhneAktive;
constexpr int kZweiterPass = CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kNurAktive;

char ModusZeichen(int modus)
{
    if ((modus & CDaten::kModusDatenbank) != 0) return 'M';
    if ((modus & CDaten::kModusVertretung) != 0) return 'V';
    return 'U';
}

}  // namespace

CFensterFenGru::CFensterFenGru() : CStatischesFenster("Fg", 'g', Saetze::Haupt)
{
    m_nX = 100;
    m_nY = 100;
    m_nBreite = 250;
    m_nHoehe = 350;
    GrundstellungMerken();
}

void CFensterFenGru::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    Reset();
}

void CFensterFenGru::SpaltenTauschen(IFensterSpalten& spalten) { spalten.Schalter(m_bSelbstAufnehmen); }

bool CFensterFenGru::IstGrundstellung() const { return !m_bSelbstAufnehmen && CStatischesFenster::IstGrundstellung(); }

void CFensterFenGru::ReadMainRecord(std::string_view line)
{
    ReadRecord(line);
    const std::string_view felder = line.size() > kLeseFelder ? line.substr(kLeseFelder) : std::string_view();
    m_bSelbstAufnehmen = GetIntFeld(felder, kSelbstFeld) != 0;
    if (m_bSelbstAufnehmen) m_nFlags |= kOffen;
}

void CFensterFenGru::FillFields(Worte& worte, Texte& texte) const
{
    GetRecordFields(worte, texte);
    if (m_bSelbstAufnehmen) worte[kSelbstFeld] = 1;
}

CScreenSet* CFensterFenGru::FindSet(std::string_view name, std::string_view beschreibung, int optionen)
{
    const CDaten& daten = TheDaten();
    for (const bool nurModus : {true, (optionen & kNurModus) != 0}) {
        for (CScreenSet& set : m_aSets) {
            if (set.m_strName == name && (!nurModus || daten.IstModusZeichen(set.m_cModus))) return &set;
        }
    }
    if ((optionen & kNichtAnlegen) != 0) return nullptr;
    CScreenSet& neu = m_aSets.emplace_back();
    neu.m_strName = name;
    if (!beschreibung.empty()) neu.m_strBeschreibung = beschreibung;
    neu.m_cModus = daten.GetModusZeichen();
    return &neu;
}

CScreenSet* CFensterFenGru::FindSetByButton(int nummer, int optionen)
{
    for (CScreenSet& set : m_aSets) {
        if (set.m_nKnopf != nummer) continue;
        if ((optionen & kNurModus) != 0 && !TheDaten().IstModusZeichen(set.m_cModus)) continue;
        return &set;
    }
    return nullptr;
}

CScreenSet* CFensterFenGru::GetModusSet(int modus)
{
    CScreenSet* set = nullptr;
    // Substitution planning has its own windows, in a file as in the
    // database.
    if ((modus & CDaten::kModusVertretung) != 0) {
        set = FindSet(LinguaText(22103, 3), LinguaText(22103, 4), 0);
    } else if ((modus & CDaten::kModusDatenbank) != 0) {
        set = FindSet(LinguaText(16131, 5), LinguaText(16210, 1), 0);
    } else {
        set = FindSet("Horix", LinguaText(19002, 3), 0);
    }
    set->m_nFlags |= CScreenSet::kAutomatisch;
    set->m_cModus = ModusZeichen(modus);
    return set;
}

int CFensterFenGru::SwitchModus(int alterModus, int optionen)
{
    CDaten& daten = TheDaten();
    if ((optionen & 1) == 0) daten.RefreshViews(0);
    GetModusSet(alterModus)->ApplyAll(CScreenSet::kSammeln);
    CScreenSet* neu = GetModusSet(daten.GetModus());
    if (neu->m_aEintraege.empty()) {
        // Substitution planning without a set of its own yet opens its
        // default windows.
        if ((daten.GetModus() & CDaten::kModusVertretung) != 0) {
            if (IVertretungsDienste* vertretung = GetVertretungsDienste()) vertretung->OeffneStandardFenster();
        }
        return 0;
    }
    m_bModusWechsel = true;
    // The passes may add sets; they work on a copy.
    CScreenSet set(*neu);
    set.ApplyAll(kErsterPass);
    set.ApplyAll(kZweiterPass);
    m_bModusWechsel = false;
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->UpdateTitel();
    return 1;
}

void CFensterFenGru::Anzeigen(std::string_view name)
{
    if (m_aSets.empty()) AnlegenStandard();
    const CScreenSet* set = FindSet(name, {}, 0);
    TheDaten().RefreshViews(0);
    m_bRestoring = true;
    // The passes may add sets; they work on a copy.
    CScreenSet kopie(*set);
    kopie.ApplyAll(CScreenSet::kWiederherstellen | CScreenSet::kOhneAktive);
    kopie.ApplyAll(CScreenSet::kWiederherstellen | CScreenSet::kNurAktive);
    m_bRestoring = false;
    m_strAktuelleGruppe = name;
}

const CScreenSet* CFensterFenGru::GetAktuelleGruppe() const
{
    if (m_strAktuelleGruppe.empty()) return nullptr;
    for (const CScreenSet& set : m_aSets) {
        if (set.m_strName == m_strAktuelleGruppe) return &set;
    }
    return nullptr;
}

void CFensterFenGru::Reset()
{
    m_aSets.clear();
    m_strAktuelleGruppe.clear();
    m_nStartTyp = FensterTyp("  ");
    m_cStartArt = ' ';
    m_strStartName.clear();
    m_bSelbstAufnehmen = false;
    m_bRestoring = false;
    m_bKnoepfe = false;
    m_bModusWechsel = false;
}

void AktiveFensterOeffnen()
{
    // The header records of the file name the window that was active; it
    // is reopened last.
    CFensterFenGru& gru = TheFensterFenGru();
    const CKopfWerte& kopf = TheKopfWerte();
    if (kopf.m_nStartFensterTyp != 0) {
        gru.m_nStartTyp = kopf.m_nStartFensterTyp;
        gru.m_cStartArt = kopf.m_cStartFensterArt;
        gru.m_strStartName = kopf.m_strStartFensterName;
    }
    CScreenSet set;
    set.ApplyAll(CScreenSet::kSammeln);
    set.ApplyAll(kErsterPass);
    set.ApplyAll(kZweiterPass);
}

bool WriteScreenSetRecords(int& position, CAsciZeilen& zeilen)
{
    auto& sets = TheFensterFenGru().m_aSets;
    while (position < static_cast<int>(sets.size())) {
        sets[static_cast<std::size_t>(position++)].WriteRecords(zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}
