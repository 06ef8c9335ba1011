#include "interfaces/germany/imexnisastabil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kNisaSlots = 5;
constexpr int kNisaTausend = 1000;
constexpr int kNisaZwoelftel = 12;
// The columns (from 0) of a subject's code and of the first reduction slot;
// a message counts them from 1.
constexpr int kSpalteCode = 5;
constexpr int kSpalteErmaessigung = 69;

// "123" as "12.3"; empty stays empty.
std::string NisaMitPunkt(const std::string& ziffern)
{
    if (ziffern.size() < 3) return ziffern;
    return ziffern.substr(0, 2) + "." + ziffern.substr(2);
}

// The last two characters of the code (blank-padded when shorter).
std::string NisaZweiZeichen(const std::string& code)
{
    std::string kurz = code.size() > 2 ? code.substr(code.size() - 2) : code;
    kurz.resize(2, ' ');
    return kurz;
}

std::string NisaDrei(int wert)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", wert);
    return text;
}

// The subject lettered 'E' whose description is "E" + code.
const CElement* NisaErmaessigungsFach(const std::string& code)
{
    const CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return nullptr;
    const std::string name = "E" + code;
    for (const auto& fach : faecher->Elemente()) {
        if (fach->IsGeloescht() || fach->m_pBeschreibung == nullptr) continue;
        if (fach->m_pBeschreibung->m_strName == name && HatElementMerkmal(fach.get(), "E")) return fach.get();
    }
    return nullptr;
}

// A subject lettered with `buchstabe` whose description's short name has
// three characters beginning with it: the last two; else empty.
std::string NisaFachCode(const CElement* fach, char buchstabe)
{
    if (fach == nullptr || fach->m_pBeschreibung == nullptr) return {};
    const std::string& name = fach->m_pBeschreibung->m_strName;
    if (name.size() != 3 || name.front() != buchstabe || !HatElementMerkmal(fach, std::string(1, buchstabe))) return {};
    return name.substr(1);
}

std::string NisaKlassenCode(const CKla& kla)
{
    const CElement* beschreibung = kla.m_pBeschreibung;
    if (beschreibung != nullptr && beschreibung->m_strName.size() > 2) return beschreibung->m_strName.substr(2, 2);
    const std::string& schulart = TheDaten().m_strSchulart;
    if (!schulart.empty() && schulart.front() == 'G') return schulart.size() > 2 ? schulart.substr(2, 2) : std::string();
    return "xx";
}

bool NisaGiltImZeitraum(const CUnt& unt, int von, int bis)
{
    const int erster = std::max(von, unt.GetSpaetesterBeginn(0));
    const int letzter = std::min(bis, unt.GetFruehestesEnde(0));
    for (int tag = erster; tag <= letzter; ++tag) {
        if (CGru::GiltAmTag(unt.m_pGru, tag) != 0) return true;
    }
    return false;
}

}  // namespace

void CNisaStundenListe::Add(const std::string& code, int wert)
{
    const auto it = std::ranges::find_if(m_aPaare, [&code](const auto& paar) { return paar.first == code; });
    if (it != m_aPaare.end()) {
        it->second += wert;
    } else {
        m_aPaare.emplace_back(code, wert);
    }
}

std::vector<std::pair<std::string, int>> CNisaStundenListe::Geordnet() const
{
    std::vector<std::pair<std::string, int>> paare = m_aPaare;
    std::ranges::stable_sort(paare, [](const auto& a, const auto& b) { return a.second > b.second; });
    return paare;
}

std::string CNisaStundenListe::Text() const
{
    const auto paare = Geordnet();
    std::string fueller = "00";
    if (m_cArt == 'S' && !paare.empty()) fueller = NisaZweiZeichen(paare.front().first);
    std::string text;
    for (int i = 0; i < kNisaSlots; ++i) {
        if (i < static_cast<int>(paare.size())) {
            const auto& [code, wert] = paare[static_cast<std::size_t>(i)];
            text += NisaZweiZeichen(code) + NisaDrei(wert / kNisaZwoelftel * 10 / kNisaTausend);
        } else {
            text += fueller + "000";
        }
    }
    return text;
}

CNisaStabilFile::CNisaStabilFile(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    // The lines read have fixed-width columns, no separator.
    if (modus == kImport) SetTrennzeichen('\0', '\0');
}

int CNisaStabilFile::ReadRecord(CImExSatz& satz)
{
    satz.Reset();
    const int ergebnis = CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    if (ergebnis != 0 || IsEnde()) return 1;
    if (m_strZeile.starts_with("HDR.")) {
        if (m_strZeile.starts_with("HDR.SCHLUESS")) m_nAbschnitt = kSchluessel;
        if (m_strZeile.starts_with("HDR.LVEXP")) m_nAbschnitt = kLehrer;
        return 1;
    }
    if (m_nAbschnitt == kSchluessel) return LeseSchluessel(satz);
    if (m_nAbschnitt == kLehrer) return LeseLehrer(satz);
    return 1;
}

int CNisaStabilFile::LeseSchluessel(CImExSatz& satz)
{
    const bool fach = m_strZeile.starts_with("FAC");
    if (!fach && !m_strZeile.starts_with("ERM")) return 1;
    const std::string code = Fix(kSpalteCode, 10);
    if (code.empty()) return 1;
    const std::string name = fach ? code : "ERM" + code;
    // One line per subject and per reduction key.
    if (ElementSchluesselPruefen(kImExFach, kSpalteCode + 1, name) < 0) return -1;
    satz.SetSatzArt(kImExFach);
    satz.SetZeile(0, name, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, name);
    satz.SetFeld(CElFeld::Langname, Fix(15, 70));
    if (!fach) {
        satz.SetFeld(CElFeld::Beschreibung, "E" + code);
        satz.SetFeld(CElFeld::Merkmal1, "E");
        satz.SetFeld(CElFeld::BeschreibungText, code);
    }
    return 0;
}

int CNisaStabilFile::LeseLehrer(CImExSatz& satz)
{
    const std::string schluessel = Fix(0, 20);
    if (schluessel.empty()) return 1;
    // One line per teacher; the hours of a reduction slot in use are a
    // number.
    if (ElementSchluesselPruefen(kImExLehrer, 1, schluessel) < 0) return -1;
    for (int slot = 0; slot < kNisaSlots; ++slot) {
        const int spalte = kSpalteErmaessigung + slot * 5;
        if (const std::string code = Fix(spalte, 2); code.empty() || code == "00") continue;
        if (ZahlPruefen(spalte + 3, Fix(spalte + 2, 3)) < 0) return -1;
    }
    satz.SetSatzArt(kImExLehrer);
    satz.SetZeile(0, schluessel, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, schluessel);
    satz.SetFeld(CElFeld::Langname, schluessel);
    satz.SetFeld(CLeFeld::Vorname, Fix(20, 20));
    if (const std::string geburt = Fix(40, 8); geburt.size() == 8) {
        satz.SetFeld(CLeFeld::Geburtsdatum, geburt.substr(4, 4) + geburt.substr(2, 2) + geburt.substr(0, 2));
    }
    // A line without the gender column counts as not male.
    satz.SetFeld(CLeFeld::Geschlecht, Fix(48, 1) == "1" ? "M" : "W");
    if (const std::string wert = Fix(66, 3); !wert.empty()) satz.SetFeld(CLeFeld::WochenSoll, NisaMitPunkt(wert));
    // The teacher first, so that qualifications and reductions find it.
    CImExBase::ImportNachArt(satz);
    Lehrbefaehigungen(schluessel);
    Ermaessigungen(schluessel);
    return 1;
}

void CNisaStabilFile::Lehrbefaehigungen(const std::string& schluessel)
{
    for (const int spalte : {60, 62, 64}) {
        const std::string fach = Fix(spalte, 2);
        if (fach.empty()) continue;
        CImExSatz satz(kImExLehrbefaehigung);
        satz.SetZeile(0, schluessel, CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(CLbefFeld::Fach, fach);
        CElement* element = nullptr;
        satz.ImportElement(element, 1);
    }
}

void CNisaStabilFile::Ermaessigungen(const std::string& schluessel)
{
    int nummer = -1;
    for (int slot = 0; slot < kNisaSlots; ++slot) {
        const int spalte = kSpalteErmaessigung + slot * 5;
        const std::string code = Fix(spalte, 2);
        if (code.empty() || code == "00") continue;
        const CElement* fach = NisaErmaessigungsFach(code);
        if (fach == nullptr) continue;
        if (TheUntListe().FindByText(schluessel + "," + fach->m_strName, nullptr, 0) != nullptr) {
            continue;
        }
        CImExSatz satz(kImExUntZeile);
        satz.SetZeile(0, std::to_string(nummer--), CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(CUntFeld::Lehrer, schluessel);
        satz.SetFeld(CUntFeld::Fach, fach->m_strName);
        satz.SetFeld(CUntFeld::Wochenstunden, NisaMitPunkt(Fix(spalte + 2, 3)));
        satz.SetFeld(CUntFeld::Flags, "I");
        CUnt* unt = nullptr;
        satz.ImportUnterricht(unt);
        satz.CommitKind();
    }
}

void CNisaStabilFile::SetZeitraum(int vonTag, int bisTag)
{
    m_nVonTag = vonTag;
    m_nBisTag = bisTag;
}

void CNisaStabilFile::SammleGruppen(const std::string& ausschluss)
{
    m_Gruppen.clear();
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        const CUnt& unt = *eintrag;
        if (unt.m_nNummer == 0 || unt.IsGeloescht()) continue;
        if (!ausschluss.empty() && unt.HasCodeChar(ausschluss, 0)) continue;
        if (!NisaGiltImZeitraum(unt, m_nVonTag, m_nBisTag)) continue;
        for (std::size_t z = 0; z < unt.m_aKoppZeilen.size(); ++z) {
            CElement* lehrer = unt.m_aKoppZeilen[z].GetElement(unt, 'L');
            if (lehrer == nullptr || HatElementMerkmal(lehrer, "-")) continue;
            CImExGruppe& gruppe = m_Gruppen.try_emplace(lehrer->m_strName, lehrer).first->second;
            CImExPosten posten(lehrer, static_cast<int>(z), 0, {});
            posten.m_pUnt = eintrag.get();
            gruppe.m_aPosten.push_back(std::move(posten));
        }
        StepProgress();
    }
}

void CNisaStabilFile::Texte(const CImExGruppe& gruppe)
{
    CNisaStundenListe ermaessigungen('E');
    CNisaStundenListe klassen('S');
    int zk = 0;
    int az = 0;
    for (const CImExPosten& posten : gruppe.m_aPosten) {
        CUnt& unt = *posten.m_pUnt;
        CImExSatz satz(kImExUntZeile, 0);
        satz.SetSubPositionen(posten.m_nWert1, 0, -1);
        satz.SetUnterricht(&unt);
        unt.WriteImEx(satz);
        std::int32_t v = 0;
        satz.GetFeldInt(CUntFeld::Wochenstunden, v);
        const CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(posten.m_nWert1)];
        const CElement* fach = zeile.GetElement(unt, 'F');
        if (const std::string code = NisaFachCode(fach, 'E'); !code.empty()) {
            ermaessigungen.Add(code, v * kNisaTausend);
            continue;
        }
        if (const std::string code = NisaFachCode(fach, 'A'); !code.empty()) {
            std::int32_t w = 0;
            satz.GetFeldInt(CUntFeld::Wert, w);
            if (code == "ZK") zk += w;
            if (code == "AZ") az += w;
            continue;
        }
        std::vector<CKla*> liste;
        zeile.GetKlassen(unt, liste);
        if (liste.empty()) continue;
        const int anteil = v * kNisaTausend / static_cast<int>(liste.size());
        for (const CKla* kla : liste) {
            if (kla != nullptr) klassen.Add(NisaKlassenCode(*kla), anteil);
        }
    }
    m_strErmaessigung = ermaessigungen.Text();
    m_strKlassen = klassen.Text();
    m_strZaehler = NisaDrei(std::abs(zk) * 10 / kNisaTausend) + NisaDrei(std::abs(az) * 10 / kNisaTausend);
}

int CNisaStabilFile::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExLehrer) return CImExFile::WriteRecord(satz);
    m_strZeile.clear();
    const auto* lehrer = static_cast<const CElement*>(satz.m_pAktuell);
    if (lehrer == nullptr || lehrer->m_strName.starts_with('?') || HatElementMerkmal(lehrer, "-")) return 0;
    m_strErmaessigung.clear();
    m_strKlassen.clear();
    m_strZaehler.clear();
    if (const auto it = m_Gruppen.find(lehrer->m_strName); it != m_Gruppen.end()) Texte(it->second);
    const auto spalte = [this](std::string_view text, int breite) { AppendFeld(m_strZeile, text, breite, 1); };
    spalte(satz.GetFeld(CElFeld::Langname), 20);
    spalte(satz.GetFeld(CLeFeld::Vorname), 20);
    const std::string geburt = satz.GetFeld(CLeFeld::Geburtsdatum);
    spalte(geburt.size() == 8 ? geburt.substr(6, 2) + geburt.substr(4, 2) + geburt.substr(0, 4) : std::string(), 8);
    spalte(satz.GetFeld(CLeFeld::Geschlecht) == "1" ? "2" : "1", 1);
    spalte(m_strErmaessigung, 25);
    spalte("000", 3);
    spalte(m_strZaehler, 6);
    spalte(m_strKlassen, 25);
    return CImExFile::WriteRecord(satz);
}
