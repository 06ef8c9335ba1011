#include "views/mehrarbeitbericht.h"

#include <algorithm>
#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/le.h"
#include "model/modellglobale.h"
#include "model/zeitraster.h"
#include "report/druckfortschritt.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

constexpr int kMehrTitelProzent = 150;
constexpr std::uint32_t kMehrProzent = 0x2;
constexpr std::uint32_t kMehrBreite = 0x400000;        // width limit in characters
constexpr std::uint32_t kMehrSiebterTag = 0x20000;     // double rule after weekday 7
constexpr int kMehrWocheMax = 31 / 7;

// The calendar marks the day as free (holiday or no school day).
bool MehrTagFrei(int tag)
{
    const CSjTag* record = AktuellesSchuljahr().GetTagRecord(tag);
    return record != nullptr && (record->m_nFlags & CSjTag::kFreiBits) != 0;
}

// The average character width of a font in page units (0.01 inch): the
// measured one, else half the font's height.
int MehrZeichenBreite(const CSchrift& schrift)
{
    if (schrift.m_nZeichenBreite > 0) return schrift.m_nZeichenBreite;
    return std::max(1, schrift.m_nGroesse * 100 / 720 / 2);
}

// A value cell: "%d"; 0 as "0" (first row) or two blanks; a negative value " /".
std::string MehrWertText(int wert, bool nullZeigen)
{
    if (wert < 0) return " /";
    if (wert == 0) return nullZeigen ? "0" : "  ";
    return std::to_string(wert);
}

}  // namespace

CMehrarbeitBericht::CMehrarbeitBericht(CMaske& maske, int vonTag, int bisTag, const CElementPtrListe& auswahl)
    : CBericht(maske.GetMask0() != nullptr ? &maske.GetMask0()->m_Layout : nullptr,
               maske.GetMask0() != nullptr ? &maske.GetMask0()->m_DruckSchrift : nullptr),
      m_pMaske(&maske), m_pAuswahl(&auswahl), m_nVonTag(vonTag), m_nBisTag(bisTag)
{
    Beginn(1);
    SetSeitenText("Seite %3d");
    if (m_nBisTag < m_nVonTag) {
        CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
        if (m_nBisTag < schuljahr.GetBeginn().GetTag())
            m_nBisTag = schuljahr.GetEnde().GetTag();
        else if (m_nVonTag > schuljahr.GetEnde().GetTag())
            m_nVonTag = schuljahr.GetBeginn().GetTag();
    }
}

int CMehrarbeitBericht::TageProZeile(int seitenBreite, int zeichenBreite)
{
    const int w = seitenBreite / (std::max(1, zeichenBreite) * (kBreitenFaktor + 2) + 1);
    const int wochen = w - 4 > 33 ? kMehrWocheMax : (w - 8) / 7;
    return wochen > 0 ? wochen * 7 : 1;
}

bool CMehrarbeitBericht::Trenner2() const
{
    const CMask0* maske0 = m_pMaske->GetMask0();
    return maske0 != nullptr && maske0->GetDruckVariante() == 1;
}

void CMehrarbeitBericht::Aufbauen()
{
    CSeitenLayout& layout = Layout();
    if (layout.GetSeitenBreite() == 0) {
        // Not printed yet: an A4 page of the layout's orientation.
        const bool quer = layout.IsQuerformat();
        layout.CalcPage({quer ? 297 : 210, quer ? 210 : 297, quer ? 2970 : 2100, quer ? 2100 : 2970, quer ? 1 : 0});
    }
    m_nTageProZeile = TageProZeile(layout.GetSeitenBreite(), MehrZeichenBreite(Schrift()));

    // Part 0: the title and the print span.
    const int titelBand = Teil(0, 4);
    const int titel = NeueZelle(titelBand);
    SetZellFormat(titel, kMehrTitelProzent, kMehrProzent);
    SetText(titel, LinguaText(21009, 1));
    SetText(NeueZelle(titelBand), " ");
    SetText(NeueZelle(titelBand), " ");
    std::string spanne = CTagInfo(m_nVonTag).m_strLang;
    if (m_nBisTag != m_nVonTag) spanne += " - " + CTagInfo(m_nBisTag).m_strLang;
    SetText(NeueZelle(titelBand), spanne);

    // Part 1: the element heading with its three totals.
    m_nKopfBand = Teil(1, 4);
    m_nNameZelle = NeueZelle(m_nKopfBand);
    SetZellFormat(m_nNameZelle, kMehrTitelProzent, kMehrProzent);
    m_aKopfZellen.clear();
    for (int i = 0; i < 3; ++i) {
        m_aKopfZellen.push_back(NeueZelle(m_nKopfBand));
        SetZellFormat(m_aKopfZellen.back(), kMehrTitelProzent, kMehrProzent);
    }

    // Part 2: the day grid, a label and one column per day of a line.
    m_nGitterBand = Teil(2, 1);
    m_nLabelZelle = NeueZelle(m_nGitterBand);
    SetText(m_nLabelZelle, LinguaText(9031, 2));
    const CZeitraster& raster = TheZeitraster();
    m_aTagZellen.clear();
    for (int n = 1; n <= m_nTageProZeile; ++n) {
        const int zelle = NeueZelle(m_nGitterBand);
        m_aTagZellen.push_back(zelle);
        const int wochentag = n % 7 == 0 ? 7 : n % 7;
        const CZrTagDef* tag = raster.GetTagDef(wochentag);
        SetText(zelle, tag != nullptr ? tag->m_strKurz : std::string());
        SetZellFormat(zelle, kBreitenFaktor, kMehrBreite);
        if (wochentag == 7) SetZellFormat(zelle, 0, kMehrSiebterTag);
    }
}

void CMehrarbeitBericht::Abschliessen()
{
    if (m_pAuswahl == nullptr) return;
    CStatusDruckFortschritt fortschritt(GetModellStatusLeiste());
    fortschritt.Oeffnen(static_cast<int>(m_pAuswahl->m_apElemente.size()), LinguaText(21009, 1));
    int position = 0;
    for (CElement* element : m_pAuswahl->m_apElemente) {
        fortschritt.Setzen(++position);
        if (element == nullptr || element->m_cArt != 'L' || (element->m_nFlags1 & CElement::kNichtDrucken) != 0)
            continue;
        ElementBlock(static_cast<CLe&>(*element));
    }
    fortschritt.Schliessen();
}

void CMehrarbeitBericht::ElementBlock(CLe& lehrer)
{
    m_nSollSumme = 0;
    m_nIstSumme = 0;
    int korrekturSumme = 0;
    m_Zaehler.Reset();
    std::vector<CTagWerte> werte;
    for (int tag = m_nVonTag; tag <= m_nBisTag; ++tag) {
        TagRechnen(m_Zaehler, lehrer, tag, MehrTagFrei(tag));
        CTagWerte w;
        w.soll = m_Zaehler.m_nSoll;
        w.entfall = m_Zaehler.m_nEntfall;
        w.vertretungen = m_Zaehler.m_nVertretungen;
        w.korrektur = m_Zaehler.m_nKorrektur / 1000;
        w.ist = w.korrektur - w.entfall + w.vertretungen + w.soll;
        m_nIstSumme += w.korrektur;
        if (w.soll >= 0) {
            m_nIstSumme += w.soll - w.entfall + w.vertretungen;
            m_nSollSumme += w.soll;
        }
        korrekturSumme += m_Zaehler.m_nKorrektur;
        werte.push_back(w);
    }

    std::string name = lehrer.m_strName;
    if (!lehrer.m_strLangname.empty()) name += " - " + lehrer.m_strLangname;
    SetText(m_nNameZelle, name);
    SetText(m_aKopfZellen[0], std::to_string(m_nIstSumme - m_nSollSumme) + " " + LinguaText(21009, 1));
    SetText(m_aKopfZellen[1], " = " + std::to_string(m_nIstSumme));
    SetText(m_aKopfZellen[2], " - " + std::to_string(m_nSollSumme));
    NeueZeile(m_nKopfBand, kZeileLeeren);

    CDatum start = CDatum::FromTag(m_nVonTag);
    start.ToWochenAnfang();
    BlockZeilen(werte, start.GetTag(), korrekturSumme > 0);
}

void CMehrarbeitBericht::BlockZeilen(const std::vector<CTagWerte>& werte, int ersterTag, bool mitKorrektur)
{
    // The rows of a block: label text and the value of a day.
    struct CMehrZeile {
        std::string label;
        int CTagWerte::*wert;
    };
    const CMehrZeile zeilen[] = {
        {LinguaText(11306, 4), &CTagWerte::ist},          {LinguaText(11306, 3), &CTagWerte::soll},
        {LinguaText(22104, 2), &CTagWerte::entfall},      {LinguaText(22103, 3), &CTagWerte::vertretungen},
        {LinguaText(22160, 1), &CTagWerte::korrektur},
    };
    const int zeilenZahl = mitKorrektur ? 5 : 4;
    const std::uint32_t trenner = Trenner2() ? kZeileDoppelUnten : kZeileEinfachUnten;
    const auto wertAm = [&](int tag) -> const CTagWerte* {
        if (tag < m_nVonTag || tag > m_nBisTag) return nullptr;
        return &werte[static_cast<std::size_t>(tag - m_nVonTag)];
    };

    for (int block = ersterTag; block <= m_nBisTag; block += m_nTageProZeile) {
        // "Tag": the day of the month.
        SetText(m_nLabelZelle, LinguaText(9031, 2));
        for (int i = 0; i < m_nTageProZeile; ++i) {
            const int tag = block + i;
            SetText(m_aTagZellen[static_cast<std::size_t>(i)],
                    wertAm(tag) != nullptr ? std::to_string(CTagInfo(tag).m_nMonatsTag) + "." : std::string());
        }
        NeueZeile(m_nGitterBand, kZeileLeeren);
        for (int z = 0; z < zeilenZahl; ++z) {
            const CMehrZeile& zeile = zeilen[z];
            SetText(m_nLabelZelle, zeile.label);
            for (int i = 0; i < m_nTageProZeile; ++i) {
                const CTagWerte* w = wertAm(block + i);
                std::string text;
                if (w != nullptr) {
                    text = MehrWertText(w->*zeile.wert, z == 0);
                    if (z == 0 && w->ist != w->soll) text += "*";
                }
                SetText(m_aTagZellen[static_cast<std::size_t>(i)], text);
            }
            NeueZeile(m_nGitterBand, z == zeilenZahl - 1 ? trenner : kZeileLeeren);
        }
    }
}
