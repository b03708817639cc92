#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/base/Installed.h"
#include "platform/base/Value.h"

// The web page of a social network around the program, and the network's interface. Every answer comes from the event
// loop. This class itself is the form for a program outside any page: nothing is available and every call fails.
class HostPage : public Object {
 public:
  using Answer = Callback<const Value&>;

  // Whether the page's script can be called, and can call back.
  virtual bool IsAvailable() const;
  // Has the page keep the element between two sizes.
  virtual void Fit(const QString& element, Point minSize, Point maxSize);
  // Lets the page's script call the function under that name.
  virtual void Expose(const QString& name, Answer function);

  // Opens the network's interface; the answer is the player's login, or absent when there is none.
  virtual void Connect(const Value& parameters, Answer onLogin);
  virtual void Listen(const QString& event, Answer listener);
  // A method or a path of the network's API.
  virtual void Request(const QString& method, const Value& parameters, Answer onAnswer, Answer onError);
  // One of the network's own boxes; the result is absent when there is none.
  virtual void ShowDialog(const QString& name, const Value& parameters, Answer onResult);

 protected:
  static void AnswerLater(Answer answer, const Value& value);
};

namespace Services {
// The page that holds this run, where there is one.
inline HostPage& Page() { return Installed<HostPage>(); }
}  // namespace Services
