/*
 * Tests the scenario runner by giving it cases written as JSON and reading the lines it reports.
 * The step "scene" puts a Scene on the client's display; its objects send a message to the server
 * for what is done to them, and the steps "sent" and "not_sent" look at those messages.
 * ExpectOutcomes turns a table of rows into one file of cases, runs them and matches each row with
 * its line, where no line means a pass. Other test steps crash, hang, throw, leak or take memory,
 * to show that the failure is named and the remaining cases still run.
 */
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "brindlefen/cMain.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"
#include "platform/text/TextField.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/Process.h"
#include "tools/scenario/Runner.h"
#include "tools/scenario/Step.h"
#include "tools/scenario/StepFailure.h"

namespace {

using testing::HasSubstr;

// A few plain objects that tell the server what is done to them, as the commands of module "scene".
class Scene : public Container {
 public:
  explicit Scene(cMain& main) : main_(main) {
    // The button made first stands lower than the second. A click on "Buy" must give id 2 and
    // "nth" 1 must give id 1, so targets count from the top of the screen and not in the order of
    // making.
    AddButton("Buy", {20, 100}, 1);
    AddButton("Buy", {20, 60}, 2);
    AddButton("Buy more", {20, 140}, 3);
    AddButton("Sell", {20, 180}, 4);
    // A half transparent sheet from y 170 to 210, added after "Sell" and so above it. The label
    // can still be seen, but a click there lands on the sheet and sends nothing.
    AddChild(New<Container>(), 0, 170)->Draw().AddRect({0, 0, 200, 40}, Fill::Solid(0, 0.5));
    AddButton("Hidden", {20, 220}, 5)->SetVisible(false);
    // The clip starts at y 100 within a field 20 high, so nothing of the label is left to see.
    AddButton("Clipped", {20, 260}, 6)->SetClip(Rect(0, 100, 100, 20));

    // The tags, the line break and the spaces split this text up; a step must still find "smith,
    // not  his" in it. The link covers just part of the line, so a click on "his cat" must send
    // nothing.
    const auto story = AddField("Ask <a href='event:smith'>the smith</a>,<br>  <b>not</b> his cat", {300, 60});
    story->Resize(400, 60);
    story->On(Event::LINK, Weak([this](Event& event) { Send("Link", {{"to", event.text}}); }));
    // Made from the bottom up, so that input 0 is the one at y 200, although it was added last.
    for (const int y : {240, 200}) {
      const auto input = AddField("", {300, y});
      input->SetEditable(true);
      // The field owns this handler, so the handler refers to it weakly; a counted reference would
      // make the field hold itself and outlive the case.
      input->On(Event::CHANGE, Weak([this, y, field = WeakRef(input)] {
                  Send("Edit", {{"y", y}, {"t", field->Text()}});
                }));
    }

    Picture coin(16, 16, 0xFFFFD700);
    // The path is what a step's target {"picture": "coin"} is matched with.
    coin.SetPath("gui/ico/coin.png");
    const auto purse = AddChild(New<Container>(), 300, 300);
    purse->SetName("purse");
    purse->AddChild(New<Bitmap>(coin));
    purse->On(Event::DOUBLE_CLICK, Weak([this] { Send("Double"); }));
    purse->On(Event::TAP, Weak([this] { Send("Tap"); }));
    purse->On(Event::RIGHT_CLICK, Weak([this] { Send("Right"); }));
    purse->On(Event::WHEEL, Weak([this](Event& event) { Send("Wheel", {{"up", event.wheel > 0}}); }));
    purse->On(Event::PRESS, Weak([held = WeakRef(purse)] { held->StartDrag(); }));
    // A drag takes hold of the middle of the 16 x 16 coin, at (308, 308). Dropped at (408, 400),
    // the purse has moved by 100 to the right and reports x 400.
    purse->On(Event::RELEASE, Weak([this, held = WeakRef(purse)] {
                held->StopDrag();
                Send("Drop", {{"x", held->X()}});
              }));
  }

 private:
  Ref<TextField> AddField(const QString& html, Point at) {
    const auto field = AddChild(New<TextField>(), at.x, at.y);
    field->Resize(100, 20);
    field->SetMultiline(true);
    field->SetHtml(Markup::Own(html));
    return field;
  }

  Ref<TextField> AddButton(const QString& label, Point at, int id) {
    const auto button = AddField(label, at);
    button->On(Event::CLICK, Weak([this, id](Event& event) {
                 // The nested record and the list are there for partial matching: "how" may be
                 // given with "ctrl" alone, but a list of [1] must not match [1, 2].
                 Send("Click", {{"id", id}, {"how", {{"ctrl", event.keys.ctrl}, {"list", Value::List({1, 2})}}}});
               }));
    return button;
  }

  void Send(const QString& name, const Value& params = {}) {
    // The name and the parameters travel as "m" and "p", the shape that Sent and NotSent write
    // into their steps.
    main_.GetGate()->Send("scene", {{"m", name}, {"p", params}});
  }

  cMain& main_;
};

// Each run posts the next, so the clock never runs out of due work. The step that starts this
// returns at once; it is the step after it that hangs.
void PostForever() { Clock::Post(PostForever); }

// Takes memory in one step until it has a gigabyte, which is more than the test lets a case hold.
void Hoard() {
  constexpr std::size_t CHUNK = 16 << 20;
  // Static, so that the memory stays held after the step has returned. Sixty-four chunks of 16 MiB
  // make the gigabyte.
  static std::vector<std::unique_ptr<char[]>> chunks;
  while (chunks.size() * CHUNK < std::size_t(1) << 30) {
    chunks.push_back(std::make_unique<char[]>(CHUNK));
    // Writing to the chunk makes its pages resident; memory that is merely reserved would not show
    // in the process's resident size.
    std::memset(chunks.back().get(), 1, CHUNK);
  }
}

// Holds itself, so that it outlives every reference from outside.
struct Circle : Object {
  Ref<Object> self;
};

// Steps that bring about a failure on demand. "throw" posts its exception, so that it comes out of
// the clock's work and not out of the step itself, which is why its rows add a "wait".
const scenario::Step TEST_STEPS[] = {
    {"scene",
     {},
     [](TestClient& client, const Value&) { client.Main().GetDialogSprite()->AddChild(New<Scene>(client.Main())); }},
    {"blank",
     {},
     [](TestClient&, const Value&) {
       // Hides what stands on the stage without removing it, so "no_russian" finds no text at all
       // and must fail instead of passing for want of anything Russian.
       for (const Ref<DisplayObject>& child : Stage::Get().Children()) child->SetVisible(false);
     }},
    {"crash", {}, [](TestClient&, const Value&) { std::raise(SIGABRT); }},
    {"hang", {}, [](TestClient&, const Value&) { PostForever(); }},
    {"hoard", {}, [](TestClient&, const Value&) { Hoard(); }},
    {"throw", {}, [](TestClient&, const Value&) { Clock::Post([] { throw std::runtime_error("out of ink"); }); }},
    {"circle",
     {},
     [](TestClient&, const Value&) {
       const auto circle = New<Circle>();
       // From here the object counts itself as an owner and stays alive when the local reference
       // goes: the one object that the failure reports.
       circle->self = circle;
     }},
};

struct Row {
  // The steps as JSON without the outer brackets. "scene" goes before them, so the first one here
  // is step 2 in a failure.
  QString steps;
  QStringList failure;  // what the line must say; nothing for a case that passes
  // Members of the case that are put before "steps"; a text that is not empty has to end in a
  // comma.
  QString keys;
};

// Runs the rows as the cases of one file, each after the step "scene".
void ExpectOutcomes(const std::vector<Row>& rows) {
  QStringList cases;
  for (const Row& row : rows) {
    cases << QString(R"({"name": "row %1", "start": "boot", %2 "steps": [{"scene": true}, %3]})")
                 .arg(QString::number(cases.size()), row.keys, row.steps);
  }
  const QTemporaryDir folder;
  files::Write(folder.filePath("area/rows.json"), ('[' + cases.join(',') + ']').toUtf8());
  const std::vector<scenario::Case> read = scenario::ReadCases({folder.path()});
  ASSERT_EQ(read.size(), rows.size());

  QStringList lines;
  // Two jobs may finish in either order, so the lines are found by the row's name below and not by
  // their place.
  const int failed = scenario::RunCases(read, {.jobs = 2}, [&](const QString& line) { lines << line; });
  EXPECT_EQ(failed, lines.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    SCOPED_TRACE(rows[index].steps.toStdString());
    // The closing quote belongs to the filter: without it "row 1" would also find the lines of
    // rows 10 to 19.
    const std::string line = lines.filter(QString(R"(rows.json: "row %1")").arg(index)).join('\n').toStdString();
    if (rows[index].failure.isEmpty()) EXPECT_EQ(line, "");
    for (const QString& words : rows[index].failure) EXPECT_THAT(line, HasSubstr(words.toStdString()));
  }
}

// Starts with a comma, as it is appended to a step already written. The parameters need to name
// just what matters, and the default {} accepts whatever was sent.
QString Sent(const QString& name, const QString& params = "{}") {
  return QString(R"(, {"sent": {"module": "scene", "m": "%1", "p": %2}})").arg(name, params);
}

QString NotSent(const QString& name) { return QString(R"(, {"not_sent": {"module": "scene", "m": "%1"}})").arg(name); }

// A "sent" step uses up the messages it matches, so NotSent right after Sent shows that there was
// no second one. Values are compared loosely: the id "2" given as text matches the number 2.
TEST(Runner, FindsEveryKindOfTarget) {
  ExpectOutcomes({
      {R"({"click": "Buy"})" + Sent("Click", R"({"id": "2"})") + NotSent("Click")},
      {R"({"click": {"text": "Buy", "nth": 1}, "keys": "ctrl"})" +
       Sent("Click", R"({"id": 1, "how": {"ctrl": true}})")},
      {R"({"click": "more"})" + Sent("Click", R"({"id": 3})")},
      {R"({"click": [30, 110]})" + Sent("Click", R"({"id": 1})")},
      {R"({"click": "the smith"}, {"click": "smi"}, {"sent": {"module": "scene", "p": {"to": "smith"}}, "count": 2})" +
       NotSent("Link")},
      {R"({"click": "his cat"})" + NotSent("Link")},
      {R"({"see": "smith, not  his"}, {"see": "Buy", "count": 3}, {"not_see": "Hidden"}, {"not_see": "Clipped"})"},
      {R"({"click": {"input": 0}}, {"type": "Яд!"}, {"key": "backspace"})" + Sent("Edit", R"({"y": 200, "t": "Яд!"})") +
       R"(, {"not_see": "!"}, {"key": "shift+home"}, {"copy": "мёд"}, {"key": "ctrl+v"}, {"see": "мёд"}, {"not_see": "Яд"})"},
      {R"({"click": {"picture": "coin"}}, {"click": {"name": "purse"}})" + NotSent("Double") + NotSent("Tap")},
      {R"({"double_click": {"picture": "coin"}})" + Sent("Double")},
      {R"({"right_click": {"name": "purse"}}, {"wheel": [305, 305], "by": -1})" + Sent("Right") +
       Sent("Wheel", R"({"up": false})")},
      {R"({"drag": {"name": "purse"}, "to": [408, 400]})" + Sent("Drop", R"({"x": 400})")},
      {R"({"click": {"name": "purse"}})" + Sent("Tap"), {}, R"("system": "AND", "screen": [2340, 1080],)"},
  });
}

// Rows without words of failure must pass among those that fail. The last one, after a crash and a
// leak, shows that the run has gone on.
TEST(Runner, FailsWhenItShouldAndGoesOn) {
  ExpectOutcomes({
      {R"({"see": "Steal"})", {"step 2", R"(expected to see "Steal")", R"("Buy more")"}},
      {R"({"not_see": "Sell"})", {"expected not to see"}},
      {R"({"see": "Buy", "count": 2})", {"2 times, not 3"}},
      {R"({"click": "Buy"})" + Sent("Click", R"({"id": 7})"), {"step 3", R"(sent: )", R"(scene Click {"id":2)"}},
      {R"({"click": "Buy"})" + Sent("Click", R"({"how": {"list": [1]}})"), {"step 3"}},
      {R"({"click": "Buy"})" + Sent("Click") + Sent("Click"), {"step 4"}},
      {R"({"click": "Buy"}, {"click": "Buy"}, {"sent": {"module": "scene", "m": "Click"}, "count": 1})", {"2 times"}},
      {R"({"click": "Buy"})" + NotSent("Click"), {"expected no scene Click"}},
      {R"({"click": "Sell"})" + Sent("Click"), {"step 3", "expected scene Click"}},
      {R"({"click": "Hidden"})", {"is not visible"}},
      {R"({"click": {"input": 2}})", {"is not visible"}},
      {R"({"click": {"colour": "red"}})", {"unknown target"}},
      {R"({"dance": 1})", {"unknown step"}},
      {R"({"click": "Buy", "twice": true})", {R"(unknown key "twice")"}},
      {R"({"key": "hyper+x"})", {R"(unknown key "hyper")"}},
      {R"({"wait": 1})", {"at the start", R"(unknown key "colour")"}, R"("colour": 1,)"},
      {R"({"no_russian": true}, {"click": {"input": 0}}, {"type": "Яд"}, {"no_russian": ["Яд"]})"},
      {R"({"click": {"input": 0}}, {"type": "Яд и мёд"}, {"no_russian": ["мёд"]})",
       {"step 4", R"(expected no Russian text, but saw "Яд и")"}},
      {R"({"blank": true}, {"no_russian": true})", {"step 3", "there is no text to look at"}},
      {R"({"no_russian": false})", {"true or a list of texts is needed"}},
      {R"({"option": {"branch": "chat", "name": "period", "is": 6}})",
       {"it is 9"},
       R"("options": {"chat": {"period": 9}},)"},
      {R"({"cursor": {"family": "combat", "type": 3}})", {"it is adventure"}},
      {R"({"sound": "fanfare"})", {"to be played"}},
      {R"({"show": "unicorn"})", {"shows", "message"}},
      {R"({"crash": true})", {"step 2", "crashed"}},
      {R"({"throw": true}, {"wait": 0})", {"out of ink"}},
      {R"({"throw": true}, {"wait": 0})", {}, R"("allow_errors": true,)"},
      {R"({"circle": true})", {"1 objects outlive the case"}},
      {R"({"see": "Buy"})"},
  });
}

TEST(Runner, EndsACaseThatHangs) {
  // "hang" is step 1 and returns, so the failure names step 2, the "wait" that runs the clock.
  const auto form = Value::FromJson(R"({"start": "boot", "steps": [{"hang": true}, {"wait": 0}]})");
  std::string line;
  scenario::RunCases({{"loop.json", *form}}, {.limitSeconds = 0.5},
                     [&](const QString& text) { line = text.toStdString(); });
  EXPECT_THAT(line, HasSubstr(R"(step 2 {"wait":0}: hung)"));
}

TEST(Runner, EndsACaseThatTakesTooMuchMemoryAtOnce) {
  const auto greedy = Value::FromJson(R"({"start": "boot", "steps": [{"wait": 0}, {"hoard": true}, {"wait": 0}]})");
  const auto modest = Value::FromJson(R"({"start": "boot", "steps": [{"wait": 0}]})");
  // Cases of one start state share a batch: all but the last run in copies of the process that reached it.
  for (const bool isInCopy : {false, true}) {
    std::vector<scenario::Case> cases = {{"greed.json", *greedy}};
    // The greedy case is then no longer the last of its batch and runs in a copy; alone, it runs
    // in the process that reached the start state.
    if (isInCopy) cases.push_back({"modest.json", *modest});
    std::vector<std::string> lines;
    // A copy starts with this process's pages, a good part of a gigabyte under the sanitizers.
    scenario::RunCases(cases, {.limitMiB = scenario::ResidentMiB() + 512},
                       [&](const QString& text) { lines.push_back(text.toStdString()); });
    // One line means that the greedy case failed and the modest one, when there is one, still
    // passed.
    ASSERT_EQ(lines.size(), 1) << isInCopy;
    EXPECT_THAT(lines[0], HasSubstr(R"(greed.json: step 2 {"hoard":true}: used gigabytes of memory)")) << isInCopy;
  }
}

// A case's own bounds are tighter than the run's, and its failure says which it passed.
TEST(Runner, HoldsACaseToItsOwnBounds) {
  // An empty bound for a case that sets one tells that such bounds are switched off in this build.
  if (!scenario::Case{.form = *Value::FromJson(R"({"most_seconds": 1})")}.MostSeconds()) {
    GTEST_SKIP() << "under the sanitizers a case's own bounds do not hold";
  }
  const auto slow =
      Value::FromJson(R"({"start": "boot", "most_seconds": 0.3, "steps": [{"wait": 0}, {"hang": true}, {"wait": 0}]})");
  // The bound is set above what this process already holds, as a fixed number could be passed
  // before the first step. The gigabyte of "hoard" goes well beyond the 256 MiB left.
  const auto greedy = Value::FromJson(QString(R"({"start": "boot", "most_mib": %1, "steps": [{"wait": 0},
      {"hoard": true}, {"wait": 0}]})")
                                          .arg(scenario::ResidentMiB() + 256));
  const auto modest = Value::FromJson(R"({"start": "boot", "most_seconds": 20, "steps": [{"wait": 0}]})");
  std::vector<std::string> lines;
  scenario::RunCases({{"slow.json", *slow}, {"greedy.json", *greedy}, {"modest.json", *modest}},
                     {.jobs = 3, .limitSeconds = 10},
                     [&](const QString& text) { lines.push_back(text.toStdString()); });
  // The three cases run side by side and fail in no fixed order; sorted, greedy.json comes before
  // slow.json.
  std::ranges::sort(lines);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_THAT(lines[0], HasSubstr(R"(greedy.json: step 2 {"hoard":true}: held more than its )"));
  EXPECT_THAT(lines[1], HasSubstr(R"(slow.json: step 3 {"wait":0}: took more than its 0.3 s of processor time)"));
}

TEST(Runner, RepeatsAnElementOfAReply) {
  const auto form = Value::FromJson(
      R"([{"m": "x", "p": {"l": [{"id": 0}, {"repeat": 3, "of": {"id": "$n", "name": "lot $n", "c": [{"repeat": 2, "of": 7}]}}]}}])");
  // "$n" counts from 1 and is filled in within longer texts too, while the inner repeat of 7
  // becomes two plain elements of its list.
  EXPECT_EQ(scenario::RepeatedJson(*form),
            R"([{"m":"x","p":{"l":[{"id":0},{"id":1,"name":"lot 1","c":[7,7]},{"id":2,"name":"lot 2","c":[7,7]},)"
            R"({"id":3,"name":"lot 3","c":[7,7]}]}}])");
  // A record that holds more than the two keys is an element like any other.
  const auto plain = Value::FromJson(R"([{"repeat": 2, "of": 1, "name": "x"}])");
  // The third key, "name", makes this ordinary data, so it must come out unchanged.
  EXPECT_EQ(scenario::RepeatedJson(*plain), plain->ToJson());
  // Copies that would come to gigabytes are refused before any is made.
  const auto huge =
      Value::FromJson(QString(R"([{"repeat": 100000, "of": {"id": "%1"}}])").arg(QString("$n").repeated(1000)));
  EXPECT_THROW(scenario::RepeatedJson(*huge), StepFailure);
  // A text of many copies, at any depth and within a repeated element too.
  const auto text = Value::FromJson(
      R"([{"name": {"repeat": 3, "text": "ab"}, "l": [{"repeat": 2, "of": {"id": "$n", "t": {"repeat": 2, "text": "$"}}}]}])");
  // A "$" without the "n" is plain text and stays, even inside an element that is itself repeated.
  EXPECT_EQ(scenario::RepeatedJson(*text), R"([{"name":"ababab","l":[{"id":1,"t":"$$"},{"id":2,"t":"$$"}]}])");
  const auto endless =
      Value::FromJson(QString(R"([{"name": {"repeat": 1000000, "text": "%1"}}])").arg(QString(300, u'x')));
  // A million copies of 300 characters would make a text of 300 million.
  EXPECT_THROW(scenario::RepeatedJson(*endless), StepFailure);
}

TEST(Runner, CountsABadFileAsAFailure) {
  const QTemporaryDir folder;
  files::Write(folder.filePath("torn.json"), "[{");
  const auto cases = scenario::ReadCases({folder.filePath("torn.json"), folder.filePath("absent.json")});
  // The torn file and the absent one each become a case that fails, so neither can drop out of a
  // run unnoticed.
  EXPECT_EQ(scenario::RunCases(cases, {}, [](const QString&) {}), 2);
}

TEST(Runner, NamesAShotThatTwoFilesWrite) {
  const QTemporaryDir folder;
  files::Write(folder.filePath("a.json"),
               R"([{"steps": [{"shot": "hall"}, {"shot": "log"}]}, {"steps": [{"shot": "log"}]}])");
  files::Write(folder.filePath("b.json"), R"([{"steps": [{"shot": "hall"}, {"shot": "treasury"}]}])");
  const QStringList lines = scenario::SharedShots(scenario::ReadCases({folder.path()}));
  // "hall" is the one name found in both files. "log" comes twice but within a.json, which is no
  // clash between files, and "treasury" comes once.
  ASSERT_EQ(lines.size(), 1);
  EXPECT_THAT(lines[0].toStdString(), testing::MatchesRegex(R"(.*/a\.json and .*/b\.json both write the shot "hall")"));
}

}  // namespace
