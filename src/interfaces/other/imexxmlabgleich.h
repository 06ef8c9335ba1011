#pragma once
// CImExXmlAbgleich: the common worker of the Spanish XML interfaces. An
// import reads one table of the file at a time: with an entry list every
// item becomes an entry, linked at once to the element whose foreign key
// equals the item's id, and the matching step (a dialog the interface
// supplies) lets the user link, unlink and choose what is created before
// the entries are applied; without an entry list every item is imported at
// once. An export walks the elements of a kind and lets the subclass append
// its XML elements below the export parent; the file is saved as indented
// text.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "interfaces/datenabgleich.h"
#include "interfaces/imexxml.h"
#include "interfaces/other/spankurzname.h"

class CElement;
class CUnt;

// One item of a matched table. Apply copies its names into the linked
// element.
class CImExAbgleichEintrag : public CDatenabgleichEintrag {
public:
    using CDatenabgleichEintrag::CDatenabgleichEintrag;
    void Apply() override;
};

using CImExAbgleichListe = std::vector<std::unique_ptr<CImExAbgleichEintrag>>;

class CImExXmlAbgleich : public CImExXml {
public:
    // The matching dialog over the entries: true when it ended with OK
    // (the entries' check boxes are then in m_bChecked). `mitVorname`:
    // teachers show and compare their first name.
    using AbgleichFn = std::function<bool(const std::vector<CDatenabgleichEintrag*>& eintraege, bool mitVorname)>;

    // `sektion`: the interface's settings section (its Debug key).
    CImExXmlAbgleich(char modus, std::filesystem::path datei, std::string_view sektion);
    ~CImExXmlAbgleich() override;

    // Every row of the path below the document element: with an entry list
    // through matching, without one imported at once. 0, or -1 when the
    // table cannot be selected or a row not read or imported.
    int ImportTabelle(int art, CImExAbgleichListe* liste, const std::string& pfad);
    // The matching dialog over the entries; after OK the linked entries
    // are applied and the checked unlinked ones found or created by their
    // short name. The list is emptied in any case; an empty list shows
    // nothing.
    void RunAbgleich(CImExAbgleichListe& liste, int art);
    // Every exported lesson under each of its teachers.
    void BuildLeUnterricht();
    // The export loop over the elements of the kind: 0.
    int ExportTabelle(int art);
    // Export: saves the file (-1 when that fails); import: 0.
    int Close() override;
    // The document as indented text into the file.
    virtual int Save();

    // Without a dialog the matching ends as with OK.
    void SetAbgleich(AbgleichFn abgleich) { m_Abgleich = std::move(abgleich); }
    [[nodiscard]] bool IsDebug() const { return m_bDebug; }
    // The id, with Debug followed by "#" and the element's long name (only
    // for a non-empty id).
    [[nodiscard]] std::string DebugId(const std::string& id, const CElement* element) const;
    // The lessons of the teacher in the teacher-lesson map.
    [[nodiscard]] const std::vector<CUnt*>& LeUnterricht(const CElement* lehrer) const;
    [[nodiscard]] CKurznamenZaehler& Kurznamen() { return m_Kurznamen; }

    // The item's id as the record's raw line (lookup by foreign key) and as
    // field 1, which becomes the element's foreign key.
    static void IdSetzen(CImExSatz& satz, const std::string& id);
    // A new lesson (a lesson line of key "0") with the class, teacher and
    // subject of these display names (each may be empty).
    static void NeuerUnterricht(const std::string& klasse, const std::string& lehrer, const std::string& fach);

protected:
    // The follow-up for an element created from an unlinked entry.
    virtual void NeuesElement(int /*art*/, CElement& /*element*/) {}
    // Teachers show their first name in the matching dialog.
    [[nodiscard]] virtual bool MitVorname() const { return true; }
    // After a row of the kind was read (Saga: the nested rows of a group).
    virtual int NachZeile(int /*art*/) { return 0; }

    // The position of the last nested child read from the current row, -1
    // when the next row is due.
    int m_nKindIndex = -1;
    // The element under which exported records are appended.
    pugi::xml_node m_ExportParent;
    pugi::xml_node m_AktParent;

private:
    bool m_bDebug = false;
    AbgleichFn m_Abgleich;
    std::map<const CElement*, std::vector<CUnt*>> m_LeUnterricht;
    std::vector<CUnt*> m_KeineUnterrichte;
    CKurznamenZaehler m_Kurznamen;
};
