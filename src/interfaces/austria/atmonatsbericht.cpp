#include "interfaces/austria/atmonatsbericht.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "calendar/unterrichtsfrei.h"
#include "model/le.h"
#include "model/wochentagtext.h"
#include "values/mitverwendung.h"

namespace {

constexpr std::uint32_t kMbZeile = 0xFE000001;
constexpr std::uint32_t kMbZeileMitKopf = 0xFE000011;
constexpr std::uint32_t kMbLehrerZeile = 0xFE000101;
constexpr std::uint32_t kMbErsteWoche = 0xFE000003;
constexpr std::uint32_t kMbBreite = 0x400000;  // cell width in characters
constexpr std::uint32_t kMbUeberlauf = 0xFB000001;  // the text may run into the next cells

struct MbSpalte {
    const char* titel;
    int breite;
};

constexpr std::array kMbBesoldungSpalten{
    MbSpalte{"von", 8},     MbSpalte{"bis", 8},       MbSpalte{"MDL", 8},    MbSpalte{"(E)", 6},
    MbSpalte{"MDL-Red.", 9}, MbSpalte{"MDL-bez", 0},  MbSpalte{"bez. Vert", 0}, MbSpalte{"Erz(N)", 0},
    MbSpalte{"Erz(Z)", 0},  MbSpalte{"Warn", 0},
};
constexpr std::array kMbMdlSpalten{
    MbSpalte{"von", 8},      MbSpalte{"bis", 8},     MbSpalte{"MDL", 8},       MbSpalte{"(E)", 6},
    MbSpalte{"MDL-Red.", 9}, MbSpalte{"QuasiVb", 0}, MbSpalte{"MDL-bez", 0},   MbSpalte{"bez. Vert", 0},
    MbSpalte{"Ord", 0},      MbSpalte{"LVG", 5},     MbSpalte{"Kust", 0},      MbSpalte{"Warn", 0},
};

// "%d.%d." of day and month.
std::string MbTagMonat(int tag)
{
    const int ymd = CDatum::FromTag(tag).GetYmd();
    return std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + ".";
}

std::string MbName(const CLe& lehrer) { return lehrer.m_strLangname + " " + lehrer.m_strVorname; }

}  // namespace

std::string ATStundenText(double stunden)
{
    std::array<char, 48> puffer{};
    const auto ergebnis =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), stunden, std::chars_format::fixed, 3);
    std::string text(puffer.data(), ergebnis.ptr);
    if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
    return text;
}

CATMonatsBericht::CATMonatsBericht(const CMonatsKonten& konten, const CSchrift* schrift, bool mdl)
    : CBericht(nullptr, schrift), m_Konten(konten), m_bMdl(mdl)
{
    SetSeitenText("Seite %3d");
}

void CATMonatsBericht::Aufbauen()
{
    Beginn(0);
    const auto zellen = [this](int band, std::initializer_list<int> breiten) {
        std::vector<int> ids;
        for (const int breite : breiten) {
            ids.push_back(NeueZelle(band));
            if (breite > 0) SetZellFormat(ids.back(), breite, kMbBreite);
        }
        return ids;
    };

    int monat = 0;
    for (const auto& konto : m_Konten) {
        if (konto != nullptr) {
            monat = konto->GetMonat();
            break;
        }
    }
    std::array<char, 48> titel{};
    std::snprintf(titel.data(), titel.size(), "Monatsabrechnung für %02d", monat);
    const int titelBand = Teil(0, 4);
    SetText(NeueZelle(titelBand), titel.data());

    m_nLehrer = Teil(1, 1);
    m_aLehrer = m_bDetailliert ? zellen(m_nLehrer, {10, 30, 20, 20, 0}) : zellen(m_nLehrer, {10, 30, 20, 20});

    const int kopf = Teil(2, 4);
    m_nTabelle = Teil(2, 1);
    m_aTitel.clear();
    m_aTabelle.clear();
    const auto spalten = [&](const auto& liste) {
        for (const MbSpalte& spalte : liste) {
            const int kopfZelle = NeueZelle(kopf);
            const int zelle = NeueZelle(m_nTabelle);
            if (spalte.breite > 0) {
                SetZellFormat(kopfZelle, spalte.breite, kMbBreite);
                SetZellFormat(zelle, spalte.breite, kMbBreite);
            }
            SetText(kopfZelle, spalte.titel);
            m_aTitel.push_back(spalte.titel);
            m_aTabelle.push_back(zelle);
        }
    };
    if (m_bMdl) {
        spalten(kMbMdlSpalten);
    } else {
        spalten(kMbBesoldungSpalten);
    }

    if (m_bDetailliert) {
        m_nEintrag = Teil(3, 1);
        m_aEintrag = zellen(m_nEintrag, {8, 4, 10, 14, 8, 0});
        m_nLegende = Teil(4, 1);
        m_aLegende = zellen(m_nLegende, {8, 5, 0});
    }
    m_nSchluss = Teil(5, 1);
    m_aSchluss = zellen(m_nSchluss, {8, 0});
}

void CATMonatsBericht::Abschliessen()
{
    for (const auto& konto : m_Konten) {
        if (konto == nullptr || konto->GetLehrer() == nullptr) continue;
        const CLe& lehrer = ElementFuerMonat(*konto->GetLehrer(), konto->GetMonat());
        if (m_bDetailliert) WochenDetails(*konto, lehrer);
        LehrerTabelle(*konto, lehrer);
    }
}

CATMonatsBericht::Woche CATMonatsBericht::Zahlen(const CLe& lehrer, const CLeVtrKonto& woche) const
{
    Woche w;
    w.mdl = woche.GetMDL(lehrer, w.reduktion);
    w.bezahlt = std::max<std::int32_t>(0, w.mdl - w.reduktion);
    if (!m_bMdl) {
        w.vertretungen = woche.m_nVtrBezahlt;
        return w;
    }
    const std::int32_t roh = woche.m_nHalbVtr * 50000 + woche.m_nVtrBezahlt - woche.m_nVtrSchwelle;
    if (roh >= 0) {
        w.vertretungen = roh;
        w.unbezahlt = woche.m_nVtrSchwelle;
    }
    return w;
}

int CATMonatsBericht::Spalte(const char* titel) const
{
    for (std::size_t i = 0; i < m_aTitel.size(); ++i) {
        if (std::string_view(m_aTitel[i]) == titel) return static_cast<int>(i);
    }
    return -1;
}

void CATMonatsBericht::SetSpalte(const char* titel, const std::string& text)
{
    const int spalte = Spalte(titel);
    if (spalte >= 0) SetText(m_aTabelle[static_cast<std::size_t>(spalte)], text);
}

void CATMonatsBericht::TabellenZeile(std::uint32_t flags) { NeueZeile(m_nTabelle, flags); }

void CATMonatsBericht::Legende(const std::string& wert, const std::string& buchstabe, const std::string& text)
{
    SetText(m_aLegende[0], wert);
    SetText(m_aLegende[1], buchstabe);
    SetText(m_aLegende[2], text);
    NeueZeile(m_nLegende, kMbZeile);
}

void CATMonatsBericht::Schluss(std::int32_t zahl, int textZeile)
{
    SetText(m_aSchluss[0], std::to_string(zahl));
    SetText(m_aSchluss[1], LinguaText(40401, textZeile));
    NeueZeile(m_nSchluss, kMbZeile);
}

void CATMonatsBericht::WochenDetails(const CMonatsKonto& konto, const CLe& lehrer)
{
    for (int i = 0; i < konto.GetWochenAnzahl(); ++i) {
        const CLeVtrKonto& woche = konto.GetWoche(i);
        const Woche w = Zahlen(lehrer, woche);
        std::string zeitraum = MbTagMonat(woche.m_nVonTag) + " - " + MbTagMonat(woche.m_nBisTag);
        zeitraum.pop_back();  // "%d.%d. - %d.%d"
        SetText(m_aLehrer[0], zeitraum);
        SetText(m_aLehrer[1], MbName(lehrer));
        SetText(m_aLehrer[2], lehrer.m_strPersonalNr);
        SetText(m_aLehrer[3], "Besoldr.St.: " + lehrer.m_strStatus);
        SetText(m_aLehrer[4], "");
        NeueZeile(m_nLehrer, i == 0 ? kMbErsteWoche : kMbZeile);

        for (const CLeVtrEintrag& eintrag : woche.m_aEintraege) {
            SetText(m_aEintrag[0], ATStundenText(eintrag.m_nStunden));
            SetText(m_aEintrag[1], std::string(1, eintrag.m_cArt));
            SetText(m_aEintrag[2], eintrag.m_strText1);
            SetText(m_aEintrag[3], eintrag.m_strLvg);
            SetText(m_aEintrag[4], WochentagText(eintrag.m_nWochentag, 1) + "/" + std::to_string(eintrag.m_nStunde));
            SetText(m_aEintrag[5], eintrag.m_strText3);
            NeueZeile(m_nEintrag, kMbZeile);
        }
        NeueZeile(m_nEintrag, kMbZeile);

        Legende(ATStundenText(woche.m_nSoll), "(S)", "Wochen-Soll");
        Legende(ATStundenText(woche.m_nIst), "(L)", "Wochen-Ist");
        Legende(ATStundenText(w.mdl), "", "(Dauer-)MDL = Ist - Soll");
        Legende(ATStundenText(static_cast<double>(woche.m_nEntfallstage)), "(E)",
                m_bMdl ? "Entfallstage: " : "Entfallstage");
        if (m_bMdl) {
            const std::string frei = UnterrichtsfreiText(woche.m_nVonTag, woche.m_nBisTag);
            if (!frei.empty()) Legende("", "", "Unterrichtsfrei: " + frei);
        }
        Legende(ATStundenText(w.reduktion), "", "MDL-Reduktion");
        if (m_bMdl) Legende(ATStundenText(woche.m_nGlaettung), "(G)", "Glättung");
        Legende(ATStundenText(w.vertretungen), "", "bezahlte Vertretungen");
        if (m_bMdl) {
            Legende(ATStundenText(w.unbezahlt), "", "nicht bezahlte Vertretungen");
        } else {
            Legende(ATStundenText(woche.m_nErzN), "(N)", "Erzieher nicht begünstigt");
            Legende(ATStundenText(woche.m_nErzZ), "(Z)", "Erzieher begünstigt");
        }
    }
}

void CATMonatsBericht::LehrerTabelle(const CMonatsKonto& konto, const CLe& lehrer)
{
    SetText(m_aLehrer[0], lehrer.m_strName);
    SetText(m_aLehrer[1], MbName(lehrer));
    SetText(m_aLehrer[2], lehrer.m_strPersonalNr);
    SetText(m_aLehrer[3], "Besoldr.St.: " + lehrer.m_strStatus);
    if (m_aLehrer.size() > 4) SetText(m_aLehrer[4], "");
    NeueZeile(m_nLehrer, kMbLehrerZeile, konto.GetWochenAnzahl() + 4);

    std::int64_t summeBezahlt = 0;
    std::int64_t summeVertretungen = 0;
    std::int64_t summeN = 0;
    std::int64_t summeZ = 0;
    double aliquotBezahlt = 0;
    double aliquotVertretungen = 0;
    std::vector<CLvgEintrag> lvg;
    for (int i = 0; i < konto.GetWochenAnzahl(); ++i) {
        const CLeVtrKonto& woche = konto.GetWoche(i);
        const Woche w = Zahlen(lehrer, woche);
        summeBezahlt += w.bezahlt;
        summeVertretungen += w.vertretungen;
        summeN += woche.m_nErzN;
        summeZ += woche.m_nErzZ;
        aliquotBezahlt += w.bezahlt * 0.00001 * woche.m_nTageImMonat / 7.0;
        aliquotVertretungen += w.vertretungen * 0.00001 * woche.m_nTageImMonat / 7.0;

        SetSpalte("von", MbTagMonat(woche.m_nVonTag));
        SetSpalte("bis", MbTagMonat(woche.m_nBisTag));
        SetSpalte("MDL", ATStundenText(w.mdl));
        std::array<char, 16> entfall{};
        std::snprintf(entfall.data(), entfall.size(), "%2d", woche.m_nEntfallstage);
        SetSpalte("(E)", entfall.data());
        SetSpalte("MDL-Red.", ATStundenText(w.reduktion));
        SetSpalte("MDL-bez", ATStundenText(w.bezahlt));
        SetSpalte("bez. Vert", ATStundenText(w.vertretungen));
        const std::string warn(1, woche.m_cHinweis);
        const std::uint32_t flags = i == 0 ? kMbZeileMitKopf : kMbZeile;
        if (!m_bMdl) {
            SetSpalte("Erz(N)", ATStundenText(woche.m_nErzN));
            SetSpalte("Erz(Z)", ATStundenText(woche.m_nErzZ));
            SetSpalte("Warn", warn);
            TabellenZeile(flags);
            continue;
        }
        SetSpalte("QuasiVb", ATStundenText(woche.m_nErzN));
        woche.GetLvgListe(lehrer, lvg);
        bool erste = true;
        for (const CLvgEintrag& gruppe : lvg) {
            if (erste) {
                if (gruppe.m_nStunden <= 0) continue;
                SetSpalte("LVG", gruppe.m_strLvg);
                SetSpalte("Kust", ATStundenText(gruppe.m_nStunden));
                SetSpalte("Warn", warn);
                TabellenZeile(flags);
                erste = false;
            } else if (gruppe.m_nStunden != 0) {
                SetSpalte("LVG", gruppe.m_strLvg);
                SetSpalte("Kust", ATStundenText(gruppe.m_nStunden));
                TabellenZeile(kMbZeile);
            }
        }
        if (erste) {
            SetSpalte("Warn", warn);
            TabellenZeile(flags);
        }
        lvg.clear();
    }

    const std::string strich = "----------";
    SetSpalte("MDL-bez", strich);
    SetSpalte("bez. Vert", strich);
    SetSpalte(m_bMdl ? "Ord" : "Erz(N)", strich);
    if (!m_bMdl) SetSpalte("Erz(Z)", strich);
    TabellenZeile(kMbZeile);

    SetSpalte("MDL-bez", ATStundenText(static_cast<double>(summeBezahlt) * 0.00001));
    SetSpalte("bez. Vert", ATStundenText(static_cast<double>(summeVertretungen) * 0.00001));
    if (m_bMdl) {
        SetSpalte("Ord", ATStundenText(konto.m_nOrd));
    } else {
        SetSpalte("Erz(N)", ATStundenText(static_cast<double>(summeN) * 0.00001));
        SetSpalte("Erz(Z)", ATStundenText(static_cast<double>(summeZ) * 0.00001));
    }
    TabellenZeile(kMbZeile);

    TabellenZeile(kMbZeile);
    if (m_bMdl) {
        // Its own format: the text runs on over the empty columns.
        SetText(m_aTabelle[0], "nach Aliquotierung:", kMbUeberlauf);
        SetSpalte("MDL-bez", ATStundenText(aliquotBezahlt));
        SetSpalte("bez. Vert", ATStundenText(aliquotVertretungen));
        TabellenZeile(kMbZeile);
    }
    TabellenZeile(kMbZeile);

    if (m_bMdl && lehrer.IstQuasi()) {
        Schluss(konto.m_nJahresUnterbeschaeftigung, 5);
        Schluss(konto.m_nMdlBisher, 6);
    }
    Schluss(konto.m_nFortbildungstage, 7);
    SetText(m_aSchluss[0], "");
    SetText(m_aSchluss[1], "");
    NeueZeile(m_nSchluss, kMbZeile);
}
