#include "interfaces/germany/imexibiskurs.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "base/nachfrage.h"
#include "base/winstil.h"
#include "interfaces/germany/einzeilig.h"
#include "interfaces/imexsatz.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

constexpr int kFehlerTexte = 49518;
constexpr int kMeldungWildcard = 1;
constexpr int kMeldungKeinKurs = 2;
constexpr int kOptKursImport = CImExSatz::kOptListen | CImExSatz::kOptSchuelerListe;
constexpr int kErsteAlternative = 8;
constexpr int kLetzteAlternative = 15;
constexpr int kKeinParallelkurs = 9999;
constexpr int kIbisZwoelftel = 12;

bool IbisWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string_view IbisStamm(std::string_view text)
{
    while (!text.empty() && text.back() >= '0' && text.back() <= '9') text.remove_suffix(1);
    return text;
}

std::vector<std::string> IbisKursNamen()
{
    std::vector<std::string> namen;
    for (const CKurs* kurs : kursplanung::FillKurse(1)) {
        if (kurs != nullptr) namen.push_back(kurs->GetFachName());
    }
    return namen;
}

// The items of a '~'-list; the empty one after a closing '~' left out.
std::vector<std::string> IbisListenEintraege(const std::string& liste)
{
    std::vector<std::string> eintraege;
    std::size_t anfang = 0;
    while (anfang < liste.size()) {
        const std::size_t ende = std::min(liste.find('~', anfang), liste.size());
        eintraege.push_back(liste.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return eintraege;
}

}  // namespace

CImExIbisKurs::CImExIbisKurs(char modus, std::filesystem::path pfad)
    : CImExFile(modus, std::move(pfad)), m_pMeldung(std::make_unique<CNachfrageObj>(0, MB_ICONWARNING))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(';', '"');
}

CImExIbisKurs::~CImExIbisKurs() = default;

void CImExIbisKurs::SetFilter(int jahrgang, CKla* klasse)
{
    m_nJahrgang = jahrgang;
    m_pKlasse = klasse;
}

void CImExIbisKurs::SetAlternativen(bool alternativen, bool ersterParallel)
{
    m_bAlternativen = alternativen ? 1 : 0;
    m_bErsterParallel = ersterParallel ? 1 : 0;
}

void CImExIbisKurs::Melden(int schluessel, const std::string& text)
{
    if (std::ranges::find(m_aGemeldet, schluessel) != m_aGemeldet.end()) return;
    m_aGemeldet.push_back(schluessel);
    m_pMeldung->AskFor(NachfrageSchluessel(schluessel), text);
}

int CImExIbisKurs::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    satz.RemoveOptions(kOptKursImport);
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(true) < 0) return -1;
    const auto spalte = [this](int n) {
        std::string text;
        GetQuotedFeld(n, text);
        return text;
    };
    const std::string code = spalte(1);
    const std::string schluessel = spalte(2);
    const auto nach = [&](int n, CImExFeld feld) { satz.SetFeld(feld, spalte(n)); };
    if (code == "ST") {
        // One line per student, named by its key.
        if (ElementSchluesselPruefen(kImExStudent, 2, schluessel) < 0) return -1;
        satz.SetSatzArt(kImExStudent);
        satz.SetZeile(0, schluessel, CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(CElFeld::Name, schluessel);
        nach(3, CElFeld::Langname);
        nach(4, CStudentFeld::Vorname);
        nach(5, CStudentFeld::Geburtsdatum);
        nach(7, CStudentFeld::Klasse);
        nach(8, CStudentFeld::Geschlecht);
        return 0;
    }
    if (code == "KU") {
        if (ZahlPruefen(3, spalte(3)) < 0) return -1;
        satz.SetSatzArt(kImExUntZeile);
        satz.AddOptions(kOptKursImport);
        satz.SetZeile(0, std::to_string(m_nUntZaehler--), CImExSatzKern::kFeldErsetzen);
        nach(2, CUntFeld::Fach);
        nach(3, CUntFeld::Wochenstunden);
        nach(4, CUntFeld::Lehrer);
        nach(5, CUntFeld::Klasse);
        return 0;
    }
    if (code == "KW") {
        satz.SetSatzArt(kImExKurswahl);
        satz.SetZeile(0, schluessel, CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(CElFeld::Name, schluessel);
        return LeseKurswahl(satz, schluessel);
    }
    // A line of another code (or an empty line) imports nothing: the record
    // would otherwise keep the kind of the line before.
    return 1;
}

int CImExIbisKurs::LeseKurswahl(CImExSatz& satz, const std::string& student)
{
    std::string gewaehlt;
    GetQuotedFeld(7, gewaehlt);
    std::string text;
    GetQuotedFeld(6, text);
    satz.SetFeld(CKursWahlFeld::Text, text);
    satz.SetFeld(CKursWahlFeld::Fach, gewaehlt);
    if (IbisWildcard(gewaehlt)) {
        Melden(kMeldungWildcard, FormatLinguaText(kFehlerTexte, 1, student.c_str(), gewaehlt.c_str()));
        return 1;
    }
    std::vector<std::string> spalten;
    for (int n = kErsteAlternative; n <= kLetzteAlternative; ++n) {
        std::string eintrag;
        GetQuotedFeld(n, eintrag);
        spalten.push_back(std::move(eintrag));
    }
    std::string liste = Alternativen(student, spalten);

    const bool ergaenzen = m_bAlternativen != 0 && liste.empty();
    if (ergaenzen || m_bErsterParallel != 0) {
        const std::string_view stamm = IbisStamm(gewaehlt);
        int kleinste = kKeinParallelkurs;
        std::string erster;
        bool gefunden = false;
        for (const std::string& name : IbisKursNamen()) {
            if (IbisStamm(name) != stamm) continue;
            if (ergaenzen) liste += name + '~';
            if (m_bErsterParallel != 0 && EndNummer(name) < kleinste) {
                kleinste = EndNummer(name);
                erster = name;
                gefunden = true;
            }
        }
        if (gefunden) satz.SetFeld(CKursWahlFeld::Fach, erster);
    }
    satz.SetFeld(CKursWahlFeld::AltFaecher, liste);
    return 0;
}

std::string CImExIbisKurs::Alternativen(const std::string& student, const std::vector<std::string>& spalten)
{
    std::string liste;
    for (const std::string& spalte : spalten) {
        if (spalte.empty()) continue;
        if (!IbisWildcard(spalte)) {
            liste += spalte + '~';
            continue;
        }
        for (const std::string& name : IbisKursNamen()) {
            if (MatchWildcard(spalte, name)) liste += name + '~';
        }
        if (liste.empty()) Melden(kMeldungKeinKurs, FormatLinguaText(kFehlerTexte, 2, spalte.c_str(), student.c_str()));
    }
    return liste;
}

bool CImExIbisKurs::PasstStudent(const CStudent& student) const
{
    const CKla* klasse = student.m_pKlasse;
    if (klasse == nullptr) return true;
    return (m_nJahrgang <= 0 || klasse->m_nJahrgang == m_nJahrgang) && (m_pKlasse == nullptr || klasse == m_pKlasse);
}

int CImExIbisKurs::WriteRecord(CImExSatz& satz)
{
    std::string zeile;
    const auto feld = [&](const std::string& text) { AppendFeld(zeile, EinzeiligerText(text), 0, 0); };
    const auto satzFeld = [&](CImExFeld n) { feld(satz.GetFeld(n)); };
    switch (satz.GetSatzArt(0)) {
    case kImExStudent:
    case kImExKurswahl: {
        const auto* student = dynamic_cast<const CStudent*>(static_cast<CElement*>(satz.m_pAktuell));
        if (student == nullptr || !PasstStudent(*student)) return 0;
        if (satz.GetSatzArt(0) == kImExStudent) {
            feld("ST");
            satzFeld(CElFeld::Name);
            satzFeld(CElFeld::Langname);
            satzFeld(CStudentFeld::Vorname);
            satzFeld(CStudentFeld::Geburtsdatum);
            feld(student->m_pKlasse != nullptr ? std::to_string(student->m_pKlasse->m_nJahrgang) : std::string());
            satzFeld(CStudentFeld::Klasse);
            satzFeld(CStudentFeld::Geschlecht);
            break;
        }
        feld("KW");
        satzFeld(CElFeld::Name);
        feld(student->m_strLangname);
        feld(student->m_strVorname);
        const bool ohneDatum = student->m_Geburtsdatum.IsEmpty() || (student->m_nStudentFlags & CStudent::kGeburtLeer) != 0;
        feld(ohneDatum ? std::string() : student->m_Geburtsdatum.YmdText());
        satzFeld(CKursWahlFeld::Text);
        satzFeld(CKursWahlFeld::Fach);
        const std::vector<std::string> alternativen = IbisListenEintraege(satz.GetFeld(CKursWahlFeld::AltFaecher));
        for (std::size_t i = 0; i < kLetzteAlternative - kErsteAlternative + 1; ++i) {
            feld(i < alternativen.size() ? alternativen[i] : std::string());
        }
        break;
    }
    case kImExUntZeile: {
        const auto* unt = static_cast<CUnt*>(satz.m_pAktuell);
        const int index = satz.GetSub1();
        if (unt == nullptr || index < 0 || index >= static_cast<int>(unt->m_aKoppZeilen.size())) return 0;
        const auto* fach = dynamic_cast<const CFa*>(unt->m_aKoppZeilen[static_cast<std::size_t>(index)].GetElement(*unt, 'F'));
        const CKurs* kurs = kursplanung::FindKurs(unt, fach);
        if (kurs == nullptr || !kurs->HatJahrgang(m_nJahrgang) || !kurs->HatKlasse(m_pKlasse)) return 0;
        feld("KU");
        satzFeld(CUntFeld::Fach);
        std::int32_t zwoelftel = 0;
        satz.GetFeldInt(CUntFeld::Wochenstunden, zwoelftel);
        feld(std::to_string(zwoelftel / kIbisZwoelftel));
        satzFeld(CUntFeld::Lehrer);
        satzFeld(CUntFeld::Klasse);
        break;
    }
    default: return 0;
    }
    return WriteLine(zeile);
}
