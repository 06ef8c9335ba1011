#include "document/kursstudwahl_fenster.h"

#include <algorithm>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/helfertexte.h"
#include "base/fixfeld.h"
#include "base/textformen.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"
#include "document/fenstertypen.h"

namespace {

constexpr std::size_t kKwFlag1 = 4;
constexpr std::size_t kKwListen = 5;
constexpr std::size_t kKwFlag2 = 18;
constexpr int kKwFeldSpalte = 24;
constexpr std::size_t kKwFeldLeseSpalte = 22;

bool KwFlagGesetzt(std::string_view zeile, std::size_t spalte) { return spalte < zeile.size() && zeile[spalte] == '1'; }

// "kind/size" with a kind above 0; a size that is not positive becomes 0.
bool KwUeberschriftLesen(std::string_view text, std::pair<int, int>& paar)
{
    const std::size_t strich = text.find('/');
    if (strich == std::string_view::npos) return false;
    const int art = TextToInt(text.substr(0, strich));
    if (art <= 0) return false;
    paar = {art, std::max(0, TextToInt(text.substr(strich + 1)))};
    return true;
}

}  // namespace

CFensterKursStudWahl::CFensterKursStudWahl() : CStatischesFenster("Kw", 'w', Saetze::Haupt)
{
    m_nX = 50;
    m_nY = 50;
    m_nBreite = 800;
    m_nHoehe = 600;
    m_aPane = {450, 150, 0, 0};
    GrundstellungMerken();
}

std::string CFensterKursStudWahl::WriteSettingsRecord() const
{
    std::string z(kSatzLaenge, ' ');
    z.replace(0, 4, "0Dw1");
    z[kKwFlag1] = m_bFlag1 ? '1' : '0';
    PutZeroPadded(std::clamp(m_nListenProSeite, 0, 999), z.data() + kKwListen, 3);
    z[kKwFlag2] = m_bFlag2 ? '1' : '0';
    int spalte = PutFeld(z, kKwFeldSpalte, kPutLeer);
    spalte = PutFeld(z, spalte, kPutText, SchriftText(m_Schrift));
    spalte = PutFeld(z, spalte, kPutText, PageLayoutText(m_Layout));
    spalte = PutFeld(z, spalte, kPutZahl, {}, m_nLayoutNummer);
    for (const auto& [art, groesse] : m_aUeberschrift) {
        if (art <= 0) continue;
        spalte = PutFeld(z, spalte, kPutText, std::to_string(art) + "/" + std::to_string(groesse));
    }
    z.erase(z.find_last_not_of(' ') + 1);
    return z;
}

void CFensterKursStudWahl::ReadSettingsRecord(std::string_view z)
{
    if (!z.starts_with("0Dw1")) return;
    // The characters the writer fills before the fields.
    m_bFlag1 = KwFlagGesetzt(z, kKwFlag1);
    if (z.size() >= kKwListen + 3) {
        const std::string_view ziffern = z.substr(kKwListen, 3);
        // Digits of a number above 0; anything else keeps the value.
        const bool zahl = std::ranges::all_of(ziffern, [](char c) { return c >= '0' && c <= '9'; });
        if (zahl && AtoiN(ziffern, 3) > 0) m_nListenProSeite = AtoiN(ziffern, 3);
    }
    m_bFlag2 = KwFlagGesetzt(z, kKwFlag2);
    if (z.size() <= kKwFeldLeseSpalte) return;
    const std::string_view felder = z.substr(kKwFeldLeseSpalte);
    if (const std::string schrift = GetFeld(felder, 1); !schrift.empty()) SchriftFromText(schrift, m_Schrift);
    if (const std::string layout = GetFeld(felder, 2); !layout.empty()) PageLayoutFromText(layout, m_Layout);
    if (const std::string nummer = GetFeld(felder, 3); !nummer.empty()) m_nLayoutNummer = TextToInt(nummer);
    m_aUeberschrift.clear();
    for (int n = 4; n < 4 + kMaxUeberschriften; ++n) {
        std::pair<int, int> paar;
        if (KwUeberschriftLesen(GetFeld(felder, n), paar)) m_aUeberschrift.push_back(paar);
    }
}

void CFensterKursStudWahl::ReadNebenSatz(std::string_view line)
{
    if (line.starts_with("0Dw1")) {
        ReadSettingsRecord(line);
        return;
    }
    CStatischesFenster::ReadNebenSatz(line);
}

void CFensterKursStudWahl::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    zeilen.AddLine(WriteSettingsRecord(), 0);
}

bool CFensterKursStudWahl::DruckVorgaben() const
{
    const CSchrift schrift;
    return !m_bFlag1 && !m_bFlag2 && m_nListenProSeite == 1 && m_nLayoutNummer == 10 && m_aUeberschrift.empty() &&
           m_Schrift.IsEqual(&schrift) && PageLayoutText(m_Layout) == PageLayoutText(CSeitenLayout());
}

bool CFensterKursStudWahl::IstGrundstellung() const { return CStatischesFenster::IstGrundstellung() && DruckVorgaben(); }

void CFensterKursStudWahl::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    Reset();
}

void CFensterKursStudWahl::Reset()
{
    m_pRahmen = nullptr;
    m_pKlasse = nullptr;
    m_nJahrgang = 0;
    m_nSchriftGroesse = 100;
    m_nLayoutNummer = 10;
    m_nListenProSeite = 1;
    m_DruckListe.m_apElemente.clear();
    m_aUeberschrift.clear();
    m_Undo.Clear();
}

CFensterKursStudWahl& TheFensterKursStudWahl()
{
    return static_cast<CFensterKursStudWahl&>(*FindStatischesFenster(FensterTyp("Kw")));
}

void CFensterKursStudWahl::SpaltenTauschen(IFensterSpalten& spalten)
{
    fensterspalte::Schrift(spalten, m_Schrift);
    fensterspalte::Layout(spalten, m_Layout);
    fensterspalte::Paare(spalten, m_aUeberschrift);
    spalten.Schalter(m_bFlag1);
    fensterspalte::Zahl(spalten, m_nListenProSeite);
    fensterspalte::Zahl(spalten, m_nSchriftGroesse);
    fensterspalte::Zahl(spalten, m_nLayoutNummer);
}
