/*
 * Loads small JSON texts through the shared Settings object, by way of a file in the fake storage
 * folder, and checks the resulting values or the fault text.
 */
#include "brindlefen/Settings.h"
#include "platform/storage/Files.h"
#include "tools/fakes/Fakes.h"

namespace {

// An empty result means that the load named no fault. The path is cut off, so the expected texts
// hold the bare message.
QString FaultOf(const QByteArray& json) {
  const QString path = Fakes::Get().system.info.storageFolder + "/settings.json";
  files::Write(path, json);
  return Settings::Get().Load(path).value_or("").remove(path + ": ");
}

TEST(Settings, AFileIsLaidOverTheDefaults) {
  EXPECT_EQ(FaultOf(R"({"siteAddress": "https://game.example", "siteHosts": ["game.example"]})"), "");
  // The loaded address ends in a slash that the file did not give.
  EXPECT_EQ(Settings::Get().siteAddress, "https://game.example/");
  EXPECT_EQ(Settings::Get().siteHosts, QStringList{"game.example"});
  EXPECT_EQ(Settings::Get().forumAddress, Settings().forumAddress);
}

TEST(Settings, AMistakeIsNamed) {
  EXPECT_EQ(FaultOf("{"), "the settings file must hold one JSON object");
  EXPECT_EQ(FaultOf(R"({"siteAdress": ""})"), R"("siteAdress" is not a setting)");
  EXPECT_EQ(FaultOf(R"({"siteAddress": "game.example"})"), R"("siteAddress" must be an http or https address)");
  EXPECT_EQ(FaultOf(R"({"siteHosts": "game.example"})"), R"("siteHosts" must be a list of texts)");
}

}  // namespace
