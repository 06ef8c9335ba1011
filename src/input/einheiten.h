#pragma once
// The lesson units of the units grid: one row per lesson sequence with its
// properties (weekly periods, double periods from/to, block sizes). The
// properties are kept by unit name in the school's store, so that they
// survive building the rows anew.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CUnt;
class CUntFolg;

// What a row carries: a number, a range and a list of numbers.
class CEinheitWert {
public:
    virtual ~CEinheitWert() = default;

    [[nodiscard]] virtual bool IsKind(std::uint32_t flags) const { return flags == m_nArt; }
    [[nodiscard]] virtual std::string NumberText() const;
    // "from<sep>to"; empty when both are 0.
    [[nodiscard]] virtual std::string RangeText(std::string_view trenner) const;
    // The list entries above 2, separated.
    [[nodiscard]] virtual std::string ListText(std::string_view trenner) const;
    virtual void SetNumberText(std::string_view text);
    // Without separator the start is 0 and the end the whole text.
    virtual void SetRangeText(std::string_view text, std::string_view trenner);
    // Every token above 2 becomes an entry.
    virtual void SetListText(std::string_view text, std::string_view trenner);
    [[nodiscard]] virtual bool CheckNumber(int) const { return true; }
    [[nodiscard]] virtual bool CheckRange(int, int) const { return true; }
    [[nodiscard]] virtual bool CheckList(const std::vector<std::uint8_t>&) const { return true; }

    std::uint32_t m_nArt = 0;
    std::int32_t m_nZahl = 0;
    std::int32_t m_nVon = 0;
    std::int32_t m_nBis = 0;
    std::vector<std::uint8_t> m_aZahlen;
};

// One row: a lesson sequence's name and lessons and its value.
class CEinheit {
public:
    CEinheit(std::uint32_t art, std::string name, const CUntFolg* folge, CEinheitWert* wert)
        : m_nArt(art), m_strName(std::move(name)), m_pFolge(folge), m_pWert(wert)
    {
    }

    [[nodiscard]] CUnt* FirstLesson() const;
    [[nodiscard]] std::uint32_t GetKind() const { return m_nArt; }
    [[nodiscard]] int GetCount() const { return m_nAnzahl; }
    [[nodiscard]] std::string GetName() const { return m_strName; }
    // The numbers of the lessons not deleted, each once.
    [[nodiscard]] std::string LessonNumbersText(std::string_view trenner) const;
    // The short names of the elements of the lessons not deleted, each once.
    [[nodiscard]] std::string SubjectsText(std::string_view trenner) const;
    [[nodiscard]] std::string ClassesText(std::string_view trenner) const;
    [[nodiscard]] std::string TeachersText(std::string_view trenner) const;
    [[nodiscard]] std::string ExtraText() const { return {}; }
    [[nodiscard]] CEinheitWert& Wert() const { return *m_pWert; }

    int m_nAnzahl = 0;  // hidden when positive

private:
    [[nodiscard]] std::string ElementText(char art, std::string_view trenner) const;

    std::uint32_t m_nArt;
    std::string m_strName;
    const CUntFolg* m_pFolge;
    CEinheitWert* m_pWert;  // kept by the store
};

// The values by unit name (a part of the school).
class CEinheitenStore {
public:
    // A new empty value appended to the name's list.
    CEinheitWert& Neu(const std::string& name);
    // The name's list becomes the current one (none for an unknown name).
    void Select(const std::string& name);
    // The next value of the current list; null at its end.
    CEinheitWert* Naechster();
    void Clear() { m_Werte.clear(); }

private:
    std::map<std::string, std::vector<std::unique_ptr<CEinheitWert>>> m_Werte;
    std::vector<std::unique_ptr<CEinheitWert>>* m_pAktuell = nullptr;
    std::size_t m_nPosition = 0;
};

CEinheitenStore& TheEinheitenStore();

// The rows of the units grid.
class CEinheitenListe {
public:
    static constexpr std::uint32_t kFolgen = 0x01;
    static constexpr std::uint32_t kAlle = 0x11111111;

    CEinheitenListe() = default;
    CEinheitenListe(const CEinheitenListe&) = delete;
    CEinheitenListe& operator=(const CEinheitenListe&) = delete;

    // Removes the rows of the kinds, then, with bit 0, one row per stored
    // value of every lesson sequence (a new value for a new name).
    void Build(std::uint32_t maske);
    void Remove(std::uint32_t maske);
    [[nodiscard]] const std::vector<std::unique_ptr<CEinheit>>& Zeilen() const { return m_apEinheiten; }

private:
    std::vector<std::unique_ptr<CEinheit>> m_apEinheiten;
};
