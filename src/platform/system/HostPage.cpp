/*
 * Stands in where no page surrounds the program: calls that expect a reply get an empty value
 * through AnswerLater, Request by its error callback, and the others do nothing.
 */
#include "platform/system/HostPage.h"

#include "platform/base/Clock.h"

bool HostPage::IsAvailable() const { return false; }

void HostPage::Fit(const QString&, Point, Point) {}

void HostPage::Expose(const QString&, Answer) {}

void HostPage::Connect(const Value&, Answer onLogin) { AnswerLater(std::move(onLogin), {}); }

void HostPage::Listen(const QString&, Answer) {}

void HostPage::Request(const QString&, const Value&, Answer, Answer onError) { AnswerLater(std::move(onError), {}); }

void HostPage::ShowDialog(const QString&, const Value&, Answer onResult) { AnswerLater(std::move(onResult), {}); }

// Posting lets the caller finish before its callback runs.
void HostPage::AnswerLater(Answer answer, const Value& value) {
  Clock::Post(Unowned([answer = std::move(answer), value] { answer(value); }));
}
