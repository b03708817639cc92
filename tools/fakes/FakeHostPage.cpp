/*
 * Stands in for the page around the client by logging calls and replying from prepared answers.
 * Connect, Request and ShowDialog all pass through Record, while Raise and CallFromScript play the
 * outside world against the callbacks kept by Listen and Expose.
 */
#include "tools/fakes/FakeHostPage.h"

// Only logged; no answer follows.
void FakeHostPage::Fit(const QString& element, Point minSize, Point maxSize) {
  calls.push_back({"fit",
                   {{"element", element},
                    {"min", Value::List({minSize.x, minSize.y})},
                    {"max", Value::List({maxSize.x, maxSize.y})}}});
}

// A second function under the same name replaces the first, whereas Listen keeps every listener of
// an event.
void FakeHostPage::Expose(const QString& name, Answer function) { exposed_[name] = std::move(function); }

void FakeHostPage::Connect(const Value& parameters, Answer onLogin) {
  Record("connect", parameters, std::move(onLogin));
}

void FakeHostPage::Listen(const QString& event, Answer listener) { listeners_.emplace(event, std::move(listener)); }

void FakeHostPage::Request(const QString& method, const Value& parameters, Answer onAnswer, Answer onError) {
  // Only one of the two callbacks is kept: an entry in answers under the method's name, whatever
  // its value, picks success.
  Record(method, parameters, answers.Has(method) ? std::move(onAnswer) : std::move(onError));
}

void FakeHostPage::ShowDialog(const QString& name, const Value& parameters, Answer onResult) {
  Record(name, parameters, std::move(onResult));
}

void FakeHostPage::Raise(const QString& event, const Value& argument) {
  for (const auto& [name, listener] : listeners_) {
    if (name == event) AnswerLater(listener, argument);
  }
}

void FakeHostPage::CallFromScript(const QString& name, const Value& argument) { AnswerLater(exposed_[name], argument); }

void FakeHostPage::Record(const QString& name, const Value& parameters, Answer answer) {
  // The copy keeps the log as it was at the call, even if the caller changes the parameters
  // afterwards.
  calls.push_back({name, parameters.DeepCopy()});
  AnswerLater(std::move(answer), answers[name]);
}
