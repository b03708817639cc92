#pragma once

#include <map>

#include "platform/system/HostPage.h"
#include "platform/system/WebView.h"

class FakeHostPage : public HostPage {
 public:
  // "fit" and "connect", or the name of a request or a dialog.
  struct Call {
    QString name;
    Value parameters;
  };

  bool IsAvailable() const override { return isAvailable; }
  void Fit(const QString& element, Point minSize, Point maxSize) override;
  void Expose(const QString& name, Answer function) override;
  void Connect(const Value& parameters, Answer onLogin) override;
  void Listen(const QString& event, Answer listener) override;
  void Request(const QString& method, const Value& parameters, Answer onAnswer, Answer onError) override;
  void ShowDialog(const QString& name, const Value& parameters, Answer onResult) override;

  // The network raises an event; the page's script calls an exposed function.
  void Raise(const QString& event, const Value& argument);
  void CallFromScript(const QString& name, const Value& argument);

  bool isAvailable = false;
  // By the name of the call; a request without one fails.
  Value answers = Value::Record();
  std::vector<Call> calls;

 private:
  void Record(const QString& name, const Value& parameters, Answer answer);

  std::multimap<QString, Answer> listeners_;
  std::map<QString, Answer> exposed_;
};

// Loads nothing by itself: the test says where the view arrives.
class FakeWebView : public WebView {
 public:
  void Arrive(const QString& address) { ReportPage(address, true); }
  void FailAt(const QString& address) { ReportPage(address, false); }

 protected:
  void Load() override {}
};
