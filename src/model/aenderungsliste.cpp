#include "model/aenderungsliste.h"

#include <cctype>

#include "base/logdatei.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {

IAenderungsDienste* g_pDienste = nullptr;
AenderungsDialogFn g_pAenderungsDialog = nullptr;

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
    if (g_pAenderungsDialog != nullptr) g_pAenderungsDialog();
}

AenderungsDialogFn SetAenderungsDialog(AenderungsDialogFn fn)
{
    const AenderungsDialogFn vorher = g_pAenderungsDialog;
    g_pAenderungsDialog = fn;
    return vorher;
}

IAenderungsDienste* SetAenderungsDienste(IAenderungsDienste* dienste)
{
    IAenderungsDienste* vorher = g_pDienste;
    g_pDienste = dienste;
    return vorher;
}

IAenderungsDienste& GetAenderungsDienste()
{
    static IAenderungsDienste ohne;
    return g_pDienste != nullptr ? *g_pDienste : ohne;
}

CAenderungsListe& TheAenderungsListe() { return TheSchule().Teil<CAenderungsListe>(); }

// ---- CAenderung ------------------------------------------------------------

bool CAenderung::Rueckgaengig() const
{
    // Storing the exchanged texts sets the field back to the old value.
    const CFeld feld{m_nFeldId, m_strNeu, m_strAlt};
    IAenderungsDienste& dienste = GetAenderungsDienste();
    if (IstGross(m_cArt)) {
        // A renamed element is found under the name the change gave it.
        const std::string& name = m_nFeldId == kKurznameFeld ? m_strNeu : m_strName;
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
            dienste.StoreUntFeld(*unt, feld);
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

void CAenderungsListe::Append(std::unique_ptr<CAenderung> eintrag) { m_apEintraege.push_back(std::move(eintrag)); }

void CAenderungsListe::AddElementFeld(CElement& element, const CFeld& feld)
{
    CDb::UpdateDb(element, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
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
    CDb::UpdateDb(unt, CDb::kAktionUnt, 0, CDb::kModusAendern, 0);
    if (m_bReplay) return;
    Append(FeldEintrag(kArtUnt, unt.m_nNummer, feld));
    MarkDokumentGeaendert();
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
    if (flag) CDb::UpdateDb(element, CDb::kAktionElement, 0, CDb::kModusLoeschen, 0);
    AddFlag(element.m_cArt, element.m_strName, 0, flag);
}

void CAenderungsListe::AddUntFlag(bool flag, CUnt& unt)
{
    if (flag) CDb::UpdateDb(unt, CDb::kAktionUnt, 0, CDb::kModusLoeschen, 0);
    AddFlag(kArtUnt, {}, unt.m_nNummer, flag);
}

void CAenderungsListe::AddZeitraum(bool flag, int nummer)
{
    if (flag) GetAenderungsDienste().UpdateDbVtr(nummer, CDb::kAktionAbsenzZeit, 0, CDb::kModusLoeschen);
    AddFlag(kArtZeitraum, {}, nummer, flag);
}

// ---- Undo ------------------------------------------------------------------

void CAenderungsListe::Clear()
{
    if (!m_bReplay) m_apEintraege.clear();
}

bool CAenderungsListe::Undo(int anzahl)
{
    if (m_apEintraege.empty()) return false;
    m_bReplay = true;
    for (int i = 0; i < anzahl && !m_apEintraege.empty(); ++i) {
        (void)m_apEintraege.back()->Rueckgaengig();
        m_apEintraege.pop_back();
    }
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
