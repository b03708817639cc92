// What the test client can look at and expect.

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/storage/Files.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/Screen.h"
#include "tools/scenario/TestClient.h"

using scenario::Listed;
using scenario::Quoted;

namespace {

// The module has to be equal, but an empty name or absent params in `wanted` leaves that part
// open. The result is an iterator into the caller's own vector, so that Sent can erase through it;
// it equals `end()` when nothing matches.
auto FindCommand(std::vector<SentCommand>& commands, const SentCommand& wanted) {
  return std::ranges::find_if(commands, [&](const SentCommand& sent) {
    return sent.module == wanted.module && (wanted.name.isEmpty() || sent.name == wanted.name) &&
           (wanted.params.IsAbsent() || scenario::Matches(wanted.params, sent.params));
  });
}

QString Describe(const std::vector<SentCommand>& commands) {
  QStringList texts;
  for (const SentCommand& command : commands) texts << command.Text();
  return "sent: " + Listed(texts);
}

// Gives the place of the first address that contains the part, or -1 when rightly none does.
qsizetype FindAddress(const QStringList& addresses, const QString& part, bool expected, const QString& verb) {
  const auto found = std::ranges::find_if(addresses, [&](const QString& address) { return address.contains(part); });
  // Both good outcomes meet here: found and expected gives the index, neither gives -1. A match
  // that is not wanted, or a wanted one that is absent, falls through to the failure, which lists
  // the whole record.
  if ((found != addresses.end()) == expected) return expected ? found - addresses.begin() : -1;
  throw StepFailure("expected " + Quoted(part) + (expected ? " to be " : " not to be ") + verb + "; " + verb + ": " +
                    Listed(addresses));
}

// Removing the match makes each expectation use up one entry, so the same step written twice needs
// two such addresses. With `expected` false the place is -1 and the record stays as it was.
void TakeAddress(QStringList& addresses, const QString& part, bool expected, const QString& verb) {
  if (const qsizetype at = FindAddress(addresses, part, expected, verb); at >= 0) addresses.removeAt(at);
}

}  // namespace

int TestClient::Count(const Target& target) {
  Settle();
  return scenario::CountTargets(*this, target.form);
}

void TestClient::See(const Target& target, std::optional<int> count) {
  const int seen = Count(target);
  // A given count must be met exactly, so 0 demands that nothing matches; without one, a single
  // match is enough.
  if (count ? seen == *count : seen > 0) return;
  const QString what = target.form.ToJson();
  QString expectation = "expected to see " + what;
  if (count == 0) expectation = "expected not to see " + what;
  // An empty optional is less than any number, so this is skipped when no count was given. With a
  // count of 3 and one match the text ends in " 3 times, not 1".
  if (count > 0) expectation += QString(" %1 times, not %2").arg(*count).arg(seen);
  throw StepFailure(expectation + "; " + scenario::DescribeScreen(target.form));
}

// The pointer methods get their place here before they feed any input, so a target that cannot be
// seen fails the step with no key or button pressed.
Point TestClient::Locate(const Target& target) {
  Settle();
  if (const auto point = scenario::LocateTarget(*this, target.form)) return *point;
  throw StepFailure("the target " + target.form.ToJson() + " is not visible; " + scenario::DescribeScreen(target.form));
}

SentCommand TestClient::Sent(const QString& module, const QString& name, const Value& params) {
  Settle();
  const SentCommand wanted = {module, name, params};
  const auto found = FindCommand(server_.commands, wanted);
  if (found == server_.commands.end())
    throw StepFailure("expected " + wanted.Text() + "; " + Describe(server_.commands));
  // The command is copied out first, because erasing it invalidates the iterator and whatever it
  // refers to.
  const SentCommand sent = *found;
  server_.commands.erase(found);
  return sent;
}

// Looks at what is still on the record: commands that Sent has taken no longer count, while those
// left over from earlier steps do.
void TestClient::NotSent(const QString& module, const QString& name, const Value& params) {
  Settle();
  const SentCommand unwanted = {module, name, params};
  if (FindCommand(server_.commands, unwanted) == server_.commands.end()) return;
  throw StepFailure("expected no " + unwanted.Text() + "; " + Describe(server_.commands));
}

void TestClient::ExpectOption(const QString& branch, const QString& name, const Value& expected) {
  Settle();
  // The expected value goes first, as the pattern, and the held one second, in the same order as
  // for command params in FindCommand.
  const Value held = cGameOptions::GetOption(branch)[name];
  if (scenario::Matches(expected, held)) return;
  throw StepFailure(QString("expected %1.%2 to be %3; it is %4").arg(branch, name, expected.ToJson(), held.ToJson()));
}

void TestClient::ExpectCursor(const QString& family, int type) {
  const Ref<cCursor> cursor = Main().GetCursor();
  // A cursor that does not exist yet gets a text that can never equal the expected one, which ends
  // in a number. The check then fails with a message instead of calling through a null reference.
  const QString shape = cursor ? cursor->GetFamily() + ' ' + QString::number(cursor->GetType()) : "not made yet";
  const QString expected = family + ' ' + QString::number(type);
  if (shape != expected) throw StepFailure("expected the cursor " + expected + "; it is " + shape);
}

void TestClient::ExpectSound(const QString& part, bool expected) {
  Settle();
  auto& played = Fakes::Get().sound.played;
  // The sound record holds more than addresses, so they are copied out in the same order. Index 2
  // here is therefore index 2 in `played`, and the place found can be used to erase the original
  // entry.
  QStringList addresses;
  for (const FakeSoundDevice::Played& sound : played) addresses << sound.address;
  if (const qsizetype at = FindAddress(addresses, part, expected, "played"); at >= 0) played.erase(played.begin() + at);
}

void TestClient::ExpectOpened(const QString& part, bool expected) {
  Settle();
  TakeAddress(Fakes::Get().system.openedAddresses, part, expected, "opened");
}

void TestClient::ExpectRequested(const QString& part, bool expected) {
  Settle();
  TakeAddress(server_.requested, part, expected, "requested");
}

// The whole text must be equal, unlike the address checks, which look for a part. Nothing is taken
// off, so the check can be repeated.
void TestClient::ExpectClipboard(const QString& text) {
  Settle();
  const QString held = Fakes::Get().system.clipboard;
  if (held != text) throw StepFailure("expected " + Quoted(text) + " on the clipboard; it holds " + Quoted(held));
}

// The list is only read, so a file once missing fails this check again in later steps for as long
// as it stays listed.
void TestClient::ExpectNoMissingFiles() {
  Settle();
  if (!server_.missing.isEmpty()) throw StepFailure("files were missing: " + Listed(server_.missing));
}

const Picture& TestClient::Screen() {
  Settle();
  return Stage::Get().Render();
}

void TestClient::Shot(const QString& path) {
  if (!files::Write(path, Screen().EncodePng())) throw StepFailure("cannot write " + path);
}

// Does not settle the client, unlike the checks above, so it describes the objects as the last
// step left them.
QString TestClient::Tree() { return scenario::DescribeTree(); }
