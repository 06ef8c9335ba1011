#pragma once
// The program's own choice boxes for master data: a kind of element, one
// element of a kind (or an absence, or nothing), and an element with extra
// filters or a grade number. They fill themselves from the element lists,
// select by element, find the element the user types and tell their owner
// of a new choice by the signal `benachrichtigt` with the notification
// codes 1 (element chosen), 2 (element named) and 4 (kind chosen).

#include <QComboBox>
#include <cstdint>
#include <string>
#include <vector>

#include "base/datum.h"

class CElement;
class CElListe;

// Notification codes.
inline constexpr int kComboElementGewaehlt = 1;
inline constexpr int kComboElementBenannt = 2;
inline constexpr int kComboArtGewaehlt = 4;

class CElementArtCombo final : public QComboBox {
    Q_OBJECT
public:
    explicit CElementArtCombo(QWidget* parent = nullptr);

    // Empties the list; the kind becomes blank.
    void Reset();
    void AddArt(char art);
    void SelectArt(char art);
    [[nodiscard]] char GetArt() const { return m_cArt; }

signals:
    void benachrichtigt(int id, int code);

private:
    void OnSelChange(int index);

    char m_cArt = ' ';
};

class CElementCombo final : public QComboBox {
    Q_OBJECT
public:
    // FillElements flags.
    static constexpr int kLeerEintrag = 0x01;   // a blank first line, nothing preselected
    static constexpr int kOhneAlle = 0x02;      // no "- Alle -"; the first element preselected
    static constexpr int kNeuFuellen = 0x04;    // refill even for the same kind
    static constexpr int kOffeneVertretungen = 0x08;
    static constexpr int kNurMarkierteFaecher = 0x10;
    static constexpr int kMitLangname = 0x20;

    explicit CElementCombo(QWidget* parent = nullptr);

    void FillElements(char art, int flags);
    // Selects the element's line, or the blank or "- Alle -" line.
    void SelectElement(CElement* element);
    // The single line "Abfrage-Ansicht." of a query view.
    void SetQueryEntry(char art);
    // The date range of the absences (kind A).
    void SetZeitraum(const CDatum& von, const CDatum& bis)
    {
        m_Von = von;
        m_Bis = bis;
    }
    void SetId(int id) { m_nId = id; }

    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] CElement* GetElement() const { return m_pElement; }
    [[nodiscard]] int GetAbsenz() const { return m_nAbsenz; }

    // The handlers of the box's own notifications.
    void OnEditChange(const QString& text);
    void OnSelChange(int index);
    void OnDropDown();

signals:
    void benachrichtigt(int id, int code);

protected:
    void showPopup() override;

private:
    void FillAbsenceEntries();

    char m_cArt = ' ';
    CElement* m_pElement = nullptr;
    int m_nAbsenz = 0;
    CDatum m_Von;
    CDatum m_Bis;
    bool m_bLeerEintrag = false;
    int m_nZaehler = 0;
    int m_nId = 0;
    bool m_bFuellt = false;
};

class CElementFilterCombo final : public QComboBox {
    Q_OBJECT
public:
    // Fill flags.
    static constexpr int kLeerEintrag = 0x01;
    static constexpr int kOhneAlle = 0x02;
    static constexpr int kNurKursKlassen = 0x04;
    static constexpr int kNurDesBesitzers = 0x08;
    static constexpr int kNurJahrgang = 0x10;
    static constexpr int kNeuFuellen = 0x20;  // refill even for the same kind (another grade)

    explicit CElementFilterCombo(QWidget* parent = nullptr);

    void Fill(char art, int flags, int id);
    [[nodiscard]] CElement* GetSelectedElement() const;
    // The selected line as a number becomes the grade filter.
    int GetSelectedNumber();
    void SelectElement(CElement* element);
    void SelectNumber(int nummer);
    // The element students are filtered by (flag 8).
    void SetBesitzerFilter(CElement* element) { m_pFilter = element; }
    void SetJahrgangFilter(std::uint8_t jahrgang) { m_nJahrgang = jahrgang; }
    // Forgets the kind, so that the next Fill fills the box again.
    void KindVergessen() { m_cArt = 0; }
    [[nodiscard]] const std::vector<std::uint16_t>& GetJahrgaenge() const { return m_aJahrgaenge; }

    void OnEditUpdate(const QString& text);

signals:
    void benachrichtigt(int id, int code);

private:
    char m_cArt = 0;
    CElement* m_pElement = nullptr;
    CElListe* m_pListe = nullptr;
    CElement* m_pFilter = nullptr;
    std::vector<std::uint16_t> m_aJahrgaenge;
    int m_nId = 0;
    std::uint8_t m_nJahrgang = 0;
    bool m_bFuellt = false;
};
