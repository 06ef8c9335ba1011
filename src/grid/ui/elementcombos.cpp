#include "grid/ui/elementcombos.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "grid/elementcombotext.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"

namespace {

QString ComboQ(const std::string& text) { return QString::fromStdString(text); }

std::string ComboAlle() { return LinguaText(6029, 2); }

// The subject flag that the choice of flag 0x10 asks for.
constexpr std::uint8_t kComboFachMarke = CFa::kHauptfach;
// The class flag of course classes (third flag byte).
constexpr std::uint8_t kComboKursKlasse = 0x40;
// The substitution view's class box.
constexpr int kComboVertretungsKlassen = 22128;

// The index of the line naming the element: its name exactly, else the
// first line beginning with it; -1 when none.
int ComboZeileVon(const QComboBox& box, const std::string& name, char art)
{
    int anfang = -1;
    for (int i = 0; i < box.count(); ++i) {
        const std::string zeile = box.itemText(i).toStdString();
        if (ElementComboZeilenName(zeile, art) == name) return i;
        if (anfang < 0 && zeile.starts_with(name)) anfang = i;
    }
    return anfang;
}

}  // namespace

// ---- kinds ---------------------------------------------------------------------------

CElementArtCombo::CElementArtCombo(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &CElementArtCombo::OnSelChange);
}

void CElementArtCombo::Reset()
{
    clear();
    m_cArt = ' ';
}

void CElementArtCombo::AddArt(char art) { addItem(ComboQ(ElementArtText(art)), ElementArtIndex(art)); }

void CElementArtCombo::SelectArt(char art)
{
    const QString text = ComboQ(ElementArtText(art));
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text)) {
            setCurrentIndex(i);
            break;
        }
    }
    m_cArt = art;
}

void CElementArtCombo::OnSelChange(int index)
{
    m_cArt = ElementArtVonIndex(itemData(index).toInt());
    emit benachrichtigt(0, kComboArtGewaehlt);
}

// ---- elements ------------------------------------------------------------------------

CElementCombo::CElementCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &CElementCombo::OnSelChange);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CElementCombo::OnEditChange);
}

void CElementCombo::FillElements(char art, int flags)
{
    if (art == m_cArt && (flags & kNeuFuellen) == 0) return;
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    m_cArt = art;
    m_pElement = nullptr;
    m_nAbsenz = 0;
    clear();
    m_nZaehler = 0;
    m_bLeerEintrag = false;
    if ((flags & kLeerEintrag) != 0) {
        addItem(" ");
        m_bLeerEintrag = true;
    } else if ((flags & kOhneAlle) == 0) {
        addItem(ComboQ(ComboAlle()));
    }
    if (art == 'A') {
        FillAbsenceEntries();
    } else if (const CElListe* liste = TheDaten().GetListe(art)) {
        const IVertretungsDienste* vertretung = GetVertretungsDienste();
        for (const auto& element : liste->Elemente()) {
            if (element == nullptr || element->IsGeloescht()) continue;
            if ((flags & kNurMarkierteFaecher) != 0 && art == 'F') {
                const auto* fa = dynamic_cast<const CFa*>(element.get());
                if (fa == nullptr || (fa->m_nCodes1 & kComboFachMarke) == 0) continue;
            }
            std::string zeile = element->m_strName;
            if ((flags & kOffeneVertretungen) != 0 && art == 'K' && vertretung != nullptr) {
                const int offen = vertretung->OffeneVertretungen(*element, AktuellesSchuljahr().m_Heute,
                                                                  TheZeitraster().GetTage());
                if (offen > 0) zeile += "  (" + std::to_string(offen) + " " + LinguaText(22135, 1) + ")";
            }
            if ((flags & kMitLangname) != 0) zeile += " // " + element->m_strLangname;
            addItem(ComboQ(zeile));
            ++m_nZaehler;
            if ((flags & (kOhneAlle | kLeerEintrag)) == kOhneAlle && m_pElement == nullptr) m_pElement = element.get();
        }
    }
    SelectElement(m_pElement);
}

void CElementCombo::FillAbsenceEntries()
{
    const IVertretungsDienste* vertretung = GetVertretungsDienste();
    if (vertretung == nullptr) return;
    for (const CAbsenzSicht& absenz : vertretung->GetAbsenzen()) {
        if (absenz.nummer <= 0 || absenz.geloescht) continue;
        if (absenz.von.GetTag() > m_Bis.GetTag() || absenz.bis.GetTag() < m_Von.GetTag()) continue;
        addItem(ComboQ(std::to_string(absenz.nummer) + "/" + absenz.elementName));
        ++m_nZaehler;
    }
}

void CElementCombo::SelectElement(CElement* element)
{
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    int zeile = -1;
    if (element != nullptr) {
        zeile = ComboZeileVon(*this, element->m_strName, m_cArt);
    } else if (m_bLeerEintrag) {
        zeile = findText(" ");
    } else {
        zeile = findText(ComboQ(ComboAlle()));
    }
    setCurrentIndex(zeile);
}

void CElementCombo::SetQueryEntry(char art)
{
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    m_cArt = art;
    m_pElement = nullptr;
    clear();
    addItem(ComboQ(LinguaText(2911, 1)));
    setCurrentIndex(0);
}

void CElementCombo::OnEditChange(const QString& text)
{
    if (m_bFuellt) return;
    CElement* gefunden = TheDaten().FindElement(text.toStdString(), std::string(1, m_cArt), 0);
    if (gefunden == nullptr) return;
    m_pElement = gefunden;
    emit benachrichtigt(m_nId, kComboElementGewaehlt);
}

void CElementCombo::OnSelChange(int index)
{
    if (m_bFuellt || index < 0) return;
    const std::string name = ElementComboZeilenName(itemText(index).toStdString(), m_cArt);
    if (m_cArt == 'A') {
        m_nAbsenz = std::atoi(name.substr(0, name.find('/')).c_str());
        m_pElement = nullptr;
    } else {
        m_pElement = TheDaten().FindElement(name, std::string(1, m_cArt), 0);
    }
    emit benachrichtigt(m_nId, kComboElementGewaehlt);
}

void CElementCombo::OnDropDown()
{
    const int index = currentIndex();
    if (index < 0) return;
    const bool vertretung = (TheDaten().GetModus() & CDaten::kModusVertretung) != 0;
    if (m_cArt == 'K' && vertretung && m_nId == kComboVertretungsKlassen) {
        CElement* behalten = m_pElement;
        FillElements(m_cArt, kOhneAlle | kNeuFuellen | kOffeneVertretungen);
        m_pElement = behalten;
        SelectElement(behalten);
    } else if (itemText(index).indexOf(',', 1) > 0) {
        CElement* behalten = m_pElement;
        FillElements(m_cArt, kOhneAlle | kNeuFuellen);
        m_pElement = behalten;
        SelectElement(behalten);
    }
}

void CElementCombo::showPopup()
{
    OnDropDown();
    QComboBox::showPopup();
}

// ---- elements with filters -----------------------------------------------------------

CElementFilterCombo::CElementFilterCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CElementFilterCombo::OnEditUpdate);
}

void CElementFilterCombo::Fill(char art, int flags, int id)
{
    if (art == m_cArt && (flags & kNeuFuellen) == 0) return;
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    m_nId = id;
    m_cArt = art;
    m_pElement = nullptr;
    clear();
    if ((flags & kLeerEintrag) != 0) {
        addItem(" ");
    } else if ((flags & kOhneAlle) == 0) {
        addItem(ComboQ(ComboAlle()));
    }
    const bool stufen = art == '=';
    m_pListe = TheDaten().GetListe(stufen ? 'K' : art);
    if (stufen) m_aJahrgaenge.clear();
    if (m_pListe != nullptr) {
        for (const auto& eintrag : m_pListe->Elemente()) {
            CElement* element = eintrag.get();
            if (element == nullptr || element->IsGeloescht() || element->m_strName == ".") continue;
            if (const auto* kla = dynamic_cast<const CKla*>(element)) {
                if ((flags & kNurKursKlassen) != 0 && (kla->m_nKlaFlagsC & kComboKursKlasse) == 0) continue;
                if ((flags & kNurJahrgang) != 0 && m_nJahrgang != 0 && kla->m_nJahrgang != m_nJahrgang) continue;
                if (stufen) {
                    const auto stufe = static_cast<std::uint16_t>(kla->m_nJahrgang);
                    if (std::find(m_aJahrgaenge.begin(), m_aJahrgaenge.end(), stufe) == m_aJahrgaenge.end()) {
                        m_aJahrgaenge.insert(std::upper_bound(m_aJahrgaenge.begin(), m_aJahrgaenge.end(), stufe), stufe);
                    }
                }
            }
            if (const auto* student = dynamic_cast<const CStudent*>(element)) {
                if ((student->m_nStudentFlags & CStudent::kExtern) != 0) continue;
                if ((flags & kNurDesBesitzers) != 0 && m_pFilter != nullptr && student->m_pKlasse != m_pFilter) continue;
            }
            if (!stufen) addItem(ComboQ(element->m_strName));
            if ((flags & kOhneAlle) != 0 && m_pElement == nullptr) m_pElement = element;
        }
    }
    if (stufen) {
        for (const std::uint16_t stufe : m_aJahrgaenge) addItem(QString::number(stufe));
        const int zeile = findText(QString::number(m_nJahrgang));
        setCurrentIndex(zeile >= 0 ? zeile : 0);
    } else {
        SelectElement(m_pElement);
    }
}

CElement* CElementFilterCombo::GetSelectedElement() const
{
    if (m_pListe == nullptr || currentIndex() < 0) return nullptr;
    return m_pListe->FindByName(currentText().toStdString(), CElListe::kNameStill);
}

int CElementFilterCombo::GetSelectedNumber()
{
    m_nJahrgang = static_cast<std::uint8_t>(currentText().toInt());
    return m_nJahrgang;
}

void CElementFilterCombo::SelectElement(CElement* element)
{
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    setCurrentIndex(findText(ComboQ(element != nullptr ? element->m_strName : ComboAlle())));
}

void CElementFilterCombo::SelectNumber(int nummer)
{
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    setCurrentIndex(findText(nummer == 0 ? ComboQ(ComboAlle()) : QString::number(nummer)));
}

void CElementFilterCombo::OnEditUpdate(const QString& text)
{
    if (m_bFuellt || m_pListe == nullptr) return;
    const std::string name = text.toStdString();
    if (m_pElement != nullptr && m_pElement->m_strName == name) return;
    CElement* gefunden = m_pListe->FindByName(name, CElListe::kNameStill);
    if (gefunden == nullptr) gefunden = m_pListe->FindByName(name, CElListe::kNameStill | CElListe::kNameGrossKlein);
    if (gefunden == nullptr || gefunden == m_pElement) return;
    m_pElement = gefunden;
    SelectElement(gefunden);
    if (m_nId != 0) emit benachrichtigt(m_nId, kComboElementBenannt);
}
