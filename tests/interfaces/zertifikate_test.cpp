#include <gtest/gtest.h>

#include <fstream>

#include "interfaces/webserver_http.h"
#include "interfaces/zertifikate.h"
#include "support/testenv.h"

// Without a readable store an encrypted connection cannot check its peer;
// the message says which file is missing and what to install, whatever a
// library would have printed.
TEST(Zertifikate, AMissingStoreIsNamedInOwnWords)
{
    const std::filesystem::path ordner = testenv::FreshDir("zertifikate");
    const std::string vorhanden = (ordner / "ca.pem").string();
    std::ofstream(vorhanden) << "-----BEGIN CERTIFICATE-----\n";
    const std::string fehlt = (ordner / "fehlt.crt").string();

    EXPECT_EQ(ZertifikatFehler("", vorhanden), "");
    EXPECT_EQ(ZertifikatFehler(vorhanden, fehlt), "");  // the user's own file suffices

    const std::string ohneSystem = ZertifikatFehler("", fehlt);
    EXPECT_NE(ohneSystem.find("Kein Zertifikatspeicher gefunden"), std::string::npos) << ohneSystem;
    EXPECT_NE(ohneSystem.find(fehlt), std::string::npos);
    EXPECT_NE(ohneSystem.find("ca-certificates"), std::string::npos);

    const std::string ohneEigene = ZertifikatFehler(fehlt, vorhanden);
    EXPECT_NE(ohneEigene.find("Zertifikatdatei \"" + fehlt + "\""), std::string::npos) << ohneEigene;
}

TEST(Zertifikate, TheSystemStoreIsLibcurlsBundle)
{
    const std::string datei = SystemZertifikatDatei();
    ASSERT_FALSE(datei.empty());
    // The machines that build and test have the store installed.
    EXPECT_EQ(ZertifikatFehler(""), "") << datei;
}
