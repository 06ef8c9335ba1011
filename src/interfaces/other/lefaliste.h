#pragma once
// The teacher-subject list ("Lehrer-Fach-Liste": for each chosen teacher
// the subjects taught and, optionally, the classes) and the subject-teacher
// list ("Fach-Lehrer-Liste": for each chosen subject its teachers and,
// optionally, the classes), with weekly hours and values. Both collect an
// element's numbers in a value table and write one block per element.

#include <array>
#include <string>
#include <vector>

#include "grid/druckoptionen.h"
#include "report/bericht.h"

class CElement;
class CElementPtrListe;
class CFa;
class CLe;
class CUnt;
class CWertTabelle;

// What both lists share: the heading and the writing of a block.
class CStundenWerteListe : public CBericht {
public:
    // The three options of the print choice (without empty elements, with
    // ignored lessons, with classes).
    SFaLeOptionen m_Optionen;

    void Aufbauen() override;
    // One block per chosen element, in the selection's order.
    void Abschliessen() override;

protected:
    // The element list is the caller's and must outlive the list.
    CStundenWerteListe(const CElementPtrListe* elemente, const CSeitenLayout* layout, const CSchrift* schrift,
                       int titelZeile);
    // Writes the block of one chosen element.
    virtual void SchreibeElement(const CElement& element) = 0;
    // Writes a block: the element line under `name` with the table's sums,
    // a line per entry (named by `eintragName`) and, with classes, a line
    // per class under each entry. Nothing when empty elements are left out
    // and the hours are 0.
    void SchreibeBlock(const std::string& name, const CWertTabelle& tabelle,
                       std::string (*eintragName)(const CElement*, const std::string&));
    // Whether the lesson counts with the options (deleted and, unless wanted,
    // ignored lessons do not).
    [[nodiscard]] bool UntZaehlt(const CUnt& unt) const;

private:
    // The name, hours and value cells of the element, entry and class lines.
    struct SZeilenArt {
        int nBand = 0;
        std::array<int, 3> aZellen{};
    };
    void SchreibeZeile(const SZeilenArt& art, const std::string& name, double stunden, double wert);

    const CElementPtrListe* m_pElemente;
    std::array<SZeilenArt, 3> m_aArten{};
};

class CLeFaListe final : public CStundenWerteListe {
public:
    CLeFaListe(const CElementPtrListe* lehrer, const CSeitenLayout* layout, const CSchrift* schrift);

    // The teacher's lessons by subject (and class) into the table; with a
    // subject group (its subjects) only the lines of those subjects.
    void SammleLehrer(const CLe& lehrer, CWertTabelle& tabelle, const std::vector<CFa*>* gruppe = nullptr) const;
    void SchreibeLehrer(const CLe& lehrer);

protected:
    void SchreibeElement(const CElement& element) override;
};

class CFaLeListe final : public CStundenWerteListe {
public:
    CFaLeListe(const CElementPtrListe* faecher, const CSeitenLayout* layout, const CSchrift* schrift);

    // Every lesson line of the subject by teacher (and class) into the table.
    void SammleFach(const CFa& fach, CWertTabelle& tabelle) const;
    void SchreibeFach(const CFa& fach);

protected:
    void SchreibeElement(const CElement& element) override;
};
