#include "app/datenpflege.h"

#include <memory>
#include <vector>

#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/textformat.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/vertretungsdienste.h"

namespace {

struct SPflegeBefehl {
    int id;
    int frage;
    int hilfe;
};

constexpr SPflegeBefehl kPflegeBefehle[] = {
    {datenpflege::kFachgruppeZuAlias, 40190, 95683},
    {datenpflege::kLehrerNumerieren, 40192, 95684},
    {datenpflege::kKopplungenZuFolgen, 40196, 95685},
    {datenpflege::kStudentenzahlenEintragen, 40198, 95686},
};

constexpr int kMeldungKopplungenUmgewandelt = 40197;
constexpr int kMeldungStudentenzahlen = 40199;

constexpr int kAktuellePeriode = -1;

// Asks the command's question with its help topic current; true for yes.
bool PflegeFrage(const SPflegeBefehl& befehl)
{
    CDaten& daten = TheDaten();
    const std::int32_t vorher = daten.m_nHilfeKontext;
    daten.m_nHilfeKontext = befehl.hilfe;
    const int antwort = ShowMeldung(befehl.frage, {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION);
    daten.m_nHilfeKontext = vorher;
    return antwort == IDYES;
}

// The interface's wait cursor for the lifetime of the object.
class CPflegeSanduhr {
public:
    explicit CPflegeSanduhr(const PflegeSanduhr& sanduhr) : m_Sanduhr(sanduhr)
    {
        if (m_Sanduhr) m_Sanduhr(true);
    }
    ~CPflegeSanduhr()
    {
        if (m_Sanduhr) m_Sanduhr(false);
    }
    CPflegeSanduhr(const CPflegeSanduhr&) = delete;
    CPflegeSanduhr& operator=(const CPflegeSanduhr&) = delete;

private:
    const PflegeSanduhr& m_Sanduhr;
};

// The lesson is a marked coupling that KopplungenZuFolgen converts.
bool IstMarkierteKopplung(const CUnt& unt)
{
    return unt.m_nNummer != 0 && !unt.IsGeloescht() && (unt.m_nFlags & CUnt::kMarkiert) != 0 &&
           unt.m_aKoppZeilen.size() > 1;
}

// The lesson's coupling lines become single lessons of a new band that
// takes the lesson's place. False when the lesson may not be deleted now
// (substitution planning; its message is shown): it is not split either,
// so that no lesson is held twice.
bool KopplungZuFolge(CUnt& unt)
{
    if (IstVertretungAktiv()) {
        unt.Delete(0);  // refuses with its message
        return false;
    }
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    folge->m_nGleichzeitig = unt.m_nStunden;
    for (std::size_t zeile = 0; zeile < unt.m_aKoppZeilen.size(); ++zeile) {
        unt.EntkoppelnZeile(static_cast<int>(zeile), nullptr, folge.get());
    }
    unt.Delete(0);
    auto& folgen = TheDaten().m_apUntFolgen;
    folgen.push_back(std::move(folge));
    CUntFolg& neu = *folgen.back();
    neu.m_strName = FormatText("C%d", static_cast<int>(folgen.size()));
    neu.m_nFlags1 &= static_cast<std::uint8_t>(~CUntFolg::kGeloescht);
    return true;
}

}  // namespace

int GetAliasNumber(CElement* element)
{
    const CAlias* alias = FindAliasEl(element, {}, kAktuellePeriode, 0);
    if (alias == nullptr || alias->m_strName.empty()) return -1;
    // The digits at the start count, as the C library reads a number.
    int wert = 0;
    for (const char c : alias->m_strName) {
        if (c < '0' || c > '9') break;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

int FachgruppeZuAlias()
{
    int anzahl = 0;
    CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return 0;
    for (const auto& element : faecher->Elemente()) {
        auto* fach = dynamic_cast<CFa*>(element.get());
        if (fach == nullptr || fach->m_strFachgruppe.empty()) continue;
        const CAlias* alias = FindAliasEl(fach, fach->m_strFachgruppe, kAktuellePeriode, kAliasAnlegen);
        if (alias != nullptr && alias->m_strName == fach->m_strFachgruppe) {
            fach->m_strFachgruppe.clear();
            ++anzahl;
        }
    }
    return anzahl;
}

int LehrerNumerieren()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    int hoechste = 0;
    for (const auto& element : lehrer->Elemente()) {
        if (!element->IsGeloescht()) hoechste = std::max(hoechste, GetAliasNumber(element.get()));
    }
    int naechste = hoechste + 1;
    int anzahl = 0;
    for (const auto& element : lehrer->Elemente()) {
        if (element->IsGeloescht() || GetAliasNumber(element.get()) > 0 || element->m_strName.starts_with('?')) continue;
        const std::string text = FormatText("%03d", naechste);
        if (CAlias* alias = FindAliasEl(element.get(), text, kAktuellePeriode, kAliasAnlegen);
            alias != nullptr && alias->m_strName.empty()) {
            alias->m_strName = text;
        }
        ++naechste;
        ++anzahl;
    }
    return anzahl;
}

int KopplungenZuFolgen(const PflegeSanduhr& sanduhr)
{
    CDaten& daten = TheDaten();
    daten.RefreshViews(0);
    int anzahl = 0;
    {
        const CPflegeSanduhr warten(sanduhr);
        CUntListe& liste = TheUntListe();
        // The lessons split off are appended behind the ones walked.
        std::vector<CUnt*> unterrichte;
        for (const auto& unt : liste.Unterrichte()) unterrichte.push_back(unt.get());
        for (CUnt* unt : unterrichte) {
            if (IstMarkierteKopplung(*unt) && KopplungZuFolge(*unt)) ++anzahl;
        }
        liste.Recalc();
    }
    daten.OpenStartWindows();
    MarkDokumentGeaendert();
    ShowMeldungText(FormatLinguaText(kMeldungKopplungenUmgewandelt, 1, anzahl));
    return anzahl;
}

int StudentenzahlenEintragen(const PflegeSanduhr& sanduhr)
{
    int anzahl = 0;
    {
        const CPflegeSanduhr warten(sanduhr);
        const CHApp* app = CHApp::Get();
        const bool nurKurse = app != nullptr && app->GetSettingInt("Settings", "CalcStudNo", 0, 1) != 0;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt->m_nNummer == 0 || unt->IsGeloescht() || (nurKurse && !unt->HasSchueler())) continue;
            anzahl += unt->SchuelerzahlenEintragen();
        }
    }
    MarkDokumentGeaendert();
    ShowMeldung(-(kMeldungStudentenzahlen * 100 + 1));
    return anzahl;
}

bool DatenpflegeBefehl(int id, bool strg, const PflegeSanduhr& sanduhr)
{
    if (id == datenpflege::kFachgruppeZuAlias && strg) return false;
    for (const SPflegeBefehl& befehl : kPflegeBefehle) {
        if (befehl.id != id) continue;
        if (!PflegeFrage(befehl)) return false;
        switch (id) {
        case datenpflege::kFachgruppeZuAlias:
            FachgruppeZuAlias();
            MarkDokumentGeaendert();
            break;
        case datenpflege::kLehrerNumerieren:
            LehrerNumerieren();
            MarkDokumentGeaendert();
            break;
        case datenpflege::kKopplungenZuFolgen:
            KopplungenZuFolgen(sanduhr);
            break;
        default:
            StudentenzahlenEintragen(sanduhr);
            break;
        }
        return true;
    }
    return false;
}
