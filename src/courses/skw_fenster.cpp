#include "courses/skw_fenster.h"

#include <algorithm>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/helfertexte.h"
#include "base/textformen.h"
#include "courses/kursbestand.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"
#include "document/fenstertypen.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/wal.h"

namespace {

constexpr std::size_t kSkwDruckNr = 5;
constexpr std::size_t kSkwFlagU = 11;
constexpr std::size_t kSkwFlagP = 12;
constexpr int kSkwFeldSpalte = 24;
constexpr std::size_t kSkwFeldLeseSpalte = 22;
constexpr int kSkwZahlFelder = 3;

// "first/second" with a first number above 0.
bool SkwPaarLesen(std::string_view text, std::pair<int, int>& paar)
{
    const std::size_t strich = text.find('/');
    if (strich == std::string_view::npos) return false;
    const int erste = TextToInt(text.substr(0, strich));
    if (erste <= 0) return false;
    paar = {erste, TextToInt(text.substr(strich + 1))};
    return true;
}

}  // namespace

CFensterSkw::CFensterSkw() : CStatischesFenster("Sk", 'W', Saetze::Haupt)
{
    m_nX = 5;
    m_nY = 5;
    m_nBreite = 540;
    m_nHoehe = 600;
    m_aPane = {475, 100, 100, 0};
    GrundstellungMerken();
}

std::string CFensterSkw::WriteSettingsRecord() const
{
    std::string z(kSatzLaenge, ' ');
    z.replace(0, 4, "0DW3");
    PutZeroPadded(std::clamp(m_nDruckNr, 0, 999), z.data() + kSkwDruckNr, 3);
    if (m_bUntNr) z[kSkwFlagU] = 'U';
    if (m_bPrio) z[kSkwFlagP] = 'P';
    int spalte = PutFeld(z, kSkwFeldSpalte, kPutLeer);
    int paare = 0;
    for (const auto& [erste, zweite] : m_aPaare) {
        if (erste <= 0 || paare == kMaxPaare) continue;
        spalte = PutFeld(z, spalte, kPutText, std::to_string(erste) + "/" + std::to_string(zweite));
        ++paare;
    }
    spalte = PutFeld(z, spalte, kPutZahl, {}, m_nP2);
    spalte = PutFeld(z, spalte, kPutZahl, {}, m_nP1);
    PutFeld(z, spalte, kPutZahl, {}, m_nP3);
    z.erase(z.find_last_not_of(' ') + 1);
    return z;
}

void CFensterSkw::ReadSettingsRecord(std::string_view z)
{
    if (z.size() < 4 || !z.starts_with("0DW") || z[3] == ' ') return;
    if (z.size() >= kSkwDruckNr + 3) {
        const int nr = AtoiN(z.substr(kSkwDruckNr, 3), 3);
        m_nDruckNr = nr <= 0 ? 1 : nr;
    }
    m_bUntNr = z.size() > kSkwFlagU && z[kSkwFlagU] == 'U';
    m_bPrio = z.size() > kSkwFlagP && z[kSkwFlagP] == 'P';
    m_aPaare.clear();
    if (z.size() <= kSkwFeldLeseSpalte) return;
    const std::string_view felder = z.substr(kSkwFeldLeseSpalte);
    // Field n is the text after the n-th comma; the leading field is empty
    // and every field ends with its comma.
    const int kommas = static_cast<int>(std::count(felder.begin(), felder.end(), ','));
    const int letztes = felder.ends_with(',') ? kommas - 1 : kommas;
    const int ersteZahl = std::max(1, letztes - kSkwZahlFelder + 1);
    for (int n = 1; n < ersteZahl && n <= kMaxPaare; ++n) {
        std::pair<int, int> paar;
        if (SkwPaarLesen(GetFeld(felder, n), paar)) m_aPaare.push_back(paar);
    }
    if (letztes >= kSkwZahlFelder) {
        m_nP2 = TextToInt(GetFeld(felder, ersteZahl));
        m_nP1 = TextToInt(GetFeld(felder, ersteZahl + 1));
        m_nP3 = TextToInt(GetFeld(felder, ersteZahl + 2));
    }
}

void CFensterSkw::ReadNebenSatz(std::string_view line)
{
    if (line.starts_with("0DW") && line.size() > 3 && line[3] != ' ') {
        ReadSettingsRecord(line);
        return;
    }
    CStatischesFenster::ReadNebenSatz(line);
}

void CFensterSkw::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    zeilen.AddLine(WriteSettingsRecord(), 0);
}

bool CFensterSkw::DruckVorgaben() const
{
    const CSchrift schrift;
    return m_nDruckNr == 1 && !m_bUntNr && !m_bPrio && m_aPaare.empty() && m_nP1 == 0 && m_nP2 == 0 && m_nP3 == 0 &&
           m_Schrift.IsEqual(&schrift) && PageLayoutText(m_Layout) == PageLayoutText(CSeitenLayout());
}

bool CFensterSkw::IstGrundstellung() const { return CStatischesFenster::IstGrundstellung() && DruckVorgaben(); }

void CFensterSkw::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    Reset();
}

void CFensterSkw::Reset()
{
    m_Zustand = CSkwZustand{};
    m_pKlasse = nullptr;
    m_bStudentFixiert = false;
    m_nAltSpalten = 0;
    m_bNaechsteZeile = false;
    m_nSortFlags = 0;
    m_nDruckNr = 1;
    m_bUntNr = false;
    m_bPrio = false;
    m_Undo.Clear();
    m_strKopie.clear();
    m_pRahmen = nullptr;
}

void CFensterSkw::SetKlasse(CKla* klasse)
{
    if (klasse == m_pKlasse && !m_Zustand.apKurse.empty()) return;
    m_pKlasse = klasse;
    KurseFuellen();
}

void CFensterSkw::KurseFuellen()
{
    const int sortierung = m_nSortFlags & (kursbestand::kSortName | kursbestand::kSortFachIndex);
    const int filter = m_pKlasse != nullptr ? kursbestand::kKlasse : kursbestand::kAlle;
    m_Zustand.apKurse = TheKursBestand().FillKurse(filter | sortierung, m_pKlasse, 0);
    m_Zustand.marken.clear();
}

CKurs* CFensterSkw::FindEintragKurs(const CWal* zeile, int alternative) const
{
    if (zeile == nullptr) return nullptr;
    const CUnt* unt = zeile->m_pKurs;
    const CFa* fach = zeile->m_pFa;
    if (alternative >= 0 && alternative < static_cast<int>(zeile->m_aEintraege.size())) {
        unt = zeile->m_aEintraege[static_cast<std::size_t>(alternative)].m_pKurs;
        fach = zeile->m_aEintraege[static_cast<std::size_t>(alternative)].m_pFa;
    }
    if (unt == nullptr) return nullptr;
    for (CKurs* kurs : m_Zustand.apKurse) {
        if (kurs->m_pUnt == unt && kurs->m_pFa == fach) return kurs;
    }
    return nullptr;
}

std::uint32_t CFensterSkw::MarkKursStunden(CUnt* unt)
{
    CDaten& daten = TheDaten();
    if (unt == nullptr || daten.m_pAktUnt == unt) return 0;
    constexpr std::uint32_t kHintUnt = 1;
    constexpr std::uint32_t kHintStunde = 2;
    CZeitraster& raster = TheZeitraster();
    raster.ClearMarks();
    daten.m_pAktUnt = unt;
    std::uint32_t hints = kHintUnt;
    int markiert = 0;
    for (const CUntStd& std : unt->m_aStd) {
        if (!std.IstPlatziert() || markiert >= unt->m_nStunden) continue;
        if (markiert == 0 && daten.m_nAktStunde != std.m_nStunde) {
            daten.m_nAktStunde = std.m_nStunde;
            hints |= kHintStunde;
        }
        if (CZrStunde* stunde = raster.GetStunde(std.m_nStunde)) stunde->m_nMarken |= CZrStunde::kMarkeFremd;
        ++markiert;
    }
    return hints;
}

CFensterSkw* GetFensterSkw() { return FindEigenesFenster<CFensterSkw>("Sk"); }

void SkwFensterAnmelden()
{
    EigenesFensterEinsetzen<CFensterSkw>("Sk");
}

CFensterSkw& TheFensterSkw() { return *GetFensterSkw(); }

void CFensterSkw::SpaltenTauschen(IFensterSpalten& spalten)
{
    fensterspalte::Paare(spalten, m_aPaare);
    spalten.Schalter(m_bUntNr);
    spalten.Schalter(m_bPrio);
    for (int* zahl : {&m_nDruckNr, &m_nP1, &m_nP2, &m_nP3}) fensterspalte::Zahl(spalten, *zahl);
}
