/*
 * Plays the server: Start logs each request and looks for an answer, and Answer carries it out on
 * the transfer through the clock.
 */
#include "tools/fakes/FakeHttp.h"

#include "platform/base/Clock.h"

void FakeHttp::Answer(const Ref<Transfer>& transfer, const FakeAnswer& answer) {
  Clock::After(answer.delayMs, Unowned([transfer, answer] {
                 // A status from 300 up fails without handing over the body.
                 if (answer.status >= 300)
                   return transfer->Fail("HTTP status " + QString::number(answer.status), answer.status);
                 // The body comes before the check for 0, so a lost connection can leave a partial
                 // download behind.
                 transfer->Receive(answer.body, static_cast<double>(answer.body.size()));
                 if (answer.status == 0) return transfer->Fail("Connection closed");
                 transfer->Succeed();
               }));
}

FakeHttp::~FakeHttp() {
  // Finished transfers are in the list too, so Abort is called on them as well.
  for (const Exchange& exchange : sent) exchange.transfer->Abort();
}

void FakeHttp::Start(const HttpRequest& request, const Ref<Transfer>& transfer) {
  // Logged before the responder is asked, so the responder finds its own request last in the list.
  sent.push_back({request, transfer});
  if (request.file) {
    const auto size = static_cast<double>(request.file->bytes.size());
    Clock::Post(Unowned([transfer, size] { transfer->ReportSent(size, size); }));
  }
  if (const auto fixed = answers.find(WithoutQuery(request.url)); fixed != answers.end()) {
    Answer(transfer, fixed->second);
  } else if (const auto answer = responder ? responder(request) : FakeAnswer{.status = 404}) {
    Answer(transfer, *answer);
  }
}
