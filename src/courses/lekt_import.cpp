// The kv-Lekt reader: the two passes over the file and their records.

#include "courses/lekt_import.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "base/fixfeld.h"
#include "base/landcodepage.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/altsatzlesen.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/untdatenbank.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/wal.h"

namespace {

constexpr int kMeldungDateiFehlt = 34;       // "Datei nicht vorhanden"
constexpr int kMeldungStudentOhneKlasse = 10131;
constexpr int kMeldungKursOhneKlasse = 10132;
constexpr int kMeldungUebernommen = 10502;
// The database's data-import action: exclusive, the whole model is written
// afterwards.
constexpr int kAktionDatenimport = 6;
constexpr int kHinweisImport = 0x2020;

// The element of the short name, created when the list has none; null for
// a blank name.
template <typename T>
T* LektElement(char art, const std::string& name)
{
    if (name.empty()) return nullptr;
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? dynamic_cast<T*>(liste->GetOrCreate(name, 0, nullptr)) : nullptr;
}

// A number field; `leer` tells whether it held nothing but blanks.
int LektZahl(const CAltSatz& satz, int spalte, int breite, bool& leer)
{
    return ParseFixedInt(satz.Bytes().data() + spalte, breite, leer);
}

// The number a sequence name carries: its digits read as one number; -1
// when it has none.
long long LektNameNummer(std::string_view name)
{
    long long nummer = -1;
    for (const char c : name) {
        if (c < '0' || c > '9') continue;
        nummer = std::max(nummer, 0LL);
        if (nummer < 100000000) nummer = nummer * 10 + (c - '0');
    }
    return nummer;
}

}  // namespace

CLektImport::CLektImport(CLektImportOptionen optionen)
    : m_Optionen(std::move(optionen)), m_Kodierung(LandCodepage())
{
}

CLektImport::~CLektImport() = default;

const CFachImport* CLektImport::GetFachImport(const CFa* fach) const
{
    const auto stelle = m_Importe.find(fach);
    return stelle != m_Importe.end() ? stelle->second.get() : nullptr;
}

CFachImport* CLektImport::Markiert(const CFa* fach)
{
    const auto stelle = m_Importe.find(fach);
    if (stelle == m_Importe.end() || (stelle->second->m_nFlags & CFachImport::kImImport) == 0) return nullptr;
    return stelle->second.get();
}

std::string CLektImport::Text(const CAltSatz& satz, int spalte, int breite) const
{
    std::string_view teil = satz.Roh(spalte, breite);
    while (!teil.empty() && teil.back() == ' ') teil.remove_suffix(1);
    return m_Kodierung.Dekodieren(teil);
}

int CLektImport::ImportLekt()
{
    for (auto& [fach, import] : m_Importe) import->m_nFlags &= static_cast<std::uint8_t>(~CFachImport::kImImport);
    m_apStudenten.clear();
    m_astrKeys.clear();
    m_WahlListen.clear();
    if (ReadLektDatei(1) == 0) return 0;
    CreateImportKurse();
    TheDaten().UpdateGleichzeitig();
    const int ergebnis = ReadLektDatei(2);
    TheDaten().UpdateGleichzeitig();
    TheUntListe().SetAenderung(CUntListe::kKurswahlen);
    return ergebnis;
}

int CLektImport::ReadLektDatei(int pass)
{
    std::ifstream datei(m_Optionen.m_Pfad, std::ios::binary);
    std::string inhalt;
    if (datei) inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    if (!datei && !datei.eof()) {
        ShowMeldung(kMeldungDateiFehlt, m_Optionen.m_Pfad.string());
        return 0;
    }
    m_pFach = nullptr;
    m_pUnt = nullptr;
    m_pBand = nullptr;
    m_pStudent = nullptr;
    m_nStudent = 0;
    m_nWahl = 0;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string_view zeile(inhalt.data() + anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        // An empty line ends the file.
        if (zeile.empty()) break;
        const CAltSatz satz(m_Kodierung, zeile);
        if (!Satz(satz, pass)) return 0;
    }
    return 1;
}

bool CLektImport::Satz(const CAltSatz& satz, int pass)
{
    const std::string_view typ = satz.Roh(0, 2);
    if (typ == "K0") {
        SatzK0(satz, pass);
    } else if (typ == "K1") {
        if (pass == 2) SatzK1(satz);
    } else if (typ == "K2") {
        if (pass == 1) return SatzK2(satz);
    } else if (typ[0] == 'K' && typ[1] >= 'A' && typ[1] <= 'F') {
        if (pass == 2) SatzKx(satz);
    } else if (typ == "N0") {
        if (pass == 2) SatzN0(satz);
    } else if (typ == "N5") {
        if (pass == 2) SatzN5(satz);
    } else if (typ == "S0") {
        SatzS0(satz, pass);
    } else if (typ == "S1") {
        SatzS1(satz);
    } else if (typ == "S2") {
        if (m_pStudent != nullptr) m_pStudent->m_strVorname = Text(satz, 2, 18);
    } else if (typ == "S5") {
        return SatzS5(satz, pass);
    }
    return true;
}

void CLektImport::SatzK0(const CAltSatz& satz, int pass)
{
    m_pFach = LektElement<CFa>('F', satz.Text(2, 5));
    m_pUnt = nullptr;
    if (m_pFach == nullptr) return;
    auto& import = m_Importe[m_pFach];
    if (import == nullptr) import = std::make_unique<CFachImport>();
    if ((import->m_nFlags & CFachImport::kImImport) == 0) {
        import->m_apKlassen.clear();
        import->m_pLe = nullptr;
        import->m_pRaum = nullptr;
        import->m_nFlags |= CFachImport::kImImport;
    }
    m_pFach->m_strLangname = satz.Text(7, 18);
    AltFarbeLesen(*m_pFach, satz.At(28));
    if (pass == 2) m_pUnt = import->m_pUnt;
}

void CLektImport::SatzK1(const CAltSatz& satz)
{
    if (m_pUnt == nullptr) return;
    bool leer = false;
    const int stunden = LektZahl(satz, 3, 2, leer);
    if (!leer) {
        m_pUnt->m_nStunden = static_cast<std::uint8_t>(std::clamp(stunden, 0, 250));
        m_pUnt->m_nOffen = m_pUnt->m_nStunden;
    }
    m_pUnt->ResetStd();
    if (m_pUnt->m_pSchueler == nullptr) m_pUnt->m_pSchueler = std::make_unique<CUntSchueler>();
    CUntSchueler& liste = *m_pUnt->m_pSchueler;
    bool minLeer = false;
    const int minimum = std::clamp(LektZahl(satz, 5, 3, minLeer), 1, 99);
    liste.m_nMinimum = static_cast<std::int16_t>(minLeer ? 1 : minimum);
    bool maxLeer = false;
    const int maximum = LektZahl(satz, 8, 3, maxLeer);
    liste.m_nMaximum = static_cast<std::int16_t>(maxLeer ? liste.m_nMinimum : std::clamp<int>(maximum, liste.m_nMinimum, 99));
    liste.m_nLeer = static_cast<std::uint8_t>((minLeer ? CUntSchueler::kMinimumLeer : 0) |
                                              (maxLeer ? CUntSchueler::kMaximumLeer : 0));
}

bool CLektImport::SatzK2(const CAltSatz& satz)
{
    CFachImport* import = Markiert(m_pFach);
    if (import == nullptr) return true;
    import->m_pLe = LektElement<CLe>('L', satz.Text(2, 5));
    import->m_pRaum = LektElement<CRaum>('R', satz.Text(7, 5));
    CKla* kla = LektElement<CKla>('K', satz.Text(12, 5));
    if (kla == nullptr) {
        // "Für jeden Kurs muss in kv-Lekt eine Horix-Klasse eingetragen sein"
        ShowMeldung(kMeldungKursOhneKlasse);
        return false;
    }
    if (std::find(import->m_apKlassen.begin(), import->m_apKlassen.end(), kla) == import->m_apKlassen.end()) {
        import->m_apKlassen.push_back(kla);
    }
    return true;
}

void CLektImport::SatzKx(const CAltSatz& satz)
{
    if (m_pUnt == nullptr) return;
    const CFachImport* import = Markiert(m_pFach);
    for (int i = 0; i < 3; ++i) {
        const char tag = satz.At(3 + 9 * i);
        if (tag < '1' || tag > '9') continue;
        bool leer = false;
        const int periode = LektZahl(satz, 4 + 9 * i, 2, leer);
        if (leer) continue;
        bool neu = false;
        CUntStd* std = m_pUnt->PlaceAt(tag - '0', periode, 0, neu);
        if (std == nullptr || import == nullptr || import->m_pRaum == nullptr) continue;
        std::fill(std->m_apRaeume.begin(), std->m_apRaeume.end(), nullptr);
        if (std->m_apRaeume.empty()) std->m_apRaeume.resize(1, nullptr);
        std->m_apRaeume.front() = import->m_pRaum;
    }
}

void CLektImport::SatzN0(const CAltSatz& satz)
{
    bool leer = false;
    long long nummer = 100 + LektZahl(satz, 2, 3, leer);
    auto& folgen = TheDaten().m_apUntFolgen;
    const auto vergeben = [&folgen](long long n) {
        return std::any_of(folgen.begin(), folgen.end(), [n](const auto& f) { return LektNameNummer(f->m_strName) == n; });
    };
    while (vergeben(nummer)) nummer += 100;
    auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    band->m_strName = "C" + std::to_string(nummer);
    const int stunden = LektZahl(satz, 9, 2, leer);
    band->m_nGleichzeitig = static_cast<std::uint8_t>(std::clamp(stunden, 0, 250));
    folgen.push_back(std::move(band));
    m_pBand = folgen.back().get();
}

void CLektImport::SatzN5(const CAltSatz& satz)
{
    if (m_pBand == nullptr) return;
    CElListe* faecher = TheDaten().GetListe('F');
    for (const int spalte : {2, 9, 16, 23}) {
        const std::string name = satz.Text(spalte, 5);
        if (name.empty() || faecher == nullptr) continue;
        const auto* fach = dynamic_cast<CFa*>(faecher->FindByName(name, CElListe::kNameMeldung));
        const CFachImport* import = GetFachImport(fach);
        if (import != nullptr && import->m_pUnt != nullptr) m_pBand->AddUnt(import->m_pUnt);
    }
}

void CLektImport::SatzS0(const CAltSatz& satz, int pass)
{
    m_pStudent = nullptr;
    const std::string langname = satz.Text(2, 18);
    if (langname.empty() || langname == ".") return;
    CStudent* student = nullptr;
    if (pass == 1) {
        const std::string key = StudentKey(satz);
        student = LektElement<CStudent>('T', key);
        if (student != nullptr) {
            student->ClearWahlen(0x02 | CStudent::kWahlenGruppe, m_Optionen.m_pGruppe);
            m_WahlListen.erase(student);
        }
        // A skipped record keeps its place, so that pass 2 counts alike.
        m_apStudenten.push_back(student);
        m_astrKeys.push_back(key);
    } else if (m_nStudent < m_apStudenten.size()) {
        student = m_apStudenten[m_nStudent++];
    }
    if (student == nullptr) return;
    student->m_strLangname = langname;
    student->m_nStudentFlags &= static_cast<std::uint8_t>(~(CStudent::kMaennlich | CStudent::kWeiblich));
    if (satz.At(26) == 'W') student->m_nStudentFlags |= CStudent::kWeiblich;
    if (satz.At(26) == 'M') student->m_nStudentFlags |= CStudent::kMaennlich;
    AltFarbeLesen(*student, satz.At(28));
    m_pStudent = student;
    m_nWahl = 0;
}

void CLektImport::SatzS1(const CAltSatz& satz)
{
    if (m_pStudent == nullptr) return;
    const char merkmal = satz.At(4);
    if (static_cast<unsigned char>(merkmal) > ' ') m_pStudent->m_aMerkmale.assign(1, static_cast<std::uint8_t>(merkmal));
    if (CKla* kla = LektElement<CKla>('K', satz.Text(10, 5))) m_pStudent->m_pKlasse = kla;
    m_pStudent->m_strIdNummer = Text(satz, 15, 14);
}

bool CLektImport::SatzS5(const CAltSatz& satz, int pass)
{
    if (satz.Leer(3, 5) && satz.Leer(9, 5)) return true;
    if (m_pStudent == nullptr) return true;
    std::vector<CWal*>& wahlen = m_WahlListen[m_pStudent];
    if (pass == 1) {
        if (m_nWahl == 0) wahlen.clear();
        ++m_nWahl;
        CWal* wal = m_pStudent->AddWahl(-1);
        wahlen.push_back(wal);
        if (satz.Roh(3, 5).find('*') == std::string_view::npos) wal->m_pFa = LektElement<CFa>('F', satz.Text(3, 5));
        if (satz.At(8) != ' ') wal->m_strText = m_Kodierung.Dekodieren(satz.Roh(8, 1));
        std::uint8_t prioritaet = 0;
        for (const int spalte : {9, 15, 21}) {
            ++prioritaet;
            std::string muster = satz.Text(spalte, 5);
            if (muster.empty()) continue;
            wal->m_astrTexte.push_back(std::move(muster));
            wal->m_aBytes.push_back(prioritaet);
        }
        CFachImport* import = Markiert(wal->m_pFa);
        CKla* kla = m_pStudent->m_pKlasse;
        if (import != nullptr && kla != nullptr &&
            std::find(import->m_apKlassen.begin(), import->m_apKlassen.end(), kla) == import->m_apKlassen.end()) {
            import->m_apKlassen.push_back(kla);
        }
    } else if (m_nWahl < wahlen.size()) {
        CWal* wal = wahlen[m_nWahl++];
        const CFachImport* import = GetFachImport(wal->m_pFa);
        if (CUnt* kurs = import != nullptr ? import->m_pUnt : nullptr) {
            wal->m_pKurs = kurs;
            wal->m_nUntNummer = kurs->m_nNummer;
            if (kurs->m_pSchueler == nullptr) kurs->m_pSchueler = std::make_unique<CUntSchueler>();
            kurs->m_pSchueler->m_apStudenten.push_back(m_pStudent);
            if (m_pStudent->m_pKlasse == nullptr && kurs->m_apKla.size() == 1) m_pStudent->m_pKlasse = kurs->m_apKla.front();
        }
    }
    if (m_pStudent->m_pKlasse == nullptr) {
        // "Für jeden Studenten muss in kv-Lekt eine Horix-Klasse eingetragen sein"
        ShowMeldung(kMeldungStudentOhneKlasse);
        return false;
    }
    return true;
}

int LektImportAusfuehren(const CLektImportOptionen& optionen)
{
    const CDbAktionsKlammer aktion(kAktionDatenimport);
    if (!aktion.Erlaubt()) return 0;
    CLektImport import(optionen);
    const int ergebnis = import.ImportLekt();
    if (ergebnis != 0) {
        TheUntListe().Recalc();
        SetPlanVorbereitung(0);
        if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->StrukturenVorbereiten();
        TheDaten().UpdateAllViews(kHinweisImport);
        // "kv-Lekt-Daten übernommen, bitte starten Sie die Raumoptimierung ..."
        ShowMeldung(kMeldungUebernommen);
    }
    return ergebnis;
}

CDateiAuswahl LektImportAuswahl()
{
    CDateiAuswahl auswahl;
    auswahl.oeffnen = true;
    auswahl.flags = kOfnDateiMussExistieren | kOfnPfadMussExistieren;
    auswahl.titel = LinguaText(16265, 1) + " (Lekt.kvc)";
    auswahl.filter = {CDateiFilter{"kv-Lekt (*.KVC)", "*.KVC"}};
    auswahl.standardEndung = "KVC";
    auswahl.dateiName = "Lekt.KVC";
    return auswahl;
}
