// The database session in the shell: the close command and the open of
// another school end a session, but not the one that is logging in.
#include <gtest/gtest.h>

#include "app/appmodul.h"
#include "app/befehle_datei.h"
#include "app/dbbefehle.h"
#include "base/programm.h"
#include "database/databasemodul.h"
#include "database/dbsitzung.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "support/dateidialogantwort.h"
#include "support/vorlagen_testapp.h"

namespace {

class CDbSpeicherFrage final : public IHDocUmgebung {
public:
    int FrageSpeichern(const CHDoc& /*doc*/) override
    {
        ++gefragt;
        return IDNO;
    }
    int gefragt = 0;
};

class DbBefehleTest : public ::testing::Test {
protected:
    DbBefehleTest()
    {
        m_pVorher = SetHDocUmgebung(&frage);
        // The shell's module gives the session shell, the database's ends the
        // session when the templates open another school.
        modul.Anmelden(TheDienste());
        datenbank.Anmelden(TheDienste());
    }
    ~DbBefehleTest() override { SetHDocUmgebung(m_pVorher); }

    // A changed school whose session is in the state.
    void SchuleInDatenbank(std::uint8_t zustand)
    {
        CHDoc* doc = umfeld.manager->OnFileNew();
        ASSERT_NE(doc, nullptr);
        doc->SetModifiedFlag(true);
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.m_DbMode = true;
        sitzung.m_State = zustand;
    }

    CDateiDialogAntwort dialog;
    CDbSpeicherFrage frage;
    CDbShell shell;
    CAppModul modul{shell, {}, {}};
    CDatabaseModul datenbank;
    CVorlagenTestUmfeld umfeld{"dbbefehle", &dialog};
    IHDocUmgebung* m_pVorher = nullptr;
};

TEST_F(DbBefehleTest, ClosingLogsOutWithoutAskingToSave)
{
    SchuleInDatenbank(CDbSitzung::kOffen);
    EXPECT_TRUE(DokumentSchliessen(*umfeld.manager));
    // The logout wrote the changes: nothing is left to ask for.
    EXPECT_EQ(frage.gefragt, 0);
    EXPECT_EQ(CHDoc::GetAktuell(), nullptr);
}

TEST_F(DbBefehleTest, OpeningAnotherSchoolLogsOut)
{
    SchuleInDatenbank(CDbSitzung::kOffen);
    ASSERT_NE(umfeld.manager->OnFileNew(), nullptr);
    // Without the logout the changed school would ask to be saved.
    EXPECT_EQ(frage.gefragt, 0);
}

TEST_F(DbBefehleTest, ASessionLoggingInStaysWhileItsSchoolCloses)
{
    SchuleInDatenbank(CDbSitzung::kAnmelden);
    EXPECT_TRUE(DokumentSchliessen(*umfeld.manager));
    EXPECT_EQ(frage.gefragt, 1);
}

TEST_F(DbBefehleTest, LogoutWithoutSessionLeavesTheSchool)
{
    CHDoc* doc = umfeld.manager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(DbLogoutBefehl());
    EXPECT_EQ(CHDoc::GetAktuell(), doc);
}

}  // namespace
