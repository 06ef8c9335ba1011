#include "model/aenderungsliste.h"

#include <cctype>

#include "base/logdatei.h"
#include "base/programm.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {
struct CAenderungsDialogHaken {
    using Typ = AenderungsDialogFn;
};

constexpr char kArtAbsenz = 'a';
constexpr char kArtUnt = 'u';
constexpr char kArtVertretung = 'v';
constexpr char kArtVeranstaltung = 'w';
constexpr char kArtZeitraum = 'x';
constexpr char kArtLehrplan = 'S';

bool IstGross(char art) { return std::isupper(static_cast<unsigned char>(art)) != 0; }

std::unique_ptr<CAenderung> FeldEintrag(char art, std::int32_t key, const CFeld& feld)
{
    auto eintrag = std::make_unique<CAenderung>();
    eintrag->m_cArt = art;
    eintrag->m_nKey = key;
    eintrag->m_nFeldId = feld.m_nId;
    eintrag->m_strAlt = feld.m_strAlt;
    eintrag->m_strNeu = feld.m_strNeu;
    return eintrag;
}

}  // namespace

void IAenderungsDienste::ShowDialog()
{
    if (const auto haken = TheDienste().GetFn<CAenderungsDialogHaken>()) haken();
}

AenderungsDialogFn SetAenderungsDialog(AenderungsDialogFn fn)
{
    return TheDienste().SetFn<CAenderungsDialogHaken>(fn);
}

IAenderungsDienste* SetAenderungsDienste(IAenderungsDienste* dienste)
{
    return TheDienste().Set<IAenderungsDienste>(dienste);
}

IAenderungsDienste& GetAenderungsDienste()
{
    auto* haken = TheDienste().Get<IAenderungsDienste>();
    return haken != nullptr ? *haken : TheDienste().Objekt<IAenderungsDienste>();
}

CAenderungsListe& TheAenderungsListe() { return TheSchule().Teil<CAenderungsListe>(); }

// ---- CAenderung ------------------------------------------------------------

bool CAenderung::Rueckgaengig() { return Speichern(true); }

bool CAenderung::Wiederholen()
{
    if (m_nFeldId == kFlagFeld) return false;
    if (m_cArt == kArtVertretung && m_nFeldId == CAenderungsListe::kFeldVtrZuordnung) return false;
    if (m_cArt == kArtZeitraum) return false;
    return Speichern(false);
}

bool CAenderung::Speichern(bool zurueck)
{
    if (m_cArt == kArtUnt && m_nFeldId == kStundenFeld) {
        // Only the placements: those before the change (undo) or before the
        // undo (redo).
        CUnt* unt = m_nKey != 0 ? TheUntListe().FindByNr(m_nKey, 0) : nullptr;
        if (unt == nullptr) return false;
        (zurueck ? m_aStdNachher : m_aStdVorher) = unt->GetPlatzierungen();
        unt->SetPlatzierungen(zurueck ? m_aStdVorher : m_aStdNachher);
        TheUntListe().SetAenderung(CUntListe::kWerteNeu);
        return true;
    }
    // Storing the exchanged texts sets the field back to the old value; the
    // texts as recorded make the change again.
    const std::string& wert = zurueck ? m_strAlt : m_strNeu;
    const std::string& jetzt = zurueck ? m_strNeu : m_strAlt;
    const CFeld feld{m_nFeldId, jetzt, wert};
    IAenderungsDienste& dienste = GetAenderungsDienste();
    if (IstGross(m_cArt)) {
        // A renamed element is found under the name it bears now.
        const std::string& name = m_nFeldId == kKurznameFeld ? jetzt : m_strName;
        CElement* element = TheDaten().FindElement(name, std::string(1, m_cArt), CDaten::kFindGeloeschte);
        if (element == nullptr) return false;
        dienste.StoreElementFeld(*element, feld);
        return true;
    }
    if (m_nKey == 0) return false;
    switch (m_cArt) {
        case kArtUnt: {
            CUnt* unt = TheUntListe().FindByNr(m_nKey, 0);
            if (unt == nullptr) return false;
            // The lesson takes its placements back with the field: those it
            // had before the change (undo) or before the undo (redo).
            if (m_bMitStd) (zurueck ? m_aStdNachher : m_aStdVorher) = unt->GetPlatzierungen();
            // A line field goes back into the line it was stored into.
            const int zeile = unt->m_nAktKoppZeile;
            if (m_bMitStd) unt->m_nAktKoppZeile = m_nZeile;
            dienste.StoreUntFeld(*unt, feld, m_nFolgeperioden);
            unt->m_nAktKoppZeile = zeile;
            if (m_bMitStd) {
                unt->SetPlatzierungen(zurueck ? m_aStdVorher : m_aStdNachher);
                TheUntListe().SetAenderung(CUntListe::kWerteNeu);
            }
            return true;
        }
        case kArtAbsenz: return dienste.StoreAbsenzFeld(m_nKey, m_cArt2, feld);
        case kArtVertretung:
            if (m_nFeldId == CAenderungsListe::kFeldVtrZuordnung) return dienste.ResetVtrZuordnung(m_nKey);
            return dienste.StoreVtrFeld(m_nKey, feld);
        case kArtVeranstaltung: return dienste.StoreVeranstaltungFeld(m_nKey, feld);
        case kArtZeitraum:
            if (m_nFeldId != kFlagFeld) return true;
            return dienste.ZeitraumZuruecknehmen(m_nKey, m_strAlt != "1");
        default: return true;
    }
}

std::string CAenderung::LogText() const
{
    std::string text = "Vtr-Aen";
    text += m_cArt;
    text += m_cArt2;
    text += " / ";
    text += !m_strName.empty() || m_nKey <= 0 ? m_strName : std::to_string(m_nKey);
    text += " / " + GetAenderungsDienste().FeldName(m_nFeldId) + " : " + m_strAlt + " = " + m_strNeu;
    return text;
}

// ---- Recording ---------------------------------------------------------------

void CAenderungsListe::Append(std::unique_ptr<CAenderung> eintrag)
{
    // A new change ends what waited for a redo.
    m_apWiederholen.clear();
    m_apEintraege.push_back(std::move(eintrag));
}

void CAenderungsListe::AddElementFeld(CElement& element, const CFeld& feld)
{
    if (element.m_cArt == kArtLehrplan) {
        CDb::UpdateDb(element, CDb::kAktionLehrplan, CDb::kUnterLehrplanWert, CDb::kModusAendern, 0);
    }
    if (m_bReplay) return;
    auto eintrag = FeldEintrag(element.m_cArt, 0, feld);
    eintrag->m_strName = element.m_strName;
    Append(std::move(eintrag));
    MarkDokumentGeaendert();
}

void CAenderungsListe::AddUntFeld(CUnt& unt, const CFeld& feld)
{
    if (m_bReplay) return;
    // Recorded before the store: the placements the lesson has now are
    // those an undo puts back.
    auto eintrag = FeldEintrag(kArtUnt, unt.m_nNummer, feld);
    eintrag->m_bMitStd = true;
    eintrag->m_nZeile = unt.m_nAktKoppZeile;
    eintrag->m_aStdVorher = unt.GetPlatzierungen();
    Append(std::move(eintrag));
    MarkDokumentGeaendert();
}

void CAenderungsListe::SetFolgeperioden(const CUnt& unt, std::int32_t feldId, int antwort)
{
    if (m_bReplay || m_apEintraege.empty()) return;
    CAenderung& neueste = *m_apEintraege.back();
    if (neueste.m_cArt == kArtUnt && neueste.m_nKey == unt.m_nNummer && neueste.m_nFeldId == feldId) {
        neueste.m_nFolgeperioden = antwort;
    }
}

void CAenderungsListe::AddAbsenzFeld(int nummer, char art, const CFeld& feld)
{
    GetAenderungsDienste().UpdateDbVtr(nummer, CDb::kAktionAbsenz, 0, CDb::kModusAendern);
    if (m_bReplay) return;
    auto eintrag = FeldEintrag(kArtAbsenz, nummer, feld);
    eintrag->m_cArt2 = art;
    WriteLogLine(eintrag->LogText());
    Append(std::move(eintrag));
    MarkDokumentGeaendert();
}

void CAenderungsListe::AddVtrAenderung(int nummer, const CFeld& feld)
{
    if (!GetAenderungsDienste().DokumentWirdGelesen()) {
        GetAenderungsDienste().UpdateDbVtr(nummer, CDb::kAktionVertretung, 0, CDb::kModusAendern);
    }
    if (m_bReplay) return;
    auto eintrag = FeldEintrag(kArtVertretung, nummer, feld);
    WriteLogLine(eintrag->LogText());
    Append(std::move(eintrag));
    MarkDokumentGeaendert();
}

void CAenderungsListe::AddVtrAenderungText(int nummer, std::int32_t feldId, std::string_view alt, std::string_view neu)
{
    GetAenderungsDienste().UpdateDbVtr(nummer, CDb::kAktionVertretung, 0, CDb::kModusAendern);
    AddVtrAenderung(nummer, CFeld{feldId, std::string(alt), std::string(neu)});
}

void CAenderungsListe::AddFlag(char art, std::string_view name, std::int32_t key, bool flag)
{
    if (m_bReplay) return;
    auto eintrag = std::make_unique<CAenderung>();
    eintrag->m_cArt = art;
    eintrag->m_strName = name;
    eintrag->m_nKey = key;
    eintrag->m_nFeldId = CAenderung::kFlagFeld;
    eintrag->m_strAlt = flag ? "0" : "1";
    eintrag->m_strNeu = flag ? "1" : "0";
    Append(std::move(eintrag));
}

void CAenderungsListe::AddElementFlag(bool flag, CElement& element)
{
    AddFlag(element.m_cArt, element.m_strName, 0, flag);
}

void CAenderungsListe::AddUntFlag(bool flag, CUnt& unt)
{
    AddFlag(kArtUnt, {}, unt.m_nNummer, flag);
}

void CAenderungsListe::AddZeitraum(bool flag, int nummer)
{
    if (flag) GetAenderungsDienste().UpdateDbVtr(nummer, CDb::kAktionAbsenzZeit, 0, CDb::kModusLoeschen);
    AddFlag(kArtZeitraum, {}, nummer, flag);
}

void CAenderungsListe::AddStunden(const std::vector<std::pair<CUnt*, std::vector<CUntStd>>>& vorher)
{
    bool erster = true;
    for (const auto& [unt, stunden] : vorher) {
        if (unt == nullptr) continue;
        if (m_bReplay) continue;
        auto eintrag = std::make_unique<CAenderung>();
        eintrag->m_cArt = kArtUnt;
        eintrag->m_nKey = unt->m_nNummer;
        eintrag->m_nFeldId = CAenderung::kStundenFeld;
        eintrag->m_bMitStd = true;
        eintrag->m_aStdVorher = stunden;
        eintrag->m_aStdNachher = unt->GetPlatzierungen();
        eintrag->m_bMitVorigem = !erster;
        erster = false;
        Append(std::move(eintrag));
    }
    if (!erster) MarkDokumentGeaendert();
}

// ---- Undo ------------------------------------------------------------------

void CAenderungsListe::Clear()
{
    if (m_bReplay) return;
    m_apEintraege.clear();
    m_apWiederholen.clear();
}

bool CAenderungsListe::Undo(int anzahl)
{
    if (m_apEintraege.empty()) return false;
    m_bReplay = true;
    for (int i = 0; i < anzahl && !m_apEintraege.empty(); ++i) {
        // A step ends with the entry not recorded together with the one
        // before it.
        bool weiter = true;
        while (weiter && !m_apEintraege.empty()) {
            std::unique_ptr<CAenderung> eintrag = std::move(m_apEintraege.back());
            m_apEintraege.pop_back();
            weiter = eintrag->m_bMitVorigem;
            (void)eintrag->Rueckgaengig();
            m_apWiederholen.push_back(std::move(eintrag));
        }
    }
    TheUntListe().UpdateIfChanged(CUntListe::kOhneAnsichten);
    TheDaten().UpdateAllViews(CDaten::kHintUndo);
    m_bReplay = false;
    GetAenderungsDienste().AnsichtenNachUndo();
    return true;
}

bool CAenderungsListe::Redo(int anzahl)
{
    if (m_apWiederholen.empty()) return false;
    m_bReplay = true;
    for (int i = 0; i < anzahl && !m_apWiederholen.empty(); ++i) {
        // The step's first entry, then those recorded together with it.
        do {
            std::unique_ptr<CAenderung> eintrag = std::move(m_apWiederholen.back());
            m_apWiederholen.pop_back();
            // A change that cannot be made again does not come back to the list.
            if (eintrag->Wiederholen()) m_apEintraege.push_back(std::move(eintrag));
        } while (!m_apWiederholen.empty() && m_apWiederholen.back()->m_bMitVorigem);
    }
    TheUntListe().UpdateIfChanged(CUntListe::kOhneAnsichten);
    TheDaten().UpdateAllViews(CDaten::kHintUndo);
    m_bReplay = false;
    GetAenderungsDienste().AnsichtenNachUndo();
    return true;
}

bool CAenderungsListe::ShowDialog()
{
    if (m_apEintraege.empty()) return false;
    GetAenderungsDienste().ShowDialog();
    return true;
}
