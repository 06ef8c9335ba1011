#pragma once
// CBericht: a report - a list that knows how to lay itself out
// (Aufbauen) and fill itself (Abschliessen). A report view has it rebuilt
// from an empty list at every print or preview preparation, since ending a
// print empties the list. The report owns its page layout and its font.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "report/liste.h"

class CBild;
class IDruckBild;

class CBericht : public CListe {
public:
    // The size of the standard report font, in tenths of a point.
    static constexpr int kStandardGroesse = 100;

    // A copy of the layout (the default margins without one) and of the
    // font (the standard print font at 10 points without one). The report
    // becomes the current list, its title empty.
    explicit CBericht(const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    // Restores the default page-number format of the print header.
    ~CBericht() override;
    CBericht(const CBericht&) = delete;
    CBericht& operator=(const CBericht&) = delete;

    // Lays out, marks the report built, then fills; the background picture
    // becomes the print picture of the built list.
    virtual void Erstellen();
    // The page-number format of the print header ("Seite %3d").
    virtual void SetSeitenText(std::string_view format);
    // Starts HTML output under the title with the report's font.
    virtual int StartHtml(std::string_view titel);
    // Parts, groups, headings and formats; builds from an empty list.
    virtual void Aufbauen() = 0;
    // The data lines.
    virtual void Abschliessen() = 0;

    // Copies the font; null changes nothing.
    void SetSchrift(const CSchrift* schrift);
    // The background picture printed on every page (a copy of the picture;
    // null or a picture without a file: none).
    void SetHintergrund(const CBild* bild);
    void SetDirekt(int direkt) { m_nDirekt = direkt; }
    [[nodiscard]] int GetDirekt() const { return m_nDirekt; }
    [[nodiscard]] int IsAbgebrochen() const { return m_nAbgebrochen; }
    void SetAbgebrochen(int abgebrochen) { m_nAbgebrochen = abgebrochen; }
    [[nodiscard]] int IsErstellt() const { return m_nErstellt; }

    [[nodiscard]] CSeitenLayout& Layout() { return *m_pEigenesLayout; }
    [[nodiscard]] const CSchrift& Schrift() const { return *m_pEigeneSchrift; }

private:
    std::unique_ptr<CSeitenLayout> m_pEigenesLayout;
    std::unique_ptr<CSchrift> m_pEigeneSchrift;
    std::unique_ptr<IDruckBild> m_pHintergrund;
    std::optional<std::string> m_strSeitenFormat;  // set by SetSeitenText
    int m_nDirekt = 0;
    int m_nAbgebrochen = 0;
    int m_nErstellt = 0;
};
