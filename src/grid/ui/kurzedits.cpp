#include "grid/ui/kurzedits.h"

#include <QKeyEvent>
#include <algorithm>
#include <cctype>

#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/zahlen.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"

namespace {

bool g_bKurznamePruefung = false;
constexpr int kEditMinutenSchritt = 12;
constexpr int kEditMeldungStunde = 12;
constexpr int kEditMeldungZeit = 14;

bool EditUmschalt(const QKeyEvent& event)
{
    return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

bool EditMinutenModus() { return TheMinutenEinstellungen().m_bMinutenModus; }

QString EditQ(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---- short name --------------------------------------------------------------------

CKurznameEdit::CKurznameEdit(QWidget* parent) : QLineEdit(parent) {}

void CKurznameEdit::ShowElement()
{
    if (m_pElement == nullptr) return;
    setText(EditQ(m_pElement->m_strName));
    emit benachrichtigt(m_nId, 2);
}

void CKurznameEdit::CheckName()
{
    if (g_bKurznamePruefung) return;
    g_bKurznamePruefung = true;
    if (CElement* gefunden = TheDaten().FindElement(text().toStdString(), m_strArten, CDaten::kFindMeldung)) {
        m_pElement = gefunden;
    }
    ShowElement();
    g_bKurznamePruefung = false;
}

void CKurznameEdit::keyPressEvent(QKeyEvent* event)
{
    TheDaten().SetAktElement(m_pElement);
    const int taste = event->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        CheckName();
        return;
    }
    int schritt = 0;
    bool schritte = true;
    const bool umschalt = EditUmschalt(*event);
    if (taste == Qt::Key_Up || taste == Qt::Key_PageUp) {
        schritt = umschalt ? 0 : -1;
    } else if (taste == Qt::Key_Down || taste == Qt::Key_PageDown) {
        schritt = umschalt ? 9999 : 1;
    } else {
        schritte = false;
    }
    if (schritte && m_pElement != nullptr) {
        CElement* neu = GetNachbarGefiltert(m_pElement, schritt, 0);
        if (neu != nullptr && neu != m_pElement) {
            m_pElement = neu;
            ShowElement();
            if ((m_nOptionen & kAktuellSetzen) != 0) {
                TheDaten().SetAktElement(neu);
                TheDaten().UpdateAllViews(4);
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CKurznameEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    CheckName();
}

// ---- period of the day -----------------------------------------------------------

CStundeEdit::CStundeEdit(QWidget* parent) : QLineEdit(parent), m_nZeit(TheZeitraster().m_nTagBeginn) {}

void CStundeEdit::ShowValue()
{
    const CZeitraster& raster = TheZeitraster();
    if (EditMinutenModus()) {
        m_nZeit = Clamp(raster.m_nTagBeginn, m_nZeit, raster.m_nTagEnde);
        setText(EditQ(MinutesToText16(static_cast<std::int16_t>(m_nZeit))));
        return;
    }
    m_nStunde = Clamp(1, m_nStunde, std::max(1, raster.m_nStundenProTag));
    const CZrStundenDef* def = raster.GetStundenDef(m_nStunde);
    setText(def != nullptr ? EditQ(def->m_strLabel) : QString());
}

int CStundeEdit::CheckText()
{
    int ergebnis = 1;
    if (EditMinutenModus()) {
        int zeit = m_nZeit;
        if (ParseMinutesText(text().toStdString(), zeit) != 0) m_nZeit = zeit;
    } else if (const CZrStundenDef* def = TheZeitraster().FindStundenDef(text().toStdString())) {
        m_nStunde = def->m_nIndex;
    } else {
        ShowMeldung(kEditMeldungStunde, text().toStdString());
        ergebnis = 0;
    }
    ShowValue();
    return ergebnis;
}

void CStundeEdit::keyPressEvent(QKeyEvent* event)
{
    const CZeitraster& raster = TheZeitraster();
    const int stundeVorher = m_nStunde;
    const int zeitVorher = m_nZeit;
    const bool minuten = EditMinutenModus();
    const bool umschalt = EditUmschalt(*event);
    const int letzte = std::max(1, raster.m_nStundenProTag);
    const auto erste = [&] { minuten ? (m_nZeit = raster.m_nTagBeginn) : (m_nStunde = 1); };
    const auto ende = [&] { minuten ? (m_nZeit = raster.m_nTagEnde) : (m_nStunde = letzte); };
    switch (event->key()) {
    case Qt::Key_PageDown: ende(); break;
    case Qt::Key_PageUp: erste(); break;
    case Qt::Key_Up:
        if (umschalt) {
            erste();
        } else if (minuten) {
            m_nZeit = std::max<int>(raster.m_nTagBeginn, m_nZeit - kEditMinutenSchritt);
        } else {
            m_nStunde = std::max(1, m_nStunde - 1);
        }
        break;
    case Qt::Key_Down:
        if (umschalt) {
            ende();
        } else if (minuten) {
            m_nZeit = std::min<int>(raster.m_nTagEnde, m_nZeit + kEditMinutenSchritt);
        } else {
            m_nStunde = std::min(letzte, m_nStunde + 1);
        }
        break;
    default: break;
    }
    if (m_nStunde != stundeVorher || m_nZeit != zeitVorher) ShowValue();
    QLineEdit::keyPressEvent(event);
}

void CStundeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    CheckText();
}

// ---- slot of the time grid ---------------------------------------------------------

CZrStundeEdit::CZrStundeEdit(QWidget* parent) : QLineEdit(parent) {}

void CZrStundeEdit::ShowValue()
{
    const CZeitraster& raster = TheZeitraster();
    m_nStunde = Clamp(1, m_nStunde, std::max(1, raster.GetStunden()));
    if (EditMinutenModus()) {
        if (m_nTag == 0) {
            const CZrStunde* slot = raster.GetStunde(m_nStunde);
            m_nTag = slot != nullptr ? slot->m_nTag : 1;
        }
        m_nTag = Clamp(1, m_nTag, std::max(1, raster.GetTage()));
        const CZrTagDef* tag = raster.GetTagDef(m_nTag);
        if (tag != nullptr) {
            m_nStunde = tag->m_nErsteStunde;
            setText(EditQ(tag->m_strName));
        }
        return;
    }
    const CZrStunde* slot = raster.GetStunde(m_nStunde);
    setText(slot != nullptr ? EditQ(slot->m_strName) : QString());
}

int CZrStundeEdit::CheckText()
{
    const CZeitraster& raster = TheZeitraster();
    const bool minuten = EditMinutenModus();
    std::string text = this->text().toStdString();
    int kandidat = 0;
    if (text.size() >= (minuten ? 2U : 3U)) {
        std::string tag = text.substr(0, 2);
        std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::toupper(c); });
        int periode = 1;
        if (!minuten) {
            const std::size_t anfang = std::isdigit(static_cast<unsigned char>(text[2])) != 0 ? 2 : 3;
            periode = anfang < text.size() ? std::atoi(text.c_str() + anfang) : 0;
        }
        for (int s = 1; s <= raster.GetStunden(); ++s) {
            const CZrStunde* slot = raster.GetStunde(s);
            if (slot == nullptr) continue;
            std::string kurz = slot->m_strTag.substr(0, 2);
            std::transform(kurz.begin(), kurz.end(), kurz.begin(), [](unsigned char c) { return std::toupper(c); });
            if (kurz != tag) continue;
            if (minuten) {
                m_nTag = slot->m_nTag;
                kandidat = slot->m_nStunde;
                break;
            }
            if (slot->m_nPeriode <= periode) kandidat = slot->m_nStunde;
        }
    }
    if (kandidat != 0) {
        m_nStunde = kandidat;
        ShowValue();
        return 1;
    }
    ShowMeldung(kEditMeldungZeit, text);
    ShowValue();
    return 0;
}

void CZrStundeEdit::keyPressEvent(QKeyEvent* event)
{
    const CZeitraster& raster = TheZeitraster();
    const int vorher = m_nStunde;
    const bool umschalt = EditUmschalt(*event);
    const int taste = event->key();
    if (EditMinutenModus()) {
        const int tage = std::max(1, raster.GetTage());
        if (m_nTag == 0) {
            const CZrStunde* slot = raster.GetStunde(m_nStunde);
            m_nTag = slot != nullptr ? slot->m_nTag : 1;
        }
        if (taste == Qt::Key_PageUp || (taste == Qt::Key_Up && umschalt)) m_nTag = 1;
        if (taste == Qt::Key_PageDown || (taste == Qt::Key_Down && umschalt)) m_nTag = tage;
        if (taste == Qt::Key_Up && !umschalt) m_nTag = std::max(1, m_nTag - 1);
        if (taste == Qt::Key_Down && !umschalt) m_nTag = std::min(tage, m_nTag + 1);
        if (const CZrTagDef* tag = raster.GetTagDef(m_nTag)) m_nStunde = tag->m_nErsteStunde;
    } else {
        const int letzte = raster.GetStunden();
        const bool hoch = taste == Qt::Key_PageUp || (taste == Qt::Key_Up && umschalt);
        const bool runter = taste == Qt::Key_PageDown || (taste == Qt::Key_Down && umschalt);
        if (hoch) m_nStunde = umschalt && taste == Qt::Key_PageUp ? 1 : raster.GetVortagEnde(m_nStunde);
        if (runter) m_nStunde = umschalt && taste == Qt::Key_PageDown ? letzte : raster.GetFolgetagBeginn(m_nStunde);
        if (taste == Qt::Key_Up && !umschalt && m_nStunde > 1) --m_nStunde;
        if (taste == Qt::Key_Down && !umschalt && m_nStunde < letzte) ++m_nStunde;
    }
    if (m_nStunde != vorher) ShowValue();
    QLineEdit::keyPressEvent(event);
}

void CZrStundeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    CheckText();
}
