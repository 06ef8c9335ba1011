// The holiday list of the holidays window.

#include "calendar/ferienliste.h"

#include <algorithm>
#include <cstdio>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "base/schuljahrbasis.h"
#include "grid/gridkern.h"
#include "model/ferien.h"
#include "model/untdatenbank.h"

namespace {

struct FerienListenSpalte {
    int textNr;
    int unterNr;
    int breite;
};

constexpr FerienListenSpalte kFerienListenSpalten[CFerienListe::kSpalten]{
    {1001, 2, 1000}, {1002, 2, 2000}, {1013, 2, 640}, {1014, 2, 640}, {1015, 3, 1750},
};

}  // namespace

CFerienListe::CFerienListe(CGridKern& grid, IFerienListeQuelle& quelle) : m_Grid(grid), m_Quelle(quelle) {}

CFerienListe::~CFerienListe() = default;

std::string CFerienListe::WochenText(int wocheNach)
{
    if (wocheNach <= 0) return {};
    return std::string(1, static_cast<char>('A' + wocheNach - 1));
}

std::string CFerienListe::DatumText(const CDatum& datum)
{
    if (datum.IsEmpty()) return {};
    const int ymd = datum.GetYmd();
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.", ymd % 100, ymd / 100 % 100);
    return text;
}

int CFerienListe::WocheAusText(std::string_view text, int wochenTypen)
{
    if (text.empty()) return 0;
    char c = text.front();
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return 0;
    return std::min(c - 'A' + 1, std::max(wochenTypen, 1));
}

void CFerienListe::Einrichten()
{
    m_Grid.SetCols(kSpalten);
    m_Grid.SetRows(kSpalten);
    m_Grid.SetFixedRows(1);
    m_Grid.SetFixedCols(0);
    m_Grid.SetExplorerBar(5);
    for (int s = 0; s < kSpalten; ++s) {
        const FerienListenSpalte& spalte = kFerienListenSpalten[s];
        m_Grid.SetColAlignment(s, 1);
        m_Grid.SetColWidth(s, spalte.breite);
        m_Grid.SetTextMatrix(0, s, LinguaText(spalte.textNr, spalte.unterNr));
    }
    ListeFuellen();
    const std::vector<const CFerien*> ferien = m_Quelle.FerienSammeln();
    if (!ferien.empty()) {
        const CFerien& erste = *ferien.front();
        m_strKurzname = erste.m_strName;
        m_strLangname = erste.m_strLangname;
        m_strVon = DatumText(erste.m_Von);
        m_strBis = DatumText(erste.m_Bis);
        m_strWoche = WochenText(erste.m_nWocheNach);
    }
    m_Grid.SetRow(1);
    m_Grid.SetCol(0);
    m_nZeile = 1;
    m_nSpalte = 0;
}

void CFerienListe::ListeFuellen()
{
    for (const CFerien* f : m_Quelle.FerienSammeln()) {
        if (f->IsGeloescht()) m_Quelle.FerienEntfernen(f);
    }
    const std::vector<const CFerien*> ferien = m_Quelle.FerienSammeln();
    const int n = static_cast<int>(ferien.size());
    m_Grid.SetRows(n + 2);
    for (int i = 0; i < n; ++i) ZeileFuellen(i + 1, *ferien[static_cast<std::size_t>(i)]);
    if (m_pNeu != nullptr) {
        ZeileFuellen(n + 1, *m_pNeu);
    } else {
        for (int s = 0; s < kSpalten; ++s) m_Grid.SetTextMatrix(n + 1, s, "");
    }
    m_Grid.SetRowData(n + 1, CGridWert());
    ZeileLaden();
}

void CFerienListe::ZeileFuellen(int zeile, const CFerien& ferien)
{
    m_Grid.SetTextMatrix(zeile, kKurzname, ferien.m_strName);
    m_Grid.SetTextMatrix(zeile, kLangname, ferien.m_strLangname);
    m_Grid.SetTextMatrix(zeile, kVon, DatumText(ferien.m_Von));
    m_Grid.SetTextMatrix(zeile, kBis, DatumText(ferien.m_Bis));
    m_strWoche = WochenText(ferien.m_nWocheNach);
    m_Grid.SetTextMatrix(zeile, kWoche, m_strWoche);
    m_Grid.SetRowData(zeile, CGridWert(static_cast<const void*>(&ferien)));
}

void CFerienListe::ZeileLaden()
{
    m_nZeile = m_Grid.GetRow();
    for (int s = 0; s < kSpalten; ++s) Text(s) = m_Grid.GetTextMatrix(m_nZeile, s);
}

std::string& CFerienListe::Text(int spalte)
{
    switch (spalte) {
    case kKurzname: return m_strKurzname;
    case kLangname: return m_strLangname;
    case kVon: return m_strVon;
    case kBis: return m_strBis;
    default: return m_strWoche;
    }
}

const CFerien* CFerienListe::FerienInZeile(int zeile) const
{
    if (zeile < 1 || zeile >= m_Grid.GetRows()) return nullptr;
    const void* ferien = m_Grid.GetRowData(zeile).AlsZeiger();
    if (ferien == nullptr || ferien == m_pNeu.get()) return nullptr;
    return static_cast<const CFerien*>(ferien);
}

bool CFerienListe::Erlaubt(const CFerien* ferien) const
{
    return CDbTabUser::CheckEdit(ferien, 3, 0, 2) != 0;
}

void CFerienListe::FeldUebernehmen(int spalte, std::string_view text)
{
    if (spalte < 0 || spalte >= kSpalten) return;
    m_nSpalte = spalte;
    std::string& wert = Text(spalte);
    // Every field counts, the names as well: closing asks before a renamed
    // holiday is thrown away.
    if (wert != text) m_bGeaendert = true;
    wert = text;
    ZelleUebernehmen(m_nZeile, spalte);
    // Dates and the week letter were written in the form they were taken.
    if (spalte == kKurzname || spalte == kLangname) m_Grid.SetTextMatrix(m_nZeile, spalte, Text(spalte));
}

void CFerienListe::ZelleBearbeitet(int zeile, int spalte)
{
    if (spalte < 0 || spalte >= kSpalten) return;
    const std::string zelle = m_Grid.GetTextMatrix(zeile, spalte);
    if (!zelle.empty()) Text(spalte) = zelle;
    ZelleUebernehmen(zeile, spalte);
    m_bGeaendert = true;
}

void CFerienListe::ZelleUebernehmen(int zeile, int spalte)
{
    CFerien* ferien = nullptr;
    if (const CFerien* gezeigt = FerienInZeile(zeile)) {
        ferien = m_Quelle.FerienBearbeiten(gezeigt);
    }
    if (ferien == nullptr) {
        if (m_pNeu == nullptr) m_pNeu = std::make_unique<CFerien>();
        ferien = m_pNeu.get();
    }
    if (!Erlaubt(ferien)) {
        ListeFuellen();
        return;
    }
    switch (spalte) {
    case kKurzname: ferien->m_strName = m_strKurzname; break;
    case kLangname: ferien->m_strLangname = m_strLangname; break;
    case kVon:
    case kBis: {
        CDatum& datum = spalte == kVon ? ferien->m_Von : ferien->m_Bis;
        const std::string& text = spalte == kVon ? m_strVon : m_strBis;
        if (datum.ParseInput(text, 0) != 0) {
            m_Grid.SetTextMatrix(zeile, spalte, DatumText(datum));
        } else {
            datum.Clear();
            m_Grid.SetTextMatrix(zeile, spalte, text);
        }
        break;
    }
    default: {
        ferien->m_nWocheNach = 0;
        if (!m_strWoche.empty()) {
            char c = m_strWoche.front();
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            m_strWoche = std::string(1, c);
            ferien->m_nWocheNach =
                static_cast<std::uint8_t>(WocheAusText(m_strWoche, AktuellesSchuljahr().m_nWochenTypen));
        }
        m_Grid.SetTextMatrix(zeile, spalte, m_strWoche);
        break;
    }
    }
    if (ferien == m_pNeu.get() && !m_pNeu->m_Von.IsEmpty() && !m_pNeu->m_Bis.IsEmpty()) {
        m_Quelle.FerienAnhaengen(std::move(m_pNeu));
        ListeFuellen();
    }
    m_Quelle.FerienGeaendert();
}

void CFerienListe::Loeschen()
{
    const CFerien* ferien = FerienInZeile(m_nZeile);
    if (ferien == nullptr) {
        if (m_pNeu == nullptr) return;
        m_pNeu->m_strName.clear();
        m_pNeu->m_strLangname.clear();
        m_pNeu->m_Von.Clear();
        m_pNeu->m_Bis.Clear();
        m_pNeu->m_nWocheNach = 0;
        ListeFuellen();
        return;
    }
    if (!Erlaubt(ferien)) {
        ListeFuellen();
        return;
    }
    m_Quelle.FerienEntfernen(ferien);
    ListeFuellen();
    m_Quelle.FerienGeaendert();
}

void CFerienListe::Sortiert()
{
    const int zeilen = m_Grid.GetRows();
    for (int z = 1; z < zeilen; ++z) {
        bool leer = true;
        for (int s = 0; s < kSpalten && leer; ++s) leer = m_Grid.GetTextMatrix(z, s).empty();
        if (!leer) continue;
        if (z != zeilen - 1) m_Grid.SetRowPosition(z, zeilen - 1);
        return;
    }
}

void CFerienListe::PaneGeaendert()
{
    ListeFuellen();
    m_bGeaendert = true;
}
