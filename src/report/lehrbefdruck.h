#pragma once
// CLehrbefDruck: the teaching-qualification print of the masks. For a
// teacher the subjects or subject groups of each qualification with the
// grade range and the weekly periods taught in them; for a subject (or any
// other kind) the teachers qualified for it.
// The mask print (list kind 18) creates it over its list and selection.

#include <string>
#include <vector>

class CElement;
class CListe;

class CLehrbefDruck {
public:
    // The list is the caller's and must outlive the print.
    explicit CLehrbefDruck(CListe& liste) : m_Liste(liste) {}

    // Parts, headings and columns for elements of the kind.
    void Setup(char art);
    // One block per element, in order.
    void Drucken(const std::vector<CElement*>& elemente);
    void LehrerBlock(const CElement& le);
    void FachBlock(const CElement& element);

private:
    void LehrbefZeile(const std::vector<std::string>& texte);

    CListe& m_Liste;
    bool m_bLehrer = false;
    int m_nKopfGruppe = 0;
    int m_aKopfZellen[2] = {};
    int m_nDetailGruppe = 0;
    std::vector<int> m_aZellen;
    bool m_bErsteZeile = true;
};
