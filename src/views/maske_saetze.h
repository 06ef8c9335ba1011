#pragma once
// CMaskeSaetze: the part of a period mask that depends on its record type
// (absences, events, reductions): the rows, the current record, writing
// them into the grid, deleting and series changes over them.

#include <algorithm>
#include <functional>
#include <vector>

#include "model/feld.h"
#include "views/maske_zeitraum.h"

// The part of a period mask that depends on its record type: the rows and
// the current record (records with a number `m_nNummer`, owned elsewhere).
template <class T>
class CMaskeSaetze : public CMaskeZeitraum {
public:
    using CMaskeZeitraum::CMaskeZeitraum;

    [[nodiscard]] const std::vector<T*>& GetZeilen() const { return m_apZeilen; }
    [[nodiscard]] int GetZeilenZahl() const override { return static_cast<int>(m_apZeilen.size()); }
    [[nodiscard]] int ZeilenNummer(int i) const override { return m_apZeilen[static_cast<std::size_t>(i)]->m_nNummer; }
    void SwapZeilen(int a, int b) override
    {
        std::swap(m_apZeilen[static_cast<std::size_t>(a)], m_apZeilen[static_cast<std::size_t>(b)]);
    }
    [[nodiscard]] int AktNummer() const override { return m_pAkt != nullptr ? m_pAkt->m_nNummer : 0; }
    void LadeZeile(int i) override { LoadRecord(m_apZeilen[static_cast<std::size_t>(i)]); }
    [[nodiscard]] bool ZeileGeloescht(int i) const override { return m_apZeilen[static_cast<std::size_t>(i)]->IsGeloescht(); }
    // The record's values into the fields; it becomes the current one.
    virtual void LoadRecord(T* satz) = 0;
    // True for a record that is shown but not edited here (grey row).
    [[nodiscard]] virtual bool IstNurLesen(const T& satz) const { return (void)satz, false; }

protected:
    [[nodiscard]] bool IstGelistet(const T* satz) const
    {
        return std::find(m_apZeilen.begin(), m_apZeilen.end(), satz) != m_apZeilen.end();
    }
    // The grid row of a listed record; -1 when it is not listed.
    [[nodiscard]] int ZeileVon(const T* satz) const
    {
        const auto it = std::find(m_apZeilen.begin(), m_apZeilen.end(), satz);
        return it == m_apZeilen.end() ? -1 : static_cast<int>(it - m_apZeilen.begin()) + 1;
    }

    // The end of building the rows: sorted unless flag bit 1, the first
    // current.
    void ZeilenFertig(int flags)
    {
        if ((flags & 2) == 0) SortiereZeilen(m_apZeilen);
        m_pAkt = m_apZeilen.empty() ? nullptr : m_apZeilen.front();
    }
    // The record that stays current after a rebuild: the remembered one
    // when still listed, else the first, else none.
    [[nodiscard]] T* NachAufbau(T* gemerkt) const
    {
        if (gemerkt != nullptr && IstGelistet(gemerkt)) return gemerkt;
        return m_apZeilen.empty() ? nullptr : m_apZeilen.front();
    }
    // Writes one row per record (read-only ones grey) and, with
    // `eingabeZeile`, an empty input row; the current record is none
    // without rows, the first with flag bit 0, else `gemerkt` when it is
    // listed (otherwise none, or the first with `ersterSonst`). Its row
    // becomes the grid's current row and it is loaded into the fields.
    void SchreibeSaetze(int flags, T* gemerkt, bool ersterSonst, bool eingabeZeile)
    {
        m_nFuellZustand = 2;
        SpaltenAufbauen();
        SetzeRedraw(false);
        const int n = GetZeilenZahl();
        SetzeZeilen(n + 1);
        for (int i = 0; i < n; ++i) {
            T* satz = m_apZeilen[static_cast<std::size_t>(i)];
            LoadRecord(satz);
            SchreibeZeile(i + 1, IstNurLesen(*satz));
        }
        SpaltenFormatieren(flags);
        if (n == 0) {
            m_pAkt = nullptr;
        } else if ((flags & 1) != 0 || (ersterSonst && !IstGelistet(gemerkt))) {
            m_pAkt = m_apZeilen.front();
        } else {
            m_pAkt = IstGelistet(gemerkt) ? gemerkt : nullptr;
        }
        if (eingabeZeile) EingabeZeile(n + 1);
        SetzeRedraw(true);
        if (m_pAkt != nullptr) {
            AktuelleZeile(ZeileVon(m_pAkt));
            LoadRecord(m_pAkt);
        }
        m_nFuellZustand = 0;
    }
    // Writes the current record's row again; a record that is not listed
    // rebuilds the rows first (FillZeilen with `fuellFlags`).
    void ZeigeAktuell(int fuellFlags)
    {
        if (m_pAkt == nullptr || GetSpalten() == nullptr) return;
        if (!IstGelistet(m_pAkt)) {
            m_bNeuAufbau = true;
            FillZeilen(fuellFlags);
            if (m_pAkt == nullptr || !IstGelistet(m_pAkt)) return;
        }
        LoadRecord(m_pAkt);
        SchreibeZeile(ZeileVon(m_pAkt), IstNurLesen(*m_pAkt));
    }
    // The records of the row indices.
    [[nodiscard]] std::vector<T*> SaetzeVon(const std::vector<int>& indizes) const
    {
        std::vector<T*> saetze;
        for (const int i : indizes) saetze.push_back(m_apZeilen[static_cast<std::size_t>(i)]);
        return saetze;
    }
    // CheckAlleRechte over records.
    static int CheckSatzRechte(const std::vector<T*>& saetze, int art)
    {
        return CheckAlleRechte(std::vector<CElement0*>(saetze.begin(), saetze.end()), art);
    }
    // Deleting records: every record's right first (a refusal deletes
    // none), then question 20019; on Yes `loeschen` takes each, the rows
    // are rebuilt and the document is modified.
    void SaetzeLoeschen(const std::vector<T*>& saetze, int art, const std::function<void(T&)>& loeschen)
    {
        if (CheckSatzRechte(saetze, art) == 0 || !LoeschenFrage()) return;
        for (T* satz : saetze) loeschen(*satz);
        m_pAkt = nullptr;
        NachLoeschen();
    }
    // A series change: each record is loaded, the field of the id takes the
    // series value and `speichern` stores it; the views manager's series
    // flag is on meanwhile; then the rows are rebuilt and filled.
    void SerieSpeichern(const std::vector<T*>& ziele, int feldId, const std::function<void(T&, CFeld&)>& speichern)
    {
        SerieAnfang(true);
        for (T* satz : ziele) {
            LoadRecord(satz);
            CFeld* ziel = Feld(feldId);
            if (ziel == nullptr) break;
            ziel->m_strNeu = m_strSerieNeu;
            speichern(*satz, *ziel);
        }
        SerieAnfang(false);
        m_bNeuAufbau = true;
        FillZeilen(0);
    }

    std::vector<T*> m_apZeilen;  // in grid order; not owned
    T* m_pAkt = nullptr;         // the current record
};
