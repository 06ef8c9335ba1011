// The lesson matrix's side of the comparison with a second running
// instance: the option, header and cell texts and the merging of the
// partner's headers. The texts come from another process: every count,
// kind, index and name is checked before anything is taken.

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "document/untvglmatrix.h"
#include "input/umatrix.h"
#include "model/umatrixoptionen.h"

namespace {

// Lines of a matrix side a text may announce.
constexpr int kUMatrixMaxLinien = 100000;

class CUMatrixFelder {
public:
    explicit CUMatrixFelder(std::string_view text)
    {
        std::size_t anfang = 0;
        while (anfang < text.size()) {
            const std::size_t ende = text.find('#', anfang);
            if (ende == std::string_view::npos) {
                m_bRest = true;  // a field without "#": the text is cut off
                break;
            }
            m_aFelder.push_back(text.substr(anfang, ende - anfang));
            anfang = ende + 1;
        }
    }
    [[nodiscard]] bool Ende() const { return m_nPos >= m_aFelder.size(); }
    // Every field read, and nothing after the last "#".
    [[nodiscard]] bool Ganz() const { return Ende() && !m_bRest; }
    std::optional<std::string> Text()
    {
        if (Ende()) return std::nullopt;
        return UntVglFeldText(m_aFelder[m_nPos++]);
    }
    std::optional<long long> Zahl(long long von, long long bis)
    {
        if (Ende()) return std::nullopt;
        const std::string_view feld = m_aFelder[m_nPos++];
        long long wert = 0;
        const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
        if (fehler != std::errc() || ende != feld.data() + feld.size() || wert < von || wert > bis) return std::nullopt;
        return wert;
    }
    std::optional<char> Art(std::string_view erlaubt)
    {
        if (Ende()) return std::nullopt;
        const std::string_view feld = m_aFelder[m_nPos++];
        if (feld.size() != 1 || erlaubt.find(feld.front()) == std::string_view::npos) return std::nullopt;
        return feld.front();
    }

private:
    std::vector<std::string_view> m_aFelder;
    std::size_t m_nPos = 0;
    bool m_bRest = false;
};

void UMatrixFeld(std::string& text, std::string_view feld) { text += UntVglFeld(feld); }

void UMatrixFeld(std::string& text, long long zahl) { UMatrixFeld(text, std::to_string(zahl)); }

}  // namespace

// ---- cells ----

std::string CUMatrixZelle::GetText() const
{
    std::string text;
    UMatrixFeld(text, m_nStunden);
    UMatrixFeld(text, m_nWert);
    UMatrixFeld(text, m_nTextAnz);
    UMatrixFeld(text, m_nTeile);
    UMatrixFeld(text, static_cast<long long>(m_ElTexte.size()));
    for (const std::string& t : m_ElTexte) UMatrixFeld(text, t);
    UMatrixFeld(text, m_strText);
    UMatrixFeld(text, static_cast<long long>(m_Unr.size()));
    for (const std::int32_t nummer : m_Unr) UMatrixFeld(text, nummer);
    UMatrixFeld(text, static_cast<long long>(m_StdTexte.size()));
    for (const std::string& t : m_StdTexte) UMatrixFeld(text, t);
    return text;
}

bool CUMatrixZelle::SetText(std::string_view text)
{
    Reset();
    if (text.empty()) return true;
    CUMatrixFelder f(text);
    CUMatrixZelle zelle;
    constexpr long long kGross = 2147483647LL;
    const auto stunden = f.Zahl(-kGross, kGross);
    const auto wert = f.Zahl(-kGross - 1, kGross);
    const auto textAnz = f.Zahl(0, kUMatrixMaxLinien);
    const auto teile = f.Zahl(0, kUMatrixMaxLinien);
    const auto n = f.Zahl(0, kUMatrixMaxLinien);
    if (!stunden || !wert || !textAnz || !teile || !n) return false;
    zelle.m_nStunden = static_cast<int>(*stunden);
    zelle.m_nWert = static_cast<std::int32_t>(*wert);
    zelle.m_nTextAnz = static_cast<int>(*textAnz);
    zelle.m_nTeile = static_cast<int>(*teile);
    for (long long i = 0; i < *n; ++i) {
        auto t = f.Text();
        if (!t) return false;
        zelle.m_ElTexte.push_back(std::move(*t));
    }
    auto verbunden = f.Text();
    const auto m = f.Zahl(0, kUMatrixMaxLinien);
    if (!verbunden || !m) return false;
    zelle.m_strText = std::move(*verbunden);
    for (long long i = 0; i < *m; ++i) {
        const auto nummer = f.Zahl(-kGross - 1, kGross);
        if (!nummer) return false;
        zelle.m_Unr.push_back(static_cast<std::int32_t>(*nummer));
    }
    const auto k = f.Zahl(0, kUMatrixMaxLinien);
    if (!k) return false;
    for (long long i = 0; i < *k; ++i) {
        auto t = f.Text();
        if (!t) return false;
        zelle.m_StdTexte.push_back(std::move(*t));
    }
    if (!f.Ganz()) return false;
    // The element, number and hours texts stand side by side per lesson.
    if (zelle.m_ElTexte.size() != zelle.m_Unr.size() || zelle.m_StdTexte.size() != zelle.m_Unr.size()) return false;
    *this = std::move(zelle);
    return true;
}

// ---- options ----

std::string CUMatrix::GetOptionenText() const
{
    const CUMatrixOptionen& o = Opt();
    std::string text;
    UMatrixFeld(text, std::string(1, o.m_cZeilenArt));
    UMatrixFeld(text, std::string(1, o.m_cSpaltenArt));
    UMatrixFeld(text, std::string(1, o.m_cZellArt));
    for (const int wert : {o.m_nZeilenSumme, o.m_nSpaltenSumme, o.m_bWerte, o.m_bUnr, o.m_bKopplungen, o.m_bFachgruppen,
                           o.m_bKlaStundentafel, o.m_bKlaAbteilung, o.m_bWoche, o.m_nWoche, o.m_bLeereAusblenden}) {
        UMatrixFeld(text, wert);
    }
    return text;
}

bool CUMatrix::SetOptionenText(std::string_view text)
{
    CUMatrixFelder f(text);
    const auto zeilen = f.Art("KLF");
    const auto spalten = f.Art("KLF");
    const auto zellen = f.Art("KLF");
    if (!zeilen || !spalten || !zellen || *zeilen == *spalten || *zeilen == *zellen || *spalten == *zellen) return false;
    std::array<long long, 11> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // The sum modes 0 to 3, the week day any day number, flags 0 or 1.
        const bool summe = i < 2;
        const bool tag = i == 9;
        const auto wert = f.Zahl(0, summe ? 3 : (tag ? 2147483647LL : 1));
        if (!wert) return false;
        werte[i] = *wert;
    }
    if (!f.Ganz()) return false;
    m_bPartner = 1;
    CollapsePanes();
    CUMatrixOptionen& o = Opt();
    CUMatrixOptionen neu = o;
    neu.m_cZeilenArt = *zeilen;
    neu.m_cSpaltenArt = *spalten;
    neu.m_cZellArt = *zellen;
    neu.m_nZeilenSumme = static_cast<int>(werte[0]);
    neu.m_nSpaltenSumme = static_cast<int>(werte[1]);
    neu.m_bWerte = static_cast<int>(werte[2]);
    neu.m_bUnr = static_cast<int>(werte[3]);
    neu.m_bKopplungen = static_cast<int>(werte[4]);
    neu.m_bFachgruppen = static_cast<int>(werte[5]);
    neu.m_bKlaStundentafel = static_cast<int>(werte[6]);
    neu.m_bKlaAbteilung = static_cast<int>(werte[7]);
    neu.m_bWoche = static_cast<int>(werte[8]);
    neu.m_nWoche = static_cast<int>(werte[9]);
    neu.m_bLeereAusblenden = static_cast<int>(werte[10]);
    const bool anders = neu.m_cZeilenArt != o.m_cZeilenArt || neu.m_cSpaltenArt != o.m_cSpaltenArt ||
                        neu.m_cZellArt != o.m_cZellArt || neu.m_nZeilenSumme != o.m_nZeilenSumme ||
                        neu.m_nSpaltenSumme != o.m_nSpaltenSumme || neu.m_bWerte != o.m_bWerte || neu.m_bUnr != o.m_bUnr ||
                        neu.m_bKopplungen != o.m_bKopplungen || neu.m_bFachgruppen != o.m_bFachgruppen ||
                        neu.m_bKlaStundentafel != o.m_bKlaStundentafel || neu.m_bKlaAbteilung != o.m_bKlaAbteilung ||
                        neu.m_bWoche != o.m_bWoche || neu.m_nWoche != o.m_nWoche ||
                        neu.m_bLeereAusblenden != o.m_bLeereAusblenden;
    if (anders) {
        o.m_cZeilenArt = neu.m_cZeilenArt;
        o.m_cSpaltenArt = neu.m_cSpaltenArt;
        o.m_cZellArt = neu.m_cZellArt;
        // The partner keeps its own choice of always adding a lesson.
        neu.m_bNeuerUnt = o.m_bNeuerUnt;
        SetOptionen(neu);
        Clear();
        Build(false);
        if (o.m_nZeilenSumme > 0 || o.m_nSpaltenSumme > 0) {
            CalcZeilenSummen();
            CalcSpaltenSummen();
        }
    }
    const bool neuGebaut = anders || !m_bAufgebaut;
    if (!m_bAufgebaut) {
        Clear();
        Build(false);
    }
    // The window shows the matrix built for the requester.
    if (neuGebaut && m_pFenster != nullptr) m_pFenster->GridNeu();
    return true;
}

// ---- headers ----

std::string CUMatrix::GetKoepfeText() const
{
    std::string text;
    for (const bool zeilen : {true, false}) {
        const CUMatrixKopfListe& koepfe = Koepfe(zeilen);
        UMatrixFeld(text, static_cast<long long>(koepfe.size()));
        for (const CUMatrixKopf& kopf : koepfe) {
            UMatrixFeld(text, kopf.m_strName);
            UMatrixFeld(text, std::string(1, kopf.m_cArt));
            UMatrixFeld(text, kopf.m_nIndex);
            UMatrixFeld(text, kopf.m_strSumme);
        }
    }
    return text;
}

int CUMatrix::FindKopf(std::string_view name, char art, bool zeilen) const
{
    const CUMatrixKopfListe& koepfe = Koepfe(zeilen);
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        if (koepfe[i].m_strName == name && koepfe[i].m_cArt == art) return static_cast<int>(i);
    }
    return -1;
}

void CUMatrix::MergeKopf(const CUMatrixKopf& kopf, bool zeilen)
{
    CUMatrixKopfListe& koepfe = KopfListe(zeilen);
    const int i = FindKopf(kopf.m_strName, kopf.m_cArt, zeilen);
    if (i >= 0) {
        CUMatrixKopf& eigen = koepfe[static_cast<std::size_t>(i)];
        eigen.m_nVglIndex = kopf.m_nVglIndex;
        eigen.m_nQuelle = kUMatrixBeide;
        eigen.m_strVglSumme = kopf.m_strVglSumme;
        return;
    }
    CUMatrixKopf neu = kopf;
    const bool primaer = zeilen == m_bZeilenPrimaer;
    neu.m_nIndex = primaer ? m_nPrimaerAnzVgl++ : m_nSekundaerAnzVgl++;
    koepfe.push_back(std::move(neu));
}

bool CUMatrix::MergeKoepfeText(std::string_view text)
{
    CUMatrixFelder f(text);
    // The whole text is read and checked before anything is merged.
    std::array<std::vector<CUMatrixKopf>, 2> seiten;
    for (std::size_t seite = 0; seite < seiten.size(); ++seite) {
        const auto anzahl = f.Zahl(0, kUMatrixMaxLinien);
        if (!anzahl) return false;
        for (long long i = 0; i < *anzahl; ++i) {
            auto name = f.Text();
            const auto art = f.Art("KLFSA");
            const auto index = f.Zahl(0, *anzahl - 1);
            auto summe = f.Text();
            if (!name || name->empty() || !art || !index || !summe) return false;
            CUMatrixKopf kopf;
            kopf.m_strName = std::move(*name);
            kopf.m_cArt = *art;
            kopf.m_nIndex = -1;
            kopf.m_nVglIndex = static_cast<int>(*index);
            kopf.m_nQuelle = kUMatrixNurPartner;
            kopf.m_strVglSumme = std::move(*summe);
            seiten[seite].push_back(std::move(kopf));
        }
    }
    if (!f.Ganz()) return false;
    m_nPrimaerAnzVgl = m_nPrimaerAnz;
    m_nSekundaerAnzVgl = m_nSekundaerAnz;
    for (const CUMatrixKopf& kopf : seiten[0]) MergeKopf(kopf, true);
    for (const CUMatrixKopf& kopf : seiten[1]) MergeKopf(kopf, false);
    m_VglZellen.Resize(m_nPrimaerAnzVgl, m_nSekundaerAnzVgl);
    m_Zellen.Resize(m_nPrimaerAnzVgl, m_nSekundaerAnzVgl);
    return true;
}

void CUMatrix::SetVglZelle(int zeile, int spalte, const CUMatrixZelle& zelle)
{
    if (zeile < 0 || spalte < 0) return;
    const auto [p, s] = Index(zeile, spalte);
    if (m_VglZellen.Hat(p, s)) m_VglZellen.Zelle(p, s) = zelle;
}

std::string CUMatrix::GetZellText(int zeile, int spalte) const
{
    if (zeile < 0 || spalte < 0) return {};
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte);
    return zelle != nullptr ? zelle->GetText() : std::string();
}

// ---- switching the comparison ----

void CUMatrix::LoadVglZellen()
{
    IUntVergleich* vergleich = GetUntVergleich();
    if (vergleich == nullptr) return;
    for (const CUMatrixKopf& zeile : m_ZeilenKoepfe) {
        for (const CUMatrixKopf& spalte : m_SpaltenKoepfe) {
            const bool beide = zeile.m_nQuelle == kUMatrixBeide && spalte.m_nQuelle == kUMatrixBeide;
            const bool partner = zeile.m_nQuelle == kUMatrixNurPartner || spalte.m_nQuelle == kUMatrixNurPartner;
            if (!beide && !partner) continue;
            CUMatrixZelle zelle;
            // A text that holds no cell leaves the partner cell empty.
            zelle.SetText(vergleich->HoleZelle(zeile.m_nVglIndex, spalte.m_nVglIndex));
            SetVglZelle(zeile.m_nIndex, spalte.m_nIndex, zelle);
        }
    }
}

void CUMatrix::VergleichAufheben()
{
    m_nPrimaerAnzVgl = m_nPrimaerAnz;
    m_nSekundaerAnzVgl = m_nSekundaerAnz;
    m_VglZellen.Clear();
    m_Zellen.Resize(m_nPrimaerAnz, m_nSekundaerAnz);
    BuildKoepfe(true);
    BuildKoepfe(false);
    // The sums stand in the headers.
    if (Opt().m_nZeilenSumme > 0 || Opt().m_nSpaltenSumme > 0) {
        CalcZeilenSummen();
        CalcSpaltenSummen();
    }
}

void CUMatrix::ToggleVergleich()
{
    if (m_bPartner != 0) {
        m_bPartner = 0;
        m_bVergleich = 0;
    } else {
        m_bVergleich = m_bVergleich != 0 ? 0 : 1;
    }
    IUntVergleich* vergleich = GetUntVergleich();
    if (m_bVergleich != 0) {
        if (vergleich != nullptr && vergleich->Starten(IUntVergleich::kStarten, *this) == 0 && VergleichOptionen()) {
            LoadVglZellen();
            return;
        }
        if (vergleich != nullptr) vergleich->Beenden();
        VergleichAufheben();
        m_bVergleich = 0;
    } else {
        if (vergleich != nullptr) vergleich->Beenden();
        m_bVergleich = 0;
        VergleichAufheben();
    }
    m_bAufgebaut = true;
}

void CUMatrix::EndVergleich()
{
    if (m_bPartner != 0) {
        if (IUntVergleich* vergleich = GetUntVergleich(); vergleich != nullptr) vergleich->Beenden();
        m_bPartner = 0;
        m_bVergleich = 0;
        RestorePanes();
        if (m_pFenster != nullptr) m_pFenster->GridNeu();
    } else if (m_bVergleich != 0) {
        ToggleVergleich();
        if (m_pFenster != nullptr) m_pFenster->GridNeu();
    }
}

bool CUMatrix::VergleichOptionen() { return m_pFenster == nullptr || m_pFenster->VergleichOptionenDlg(*this); }

// ---- panes while serving as partner ----

void CUMatrix::CollapsePanes()
{
    if (m_pFenster == nullptr) return;
    const auto einklappen = [this](int pane, int& hoehe, int& minimum) {
        int h = 0;
        int m = 0;
        if (!m_pFenster->GetPane(pane, h, m)) return false;
        if (h == 0 && m >= kUMatrixPaneZu) {
            // Collapsed already (a second request): the stored height.
            h = m_pFenster->GetGespeichertePane(pane);
            m = 0;
        }
        hoehe = h;
        minimum = m;
        m_pFenster->SetPane(pane, 0, kUMatrixPaneZu);
        return true;
    };
    if (!einklappen(0, m_nPane1Hoehe, m_nPane1Min) || !einklappen(2, m_nPane3Hoehe, m_nPane3Min)) return;
    m_pFenster->PanesAnordnen();
}

void CUMatrix::RestorePanes()
{
    if (m_nPane1Hoehe == -1 || m_pFenster == nullptr) return;
    m_pFenster->SetPane(0, m_nPane1Hoehe, m_nPane1Min);
    m_pFenster->SetPane(2, m_nPane3Hoehe, m_nPane3Min);
    m_pFenster->PanesAnordnen();
}
