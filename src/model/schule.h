#pragma once
// The school context: everything that belongs to one school (its settings
// object with the element and lesson lists, time grid, school year, periods,
// read state, change list and whatever a folder keeps per school) is a part
// of one `CSchule`. The document owns its school; the accessors such as
// `TheDaten()` answer with the parts of this thread's current school.

#include <memory>

#include "base/teilespeicher.h"

class CDaten;
class CZeitraster;
class CUntListe;

class CSchule {
public:
    CSchule();
    CSchule(const CSchule&) = delete;
    CSchule& operator=(const CSchule&) = delete;
    ~CSchule();

    // The part of type T of this school, made on first use.
    template <class T>
    T& Teil()
    {
        return m_teile.Teil<T>();
    }
    template <class T>
    T* FindeTeil() const
    {
        return m_teile.FindeTeil<T>();
    }

    // Expires when the school goes: for owners that keep a school they do
    // not own to come back to.
    [[nodiscard]] std::weak_ptr<const void> Lebenszeichen() const { return m_pLebenszeichen; }

    // The parts every record and every placement asks for, kept at hand.
    CDaten& Daten() { return m_pDaten != nullptr ? *m_pDaten : DatenAnlegen(); }
    CZeitraster& Zeitraster() { return m_pZeitraster != nullptr ? *m_pZeitraster : ZeitrasterSuchen(); }
    CUntListe& UntListe();

private:
    friend CSchule* SchuleWaehlen(CSchule* schule);

    CDaten& DatenAnlegen();
    CZeitraster& ZeitrasterSuchen();

    CTeileSpeicher m_teile;
    std::shared_ptr<const void> m_pLebenszeichen = std::make_shared<char>();
    CDaten* m_pDaten = nullptr;
    CZeitraster* m_pZeitraster = nullptr;
};

CSchule* SchuleWaehlen(CSchule* schule);

// This thread's current school. A thread that has none selected works on a
// school of its own, made on first use.
CSchule& TheSchule();

// Makes `schule` this thread's current school (null: the thread's own) and
// returns the one current before. For owners whose lifetimes do not nest,
// such as documents; scopes use CSchulAuswahl.
CSchule* SchuleWaehlen(CSchule* schule);

// Makes a school current in this thread for its lifetime; the school current
// before comes back when it ends.
class CSchulAuswahl {
public:
    explicit CSchulAuswahl(CSchule& schule);
    CSchulAuswahl(const CSchulAuswahl&) = delete;
    CSchulAuswahl& operator=(const CSchulAuswahl&) = delete;
    ~CSchulAuswahl();

private:
    CSchule* m_pVorher;
};
