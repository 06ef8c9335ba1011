#include "report/klassenkonferenz.h"

#include <algorithm>
#include <string>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/unterrichtmit.h"
#include "model/untliste.h"

namespace {

constexpr std::uint32_t kKonferenzErsteZeile = 0xfe000010;
constexpr std::uint32_t kKonferenzZeile = 0xfe000001;
constexpr std::uint32_t kKonferenzRegel = 0x40000;


}  // namespace

CKlassenkonferenzListe::CKlassenkonferenzListe(const std::vector<CElement*>* klassen, const CSeitenLayout* layout,
                                               const CSchrift* schrift)
    : CBericht(layout, schrift), m_pKlassen(klassen)
{
    Beginn(1);
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

void CKlassenkonferenzListe::SetOptionen(int eintraege, int mitFaechern, int drucknamen)
{
    // The grouping needs at least one entry per line; stored mask data may
    // hold any number.
    m_nEintraege = std::clamp(eintraege, 1, kMaxEintraege);
    m_nMitFaechern = mitFaechern;
    m_nDrucknamen = drucknamen;
}

void CKlassenkonferenzListe::Aufbauen()
{
    const int titelGruppe = Teil(0, 4);
    const int titel = NeueZelle(titelGruppe, 0);
    SetText(titel, LinguaText(41116, 1), 0);
    SetZellFormat(titel, 150, 2);
    SetTeilFormat(titelGruppe, 0, 1, 0xF7000002);
    const int kopf = Teil(1, 8);
    m_nDatenGruppe = Teil(1, 1);
    SetTeilFormat(m_nDatenGruppe, 1, 0, 0xF7000030);
    const auto spalte = [this, kopf](int text, int zeile) {
        const int ueberschrift = NeueZelle(kopf);
        SetText(ueberschrift, LinguaText(text, zeile));
        SetZellFormat(ueberschrift, 0, kKonferenzRegel);
        const int zelle = NeueZelle(m_nDatenGruppe);
        SetZellFormat(zelle, 0, kKonferenzRegel);
        return zelle;
    };
    m_nKlassenZelle = spalte(6020, 1);
    m_nLehrerZelle = m_nMitFaechern != 0 ? spalte(6021, 1) : 0;
    m_aEintragZellen.clear();
    for (int i = 0; i < m_nEintraege; ++i) {
        const int ueberschrift = NeueZelle(kopf);
        if (i == 0) SetText(ueberschrift, m_nMitFaechern != 0 ? LinguaText(6033, 1) : LinguaText(11215, 4), 0xFB000001);
        m_aEintragZellen.push_back(NeueZelle(m_nDatenGruppe));
    }
}

std::string CKlassenkonferenzListe::LehrerName(const CLe& lehrer) const
{
    return m_nDrucknamen != 0 ? lehrer.GetText(1) : lehrer.m_strName;
}

void CKlassenkonferenzListe::KonferenzZeile(std::uint32_t& flags)
{
    NeueZeile(m_nDatenGruppe, flags | kKonferenzZeile, 0, {}, 0);
    flags = 0;
}

void CKlassenkonferenzListe::Abschliessen()
{
    if (m_pKlassen == nullptr) return;
    const auto eintraege = static_cast<std::size_t>(m_aEintragZellen.size());
    std::uint32_t flags = kKonferenzErsteZeile;
    for (const CElement* element : *m_pKlassen) {
        const auto* klasse = dynamic_cast<const CKla*>(element);
        if (klasse == nullptr) continue;
        SetText(m_nKlassenZelle, klasse->m_strName);
        LehrerDerKlasse(*klasse);
        if (m_nMitFaechern == 0) {
            for (std::size_t i = 0; i < m_apLehrer.size(); ++i) {
                SetText(m_aEintragZellen[i % eintraege], LehrerName(*m_apLehrer[i]));
                if (i % eintraege == eintraege - 1 || i + 1 == m_apLehrer.size()) KonferenzZeile(flags);
            }
            continue;
        }
        for (const CLe* lehrer : m_apLehrer) {
            SetText(m_nLehrerZelle, LehrerName(*lehrer));
            FaecherDesLehrers(*lehrer, *klasse);
            for (std::size_t i = 0; i < m_apFaecher.size(); ++i) {
                SetText(m_aEintragZellen[i % eintraege], m_apFaecher[i]->m_strName);
                if (i % eintraege == eintraege - 1 && i + 1 < m_apFaecher.size()) KonferenzZeile(flags);
            }
            KonferenzZeile(flags);
        }
    }
}

void CKlassenkonferenzListe::LehrerDerKlasse(const CKla& klasse)
{
    m_apLehrer.clear();
    m_pKlassenlehrer = nullptr;
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return;
    for (int i = 0; i < liste->GetSize(); ++i) {
        auto* lehrer = dynamic_cast<CLe*>(liste->GetAt(i));
        if (lehrer == nullptr || !HatUnterrichtMit(*lehrer, klasse)) continue;
        if (m_pKlassenlehrer == nullptr && lehrer->m_strName == klasse.m_strKlassenlehrer) {
            m_pKlassenlehrer = lehrer;
            continue;
        }
        m_apLehrer.push_back(lehrer);
    }
    if (m_pKlassenlehrer != nullptr) m_apLehrer.insert(m_apLehrer.begin(), m_pKlassenlehrer);
}

void CKlassenkonferenzListe::FaecherDesLehrers(const CLe& lehrer, const CKla& klasse)
{
    m_apFaecher.clear();
    for (const std::unique_ptr<CUnt>& unt : TheUntListe().Unterrichte()) {
        const auto kla = std::find(unt->m_apKla.begin(), unt->m_apKla.end(), &klasse);
        if (kla == unt->m_apKla.end()) continue;
        const int index = static_cast<int>(kla - unt->m_apKla.begin());
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            if (zeile.m_nLeIndex < 1 || zeile.m_nLeIndex > unt->m_apLe.size() || zeile.m_nFaIndex < 1 ||
                zeile.m_nFaIndex > unt->m_apFa.size()) {
                continue;
            }
            if (unt->m_apLe[zeile.m_nLeIndex - 1U] != &lehrer || !zeile.HatKlasse(index + 1)) continue;
            CFa* fach = unt->m_apFa[zeile.m_nFaIndex - 1U];
            if (std::find(m_apFaecher.begin(), m_apFaecher.end(), fach) == m_apFaecher.end()) m_apFaecher.push_back(fach);
        }
    }
}
